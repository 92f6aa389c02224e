#include "ConnectionProxy.h"

using namespace Steinberg;

ConnectionProxy::ConnectionProxy (Vst::IConnectionPoint& destinationToUse)
    : destination (destinationToUse)
{
}

tresult PLUGIN_API ConnectionProxy::connect (Vst::IConnectionPoint*)
{
    return kResultTrue;
}

tresult PLUGIN_API ConnectionProxy::disconnect (Vst::IConnectionPoint*)
{
    return kResultTrue;
}

tresult PLUGIN_API ConnectionProxy::notify (Vst::IMessage* message)
{
    ++numMessages;
    return destination.notify (message);
}
