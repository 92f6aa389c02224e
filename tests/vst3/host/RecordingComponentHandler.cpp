/*
 * Records the flags of each restartComponent call under a mutex, and answers kResultTrue to the
 * edit callbacks without keeping them. getRestartFlags returns a copy, so a caller reads a
 * snapshot.
 */
#include "RecordingComponentHandler.h"

std::vector<Steinberg::int32> RecordingComponentHandler::getRestartFlags() const
{
    const std::scoped_lock scope { lock };
    return restartFlags;
}

void RecordingComponentHandler::clear()
{
    const std::scoped_lock scope { lock };
    restartFlags.clear();
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::beginEdit (Steinberg::Vst::ParamID)
{
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::performEdit (Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue)
{
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::endEdit (Steinberg::Vst::ParamID)
{
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::restartComponent (Steinberg::int32 flags)
{
    // Appended under the lock, so calls keep their arrival order.
    const std::scoped_lock scope { lock };
    restartFlags.push_back (flags);
    return Steinberg::kResultTrue;
}
