#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>

//==============================================================================
/**
    The class factory that GetPluginFactory returns: the framework's factory,
    whose every answer it passes on, except that each audio component it
    creates is handed out behind a CheckedComponent.
*/
class CheckedPluginFactory : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::IPluginFactory3>, Steinberg::U::Indirectly<Steinberg::IPluginFactory2, Steinberg::IPluginFactory>>
{
public:
    //==============================================================================
    /** Takes over the framework's factory (and its reference); returns null, and
        releases it, when it is not an IPluginFactory3.
    */
    static CheckedPluginFactory* wrap (Steinberg::IPluginFactory* frameworkFactory);

    //==============================================================================
    /** Answers its own factory interfaces; anything else gives a null object and
        kNotImplemented, as the framework's factory answers.
    */
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID interfaceId, void** obj) override;

    Steinberg::tresult PLUGIN_API getFactoryInfo (Steinberg::PFactoryInfo* info) override;
    Steinberg::int32 PLUGIN_API countClasses() override;
    /** The class information of a class in the table; an index outside it gives
        kInvalidArgument and writes nothing.
    */
    Steinberg::tresult PLUGIN_API getClassInfo (Steinberg::int32 index, Steinberg::PClassInfo* info) override;
    Steinberg::tresult PLUGIN_API getClassInfo2 (Steinberg::int32 index, Steinberg::PClassInfo2* info) override;
    Steinberg::tresult PLUGIN_API getClassInfoUnicode (Steinberg::int32 index, Steinberg::PClassInfoW* info) override;
    Steinberg::tresult PLUGIN_API setHostContext (Steinberg::FUnknown* context) override;

    /** Creates through the framework's factory; an audio component is wrapped
        before it is queried for the interface. Null arguments, and a failure to construct
        the processor, give an error code and a null obj.
    */
    Steinberg::tresult PLUGIN_API createInstance (Steinberg::FIDString cid, Steinberg::FIDString interfaceId, void** obj) override;

private:
    //==============================================================================
    CheckedPluginFactory() = default;

    bool isClassIndex (Steinberg::int32 index);
    bool isAudioComponentClass (Steinberg::FIDString cid);
    Steinberg::tresult createCheckedComponent (Steinberg::FIDString cid, Steinberg::FIDString interfaceId, void** obj);

    Steinberg::IPtr<Steinberg::IPluginFactory3> inner;
};
