#include "RecordingComponentHandler.h"

using namespace Steinberg;

std::vector<int32> RecordingComponentHandler::getRestartFlags() const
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

tresult PLUGIN_API RecordingComponentHandler::beginEdit (Vst::ParamID)
{
    return kResultTrue;
}

tresult PLUGIN_API RecordingComponentHandler::performEdit (Vst::ParamID id, Vst::ParamValue valueNormalized)
{
    const std::scoped_lock scope { lock };
    edits.push_back ({ id, valueNormalized });
    return kResultTrue;
}

tresult PLUGIN_API RecordingComponentHandler::endEdit (Vst::ParamID)
{
    return kResultTrue;
}

tresult PLUGIN_API RecordingComponentHandler::restartComponent (int32 flags)
{
    const std::scoped_lock scope { lock };
    restartFlags.push_back (flags);
    return kResultTrue;
}
