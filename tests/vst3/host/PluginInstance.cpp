/*
 * Hosts one VST3 plug-in for tests. The constructor finds an audio-effect class in the factory,
 * creates and initialises the component and then its controller, takes the component's
 * IAudioProcessor, connects the two sides and installs the recording handler; require throws at
 * the first step that fails. Later calls follow host order: startProcessing or activateOnly before
 * process, and stopProcessing after. The destructor undoes the set-up in reverse, and disconnects
 * only when connect set connected.
 */
#include "PluginInstance.h"
#include "HostMemoryStream.h"
#include "HostParameterChanges.h"

#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/vstspeaker.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace
{
// Turns a failed step into std::runtime_error whose message names the step, e.g. "plug-in set-up
// failed: getState".
void require (bool condition, const char* step)
{
    if (! condition)
        throw std::runtime_error (std::string ("plug-in set-up failed: ") + step);
}

template <typename Interface>
Steinberg::IPtr<Interface> queryFrom (Steinberg::FUnknown* object)
{
    Interface* result = nullptr;

    // queryInterface hands back a reference it has already added, so owned adopts it without
    // another addRef. A null object, or any answer but kResultOk, yields an empty pointer.
    if (object == nullptr || object->queryInterface (Interface::iid, reinterpret_cast<void**> (&result)) != Steinberg::kResultOk)
        return {};

    return Steinberg::owned (result);
}

bool findAudioModuleClass (Steinberg::IPluginFactory& factory, Steinberg::TUID classId)
{
    // Classes are scanned in index order and the first whose category is the audio-effect category
    // wins; its cid is copied into classId. When no class matches, the result is false and classId
    // is left untouched.
    for (Steinberg::int32 i = 0; i < factory.countClasses(); ++i)
    {
        Steinberg::PClassInfo info {};

        if (factory.getClassInfo (i, &info) == Steinberg::kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
        {
            std::memcpy (classId, info.cid, sizeof (Steinberg::TUID));
            return true;
        }
    }

    return false;
}

template <typename Sample>
Sample** channelPointers (const std::vector<Sample*>& channels)
{
    // AudioBusBuffers wants a mutable Sample**, while data() of a const vector gives Sample*
    // const*. The pointers stay valid only while the caller's vector lives.
    return const_cast<Sample**> (channels.data());
}

template <typename Sample>
void setBuffers (Steinberg::Vst::AudioBusBuffers& bus, const std::vector<Sample*>& channels)
{
    bus.numChannels = static_cast<Steinberg::int32> (channels.size());

    // Chosen at compile time, so a float vector fills only channelBuffers32 and a double vector
    // only channelBuffers64.
    if constexpr (std::is_same_v<Sample, float>)
        bus.channelBuffers32 = channelPointers (channels);
    else
        bus.channelBuffers64 = channelPointers (channels);
}
}

PluginInstance::PluginInstance (Steinberg::IPluginFactory& factory, HostApplication& host, Connection connection)
    : handler (Steinberg::owned (new RecordingComponentHandler()))
{
    Steinberg::TUID componentId {};
    require (findAudioModuleClass (factory, componentId), "an audio module class in the factory");

    Steinberg::Vst::IComponent* newComponent = nullptr;
    require (factory.createInstance (componentId, Steinberg::Vst::IComponent::iid, reinterpret_cast<void**> (&newComponent)) == Steinberg::kResultOk
                 && newComponent != nullptr,
             "createInstance of the component");
    // owned takes over the one reference that createInstance returned, without adding another.
    component = Steinberg::owned (newComponent);
    require (component->initialize (&host) == Steinberg::kResultOk, "component initialize");

    Steinberg::TUID controllerId {};
    require (component->getControllerClassId (controllerId) == Steinberg::kResultOk, "getControllerClassId");

    Steinberg::Vst::IEditController* newController = nullptr;
    require (factory.createInstance (controllerId, Steinberg::Vst::IEditController::iid, reinterpret_cast<void**> (&newController)) == Steinberg::kResultOk
                 && newController != nullptr,
             "createInstance of the controller");
    controller = Steinberg::owned (newController);
    require (controller->initialize (&host) == Steinberg::kResultOk, "controller initialize");

    audioProcessor = queryFrom<Steinberg::Vst::IAudioProcessor> (component);
    require (audioProcessor != nullptr, "IAudioProcessor of the component");

    connect (connection);
    require (controller->setComponentHandler (handler) == Steinberg::kResultOk, "setComponentHandler");
}

PluginInstance::~PluginInstance()
{
    // Each side is disconnected from what connect handed it: the opposite proxy when proxies
    // exist, otherwise the other connection point.
    if (connected)
    {
        componentConnection->disconnect (proxyToController != nullptr ? proxyToController.get() : controllerConnection.get());
        controllerConnection->disconnect (proxyToComponent != nullptr ? proxyToComponent.get() : componentConnection.get());
    }

    // The handler is taken back before terminate, and the controller is terminated before the
    // component, the reverse of creation.
    controller->setComponentHandler (nullptr);
    controller->terminate();
    component->terminate();
}

void PluginInstance::connect (Connection connection)
{
    // With none, no connection points are queried and connected stays false, so the destructor
    // skips disconnecting.
    if (connection == Connection::none)
        return;

    componentConnection = queryFrom<Steinberg::Vst::IConnectionPoint> (component);
    controllerConnection = queryFrom<Steinberg::Vst::IConnectionPoint> (controller);
    require (componentConnection != nullptr && controllerConnection != nullptr, "IConnectionPoint of both sides");

    if (connection == Connection::direct)
    {
        require (componentConnection->connect (controllerConnection) == Steinberg::kResultOk, "component connect");
        require (controllerConnection->connect (componentConnection) == Steinberg::kResultOk, "controller connect");
    }
    else
    {
        // Each proxy wraps the side it delivers to. proxyToController wraps the controller's point
        // and is handed to the component, so messages in either direction pass through a counted
        // proxy.
        proxyToComponent = Steinberg::owned (new ConnectionProxy (*componentConnection));
        proxyToController = Steinberg::owned (new ConnectionProxy (*controllerConnection));
        require (componentConnection->connect (proxyToController) == Steinberg::kResultOk, "component connect");
        require (controllerConnection->connect (proxyToComponent) == Steinberg::kResultOk, "controller connect");
    }

    connected = true;
}

int PluginInstance::getNumProxiedMessages() const
{
    // The sum of both proxies' counts; 0 when the sides were not connected through proxies.
    return (proxyToComponent != nullptr ? proxyToComponent->getNumMessages() : 0)
           + (proxyToController != nullptr ? proxyToController->getNumMessages() : 0);
}

std::vector<uint8_t> PluginInstance::saveState() const
{
    HostMemoryStream stream;
    require (component->getState (&stream) == Steinberg::kResultOk, "getState");
    return stream.getData();
}

Steinberg::tresult PluginInstance::restoreState (std::vector<uint8_t> bytes) const
{
    HostMemoryStream stream (std::move (bytes));
    // Unlike saveState, a failing answer from the component is returned here, not thrown.
    return component->setState (&stream);
}

Steinberg::tresult PluginInstance::setParameters (std::initializer_list<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>> values) const
{
    HostParameterChanges changes (values);
    // A default-constructed ProcessData has no audio buses and zero samples, so the call delivers
    // only the parameter changes. The changes object lives on the stack for the length of this
    // call.
    Steinberg::Vst::ProcessData data;
    data.inputParameterChanges = &changes;
    return audioProcessor->process (data);
}

void PluginInstance::startProcessing (double sampleRate, int maxSamplesPerBlock, int numChannels, Steinberg::int32 symbolicSampleSize) const
{
    // One channel gives mono, and any other count, 0 or 3 included, gives stereo. The same
    // arrangement goes to the single input bus and the single output bus.
    auto arrangement = numChannels == 1 ? Steinberg::Vst::SpeakerArr::kMono : Steinberg::Vst::SpeakerArr::kStereo;
    require (audioProcessor->setBusArrangements (&arrangement, 1, &arrangement, 1) == Steinberg::kResultTrue, "setBusArrangements");

    Steinberg::Vst::ProcessSetup setup { Steinberg::Vst::kRealtime, symbolicSampleSize, maxSamplesPerBlock, sampleRate };
    require (audioProcessor->setupProcessing (setup) == Steinberg::kResultTrue, "setupProcessing");
    activateOnly();
}

void PluginInstance::activateOnly() const
{
    // Bus 0 of the audio input and of the audio output; each must answer kResultTrue.
    for (const auto direction : { Steinberg::Vst::kInput, Steinberg::Vst::kOutput })
        require (component->activateBus (Steinberg::Vst::kAudio, direction, 0, true) == Steinberg::kResultTrue, "activateBus");

    require (component->setActive (true) == Steinberg::kResultOk, "setActive");
    // The answer of setProcessing is not checked, either here or in stopProcessing.
    audioProcessor->setProcessing (true);
}

void PluginInstance::stopProcessing() const
{
    audioProcessor->setProcessing (false);
    component->setActive (false);
}

template <typename Sample>
Steinberg::tresult PluginInstance::process (const std::vector<Sample*>& inputs,
                                            const std::vector<Sample*>& outputs,
                                            int numSamples,
                                            Steinberg::Vst::IParameterChanges* changes) const
{
    Steinberg::Vst::AudioBusBuffers inputBus, outputBus;
    setBuffers (inputBus, inputs);
    setBuffers (outputBus, outputs);

    Steinberg::Vst::ProcessData data;
    data.processMode = Steinberg::Vst::kRealtime;
    data.symbolicSampleSize = std::is_same_v<Sample, float> ? Steinberg::Vst::kSample32 : Steinberg::Vst::kSample64;
    data.numSamples = numSamples;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    // changes may be null, which is the default, for a block without parameter changes.
    data.inputParameterChanges = changes;
    return audioProcessor->process (data);
}

// The template is defined only in this file, so callers can link only to these two instantiations,
// float and double.
template Steinberg::tresult PluginInstance::process<float> (const std::vector<float*>&, const std::vector<float*>&, int, Steinberg::Vst::IParameterChanges*) const;
template Steinberg::tresult PluginInstance::process<double> (const std::vector<double*>&, const std::vector<double*>&, int, Steinberg::Vst::IParameterChanges*) const;
