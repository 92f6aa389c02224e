#include "CheckedComponent.h"
#include "ComponentStateCheck.h"
#include "StateMemoryStream.h"
#include "WriteCheckingStream.h"

#include <vector>

using namespace Steinberg;

namespace
{
template <typename Interface>
IPtr<Interface> queryFrom (FUnknown& object)
{
    Interface* result = nullptr;

    if (object.queryInterface (Interface::iid, reinterpret_cast<void**> (&result)) != kResultOk || result == nullptr)
        return {};

    return owned (result);
}

/** The whole content of a host's stream from its start, read in pieces as
    long as the stream delivers; false when it cannot be moved to its start or
    holds more than a state may.
*/
bool readWholeStream (IBStream& stream, std::vector<uint8_t>& bytes)
{
    constexpr int32 pieceSize = 4096;

    if (stream.seek (0, IBStream::kIBSeekSet, nullptr) != kResultTrue)
        return false;

    std::vector<uint8_t> piece (pieceSize);

    for (;;)
    {
        int32 numRead = 0;
        const auto result = stream.read (piece.data(), pieceSize, &numRead);

        if (numRead <= 0 || numRead > pieceSize)
            return true;

        if (static_cast<int64_t> (bytes.size()) + numRead > CheckedComponent::maximumStateSize)
            return false;

        bytes.insert (bytes.end(), piece.begin(), piece.begin() + numRead);

        if (result != kResultTrue)
            return true;
    }
}
}

CheckedComponent* CheckedComponent::wrap (FUnknown& frameworkComponent)
{
    IPtr<CheckedComponent> front (new CheckedComponent(), false);
    front->inner = &frameworkComponent;
    front->component = queryFrom<Vst::IComponent> (frameworkComponent);
    front->audioProcessor = queryFrom<Vst::IAudioProcessor> (frameworkComponent);
    front->unitInfo = queryFrom<Vst::IUnitInfo> (frameworkComponent);
    front->connectionPoint = queryFrom<Vst::IConnectionPoint> (frameworkComponent);
    front->contextRequirements = queryFrom<Vst::IProcessContextRequirements> (frameworkComponent);

    if (front->component == nullptr || front->audioProcessor == nullptr || front->unitInfo == nullptr
        || front->connectionPoint == nullptr || front->contextRequirements == nullptr)
        return nullptr;

    front->addRef();
    return front.get();
}

tresult PLUGIN_API CheckedComponent::queryInterface (const TUID interfaceId, void** obj)
{
    if (Base::queryInterface (interfaceId, obj) == kResultOk)
        return kResultOk;

    return inner->queryInterface (interfaceId, obj);
}

//==============================================================================
tresult PLUGIN_API CheckedComponent::setState (IBStream* state)
{
    if (state == nullptr)
        return kInvalidArgument;

    const IPtr<IBStream> holder (state);
    std::vector<uint8_t> bytes;

    if (! readWholeStream (*state, bytes) || ! ComponentStateCheck::isSafeToRestore (bytes.data(), bytes.size()))
        return kResultFalse;

    StateMemoryStream copy (std::move (bytes));
    return component->setState (&copy);
}

tresult PLUGIN_API CheckedComponent::getState (IBStream* state)
{
    if (state == nullptr)
        return kInvalidArgument;

    WriteCheckingStream checked (*state);
    const auto result = component->getState (&checked);

    if (result == kResultOk && checked.hasWriteFailed())
        return kResultFalse;

    return result;
}

//==============================================================================
tresult PLUGIN_API CheckedComponent::initialize (FUnknown* context) { return component->initialize (context); }
tresult PLUGIN_API CheckedComponent::terminate() { return component->terminate(); }

tresult PLUGIN_API CheckedComponent::getControllerClassId (TUID classId) { return component->getControllerClassId (classId); }
tresult PLUGIN_API CheckedComponent::setIoMode (Vst::IoMode mode) { return component->setIoMode (mode); }
int32 PLUGIN_API CheckedComponent::getBusCount (Vst::MediaType type, Vst::BusDirection dir) { return component->getBusCount (type, dir); }
tresult PLUGIN_API CheckedComponent::getBusInfo (Vst::MediaType type, Vst::BusDirection dir, int32 index, Vst::BusInfo& bus) { return component->getBusInfo (type, dir, index, bus); }
tresult PLUGIN_API CheckedComponent::getRoutingInfo (Vst::RoutingInfo& inInfo, Vst::RoutingInfo& outInfo) { return component->getRoutingInfo (inInfo, outInfo); }
tresult PLUGIN_API CheckedComponent::activateBus (Vst::MediaType type, Vst::BusDirection dir, int32 index, TBool state) { return component->activateBus (type, dir, index, state); }
tresult PLUGIN_API CheckedComponent::setActive (TBool state) { return component->setActive (state); }

tresult PLUGIN_API CheckedComponent::setBusArrangements (Vst::SpeakerArrangement* inputs, int32 numIns, Vst::SpeakerArrangement* outputs, int32 numOuts) { return audioProcessor->setBusArrangements (inputs, numIns, outputs, numOuts); }
tresult PLUGIN_API CheckedComponent::getBusArrangement (Vst::BusDirection dir, int32 index, Vst::SpeakerArrangement& arr) { return audioProcessor->getBusArrangement (dir, index, arr); }
tresult PLUGIN_API CheckedComponent::canProcessSampleSize (int32 symbolicSampleSize) { return audioProcessor->canProcessSampleSize (symbolicSampleSize); }
uint32 PLUGIN_API CheckedComponent::getLatencySamples() { return audioProcessor->getLatencySamples(); }
tresult PLUGIN_API CheckedComponent::setupProcessing (Vst::ProcessSetup& setup) { return audioProcessor->setupProcessing (setup); }
tresult PLUGIN_API CheckedComponent::setProcessing (TBool state) { return audioProcessor->setProcessing (state); }
tresult PLUGIN_API CheckedComponent::process (Vst::ProcessData& data) { return audioProcessor->process (data); }
uint32 PLUGIN_API CheckedComponent::getTailSamples() { return audioProcessor->getTailSamples(); }

int32 PLUGIN_API CheckedComponent::getUnitCount() { return unitInfo->getUnitCount(); }
tresult PLUGIN_API CheckedComponent::getUnitInfo (int32 unitIndex, Vst::UnitInfo& info) { return unitInfo->getUnitInfo (unitIndex, info); }
int32 PLUGIN_API CheckedComponent::getProgramListCount() { return unitInfo->getProgramListCount(); }
tresult PLUGIN_API CheckedComponent::getProgramListInfo (int32 listIndex, Vst::ProgramListInfo& info) { return unitInfo->getProgramListInfo (listIndex, info); }
tresult PLUGIN_API CheckedComponent::getProgramName (Vst::ProgramListID listId, int32 programIndex, Vst::String128 name) { return unitInfo->getProgramName (listId, programIndex, name); }
tresult PLUGIN_API CheckedComponent::getProgramInfo (Vst::ProgramListID listId, int32 programIndex, Vst::CString attributeId, Vst::String128 attributeValue) { return unitInfo->getProgramInfo (listId, programIndex, attributeId, attributeValue); }
tresult PLUGIN_API CheckedComponent::hasProgramPitchNames (Vst::ProgramListID listId, int32 programIndex) { return unitInfo->hasProgramPitchNames (listId, programIndex); }
tresult PLUGIN_API CheckedComponent::getProgramPitchName (Vst::ProgramListID listId, int32 programIndex, int16 midiPitch, Vst::String128 name) { return unitInfo->getProgramPitchName (listId, programIndex, midiPitch, name); }
Vst::UnitID PLUGIN_API CheckedComponent::getSelectedUnit() { return unitInfo->getSelectedUnit(); }
tresult PLUGIN_API CheckedComponent::selectUnit (Vst::UnitID unitId) { return unitInfo->selectUnit (unitId); }
tresult PLUGIN_API CheckedComponent::getUnitByBus (Vst::MediaType type, Vst::BusDirection dir, int32 busIndex, int32 channel, Vst::UnitID& unitId) { return unitInfo->getUnitByBus (type, dir, busIndex, channel, unitId); }
tresult PLUGIN_API CheckedComponent::setUnitProgramData (int32 listOrUnitId, int32 programIndex, IBStream* data) { return unitInfo->setUnitProgramData (listOrUnitId, programIndex, data); }

tresult PLUGIN_API CheckedComponent::connect (Vst::IConnectionPoint* other) { return connectionPoint->connect (other); }
tresult PLUGIN_API CheckedComponent::disconnect (Vst::IConnectionPoint* other) { return connectionPoint->disconnect (other); }
tresult PLUGIN_API CheckedComponent::notify (Vst::IMessage* message) { return connectionPoint->notify (message); }

uint32 PLUGIN_API CheckedComponent::getProcessContextRequirements() { return contextRequirements->getProcessContextRequirements(); }
