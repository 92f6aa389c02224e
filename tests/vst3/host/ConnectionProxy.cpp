/*
 * Forwards messages to one destination and counts them; it keeps no peer of its own.
 */
#include "ConnectionProxy.h"

ConnectionProxy::ConnectionProxy (Steinberg::Vst::IConnectionPoint& destinationToUse)
    : destination (destinationToUse)
{
}

// Accepts any peer without storing it.
Steinberg::tresult PLUGIN_API ConnectionProxy::connect (Steinberg::Vst::IConnectionPoint*)
{
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API ConnectionProxy::disconnect (Steinberg::Vst::IConnectionPoint*)
{
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API ConnectionProxy::notify (Steinberg::Vst::IMessage* message)
{
    // Each message is counted before it is forwarded, even when the destination rejects it.
    ++numMessages;
    return destination.notify (message);
}
