/*
 * Names the host and creates the messages and attribute lists that plug-ins request, counting each
 * message created.
 */
#include "HostApplication.h"
#include "HostMessage.h"

#include <algorithm>
#include <string_view>

Steinberg::tresult PLUGIN_API HostApplication::getName (Steinberg::Vst::String128 nameOut)
{
    const std::u16string_view text { name };
    // String128 holds 128 units, so at most 127 are copied to leave room for the terminator;
    // longer names are cut short.
    const auto count = std::min<size_t> (text.size(), 127);
    std::copy_n (text.begin(), count, nameOut);
    nameOut[count] = 0;
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostApplication::createInstance (Steinberg::TUID cid, Steinberg::TUID iid, void** obj)
{
    if (obj == nullptr)
        return Steinberg::kInvalidArgument;

    *obj = nullptr;

    // The class ID and the interface ID must both name the interface; any other pair gives
    // kResultFalse with *obj null.
    if (Steinberg::FUnknownPrivate::iidEqual (cid, Steinberg::Vst::IMessage::iid) && Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::Vst::IMessage::iid))
    {
        ++numMessagesCreated;
        *obj = static_cast<Steinberg::Vst::IMessage*> (new HostMessage());
        return Steinberg::kResultTrue;
    }

    if (Steinberg::FUnknownPrivate::iidEqual (cid, Steinberg::Vst::IAttributeList::iid) && Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::Vst::IAttributeList::iid))
    {
        *obj = static_cast<Steinberg::Vst::IAttributeList*> (new HostAttributeList());
        return Steinberg::kResultTrue;
    }

    return Steinberg::kResultFalse;
}
