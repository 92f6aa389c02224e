#pragma once

#include "HostAttributeList.h"

#include <pluginterfaces/vst/ivstmessage.h>

#include <string>

//==============================================================================
/**
    A message that a plug-in asks the host to make, to send it to its peer
    through a connection point.
*/
class HostMessage : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::Vst::IMessage>>
{
public:
    HostMessage();
    ~HostMessage() override;

    Steinberg::FIDString PLUGIN_API getMessageID() override;
    void PLUGIN_API setMessageID (Steinberg::FIDString id) override;
    Steinberg::Vst::IAttributeList* PLUGIN_API getAttributes() override;

private:
    std::string messageId;
    HostAttributeList* attributes;
};
