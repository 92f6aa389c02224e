/*
 * Fronts the framework's plug-in factory. wrap takes the factory's reference and keeps its
 * IPluginFactory3 interface; the front answers queries only for its own interfaces. Class info is
 * passed on only for indexes within countClasses, and createInstance turns exceptions into error
 * codes. Classes in the audio effect category are created as framework components, wrapped in
 * CheckedComponent and handed to the host as that front; other classes are created by the
 * framework directly.
 */
#include "CheckedPluginFactory.h"
#include "CheckedComponent.h"

#include <pluginterfaces/vst/ivstcomponent.h>

#include <algorithm>
#include <cstring>
#include <new>

CheckedPluginFactory* CheckedPluginFactory::wrap (Steinberg::IPluginFactory* frameworkFactory)
{
    // owned adopts the caller's reference, so the framework factory is released on every return,
    // while a successful query below adds the reference that inner keeps.
    const auto taken = Steinberg::owned (frameworkFactory);

    if (taken == nullptr)
        return nullptr;

    Steinberg::IPluginFactory3* factory3 = nullptr;

    if (taken->queryInterface (Steinberg::IPluginFactory3::iid, reinterpret_cast<void**> (&factory3)) != Steinberg::kResultOk || factory3 == nullptr)
        return nullptr;

    auto* front = new CheckedPluginFactory();
    front->inner = Steinberg::owned (factory3);
    return front;
}

// Unlike CheckedComponent, the front never falls back to the framework object, so the host cannot
// reach the framework factory through it.
Steinberg::tresult PLUGIN_API CheckedPluginFactory::queryInterface (const Steinberg::TUID interfaceId, void** obj)
{
    if (obj == nullptr)
        return Steinberg::kInvalidArgument;

    if (Base::queryInterface (interfaceId, obj) == Steinberg::kResultOk)
        return Steinberg::kResultOk;

    *obj = nullptr;
    return Steinberg::kNotImplemented;
}

Steinberg::tresult PLUGIN_API CheckedPluginFactory::getFactoryInfo (Steinberg::PFactoryInfo* info) { return inner->getFactoryInfo (info); }
Steinberg::int32 PLUGIN_API CheckedPluginFactory::countClasses() { return inner->countClasses(); }
// The framework's factory indexes its class table without checking the index.
Steinberg::tresult PLUGIN_API CheckedPluginFactory::getClassInfo (Steinberg::int32 index, Steinberg::PClassInfo* info)
{
    // With three classes, for example, indexes -1 and 3 are refused without calling the framework.
    return isClassIndex (index) ? inner->getClassInfo (index, info) : Steinberg::kInvalidArgument;
}

Steinberg::tresult PLUGIN_API CheckedPluginFactory::getClassInfo2 (Steinberg::int32 index, Steinberg::PClassInfo2* info)
{
    return isClassIndex (index) ? inner->getClassInfo2 (index, info) : Steinberg::kInvalidArgument;
}

Steinberg::tresult PLUGIN_API CheckedPluginFactory::getClassInfoUnicode (Steinberg::int32 index, Steinberg::PClassInfoW* info)
{
    return isClassIndex (index) ? inner->getClassInfoUnicode (index, info) : Steinberg::kInvalidArgument;
}
Steinberg::tresult PLUGIN_API CheckedPluginFactory::setHostContext (Steinberg::FUnknown* context) { return inner->setHostContext (context); }

Steinberg::tresult PLUGIN_API CheckedPluginFactory::createInstance (Steinberg::FIDString cid, Steinberg::FIDString interfaceId, void** obj)
{
    if (obj == nullptr)
        return Steinberg::kInvalidArgument;

    *obj = nullptr;

    // obj has already been cleared, so this return leaves it null.
    if (cid == nullptr || interfaceId == nullptr)
        return Steinberg::kInvalidArgument;

    // A processor whose construction fails must not take the host down with
    // it: the host gets an error code and no object.
    try
    {
        // A cid not found in the class table is not an audio component, so the framework handles
        // it as given.
        if (! isAudioComponentClass (cid))
            return inner->createInstance (cid, interfaceId, obj);

        return createCheckedComponent (cid, interfaceId, obj);
    }
    catch (const std::bad_alloc&)
    {
        return Steinberg::kOutOfMemory;
    }
    catch (...)
    {
        return Steinberg::kInternalError;
    }
}

Steinberg::tresult CheckedPluginFactory::createCheckedComponent (Steinberg::FIDString cid, Steinberg::FIDString interfaceId, void** obj)
{
    if (std::all_of (interfaceId, interfaceId + sizeof (Steinberg::TUID), [] (char c)
                     { return c == 0; }))
        return inner->createInstance (cid, interfaceId, obj);

    Steinberg::FUnknown* frameworkComponent = nullptr;
    // The framework component is created as FUnknown so the front can ask it for the interfaces it
    // needs, whatever the host requested.
    const auto created = inner->createInstance (cid, Steinberg::FUnknown::iid, reinterpret_cast<void**> (&frameworkComponent));

    if (created != Steinberg::kResultOk || frameworkComponent == nullptr)
        return created != Steinberg::kResultOk ? created : Steinberg::kNoInterface;

    // Releases the creation reference on return; the front's inner keeps its own, so the framework
    // component lives as long as the front.
    const auto frameworkReference = Steinberg::owned (frameworkComponent);
    // The front is freed on return unless queryInterface below added a reference for the host.
    const auto front = Steinberg::owned (CheckedComponent::wrap (*frameworkComponent));

    if (front == nullptr)
    {
        *obj = nullptr;
        return Steinberg::kNoInterface;
    }

    if (front->queryInterface (interfaceId, obj) != Steinberg::kResultOk)
    {
        *obj = nullptr;
        return Steinberg::kNoInterface;
    }

    return Steinberg::kResultOk;
}

bool CheckedPluginFactory::isClassIndex (Steinberg::int32 index)
{
    // countClasses is asked on every call, so the bound follows the framework's current table.
    return index >= 0 && index < inner->countClasses();
}

bool CheckedPluginFactory::isAudioComponentClass (Steinberg::FIDString cid)
{
    // The first class whose 16-byte cid matches decides; its category must equal
    // kVstAudioEffectClass exactly.
    for (Steinberg::int32 i = 0; i < inner->countClasses(); ++i)
    {
        Steinberg::PClassInfo info {};

        if (inner->getClassInfo (i, &info) == Steinberg::kResultOk
            && std::memcmp (info.cid, cid, sizeof (Steinberg::TUID)) == 0)
            return std::strcmp (info.category, kVstAudioEffectClass) == 0;
    }

    return false;
}
