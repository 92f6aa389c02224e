#pragma once

#include "HostParamValueQueue.h"

#include <initializer_list>
#include <utility>
#include <vector>

//==============================================================================
/**
    The parameter changes a host hands to process(): one queue per parameter.
*/
class HostParameterChanges : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IParameterChanges>>
{
public:
    HostParameterChanges() = default;

    /** Changes that set each listed parameter at the start of the block. */
    HostParameterChanges (std::initializer_list<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>> values);

    ~HostParameterChanges() override;

    Steinberg::int32 PLUGIN_API getParameterCount() override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID& id, Steinberg::int32& index) override;

private:
    std::vector<HostParamValueQueue*> queues;
};
