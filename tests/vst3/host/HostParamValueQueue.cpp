/*
 * Holds the points of one parameter in the order they were added, without sorting them.
 */
#include "HostParamValueQueue.h"

HostParamValueQueue::HostParamValueQueue (Steinberg::Vst::ParamID id)
    : parameterId (id)
{
}

Steinberg::Vst::ParamID PLUGIN_API HostParamValueQueue::getParameterId()
{
    return parameterId;
}

Steinberg::int32 PLUGIN_API HostParamValueQueue::getPointCount()
{
    return static_cast<Steinberg::int32> (points.size());
}

Steinberg::tresult PLUGIN_API HostParamValueQueue::getPoint (Steinberg::int32 index, Steinberg::int32& sampleOffset, Steinberg::Vst::ParamValue& value)
{
    // Out-of-range indices, including any index into an empty queue, give kResultFalse and leave
    // the outputs untouched.
    if (index < 0 || index >= getPointCount())
        return Steinberg::kResultFalse;

    sampleOffset = points[static_cast<size_t> (index)].sampleOffset;
    value = points[static_cast<size_t> (index)].value;
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostParamValueQueue::addPoint (Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value, Steinberg::int32& index)
{
    // The index is the count before the append, so the third point gets index 2. Points at the
    // same offset are not merged, and offsets are not checked.
    index = getPointCount();
    points.push_back ({ sampleOffset, value });
    return Steinberg::kResultTrue;
}
