#include "PluginInstance.h"
#include "HostMemoryStream.h"
#include "HostParameterChanges.h"

#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/vstspeaker.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

using namespace Steinberg;

namespace
{
void require (bool condition, const char* step)
{
    if (! condition)
        throw std::runtime_error (std::string ("plug-in set-up failed: ") + step);
}

template <typename Interface>
IPtr<Interface> queryFrom (FUnknown* object)
{
    Interface* result = nullptr;

    if (object == nullptr || object->queryInterface (Interface::iid, reinterpret_cast<void**> (&result)) != kResultOk)
        return {};

    return owned (result);
}

bool findAudioModuleClass (IPluginFactory& factory, TUID classId)
{
    for (int32 i = 0; i < factory.countClasses(); ++i)
    {
        PClassInfo info {};

        if (factory.getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
        {
            std::memcpy (classId, info.cid, sizeof (TUID));
            return true;
        }
    }

    return false;
}

template <typename Sample>
Sample** channelPointers (const std::vector<Sample*>& channels)
{
    return const_cast<Sample**> (channels.data());
}

template <typename Sample>
void setBuffers (Vst::AudioBusBuffers& bus, const std::vector<Sample*>& channels)
{
    bus.numChannels = static_cast<int32> (channels.size());

    if constexpr (std::is_same_v<Sample, float>)
        bus.channelBuffers32 = channelPointers (channels);
    else
        bus.channelBuffers64 = channelPointers (channels);
}
}

PluginInstance::PluginInstance (IPluginFactory& factory, HostApplication& host, Connection connection)
    : handler (owned (new RecordingComponentHandler()))
{
    TUID componentId {};
    require (findAudioModuleClass (factory, componentId), "an audio module class in the factory");

    Vst::IComponent* newComponent = nullptr;
    require (factory.createInstance (componentId, Vst::IComponent::iid, reinterpret_cast<void**> (&newComponent)) == kResultOk
                 && newComponent != nullptr,
             "createInstance of the component");
    component = owned (newComponent);
    require (component->initialize (&host) == kResultOk, "component initialize");

    TUID controllerId {};
    require (component->getControllerClassId (controllerId) == kResultOk, "getControllerClassId");

    Vst::IEditController* newController = nullptr;
    require (factory.createInstance (controllerId, Vst::IEditController::iid, reinterpret_cast<void**> (&newController)) == kResultOk
                 && newController != nullptr,
             "createInstance of the controller");
    controller = owned (newController);
    require (controller->initialize (&host) == kResultOk, "controller initialize");

    audioProcessor = queryFrom<Vst::IAudioProcessor> (component);
    require (audioProcessor != nullptr, "IAudioProcessor of the component");

    connect (connection);
    require (controller->setComponentHandler (handler) == kResultOk, "setComponentHandler");
}

PluginInstance::~PluginInstance()
{
    if (connected)
    {
        componentConnection->disconnect (proxyToController != nullptr ? proxyToController.get() : controllerConnection.get());
        controllerConnection->disconnect (proxyToComponent != nullptr ? proxyToComponent.get() : componentConnection.get());
    }

    controller->setComponentHandler (nullptr);
    controller->terminate();
    component->terminate();
}

void PluginInstance::connect (Connection connection)
{
    if (connection == Connection::none)
        return;

    componentConnection = queryFrom<Vst::IConnectionPoint> (component);
    controllerConnection = queryFrom<Vst::IConnectionPoint> (controller);
    require (componentConnection != nullptr && controllerConnection != nullptr, "IConnectionPoint of both sides");

    if (connection == Connection::direct)
    {
        require (componentConnection->connect (controllerConnection) == kResultOk, "component connect");
        require (controllerConnection->connect (componentConnection) == kResultOk, "controller connect");
    }
    else
    {
        proxyToComponent = owned (new ConnectionProxy (*componentConnection));
        proxyToController = owned (new ConnectionProxy (*controllerConnection));
        require (componentConnection->connect (proxyToController) == kResultOk, "component connect");
        require (controllerConnection->connect (proxyToComponent) == kResultOk, "controller connect");
    }

    connected = true;
}

int PluginInstance::getNumProxiedMessages() const
{
    return (proxyToComponent != nullptr ? proxyToComponent->getNumMessages() : 0)
           + (proxyToController != nullptr ? proxyToController->getNumMessages() : 0);
}

std::vector<uint8_t> PluginInstance::saveState() const
{
    HostMemoryStream stream;
    require (component->getState (&stream) == kResultOk, "getState");
    return stream.getData();
}

tresult PluginInstance::restoreState (std::vector<uint8_t> bytes) const
{
    HostMemoryStream stream (std::move (bytes));
    return component->setState (&stream);
}

tresult PluginInstance::setParameters (std::initializer_list<std::pair<Vst::ParamID, Vst::ParamValue>> values) const
{
    HostParameterChanges changes (values);
    Vst::ProcessData data;
    data.inputParameterChanges = &changes;
    return audioProcessor->process (data);
}

void PluginInstance::startProcessing (double sampleRate, int maxSamplesPerBlock, int numChannels, int32 symbolicSampleSize) const
{
    auto arrangement = numChannels == 1 ? Vst::SpeakerArr::kMono : Vst::SpeakerArr::kStereo;
    require (audioProcessor->setBusArrangements (&arrangement, 1, &arrangement, 1) == kResultTrue, "setBusArrangements");

    Vst::ProcessSetup setup { Vst::kRealtime, symbolicSampleSize, maxSamplesPerBlock, sampleRate };
    require (audioProcessor->setupProcessing (setup) == kResultTrue, "setupProcessing");
    activateOnly();
}

void PluginInstance::activateOnly() const
{
    for (const auto direction : { Vst::kInput, Vst::kOutput })
        require (component->activateBus (Vst::kAudio, direction, 0, true) == kResultTrue, "activateBus");

    require (component->setActive (true) == kResultOk, "setActive");
    audioProcessor->setProcessing (true);
}

void PluginInstance::stopProcessing() const
{
    audioProcessor->setProcessing (false);
    component->setActive (false);
}

template <typename Sample>
tresult PluginInstance::process (const std::vector<Sample*>& inputs,
                                 const std::vector<Sample*>& outputs,
                                 int numSamples,
                                 Vst::IParameterChanges* changes) const
{
    Vst::AudioBusBuffers inputBus, outputBus;
    setBuffers (inputBus, inputs);
    setBuffers (outputBus, outputs);

    Vst::ProcessData data;
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = std::is_same_v<Sample, float> ? Vst::kSample32 : Vst::kSample64;
    data.numSamples = numSamples;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    data.inputParameterChanges = changes;
    return audioProcessor->process (data);
}

template tresult PluginInstance::process<float> (const std::vector<float*>&, const std::vector<float*>&, int, Vst::IParameterChanges*) const;
template tresult PluginInstance::process<double> (const std::vector<double*>&, const std::vector<double*>&, int, Vst::IParameterChanges*) const;
