#include <processor/OrvaneAudioProcessor.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int numChannels = 2;
constexpr int numSourceBlocks = 94; // about one second of audio

enum class Setting
{
    heaviest, // Level 0 with Bass Boost: full drive, full bass, both compressors busy
    defaults // Level 1 with Bass On: no drive, no added bass
};

/** A second of bass-heavy stereo material with some noise, looped block by block. */
template <typename Sample>
juce::AudioBuffer<Sample> makeSource()
{
    juce::AudioBuffer<Sample> source (numChannels, blockSize * numSourceBlocks);
    juce::Random random (1234);
    const auto twoPi = juce::MathConstants<double>::twoPi;

    for (auto i = 0; i < source.getNumSamples(); ++i)
    {
        const auto t = i / sampleRate;
        const auto envelope = 0.5 + 0.5 * std::sin (twoPi * 2.0 * t);
        const auto bass = 0.7 * envelope * std::sin (twoPi * 55.0 * t);

        for (auto c = 0; c < numChannels; ++c)
        {
            const auto upper = 0.2 * std::sin (twoPi * (440.0 + 110.0 * c) * t);
            source.setSample (c, i, (Sample) (bass + upper + 0.05 * (random.nextDouble() - 0.5)));
        }
    }

    return source;
}

void applySetting (OrvaneAudioProcessor& processor, Setting setting)
{
    const auto heaviest = setting == Setting::heaviest;
    processor.levelParam->setValueNotifyingHost (heaviest ? 0.0f : 1.0f);
    processor.boostParam->setValueNotifyingHost (heaviest ? 1.0f : 0.0f);
    processor.bassOnParam->setValueNotifyingHost (1.0f);
}

template <typename Sample>
void processBlocks (benchmark::State& state, Setting setting)
{
    OrvaneAudioProcessor processor;
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    applySetting (processor, setting);

    const auto source = makeSource<Sample>();
    juce::AudioBuffer<Sample> buffer (numChannels, blockSize);
    juce::MidiBuffer midi;
    auto block = 0;
    auto processingSeconds = 0.0;

    for (auto _ : state)
    {
        for (auto c = 0; c < numChannels; ++c)
            buffer.copyFrom (c, 0, source, c, block * blockSize, blockSize);

        const auto start = std::clock();
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        const auto seconds = (double) (std::clock() - start) / CLOCKS_PER_SEC;

        state.SetIterationTime (seconds);
        processingSeconds += seconds;
        block = (block + 1) % numSourceBlocks;
    }

    // Per sample frame: one sample of each channel.
    const auto frames = (double) state.iterations() * blockSize;
    state.counters["ns_per_sample"] = processingSeconds * 1.0e9 / frames;
    state.counters["realtime_factor"] = frames / sampleRate / processingSeconds;
}

void processDoubleBlocks (benchmark::State& state, Setting setting)
{
    processBlocks<double> (state, setting);
}

void processFloatBlocks (benchmark::State& state, Setting setting)
{
    processBlocks<float> (state, setting);
}
} // namespace

// Timed around processBlock alone, leaving out the copy of each input block,
// in processor time, so that other work on the machine counts as little as it can.
BENCHMARK_CAPTURE (processDoubleBlocks, heaviest, Setting::heaviest)->UseManualTime();
BENCHMARK_CAPTURE (processDoubleBlocks, defaults, Setting::defaults)->UseManualTime();
BENCHMARK_CAPTURE (processFloatBlocks, heaviest, Setting::heaviest)->UseManualTime();
BENCHMARK_CAPTURE (processFloatBlocks, defaults, Setting::defaults)->UseManualTime();

BENCHMARK_MAIN();
