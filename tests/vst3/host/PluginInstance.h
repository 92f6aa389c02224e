#pragma once

#include "ConnectionProxy.h"
#include "HostApplication.h"
#include "RecordingComponentHandler.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

//==============================================================================
/**
    One plug-in instance as a host sets it up: the component and its edit
    controller created from the factory, both initialised with the host's
    application, connected to each other, and the controller given the host's
    component handler. Destruction disconnects, terminates and releases both.
*/
class PluginInstance
{
public:
    //==============================================================================
    /** How the host connects the component and the controller. */
    enum class Connection
    {
        direct, /**< each connection point is handed the other */
        throughProxies, /**< each is handed a host proxy that only passes messages on */
        none /**< they are not connected */
    };

    /** Creates and sets up an instance; throws std::runtime_error when a step fails. */
    PluginInstance (Steinberg::IPluginFactory& factory,
                    HostApplication& host,
                    Connection connection = Connection::direct);

    ~PluginInstance();

    PluginInstance (const PluginInstance&) = delete;
    PluginInstance& operator= (const PluginInstance&) = delete;

    //==============================================================================
    Steinberg::Vst::IComponent& getComponent() const { return *component; }
    Steinberg::Vst::IAudioProcessor& getAudioProcessor() const { return *audioProcessor; }
    Steinberg::Vst::IEditController& getController() const { return *controller; }
    RecordingComponentHandler& getHandler() const { return *handler; }

    /** Messages that passed through the host's proxies, when there are proxies. */
    int getNumProxiedMessages() const;

    //==============================================================================
    /** The component's state, as getState writes it into an empty stream. */
    std::vector<uint8_t> saveState() const;

    /** Hands the bytes to the component's setState and returns its answer. */
    Steinberg::tresult restoreState (std::vector<uint8_t> bytes) const;

    /** Sets parameters as a host does between blocks: a process call that
        carries only parameter changes.
    */
    Steinberg::tresult setParameters (std::initializer_list<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>> values) const;

    //==============================================================================
    /** Arranges both audio buses for the channel count, sets up processing,
        activates the buses and the component, as a host does before the first block.
    */
    void startProcessing (double sampleRate, int maxSamplesPerBlock, int numChannels, Steinberg::int32 symbolicSampleSize) const;

    /** Activates the main audio buses and the component without setting up
        processing first.
    */
    void activateOnly() const;

    /** Stops processing and deactivates the component. */
    void stopProcessing() const;

    /** One process call over the given channels of the main input and output buses. */
    template <typename Sample>
    Steinberg::tresult process (const std::vector<Sample*>& inputs,
                                const std::vector<Sample*>& outputs,
                                int numSamples,
                                Steinberg::Vst::IParameterChanges* changes = nullptr) const;

private:
    //==============================================================================
    void connect (Connection connection);

    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> audioProcessor;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> componentConnection, controllerConnection;
    Steinberg::IPtr<ConnectionProxy> proxyToComponent, proxyToController;
    Steinberg::IPtr<RecordingComponentHandler> handler;
    bool connected = false;
};
