#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivstmessage.h>

//==============================================================================
/**
    A connection point that a host puts between a component and its controller,
    as many hosts do: it passes messages on to its destination and offers
    nothing else of it.
*/
class ConnectionProxy : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IConnectionPoint>>
{
public:
    /** A proxy that hands every message to the given destination. */
    explicit ConnectionProxy (Steinberg::Vst::IConnectionPoint& destination);

    /** How many messages passed through. */
    int getNumMessages() const noexcept { return numMessages; }

    Steinberg::tresult PLUGIN_API connect (Steinberg::Vst::IConnectionPoint* other) override;
    Steinberg::tresult PLUGIN_API disconnect (Steinberg::Vst::IConnectionPoint* other) override;
    Steinberg::tresult PLUGIN_API notify (Steinberg::Vst::IMessage* message) override;

private:
    Steinberg::Vst::IConnectionPoint& destination;
    int numMessages = 0;
};
