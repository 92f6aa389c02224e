/*
 * Owns one queue per parameter ID, in order of first use, and releases them all on destruction.
 */
#include "HostParameterChanges.h"

HostParameterChanges::HostParameterChanges (std::initializer_list<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>> values)
{
    // Each pair becomes one point at sample offset 0, and a repeated ID adds a second point to the
    // same queue.
    for (const auto& [id, value] : values)
    {
        Steinberg::int32 queueIndex = 0, pointIndex = 0;
        addParameterData (id, queueIndex)->addPoint (0, value, pointIndex);
    }
}

HostParameterChanges::~HostParameterChanges()
{
    for (auto* queue : queues)
        queue->release();
}

Steinberg::int32 PLUGIN_API HostParameterChanges::getParameterCount()
{
    return static_cast<Steinberg::int32> (queues.size());
}

Steinberg::Vst::IParamValueQueue* PLUGIN_API HostParameterChanges::getParameterData (Steinberg::int32 index)
{
    if (index < 0 || index >= getParameterCount())
        return nullptr;

    // The queue is lent without taking a new reference.
    return queues[static_cast<size_t> (index)];
}

Steinberg::Vst::IParamValueQueue* PLUGIN_API HostParameterChanges::addParameterData (const Steinberg::Vst::ParamID& id, Steinberg::int32& index)
{
    // A linear search lets a repeated ID reuse its existing queue instead of adding a second one.
    for (size_t i = 0; i < queues.size(); ++i)
    {
        if (queues[i]->getParameterId() == id)
        {
            index = static_cast<Steinberg::int32> (i);
            return queues[i];
        }
    }

    // A new queue is appended, so its index is the count before the append.
    index = getParameterCount();
    queues.push_back (new HostParamValueQueue (id));
    return queues.back();
}
