#include "HostParameterChanges.h"

using namespace Steinberg;

HostParameterChanges::HostParameterChanges (std::initializer_list<std::pair<Vst::ParamID, Vst::ParamValue>> values)
{
    for (const auto& [id, value] : values)
    {
        int32 queueIndex = 0, pointIndex = 0;
        addParameterData (id, queueIndex)->addPoint (0, value, pointIndex);
    }
}

HostParameterChanges::~HostParameterChanges()
{
    for (auto* queue : queues)
        queue->release();
}

int32 PLUGIN_API HostParameterChanges::getParameterCount()
{
    return static_cast<int32> (queues.size());
}

Vst::IParamValueQueue* PLUGIN_API HostParameterChanges::getParameterData (int32 index)
{
    if (index < 0 || index >= getParameterCount())
        return nullptr;

    return queues[static_cast<size_t> (index)];
}

Vst::IParamValueQueue* PLUGIN_API HostParameterChanges::addParameterData (const Vst::ParamID& id, int32& index)
{
    for (size_t i = 0; i < queues.size(); ++i)
    {
        if (queues[i]->getParameterId() == id)
        {
            index = static_cast<int32> (i);
            return queues[i];
        }
    }

    index = getParameterCount();
    queues.push_back (new HostParamValueQueue (id));
    return queues.back();
}
