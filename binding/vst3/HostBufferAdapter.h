#pragma once

#include <pluginterfaces/vst/ivstaudioprocessor.h>

#include <array>
#include <atomic>
#include <vector>

//==============================================================================
/**
    Fits the host's audio buffers to the main buses in force before the
    framework's component processes them.

    The framework processes a block only when each bus the host activated
    comes with the channels of its arrangement: an input bus with fewer
    channels makes it process silence, an output bus with more makes it drop
    the output. Some hosts pass what they asked for rather than what the
    plug-in accepted: Ardour asks a mono track's instance for stereo in and
    mono out, is refused, and then passes two channels each way. So a block
    whose buffers do not match is processed on buffers that do: the host's
    channels where they fit, a copy of the host's input (or silence) for a
    missing input channel, a discarded buffer for a missing output channel.
    Afterwards the host's extra output channels receive the mono output, or
    silence beside a stereo one. A block whose buffers match is handed on
    untouched.

    The bus state is set on the host's main thread while the component is
    not processing; process runs on the audio thread and neither allocates
    nor locks.
*/
class HostBufferAdapter
{
public:
    //==============================================================================
    /** Starts with the framework's initial set-up: 32-bit blocks of up to 1024 samples. */
    HostBufferAdapter();

    /** The channel count of the main bus in force in one direction. */
    void setMainBusChannels (Steinberg::Vst::BusDirection direction, int numChannels) noexcept;

    /** Whether the host has activated the main bus in one direction. */
    void setMainBusActive (Steinberg::Vst::BusDirection direction, bool isActive) noexcept;

    /** Takes the sample size and the longest block of a set-up that the
        component accepted, and prepares the buffers that blocks up to that
        length may need.
    */
    void setUp (const Steinberg::Vst::ProcessSetup& setup);

    //==============================================================================
    /** Lets the component process the block, on buffers that match its buses. */
    Steinberg::tresult process (Steinberg::Vst::ProcessData& data, Steinberg::Vst::IAudioProcessor& component) noexcept;

    /** The most channels a main bus can have: the processor accepts mono and stereo. */
    static constexpr int maximumBusChannels = 2;

private:
    //==============================================================================
    struct MainBus
    {
        std::atomic<int> numChannels { maximumBusChannels };
        std::atomic<bool> isActive { false };
    };

    template <typename Sample>
    struct Buffers
    {
        std::vector<Sample> silence;
        std::array<std::vector<Sample>, maximumBusChannels> discarded;

        void prepare (int numSamples);
    };

    template <typename Sample>
    Steinberg::tresult processAdapted (Steinberg::Vst::ProcessData& data, Steinberg::Vst::IAudioProcessor& component, Buffers<Sample>& buffers) noexcept;

    template <typename Sample>
    bool isReadyAsItIs (const Steinberg::Vst::ProcessData& data) const noexcept;

    MainBus& mainBus (Steinberg::Vst::BusDirection direction) noexcept;

    MainBus input, output;
    std::atomic<Steinberg::int32> symbolicSampleSize { Steinberg::Vst::kSample32 };
    std::atomic<int> preparedSamples { 0 };
    Buffers<float> buffers32;
    Buffers<double> buffers64;
};
