#include "RecordingComponentHandler.h"

std::vector<Steinberg::int32> RecordingComponentHandler::getRestartFlags() const
{
    const std::scoped_lock scope { lock };
    return restartFlags;
}

std::vector<RecordingComponentHandler::Edit> RecordingComponentHandler::getEdits() const
{
    const std::scoped_lock scope { lock };
    return edits;
}

void RecordingComponentHandler::clear()
{
    const std::scoped_lock scope { lock };
    restartFlags.clear();
    edits.clear();
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::beginEdit (Steinberg::Vst::ParamID)
{
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::performEdit (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue valueNormalized)
{
    const std::scoped_lock scope { lock };
    edits.push_back ({ id, valueNormalized });
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::endEdit (Steinberg::Vst::ParamID)
{
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::restartComponent (Steinberg::int32 flags)
{
    const std::scoped_lock scope { lock };
    restartFlags.push_back (flags);
    return Steinberg::kResultTrue;
}
