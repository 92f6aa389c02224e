#include "HostParamValueQueue.h"

using namespace Steinberg;

HostParamValueQueue::HostParamValueQueue (Vst::ParamID id)
    : parameterId (id)
{
}

Vst::ParamID PLUGIN_API HostParamValueQueue::getParameterId()
{
    return parameterId;
}

int32 PLUGIN_API HostParamValueQueue::getPointCount()
{
    return static_cast<int32> (points.size());
}

tresult PLUGIN_API HostParamValueQueue::getPoint (int32 index, int32& sampleOffset, Vst::ParamValue& value)
{
    if (index < 0 || index >= getPointCount())
        return kResultFalse;

    sampleOffset = points[static_cast<size_t> (index)].sampleOffset;
    value = points[static_cast<size_t> (index)].value;
    return kResultTrue;
}

tresult PLUGIN_API HostParamValueQueue::addPoint (int32 sampleOffset, Vst::ParamValue value, int32& index)
{
    index = getPointCount();
    points.push_back ({ sampleOffset, value });
    return kResultTrue;
}
