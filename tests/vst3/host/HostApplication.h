#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivsthostapplication.h>

//==============================================================================
/**
    The host's application interface, given to the factory and to every
    component and controller: it names the host and makes the messages and
    attribute lists that plug-ins send to their peers.
*/
class HostApplication : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IHostApplication>>
{
public:
    /** The name this host reports. */
    static constexpr const char16_t* name = u"Orvane Test Host";

    /** How many messages plug-ins asked for. */
    int getNumMessagesCreated() const noexcept { return numMessagesCreated; }

    Steinberg::tresult PLUGIN_API getName (Steinberg::Vst::String128 nameOut) override;
    Steinberg::tresult PLUGIN_API createInstance (Steinberg::TUID cid, Steinberg::TUID iid, void** obj) override;

private:
    int numMessagesCreated = 0;
};
