#pragma once

#include <processor/BassEnhancerEngine.h>
#include <processor/OrvaneAudioProcessor.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace orvane_test
{
inline std::uint64_t bitsOf (double value)
{
    std::uint64_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

inline std::uint32_t bitsOf (float value)
{
    std::uint32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

/** A parameter's value as the host sees it (the switches hide getValue). */
inline float valueOf (const juce::AudioProcessorParameter& parameter)
{
    return parameter.getValue();
}

/** Whether two objects of the same size hold the same bytes. */
template <typename A, typename B>
bool sameBits (const A& a, const B& b)
{
    static_assert (sizeof (A) == sizeof (B));
    return std::memcmp (&a, &b, sizeof (A)) == 0;
}

/** Every state field, gain reduction and filter value of two engines, bit for bit. */
inline bool sameState (const BassEnhancerEngine& a, const BassEnhancerEngine& b)
{
    return sameBits (a.gainReductionDb, b.gainReductionDb) && sameBits (a.meterGainReductionDb, b.meterGainReductionDb)
           && sameBits (a.compAttackState, b.compAttackState) && sameBits (a.compReleaseState, b.compReleaseState)
           && sameBits (a.compPrevCurve, b.compPrevCurve) && sameBits (a.limiterAttackState, b.limiterAttackState)
           && sameBits (a.limiterReleaseState, b.limiterReleaseState) && sameBits (a.filterBank, b.filterBank);
}

/** Prepares a processor the way the hosting layers do: rate and block size first. */
inline void prepare (OrvaneAudioProcessor& processor, double sampleRate, int blockSize)
{
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

/** Puts the same channel set on the main input and output. */
inline bool setLayout (OrvaneAudioProcessor& processor, const juce::AudioChannelSet& set)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    return processor.setBusesLayout (layout);
}

/** A small deterministic generator, so that failures repeat. */
struct Noise
{
    std::uint32_t state = 0x12345678u;

    double next()
    {
        state = state * 1664525u + 1013904223u;
        return (double) (state >> 8) / (double) (1u << 23) - 1.0;
    }
};

enum class Signal
{
    silence,
    sineSweep,
    loudSineSweep,
    noise,
    impulses,
    bassHeavyMusic,
    nonNumbers,
    slowSwell
};

/** Fills sample i of channel c for a given kind of test signal. */
inline double signalSample (Signal kind, int channel, long long i, double sampleRate, Noise& noise)
{
    const auto t = (double) i / sampleRate;

    switch (kind)
    {
        case Signal::silence:
            return 0.0;
        case Signal::sineSweep:
            return 0.3 * std::sin (2.0 * juce::MathConstants<double>::pi * (30.0 + 400.0 * t) * t + channel);
        case Signal::loudSineSweep:
            return 1.7 * std::sin (2.0 * juce::MathConstants<double>::pi * (20.0 + 2000.0 * t) * t + 0.5 * channel);
        case Signal::noise:
            return noise.next() * (channel == 0 ? 0.9 : 0.4);
        case Signal::impulses:
            return (i % 997 == 0) ? (channel == 0 ? 1.0 : -0.5) : 0.0;
        case Signal::bassHeavyMusic:
            return 0.6 * std::sin (2.0 * juce::MathConstants<double>::pi * 55.0 * t)
                   + 0.2 * std::sin (2.0 * juce::MathConstants<double>::pi * 440.0 * t + channel)
                   + 0.05 * noise.next();
        case Signal::slowSwell:
            // A 50 Hz tone whose level rises from silence to +6 dB over one and a half
            // seconds, passing every limiter and knee level on its way.
            return std::min (1.0, t / 1.5) * 2.0 * std::sin (2.0 * juce::MathConstants<double>::pi * 50.0 * t + channel * 0.3);
        case Signal::nonNumbers:
        {
            static constexpr double specials[] { std::numeric_limits<double>::quiet_NaN(),
                                                 std::numeric_limits<double>::infinity(),
                                                 -std::numeric_limits<double>::infinity(),
                                                 std::numeric_limits<double>::denorm_min(),
                                                 1.0e300,
                                                 -99999.99999999999,
                                                 100000.0,
                                                 -0.0 };
            const auto n = noise.next();

            if (n > 0.8)
                return specials[(size_t) (i + channel) % std::size (specials)];

            return n;
        }
    }

    return 0.0;
}

inline void fill (juce::AudioBuffer<double>& buffer, Signal kind, long long firstSample, double sampleRate, Noise& noise)
{
    for (auto i = 0; i < buffer.getNumSamples(); ++i)
        for (auto c = 0; c < buffer.getNumChannels(); ++c)
            buffer.setSample (c, i, signalSample (kind, c, firstSample + i, sampleRate, noise));
}

//==============================================================================
/** Records every parameter change that reaches the host, in order. */
struct HostNotifications : juce::AudioProcessorListener
{
    explicit HostNotifications (juce::AudioProcessor& p)
        : processor (p) { processor.addListener (this); }
    ~HostNotifications() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        indices.push_back (index);
        values.push_back (value);
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& processor;
    std::vector<int> indices;
    std::vector<float> values;
};
} // namespace orvane_test
