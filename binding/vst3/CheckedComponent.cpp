/*
 * Puts a checking front between the host and the framework's audio component. wrap asks the
 * framework component for five interfaces and keeps them, and most methods pass straight through
 * to one of them. setState reads the host's stream whole, vets the bytes with ComponentStateCheck
 * and gives the framework an in-memory copy of them. getState routes the framework's writes
 * through WriteCheckingStream. Bus activation, arrangement and setup calls keep
 * HostBufferAdapter's record of the main buses and the processing setup current, and process runs
 * through that adapter.
 */
#include "CheckedComponent.h"
#include "ComponentStateCheck.h"
#include "StateMemoryStream.h"
#include "WriteCheckingStream.h"

#include <pluginterfaces/vst/vstspeaker.h>

#include <vector>

namespace
{
// A successful query hands back a pointer that already carries a reference; owned adopts that
// reference without adding another, so the returned IPtr releases it exactly once.
template <typename Interface>
Steinberg::IPtr<Interface> queryFrom (Steinberg::FUnknown& object)
{
    Interface* result = nullptr;

    // A non-OK result and a null pointer are treated alike: the caller gets an empty IPtr.
    if (object.queryInterface (Interface::iid, reinterpret_cast<void**> (&result)) != Steinberg::kResultOk || result == nullptr)
        return {};

    return Steinberg::owned (result);
}

/** The whole content of a host's stream from its start, read in pieces as
    long as the stream delivers; false when it cannot be moved to its start or
    holds more than a state may.
*/
bool readWholeStream (Steinberg::IBStream& stream, std::vector<uint8_t>& bytes)
{
    constexpr Steinberg::int32 pieceSize = 4096;

    // The stream is moved to its start first, so the whole state is read wherever the host left
    // the position; only kResultTrue lets reading go on.
    if (stream.seek (0, Steinberg::IBStream::kIBSeekSet, nullptr) != Steinberg::kResultTrue)
        return false;

    std::vector<uint8_t> piece (pieceSize);

    for (;;)
    {
        Steinberg::int32 numRead = 0;
        const auto result = stream.read (piece.data(), pieceSize, &numRead);

        // A count of zero or less ends the stream. A count above the piece size is not used, and
        // reading stops with the bytes gathered so far.
        if (numRead <= 0 || numRead > pieceSize)
            return true;

        // The limit is checked before inserting, so bytes never grows past maximumStateSize; the
        // sum is taken in 64 bits. For example, after 524287 full pieces (2147479552 bytes) one
        // more piece of 4096 makes 2147483648, above 2147483646, so the read fails.
        if (static_cast<int64_t> (bytes.size()) + numRead > CheckedComponent::maximumStateSize)
            return false;

        bytes.insert (bytes.end(), piece.begin(), piece.begin() + numRead);

        // Bytes delivered with a result other than kResultTrue are kept and end the read. A short
        // piece that comes with kResultTrue does not end it; the next read, delivering nothing,
        // does.
        if (result != Steinberg::kResultTrue)
            return true;
    }
}
}

// front adopts the reference that new gives without adding one, so returning null below releases
// and frees it. Assigning inner takes its own reference on the framework component.
CheckedComponent* CheckedComponent::wrap (Steinberg::FUnknown& frameworkComponent)
{
    Steinberg::IPtr<CheckedComponent> front (new CheckedComponent(), false);
    front->inner = &frameworkComponent;
    front->component = queryFrom<Steinberg::Vst::IComponent> (frameworkComponent);
    front->audioProcessor = queryFrom<Steinberg::Vst::IAudioProcessor> (frameworkComponent);
    front->unitInfo = queryFrom<Steinberg::Vst::IUnitInfo> (frameworkComponent);
    front->connectionPoint = queryFrom<Steinberg::Vst::IConnectionPoint> (frameworkComponent);
    front->contextRequirements = queryFrom<Steinberg::Vst::IProcessContextRequirements> (frameworkComponent);

    if (front->component == nullptr || front->audioProcessor == nullptr || front->unitInfo == nullptr
        || front->connectionPoint == nullptr || front->contextRequirements == nullptr)
        return nullptr;

    // The main-bus channel counts are recorded before the host can call anything, so the buffers
    // match the arrangement from the start.
    front->updateMainBusChannels();
    // front releases its reference when it goes out of scope, so one is added here to leave the
    // caller holding exactly one.
    front->addRef();
    return front.get();
}

// Base answers the interfaces the front implements; any other ID is answered by the framework
// component, whose returned pointer is that object itself rather than the front.
Steinberg::tresult PLUGIN_API CheckedComponent::queryInterface (const Steinberg::TUID interfaceId, void** obj)
{
    if (Base::queryInterface (interfaceId, obj) == Steinberg::kResultOk)
        return Steinberg::kResultOk;

    return inner->queryInterface (interfaceId, obj);
}

//==============================================================================
Steinberg::tresult PLUGIN_API CheckedComponent::setState (Steinberg::IBStream* state)
{
    if (state == nullptr)
        return Steinberg::kInvalidArgument;

    // Holds a reference to the host's stream for as long as it is being read.
    const Steinberg::IPtr<Steinberg::IBStream> holder (state);
    std::vector<uint8_t> bytes;

    // A state that cannot be read whole or fails the check never reaches the framework.
    if (! readWholeStream (*state, bytes) || ! ComponentStateCheck::isSafeToRestore (bytes.data(), bytes.size()))
        return Steinberg::kResultFalse;

    // The framework reads from a copy of exactly the bytes that were checked, not from the host's
    // stream again.
    StateMemoryStream copy (std::move (bytes));
    return component->setState (&copy);
}

Steinberg::tresult PLUGIN_API CheckedComponent::getState (Steinberg::IBStream* state)
{
    if (state == nullptr)
        return Steinberg::kInvalidArgument;

    WriteCheckingStream checked (*state);
    const auto result = component->getState (&checked);

    // Only a reported success is turned into kResultFalse when a write failed; any other result
    // from the framework is passed on unchanged.
    if (result == Steinberg::kResultOk && checked.hasWriteFailed())
        return Steinberg::kResultFalse;

    return result;
}

//==============================================================================
void CheckedComponent::updateMainBusChannels()
{
    // For input and output, bus 0's arrangement is turned into a channel count, for example 2 for
    // a stereo arrangement; when the query fails the count recorded is 0.
    for (const auto direction : { Steinberg::Vst::kInput, Steinberg::Vst::kOutput })
    {
        Steinberg::Vst::SpeakerArrangement arrangement = 0;
        const auto found = audioProcessor->getBusArrangement (direction, 0, arrangement) == Steinberg::kResultTrue;
        buffers.setMainBusChannels (direction, found ? Steinberg::Vst::SpeakerArr::getChannelCount (arrangement) : 0);
    }
}

Steinberg::tresult PLUGIN_API CheckedComponent::activateBus (Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir, Steinberg::int32 index, Steinberg::TBool state)
{
    const auto result = component->activateBus (type, dir, index, state);

    // Activity is recorded only for the main audio bus, and only when the framework accepted the
    // change.
    if (type == Steinberg::Vst::kAudio && index == 0 && result == Steinberg::kResultTrue)
        buffers.setMainBusActive (dir, state != 0);

    // Channel counts are refreshed after every activation call, whatever its result.
    updateMainBusChannels();
    return result;
}

Steinberg::tresult PLUGIN_API CheckedComponent::setBusArrangements (Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns, Steinberg::Vst::SpeakerArrangement* outputs, Steinberg::int32 numOuts)
{
    const auto result = audioProcessor->setBusArrangements (inputs, numIns, outputs, numOuts);
    // The refresh follows every call, whether or not the framework accepted it.
    updateMainBusChannels();
    return result;
}

Steinberg::tresult PLUGIN_API CheckedComponent::setupProcessing (Steinberg::Vst::ProcessSetup& setup)
{
    const auto result = audioProcessor->setupProcessing (setup);

    // The buffers only take a setup the framework accepted, so they keep the last accepted one.
    if (result == Steinberg::kResultTrue)
        buffers.setUp (setup);

    return result;
}

Steinberg::tresult PLUGIN_API CheckedComponent::process (Steinberg::Vst::ProcessData& data)
{
    // The whole block goes through the adapter, which calls the framework's processor.
    return buffers.process (data, *audioProcessor);
}

//==============================================================================
Steinberg::tresult PLUGIN_API CheckedComponent::initialize (Steinberg::FUnknown* context) { return component->initialize (context); }
// Like initialize above, this and every method below pass the call and its result unchanged to the
// framework interface they belong to, without touching the buffers or the state checks.
Steinberg::tresult PLUGIN_API CheckedComponent::terminate() { return component->terminate(); }

Steinberg::tresult PLUGIN_API CheckedComponent::getControllerClassId (Steinberg::TUID classId) { return component->getControllerClassId (classId); }
Steinberg::tresult PLUGIN_API CheckedComponent::setIoMode (Steinberg::Vst::IoMode mode) { return component->setIoMode (mode); }
Steinberg::int32 PLUGIN_API CheckedComponent::getBusCount (Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir) { return component->getBusCount (type, dir); }
Steinberg::tresult PLUGIN_API CheckedComponent::getBusInfo (Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir, Steinberg::int32 index, Steinberg::Vst::BusInfo& bus) { return component->getBusInfo (type, dir, index, bus); }
Steinberg::tresult PLUGIN_API CheckedComponent::getRoutingInfo (Steinberg::Vst::RoutingInfo& inInfo, Steinberg::Vst::RoutingInfo& outInfo) { return component->getRoutingInfo (inInfo, outInfo); }
Steinberg::tresult PLUGIN_API CheckedComponent::setActive (Steinberg::TBool state) { return component->setActive (state); }

Steinberg::tresult PLUGIN_API CheckedComponent::getBusArrangement (Steinberg::Vst::BusDirection dir, Steinberg::int32 index, Steinberg::Vst::SpeakerArrangement& arr) { return audioProcessor->getBusArrangement (dir, index, arr); }
Steinberg::tresult PLUGIN_API CheckedComponent::canProcessSampleSize (Steinberg::int32 symbolicSampleSize) { return audioProcessor->canProcessSampleSize (symbolicSampleSize); }
Steinberg::uint32 PLUGIN_API CheckedComponent::getLatencySamples() { return audioProcessor->getLatencySamples(); }
Steinberg::tresult PLUGIN_API CheckedComponent::setProcessing (Steinberg::TBool state) { return audioProcessor->setProcessing (state); }
Steinberg::uint32 PLUGIN_API CheckedComponent::getTailSamples() { return audioProcessor->getTailSamples(); }

Steinberg::int32 PLUGIN_API CheckedComponent::getUnitCount() { return unitInfo->getUnitCount(); }
Steinberg::tresult PLUGIN_API CheckedComponent::getUnitInfo (Steinberg::int32 unitIndex, Steinberg::Vst::UnitInfo& info) { return unitInfo->getUnitInfo (unitIndex, info); }
Steinberg::int32 PLUGIN_API CheckedComponent::getProgramListCount() { return unitInfo->getProgramListCount(); }
Steinberg::tresult PLUGIN_API CheckedComponent::getProgramListInfo (Steinberg::int32 listIndex, Steinberg::Vst::ProgramListInfo& info) { return unitInfo->getProgramListInfo (listIndex, info); }
Steinberg::tresult PLUGIN_API CheckedComponent::getProgramName (Steinberg::Vst::ProgramListID listId, Steinberg::int32 programIndex, Steinberg::Vst::String128 name) { return unitInfo->getProgramName (listId, programIndex, name); }
Steinberg::tresult PLUGIN_API CheckedComponent::getProgramInfo (Steinberg::Vst::ProgramListID listId, Steinberg::int32 programIndex, Steinberg::Vst::CString attributeId, Steinberg::Vst::String128 attributeValue) { return unitInfo->getProgramInfo (listId, programIndex, attributeId, attributeValue); }
Steinberg::tresult PLUGIN_API CheckedComponent::hasProgramPitchNames (Steinberg::Vst::ProgramListID listId, Steinberg::int32 programIndex) { return unitInfo->hasProgramPitchNames (listId, programIndex); }
Steinberg::tresult PLUGIN_API CheckedComponent::getProgramPitchName (Steinberg::Vst::ProgramListID listId, Steinberg::int32 programIndex, Steinberg::int16 midiPitch, Steinberg::Vst::String128 name) { return unitInfo->getProgramPitchName (listId, programIndex, midiPitch, name); }
Steinberg::Vst::UnitID PLUGIN_API CheckedComponent::getSelectedUnit() { return unitInfo->getSelectedUnit(); }
Steinberg::tresult PLUGIN_API CheckedComponent::selectUnit (Steinberg::Vst::UnitID unitId) { return unitInfo->selectUnit (unitId); }
Steinberg::tresult PLUGIN_API CheckedComponent::getUnitByBus (Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir, Steinberg::int32 busIndex, Steinberg::int32 channel, Steinberg::Vst::UnitID& unitId) { return unitInfo->getUnitByBus (type, dir, busIndex, channel, unitId); }
Steinberg::tresult PLUGIN_API CheckedComponent::setUnitProgramData (Steinberg::int32 listOrUnitId, Steinberg::int32 programIndex, Steinberg::IBStream* data) { return unitInfo->setUnitProgramData (listOrUnitId, programIndex, data); }

// Messages to and from the controller reach the framework component directly.
Steinberg::tresult PLUGIN_API CheckedComponent::connect (Steinberg::Vst::IConnectionPoint* other) { return connectionPoint->connect (other); }
Steinberg::tresult PLUGIN_API CheckedComponent::disconnect (Steinberg::Vst::IConnectionPoint* other) { return connectionPoint->disconnect (other); }
Steinberg::tresult PLUGIN_API CheckedComponent::notify (Steinberg::Vst::IMessage* message) { return connectionPoint->notify (message); }

Steinberg::uint32 PLUGIN_API CheckedComponent::getProcessContextRequirements() { return contextRequirements->getProcessContextRequirements(); }
