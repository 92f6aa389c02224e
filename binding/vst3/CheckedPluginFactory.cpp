#include "CheckedPluginFactory.h"
#include "CheckedComponent.h"

#include <pluginterfaces/vst/ivstcomponent.h>

#include <algorithm>
#include <cstring>
#include <new>

using namespace Steinberg;

CheckedPluginFactory* CheckedPluginFactory::wrap (IPluginFactory* frameworkFactory)
{
    const auto taken = owned (frameworkFactory);

    if (taken == nullptr)
        return nullptr;

    IPluginFactory3* factory3 = nullptr;

    if (taken->queryInterface (IPluginFactory3::iid, reinterpret_cast<void**> (&factory3)) != kResultOk || factory3 == nullptr)
        return nullptr;

    auto* front = new CheckedPluginFactory();
    front->inner = owned (factory3);
    return front;
}

tresult PLUGIN_API CheckedPluginFactory::queryInterface (const TUID interfaceId, void** obj)
{
    if (obj == nullptr)
        return kInvalidArgument;

    if (Base::queryInterface (interfaceId, obj) == kResultOk)
        return kResultOk;

    *obj = nullptr;
    return kNotImplemented;
}

tresult PLUGIN_API CheckedPluginFactory::getFactoryInfo (PFactoryInfo* info) { return inner->getFactoryInfo (info); }
int32 PLUGIN_API CheckedPluginFactory::countClasses() { return inner->countClasses(); }
// The framework's factory indexes its class table without checking the index.
tresult PLUGIN_API CheckedPluginFactory::getClassInfo (int32 index, PClassInfo* info)
{
    return isClassIndex (index) ? inner->getClassInfo (index, info) : kInvalidArgument;
}

tresult PLUGIN_API CheckedPluginFactory::getClassInfo2 (int32 index, PClassInfo2* info)
{
    return isClassIndex (index) ? inner->getClassInfo2 (index, info) : kInvalidArgument;
}

tresult PLUGIN_API CheckedPluginFactory::getClassInfoUnicode (int32 index, PClassInfoW* info)
{
    return isClassIndex (index) ? inner->getClassInfoUnicode (index, info) : kInvalidArgument;
}
tresult PLUGIN_API CheckedPluginFactory::setHostContext (FUnknown* context) { return inner->setHostContext (context); }

tresult PLUGIN_API CheckedPluginFactory::createInstance (FIDString cid, FIDString interfaceId, void** obj)
{
    if (obj == nullptr)
        return kInvalidArgument;

    *obj = nullptr;

    if (cid == nullptr || interfaceId == nullptr)
        return kInvalidArgument;

    // A processor whose construction fails must not take the host down with
    // it: the host gets an error code and no object.
    try
    {
        if (! isAudioComponentClass (cid))
            return inner->createInstance (cid, interfaceId, obj);

        return createCheckedComponent (cid, interfaceId, obj);
    }
    catch (const std::bad_alloc&)
    {
        return kOutOfMemory;
    }
    catch (...)
    {
        return kInternalError;
    }
}

tresult CheckedPluginFactory::createCheckedComponent (FIDString cid, FIDString interfaceId, void** obj)
{
    if (std::all_of (interfaceId, interfaceId + sizeof (TUID), [] (char c)
                     { return c == 0; }))
        return inner->createInstance (cid, interfaceId, obj);

    FUnknown* frameworkComponent = nullptr;
    const auto created = inner->createInstance (cid, FUnknown::iid, reinterpret_cast<void**> (&frameworkComponent));

    if (created != kResultOk || frameworkComponent == nullptr)
        return created != kResultOk ? created : kNoInterface;

    const auto frameworkReference = owned (frameworkComponent);
    const auto front = owned (CheckedComponent::wrap (*frameworkComponent));

    if (front == nullptr)
    {
        *obj = nullptr;
        return kNoInterface;
    }

    if (front->queryInterface (interfaceId, obj) != kResultOk)
    {
        *obj = nullptr;
        return kNoInterface;
    }

    return kResultOk;
}

bool CheckedPluginFactory::isClassIndex (int32 index)
{
    return index >= 0 && index < inner->countClasses();
}

bool CheckedPluginFactory::isAudioComponentClass (FIDString cid)
{
    for (int32 i = 0; i < inner->countClasses(); ++i)
    {
        PClassInfo info {};

        if (inner->getClassInfo (i, &info) == kResultOk
            && std::memcmp (info.cid, cid, sizeof (TUID)) == 0)
            return std::strcmp (info.category, kVstAudioEffectClass) == 0;
    }

    return false;
}
