/*
 * Holds the main-bus shape and the set-up that the host's main thread reports. On the audio thread
 * it either passes a block straight to the component or rebuilds it on one input and one output
 * bus of the expected width. isReadyAsItIs makes that choice. processAdapted points each expected
 * channel at the host's buffer, a substitute input or a preallocated discard buffer, calls the
 * component, and then fills the host's surplus output channels. Buffers are sized by setUp, and
 * blocks longer than the prepared length are handed on untouched.
 */
#include "HostBufferAdapter.h"

#include <algorithm>
#include <type_traits>

namespace
{
/** The framework's set-up before the host gives one. */
constexpr int initialMaxSamplesPerBlock = 1024;

// Selects the 32-bit or 64-bit pointer array by sample type at compile time, so one template
// serves both sample sizes.
template <typename Sample>
Sample** channelsOf (const Steinberg::Vst::AudioBusBuffers& bus) noexcept
{
    if constexpr (std::is_same_v<Sample, float>)
        return bus.channelBuffers32;
    else
        return bus.channelBuffers64;
}

template <typename Sample>
void setChannels (Steinberg::Vst::AudioBusBuffers& bus, Sample** channels, int numChannels) noexcept
{
    bus.numChannels = numChannels;

    if constexpr (std::is_same_v<Sample, float>)
        bus.channelBuffers32 = channels;
    else
        bus.channelBuffers64 = channels;
}

/** The host's main bus, or null when the host passed none. */
Steinberg::Vst::AudioBusBuffers* mainBusOf (Steinberg::Vst::AudioBusBuffers* buses, Steinberg::int32 numBuses) noexcept
{
    // Only the first bus is ever used; a null array or a non-positive count gives null.
    return buses != nullptr && numBuses > 0 ? buses : nullptr;
}

/** A channel of a host's bus, or null where the host passed none. */
template <typename Sample>
Sample* channelOf (const Steinberg::Vst::AudioBusBuffers* bus, int channel) noexcept
{
    // A channel index beyond the bus, or a null pointer array, reads as absent, so callers need
    // not check the bus's shape.
    if (bus == nullptr || channel >= bus->numChannels)
        return nullptr;

    auto** channels = channelsOf<Sample> (*bus);
    return channels != nullptr ? channels[channel] : nullptr;
}

/** The first channel the host passed on a bus, or null. */
template <typename Sample>
Sample* firstChannelOf (const Steinberg::Vst::AudioBusBuffers* bus) noexcept
{
    if (bus == nullptr)
        return nullptr;

    // Skips null channels: with channels {null, L} it returns L.
    for (int channel = 0; channel < bus->numChannels; ++channel)
        if (auto* samples = channelOf<Sample> (bus, channel))
            return samples;

    return nullptr;
}

template <typename Sample>
bool busMatches (const Steinberg::Vst::AudioBusBuffers* bus, int numChannels) noexcept
{
    // Matches only when the count is exactly the expected one and every channel pointer is set.
    if (bus == nullptr || bus->numChannels != numChannels)
        return false;

    for (int channel = 0; channel < numChannels; ++channel)
        if (channelOf<Sample> (bus, channel) == nullptr)
            return false;

    return true;
}
}

//==============================================================================
template <typename Sample>
void HostBufferAdapter::Buffers<Sample>::prepare (int numSamples)
{
    // Allocates, so it runs only from the constructor and setUp, never from process.
    silence.assign (size_t (numSamples), Sample {});

    for (auto& channel : discarded)
        channel.resize (size_t (numSamples));
}

HostBufferAdapter::HostBufferAdapter()
{
    buffers32.prepare (initialMaxSamplesPerBlock);
    buffers64.prepare (initialMaxSamplesPerBlock);
    preparedSamples = initialMaxSamplesPerBlock;
}

HostBufferAdapter::MainBus& HostBufferAdapter::mainBus (Steinberg::Vst::BusDirection direction) noexcept
{
    return direction == Steinberg::Vst::kInput ? input : output;
}

void HostBufferAdapter::setMainBusChannels (Steinberg::Vst::BusDirection direction, int numChannels) noexcept
{
    mainBus (direction).numChannels = numChannels;
}

void HostBufferAdapter::setMainBusActive (Steinberg::Vst::BusDirection direction, bool isActive) noexcept
{
    mainBus (direction).isActive = isActive;
}

void HostBufferAdapter::setUp (const Steinberg::Vst::ProcessSetup& setup)
{
    symbolicSampleSize = setup.symbolicSampleSize;

    // A non-positive or unchanged length keeps the buffers as they are; the sample size is stored
    // even then.
    if (setup.maxSamplesPerBlock <= 0 || setup.maxSamplesPerBlock == preparedSamples)
        return;

    buffers32.prepare (setup.maxSamplesPerBlock);
    buffers64.prepare (setup.maxSamplesPerBlock);
    preparedSamples = setup.maxSamplesPerBlock;
}

//==============================================================================
Steinberg::tresult HostBufferAdapter::process (Steinberg::Vst::ProcessData& data, Steinberg::Vst::IAudioProcessor& component) noexcept
{
    // The set-up's sample size picks both the pointer array that is read and the storage used for
    // adapting.
    if (symbolicSampleSize == Steinberg::Vst::kSample64)
        return isReadyAsItIs<double> (data) ? component.process (data) : processAdapted (data, component, buffers64);

    return isReadyAsItIs<float> (data) ? component.process (data) : processAdapted (data, component, buffers32);
}

template <typename Sample>
bool HostBufferAdapter::isReadyAsItIs (const Steinberg::Vst::ProcessData& data) const noexcept
{
    // A block without samples carries parameter changes at most; a block
    // longer than the set-up allows, or buses beyond what the processor
    // accepts, cannot be adapted without allocating.
    if (data.numSamples <= 0 || data.numSamples > preparedSamples)
        return true;

    // A channel count outside 1 to 2 is handed on untouched, because the fixed arrays below hold
    // only two channels.
    const auto expectedOutputChannels = output.numChannels.load();

    if (input.numChannels < 1 || input.numChannels > maximumBusChannels
        || expectedOutputChannels < 1 || expectedOutputChannels > maximumBusChannels)
        return true;

    const auto directionMatches = [] (const MainBus& bus, Steinberg::Vst::AudioBusBuffers* buses, Steinberg::int32 numBuses)
    {
        // More than one bus, or a count given with a null array, needs adapting; the adapted block
        // carries only the main bus.
        if (numBuses > 1 || (numBuses > 0 && buses == nullptr))
            return false;

        // The framework reads no buffers of a bus that the host left inactive.
        return ! bus.isActive || busMatches<Sample> (mainBusOf (buses, numBuses), bus.numChannels);
    };

    // Example: with a stereo input bus and one input channel from the host, busMatches fails, so
    // the block is adapted.
    return directionMatches (input, data.inputs, data.numInputs)
           && directionMatches (output, data.outputs, data.numOutputs);
}

template <typename Sample>
Steinberg::tresult HostBufferAdapter::processAdapted (Steinberg::Vst::ProcessData& data,
                                                      Steinberg::Vst::IAudioProcessor& component,
                                                      Buffers<Sample>& buffers) noexcept
{
    const auto numInputChannels = input.numChannels.load();
    const auto numOutputChannels = output.numChannels.load();
    const auto* hostInput = mainBusOf (data.inputs, data.numInputs);
    auto* hostOutput = mainBusOf (data.outputs, data.numOutputs);

    std::array<Sample*, maximumBusChannels> inputChannels {}, outputChannels {};
    Steinberg::Vst::AudioBusBuffers inputBus {}, outputBus {};
    // The copy keeps the host's sample count and every other field; only the bus fields are
    // replaced, and a direction left inactive gets no bus.
    auto adapted = data;
    adapted.numInputs = 0;
    adapted.inputs = nullptr;
    adapted.numOutputs = 0;
    adapted.outputs = nullptr;

    if (input.isActive)
    {
        // A missing input channel repeats the host's signal, so a mono source
        // feeds both sides of a stereo bus.
        auto* substitute = firstChannelOf<Sample> (hostInput);

        if (substitute == nullptr)
            substitute = buffers.silence.data();

        for (int channel = 0; channel < numInputChannels; ++channel)
        {
            auto* samples = channelOf<Sample> (hostInput, channel);
            // Example: for a stereo bus where the host passes only channel 0, both entries point
            // at the host's channel 0.
            inputChannels[size_t (channel)] = samples != nullptr ? samples : substitute;
        }

        setChannels (inputBus, inputChannels.data(), numInputChannels);
        adapted.numInputs = 1;
        adapted.inputs = &inputBus;
    }

    if (output.isActive)
    {
        for (int channel = 0; channel < numOutputChannels; ++channel)
        {
            auto* samples = channelOf<Sample> (hostOutput, channel);
            // Output channels the host did not pass go to discard buffers; these cover numSamples,
            // since longer blocks never reach this point.
            outputChannels[size_t (channel)] = samples != nullptr ? samples : buffers.discarded[size_t (channel)].data();
        }

        setChannels (outputBus, outputChannels.data(), numOutputChannels);
        adapted.numOutputs = 1;
        adapted.outputs = &outputBus;
    }

    const auto result = component.process (adapted);

    // On failure, or when the host passed no outputs, the host's buffers are left as the component
    // wrote them.
    if (result != Steinberg::kResultTrue || data.outputs == nullptr)
        return result;

    const auto numSamples = size_t (data.numSamples);

    // The host reads what it passed: its output channels beyond the bus take
    // a mono bus's signal or silence, and buses the plug-in lacks are silent.
    for (Steinberg::int32 busIndex = 0; busIndex < data.numOutputs; ++busIndex)
    {
        const auto isMainBus = busIndex == 0;

        if (isMainBus && ! output.isActive)
            continue;

        const auto& bus = data.outputs[busIndex];
        // Only a mono main bus has a source, so beside a stereo bus the extra channels are zeroed.
        // Example: for a mono bus where the host passes two channels, channel 1 receives a copy of
        // channel 0.
        const auto* source = isMainBus && numOutputChannels == 1 ? outputChannels[0] : nullptr;

        // On the main bus the loop starts after the plug-in's channels; every other bus is
        // silenced from channel 0.
        for (int channel = isMainBus ? numOutputChannels : 0; channel < bus.numChannels; ++channel)
        {
            auto* samples = channelOf<Sample> (&bus, channel);

            // A channel that is the source itself, as when the host passed one buffer twice, is
            // not copied onto itself.
            if (samples == nullptr || samples == source)
                continue;

            if (source != nullptr)
                std::copy (source, source + numSamples, samples);
            else
                std::fill (samples, samples + numSamples, Sample {});
        }
    }

    return result;
}
