#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <mutex>
#include <vector>

//==============================================================================
/**
    The host's component handler: it records the restartComponent calls that
    a controller makes on it, so that tests can check what the host was told.
*/
class RecordingComponentHandler : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IComponentHandler>>
{
public:
    /** The flags of every restartComponent call, oldest first. */
    std::vector<Steinberg::int32> getRestartFlags() const;

    /** Forgets every call recorded so far. */
    void clear();

    Steinberg::tresult PLUGIN_API beginEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue valueNormalized) override;
    Steinberg::tresult PLUGIN_API endEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent (Steinberg::int32 flags) override;

private:
    // Controllers may call from their own message thread.
    mutable std::mutex lock;
    std::vector<Steinberg::int32> restartFlags;
};
