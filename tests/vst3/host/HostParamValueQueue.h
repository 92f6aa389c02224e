#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <vector>

//==============================================================================
/**
    The changes of one parameter within a block: points of sample offset and
    normalised value.
*/
class HostParamValueQueue : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IParamValueQueue>>
{
public:
    /** An empty queue for the given parameter. */
    explicit HostParamValueQueue (Steinberg::Vst::ParamID id);

    Steinberg::Vst::ParamID PLUGIN_API getParameterId() override;
    Steinberg::int32 PLUGIN_API getPointCount() override;
    Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32 index, Steinberg::int32& sampleOffset, Steinberg::Vst::ParamValue& value) override;
    Steinberg::tresult PLUGIN_API addPoint (Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value, Steinberg::int32& index) override;

private:
    struct Point
    {
        Steinberg::int32 sampleOffset;
        Steinberg::Vst::ParamValue value;
    };

    Steinberg::Vst::ParamID parameterId;
    std::vector<Point> points;
};
