/*
 * Implements the parameters-and-render object of one AAX instance around a plug-in processor. It
 * lists the processor's parameters to the host by index, with a master bypass last, and keeps a
 * cached normalised value for each; the bypass is also posted to the algorithm as a packet.
 * Initialize turns the host's stem formats into a bus layout and prepares the processor. The
 * static process callback then reaches each instance through the context pointer that
 * ResetFieldData wrote, and render runs the host's buffers through processBlock. State is saved
 * and restored as one chunk, with a per-thread snapshot tying the size query to the read that
 * follows it.
 */
#include "JuceAAX_Processor.h"
#include "AAXProcessorFactory.h"
#include "AAXStemFormats.h"
#include "JUCEAlgorithmContext.h"

#include <cstring>
#include <limits>
#include <new>

namespace
{
constexpr auto bypassParameterID = "MasterBypassID";
constexpr auto bypassParameterName = "Master Bypass";
// Length limits for the full and short parameter names passed to the host.
constexpr int maximumNameLength = 31;
constexpr int maximumShortNameLength = 4;
// A parameter with more steps than this reports 2048 to the host.
constexpr int maximumNumberOfSteps = 2048;

/** The ID under which the host knows a processor parameter: its index,
    because hosts identify the parameters by index.
*/
juce::String hostParameterID (const juce::AudioProcessorParameter& parameter)
{
    static_assert (JUCE_FORCE_USE_LEGACY_PARAM_IDS, "AAX hosts identify the parameters by index");
    // For example, the processor's fourth parameter gets the ID "3"; the bypass uses its own text
    // ID instead.
    return juce::String (parameter.getParameterIndex());
}

template <std::size_t size>
void copyText (char (&destination)[size], const juce::String& text)
{
    // copyToUTF8 is given the full array size, so long text is cut to fit and the destination
    // stays terminated.
    text.copyToUTF8 (destination, size);
}

double clampNormalised (double value) noexcept
{
    // A NaN fails the test and becomes 0. Otherwise values are clamped: 1.7 gives 1.0 and -0.2
    // gives 0.0.
    return value >= 0.0 ? juce::jmin (value, 1.0) : 0.0;
}
}

//==============================================================================
IACFUnknown* JuceAAX_Processor::Create()
{
    try
    {
        return static_cast<AAX_IEffectParameters*> (new JuceAAX_Processor());
    }
    catch (...)
    {
        return nullptr;
    }
}

// The host passes a range of context pointers, one per instance to render. Each context's
// pluginInstance slot holds the pointer that ResetFieldData copied in.
void JuceAAX_Processor::algorithmProcessCallback (void* const instancesBegin[], const void* instancesEnd)
{
    const auto* const end = static_cast<void* const*> (instancesEnd);

    for (auto* const* instance = instancesBegin; instance < end; ++instance)
    {
        const auto& context = *static_cast<const JUCEAlgorithmContext*> (*instance);

        (*context.pluginInstance)->render (context.inputChannels, context.outputChannels, *context.bufferLength, *context.bypass != 0, *context.isPrepared != 0);
    }
}

//==============================================================================
JuceAAX_Processor::JuceAAX_Processor()
    : processor (createAAXProcessor())
    , bypassParameter (juce::ParameterID { bypassParameterID, 1 }, bypassParameterName, false)
{
    // A missing processor throws, so that Create catches the exception and returns null.
    if (processor == nullptr)
        throw std::bad_alloc();

    // The list is complete before the listener is added, so audioProcessorParameterChanged never
    // sees a partial vector.
    addHostParameters();
    processor->addListener (this);
}

JuceAAX_Processor::~JuceAAX_Processor()
{
    processor->removeListener (this);

    // releaseResources runs only if prepare ever ran.
    if (preparedBlockSize > 0)
        processor->releaseResources();
}

void JuceAAX_Processor::addHostParameters()
{
    auto addParameter = [this] (const juce::String& id, juce::AudioProcessorParameter& parameter)
    {
        // Each entry is held by a unique_ptr, so the pointers that findParameter returns stay
        // valid as the vector grows.
        hostParameters.push_back (std::make_unique<HostParameter>());
        auto& added = *hostParameters.back();
        added.id = id;
        added.parameter = &parameter;
        added.value = parameter.getValue();
    };

    for (auto* parameter : processor->getParameters())
        addParameter (hostParameterID (*parameter), *parameter);

    // The bypass is appended last, so host index n equals processor parameter index n for every
    // processor parameter.
    addParameter (bypassParameterID, bypassParameter);
}

JuceAAX_Processor::HostParameter* JuceAAX_Processor::findParameter (AAX_CParamID id) const
{
    if (id == nullptr)
        return nullptr;

    // Compares the host's C string with each stored ID in turn; a null or unknown ID gives null.
    for (const auto& hostParameter : hostParameters)
        if (hostParameter->id == id)
            return hostParameter.get();

    return nullptr;
}

juce::AudioProcessor& JuceAAX_Processor::getPluginInstance() noexcept { return *processor; }

//==============================================================================
AAX_Result JuceAAX_Processor::Initialize (AAX_IController* controllerToUse)
{
    if (controllerToUse == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    AAX_EStemFormat inputFormat = AAX_eStemFormat_None;
    AAX_EStemFormat outputFormat = AAX_eStemFormat_None;
    double rate = 0.0;

    // Fails when the controller cannot report the rate or either format, or when the rate is not
    // positive.
    if (controllerToUse->GetSampleRate (&rate) != AAX_SUCCESS
        || controllerToUse->GetInputStemFormat (&inputFormat) != AAX_SUCCESS
        || controllerToUse->GetOutputStemFormat (&outputFormat) != AAX_SUCCESS
        || rate <= 0.0)
        return AAX_ERROR_NULL_OBJECT;

    // For example, stereo in and 5.1 out gives a layout with a stereo main input and a 5.1 main
    // output, with other buses unchanged; a None side maps to the disabled set.
    const auto layout = AAXStemFormats::fullLayout (*processor,
                                                    AAXStemFormats::channelSetFor (inputFormat),
                                                    AAXStemFormats::channelSetFor (outputFormat));

    // A layout the processor refuses fails here, before any instance state changes.
    if (! processor->setBusesLayout (layout))
        return AAX_ERROR_UNIMPLEMENTED;

    // render takes the same lock, so it never sees the channel counts or preparation half done.
    const juce::ScopedLock lock (processor->getCallbackLock());

    controller = controllerToUse;
    sampleRate = rate;
    numInputChannels = processor->getMainBusNumInputChannels();
    numOutputChannels = processor->getMainBusNumOutputChannels();
    // Prepares with at least initialMaximumBlockSize and never below a size already prepared, so a
    // second Initialize keeps the larger size.
    prepare (juce::jmax (initialMaximumBlockSize, preparedBlockSize.load()));
    // The algorithm's bypass port starts out with the parameter's current state.
    postBypass();
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::ResetFieldData (AAX_CFieldIndex field, void* data, uint32_t size)
{
    if (data == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // The pointer field gets this object, and the prepared flag gets 1 once prepare has run; every
    // other field, the placeholders included, is zeroed.
    if (field == JUCEAlgorithmIDs::pluginInstance && size == sizeof (JuceAAX_Processor*))
    {
        JuceAAX_Processor* const self = this;
        std::memcpy (data, &self, sizeof (self));
    }
    else if (field == JUCEAlgorithmIDs::preparedFlag && size == sizeof (int32_t))
    {
        const int32_t isPrepared = preparedBlockSize > 0 ? 1 : 0;
        std::memcpy (data, &isPrepared, sizeof (isPrepared));
    }
    else
    {
        std::memset (data, 0, size);
    }

    return AAX_SUCCESS;
}

void JuceAAX_Processor::prepare (int maximumBlockSize)
{
    processor->setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);
    processor->prepareToPlay (sampleRate, maximumBlockSize);
    // The size is stored last, so preparedBlockSize is above 0 only after prepareToPlay has
    // returned.
    preparedBlockSize = maximumBlockSize;
}

void JuceAAX_Processor::render (float* const* inputs, float* const* outputs, int numSamples, bool bypassed, bool isPrepared) noexcept
{
    // An empty or negative block leaves the host's buffers untouched.
    if (numSamples <= 0)
        return;

    const juce::ScopedLock lock (processor->getCallbackLock());
    // The buffer wraps the host's output channels, so processing happens in place on them.
    renderBuffer.setDataToReferTo (outputs, numOutputChannels, numSamples);

    // Before preparation, or while the processor is suspended, the outputs are silenced.
    if (! isPrepared || processor->isSuspended())
    {
        renderBuffer.clear();
        return;
    }

    // Each input is copied into its output unless the host gave both the same buffer. Outputs
    // beyond the inputs are zeroed: mono in and stereo out clears channel 1 before processing.
    for (int channel = 0; channel < numOutputChannels; ++channel)
    {
        if (channel >= numInputChannels)
            renderBuffer.clear (channel, 0, numSamples);
        else if (inputs[channel] != outputs[channel])
            renderBuffer.copyFrom (channel, 0, inputs[channel], numSamples);
    }

    // A block longer than any prepared so far prepares the processor again, inside the render
    // call.
    if (numSamples > preparedBlockSize)
        prepare (numSamples);

    // No MIDI reaches the processor; clearing each block drops any events the last block left.
    midiBuffer.clear();

    if (bypassed)
        processor->processBlockBypassed (renderBuffer, midiBuffer);
    else
        processor->processBlock (renderBuffer, midiBuffer);
}

//==============================================================================
AAX_Result JuceAAX_Processor::GetNumberOfParameters (int32_t* count) const
{
    if (count == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    *count = static_cast<int32_t> (hostParameters.size());
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::GetParameterInfo (int32_t index, AAX_SParameterInfo* info) const
{
    if (info == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    if (index < 0 || static_cast<size_t> (index) >= hostParameters.size())
        return AAX_ERROR_INVALID_PARAMETER_ID;

    const auto& hostParameter = *hostParameters[static_cast<size_t> (index)];
    const auto& parameter = *hostParameter.parameter;

    *info = {};
    copyText (info->id, hostParameter.id);
    copyText (info->name, parameter.getName (maximumNameLength));
    copyText (info->shortName, parameter.getName (maximumShortNameLength));
    info->defaultValue = parameter.getDefaultValue();
    // Every parameter is shown to the host as normalised, from 0 to 1 with a linear taper.
    info->minimumValue = 0.0;
    info->maximumValue = 1.0;
    info->taper = AAX_eTaperType_Linear;
    info->numberOfSteps = juce::jmin (parameter.getNumSteps(), maximumNumberOfSteps);
    info->type = parameter.isDiscrete() ? AAX_eParameterType_Discrete : AAX_eParameterType_Continuous;
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::GetParameterNormalizedValue (AAX_CParamID id, double* value) const
{
    if (value == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    const auto* hostParameter = findParameter (id);

    if (hostParameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    *value = hostParameter->value;
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::SetParameterNormalizedValue (AAX_CParamID id, double value)
{
    auto* hostParameter = findParameter (id);

    if (hostParameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // The cached value is the clamped one; a host value of 1.2 is stored and applied as 1.0.
    const auto normalised = clampNormalised (value);
    hostParameter->value = normalised;
    hostParameter->parameter->setValue (static_cast<float> (normalised));
    hostParameter->parameter->sendValueChangedMessageToListeners (static_cast<float> (normalised));

    if (hostParameter->parameter == &bypassParameter)
        postBypass();

    return AAX_SUCCESS;
}

void JuceAAX_Processor::postBypass()
{
    // Before Initialize there is no controller, so nothing is posted.
    if (controller == nullptr)
        return;

    const int32_t bypassed = bypassParameter.get() ? 1 : 0;
    controller->PostPacket (JUCEAlgorithmIDs::bypass, &bypassed, sizeof (bypassed));
}

void JuceAAX_Processor::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float newValue)
{
    // Processor indices equal host indices, so changes made on the processor's side refresh the
    // cache; out-of-range indices are ignored.
    if (index >= 0 && static_cast<size_t> (index) < hostParameters.size())
        hostParameters[static_cast<size_t> (index)]->value = clampNormalised (newValue);
}

void JuceAAX_Processor::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) {}

//==============================================================================
AAX_Result JuceAAX_Processor::GetNumberOfChunks (int32_t* count) const
{
    if (count == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    *count = 1;
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const
{
    if (chunkID == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    if (index != 0)
        return AAX_ERROR_INVALID_CHUNK_INDEX;

    *chunkID = juceChunkID;
    return AAX_SUCCESS;
}

juce::MemoryBlock JuceAAX_Processor::takeChunkSnapshot()
{
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    return state;
}

AAX_Result JuceAAX_Processor::GetChunkSize (AAX_CTypeID chunkID, uint32_t* size)
{
    if (size == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    if (chunkID != juceChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;

    // The snapshot that was measured is kept for the calling thread, so that thread's next
    // GetChunk copies exactly those bytes, even if the state changes in between.
    auto snapshot = takeChunkSnapshot();
    *size = static_cast<uint32_t> (snapshot.getSize());

    const std::lock_guard<std::mutex> lock (chunkLock);
    // A later size query on the same thread replaces the held snapshot.
    chunkSnapshots[std::this_thread::get_id()] = std::move (snapshot);
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::GetChunk (AAX_CTypeID chunkID, void* data, uint32_t size)
{
    if (data == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    if (chunkID != juceChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;

    juce::MemoryBlock snapshot;

    {
        const std::lock_guard<std::mutex> lock (chunkLock);
        const auto held = chunkSnapshots.find (std::this_thread::get_id());

        if (held != chunkSnapshots.end())
        {
            // The snapshot is taken out and erased, so each one is used by only one read.
            snapshot = std::move (held->second);
            chunkSnapshots.erase (held);
        }
    }

    // With no held snapshot, or an empty one, a fresh snapshot is taken.
    if (snapshot.isEmpty())
        snapshot = takeChunkSnapshot();

    // The size must match exactly; for example, a snapshot of 512 bytes with 500 passed fails
    // without copying anything.
    if (snapshot.getSize() != size)
        return AAX_ERROR_INCORRECT_CHUNK_SIZE;

    std::memcpy (data, snapshot.getData(), snapshot.getSize());
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::SetChunk (AAX_CTypeID chunkID, const void* data, uint32_t size)
{
    if (data == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    if (chunkID != juceChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;

    // setStateInformation takes an int size, so anything above the int maximum is refused.
    if (size > static_cast<uint32_t> (std::numeric_limits<int>::max()))
        return AAX_ERROR_INCORRECT_CHUNK_SIZE;

    processor->setStateInformation (data, static_cast<int> (size));

    // A switch keeps whatever number a damaged chunk gave it, infinities
    // included; the host must still only see values within 0 to 1.
    for (auto& hostParameter : hostParameters)
        if (hostParameter->parameter != &bypassParameter)
            hostParameter->value = clampNormalised (hostParameter->parameter->getValue());

    return AAX_SUCCESS;
}
