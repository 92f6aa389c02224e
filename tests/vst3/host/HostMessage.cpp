#include "HostMessage.h"

using namespace Steinberg;

HostMessage::HostMessage()
    : attributes (new HostAttributeList())
{
}

HostMessage::~HostMessage()
{
    attributes->release();
}

FIDString PLUGIN_API HostMessage::getMessageID()
{
    return messageId.c_str();
}

void PLUGIN_API HostMessage::setMessageID (FIDString id)
{
    messageId = id != nullptr ? id : "";
}

Vst::IAttributeList* PLUGIN_API HostMessage::getAttributes()
{
    return attributes;
}
