#include "HostApplication.h"
#include "HostMessage.h"

#include <algorithm>
#include <string_view>

using namespace Steinberg;

tresult PLUGIN_API HostApplication::getName (Vst::String128 nameOut)
{
    const std::u16string_view text { name };
    const auto count = std::min<size_t> (text.size(), 127);
    std::copy_n (text.begin(), count, nameOut);
    nameOut[count] = 0;
    return kResultTrue;
}

tresult PLUGIN_API HostApplication::createInstance (TUID cid, TUID iid, void** obj)
{
    if (obj == nullptr)
        return kInvalidArgument;

    *obj = nullptr;

    if (FUnknownPrivate::iidEqual (cid, Vst::IMessage::iid) && FUnknownPrivate::iidEqual (iid, Vst::IMessage::iid))
    {
        ++numMessagesCreated;
        *obj = static_cast<Vst::IMessage*> (new HostMessage());
        return kResultTrue;
    }

    if (FUnknownPrivate::iidEqual (cid, Vst::IAttributeList::iid) && FUnknownPrivate::iidEqual (iid, Vst::IAttributeList::iid))
    {
        *obj = static_cast<Vst::IAttributeList*> (new HostAttributeList());
        return kResultTrue;
    }

    return kResultFalse;
}
