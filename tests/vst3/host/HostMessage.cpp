/*
 * Owns one attribute list for its whole life and releases it in the destructor.
 */
#include "HostMessage.h"

HostMessage::HostMessage()
    : attributes (new HostAttributeList())
{
}

HostMessage::~HostMessage()
{
    attributes->release();
}

Steinberg::FIDString PLUGIN_API HostMessage::getMessageID()
{
    // The pointer stays valid until the next setMessageID.
    return messageId.c_str();
}

void PLUGIN_API HostMessage::setMessageID (Steinberg::FIDString id)
{
    // A null id is stored as an empty string.
    messageId = id != nullptr ? id : "";
}

Steinberg::Vst::IAttributeList* PLUGIN_API HostMessage::getAttributes()
{
    return attributes;
}
