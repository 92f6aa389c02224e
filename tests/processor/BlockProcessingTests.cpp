/*
 * Tests for OrvaneAudioProcessor that go through prepare, processBlock in double and float, and
 * releaseResources. They check the peak window, the engine state and the four atomic meter steps.
 * prepare sizes the window to whole blocks within 30 ms, with at least one entry, fills it with
 * -160 and sets the position to 0. Each processed block then writes one entry, clamped to -6..0
 * dB, and advances the position cyclically. The enable parameter passes audio through untouched
 * below 0.5 or when NaN, the float path must match the double path rounded to float, and the
 * static step converters and threading are covered as well.
 */
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

using orvane_test::bitsOf;
using orvane_test::sameState;

namespace
{
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Copies the window's current entries so they can be compared as a vector.
std::vector<double> windowOf (const OrvaneAudioProcessor& processor)
{
    return { processor.peakWindow.get(), processor.peakWindow.get() + processor.peakWindowSize };
}

// Fills each channel from one Noise in turn, scaled by gain, which defaults to 0.8.
juce::AudioBuffer<double> noiseBlock (int channels, int numSamples, double gain = 0.8)
{
    juce::AudioBuffer<double> buffer (channels, numSamples);
    orvane_test::Noise noise;

    for (auto c = 0; c < channels; ++c)
        for (auto i = 0; i < numSamples; ++i)
            buffer.setSample (c, i, gain * noise.next());

    return buffer;
}

// Shapes must match before the bytes of each channel are compared, so -0.0 and NaN patterns count
// as differences.
bool sameSamples (const juce::AudioBuffer<double>& a, const juce::AudioBuffer<double>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    for (auto c = 0; c < a.getNumChannels(); ++c)
        if (std::memcmp (a.getReadPointer (c), b.getReadPointer (c), sizeof (double) * (size_t) a.getNumSamples()) != 0)
            return false;

    return true;
}
} // namespace

//==============================================================================
struct WindowCase
{
    double sampleRate;
    int blockSize;
    int expectedEntries;
};

class PeakWindowSize : public testing::TestWithParam<WindowCase>
{
};

// After prepare the window holds exactly the expected count of entries, every one -160, and the
// position is 0.
TEST_P (PeakWindowSize, CoversAtMostThirtyMilliseconds)
{
    const auto& c = GetParam();
    OrvaneAudioProcessor processor;
    orvane_test::prepare (processor, c.sampleRate, c.blockSize);

    EXPECT_EQ (processor.peakWindowSize, c.expectedEntries);
    EXPECT_EQ (processor.peakWindowPos, 0);
    EXPECT_EQ (windowOf (processor), std::vector<double> ((size_t) c.expectedEntries, -160.0));
}

// For example, 30 ms at 44.1 kHz is 1323 samples, and 1323 / 512 rounds down to 2. At 48 kHz, 1440
// / 64 gives 22. A block longer than 1440 samples, a block size of 0 or less, or a zero rate still
// gives 1 entry.
INSTANTIATE_TEST_SUITE_P (Preparations,
                          PeakWindowSize,
                          testing::Values (WindowCase { 44100.0, 512, 2 },
                                           WindowCase { 48000.0, 480, 3 },
                                           WindowCase { 48000.0, 64, 22 },
                                           WindowCase { 44100.0, 2048, 1 },
                                           WindowCase { 48000.0, 1440, 1 },
                                           WindowCase { 48000.0, 1439, 1 },
                                           WindowCase { 48000.0, 1, 1440 },
                                           WindowCase { 48000.0, 0, 1 },
                                           WindowCase { 48000.0, -5, 1 },
                                           WindowCase { 0.0, 512, 1 }));

//==============================================================================
class BlockProcessing : public testing::Test
{
protected:
    // 48 kHz and 512 samples give a two-entry window.
    void SetUp() override { orvane_test::prepare (processor, 48000.0, 512); }

    void process (juce::AudioBuffer<double>& buffer) { processor.processBlock (buffer, midi); }

    // The rvalue overload lets a temporary buffer from noiseBlock be passed directly.
    void process (juce::AudioBuffer<double>&& buffer) { processor.processBlock (buffer, midi); }

    OrvaneAudioProcessor processor;
    juce::MidiBuffer midi;
};

TEST_F (BlockProcessing, PrepareAgainRefillsTheWindowAndResetsTheEngineButKeepsItsMeterCopy)
{
    processor.levelParam->setValueNotifyingHost (0.0f);
    // Two blocks in a two-entry window bring the position back to 0.
    process (noiseBlock (2, 512));
    process (noiseBlock (2, 512));
    ASSERT_EQ (processor.peakWindowPos, 0);
    const auto meterCopy = processor.engine->getMeterGainReduction();
    ASSERT_NE (meterCopy, 0.0);

    // Preparing again at 44.1 kHz with 64 samples gives 1323 / 64, rounded down to 20 entries, and
    // resets the engine apart from its meter copy.
    orvane_test::prepare (processor, 44100.0, 64);

    EXPECT_EQ (windowOf (processor), std::vector<double> (20, -160.0));
    EXPECT_EQ (processor.peakWindowPos, 0);
    BassEnhancerEngine fresh;
    fresh.meterGainReductionDb = meterCopy;
    EXPECT_TRUE (sameState (*processor.engine, fresh));
}

TEST_F (BlockProcessing, ReleaseFreesTheWindowOnly)
{
    process (noiseBlock (2, 512));
    processor.releaseResources();
    // The size and position from the last block survive the release; only the storage is freed.
    EXPECT_EQ (processor.peakWindow, nullptr);
    EXPECT_EQ (processor.peakWindowSize, 2);
    EXPECT_EQ (processor.peakWindowPos, 1);
}

TEST_F (BlockProcessing, EmptyBlockStillSetsFiltersAndWritesTheWindow)
{
    // A meter copy of 6.5 must come out as gain reduction step 6.
    processor.engine->meterGainReductionDb = 6.5;
    juce::AudioBuffer<double> empty (2, 0);
    process (empty);

    EXPECT_NE (processor.engine->filterBank[0][0], 0.0);
    EXPECT_NE (processor.engine->filterBank[0][8], 0.0);
    // Even with no samples, a block writes -6 at position 0, the quiet floor, and moves on to
    // position 1.
    EXPECT_EQ (windowOf (processor), (std::vector<double> { -6.0, -160.0 }));
    EXPECT_EQ (processor.peakWindowPos, 1);
    // Silence gives step 1 on both level meters and bass step 0.
    EXPECT_EQ (processor.leftMeterStep.load(), 1.0);
    EXPECT_EQ (processor.rightMeterStep.load(), 1.0);
    EXPECT_EQ (processor.bassMeterStep.load(), 0.0);
    EXPECT_EQ (processor.gainReductionStep.load(), 6.0);
}

TEST_F (BlockProcessing, FiltersUseTheSharedMiddleSectionAtSixtyThreeHertz)
{
    process (noiseBlock (2, 16));

    BassEnhancerEngine expected;
    // Shows where the processor's 63 Hz pair sits: one column to the right of where slot 0 puts a
    // pair. Column 1 therefore ends with the 63 Hz values, while column 0 keeps other
    // coefficients.
    expected.setLowPassPair (48000.0, false, 63.0, 0);

    for (auto field = 0; field < 5; ++field)
    {
        EXPECT_EQ (processor.engine->filterBank[field][1], expected.filterBank[field][0]);
        EXPECT_EQ (processor.engine->filterBank[field][2], expected.filterBank[field][1]);
        EXPECT_EQ (processor.engine->filterBank[field][9], expected.filterBank[field][8]);
        EXPECT_NE (processor.engine->filterBank[field][0], expected.filterBank[field][0]);
    }
}

TEST_F (BlockProcessing, WindowPositionWrapsAround)
{
    // A two-entry window alternates between positions 1 and 0.
    for (auto expectedPosition : { 1, 0, 1, 0 })
    {
        process (noiseBlock (2, 512));
        EXPECT_EQ (processor.peakWindowPos, expectedPosition);
    }
}

//==============================================================================
struct PeakCase
{
    const char* name;
    double peakSample;
    double expectedEntryDb;
};

class PeakEntry : public testing::TestWithParam<PeakCase>
{
};

// Right channel index 17 holds the case's sample, and left holds 0.01 (-40 dB). The entry follows
// the loudest finite sample across channels, clamped to the range -6 to 0 dB.
TEST_P (PeakEntry, ClampedBetweenMinusSixAndZero)
{
    const auto& c = GetParam();
    OrvaneAudioProcessor processor;
    orvane_test::prepare (processor, 48000.0, 512);

    juce::AudioBuffer<double> buffer (2, 64);
    buffer.clear();
    buffer.setSample (1, 17, c.peakSample);
    buffer.setSample (0, 3, 0.01);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_EQ (bitsOf (processor.peakWindow[0]), bitsOf (c.expectedEntryDb));
}

// 0.25 is about -12 dB and clamps up to -6. 0.7 is about -3.1 dB and is kept. 3.0 and infinity
// clamp to 0. A NaN sample is skipped, so the 0.01 sample decides and gives -6.
INSTANTIATE_TEST_SUITE_P (Peaks,
                          PeakEntry,
                          testing::Values (PeakCase { "Quiet", 0.0, -6.0 },
                                           PeakCase { "QuarterIsBelowMinusSix", 0.25, -6.0 },
                                           PeakCase { "Half", 0.7, std::log10 (0.7) * 20.0 },
                                           PeakCase { "NegativeHalf", -0.7, std::log10 (0.7) * 20.0 },
                                           PeakCase { "Full", 1.0, 0.0 },
                                           PeakCase { "Over", 3.0, 0.0 },
                                           PeakCase { "Infinity", infinity, 0.0 },
                                           PeakCase { "NotANumberSampleIsPassedOver", notANumber, -6.0 }),
                          [] (const auto& caseInfo)
                          { return std::string (caseInfo.param.name); });

TEST (PeakToThreshold, NotANumberPeakCountsAsTheLoudest)
{
    // A NaN peak of either sign maps to 0 dB, the loudest value. 0.5 is about -6.02 dB and clamps
    // to -6.
    EXPECT_EQ (OrvaneAudioProcessor::peakToThresholdDb (notANumber), 0.0);
    EXPECT_EQ (OrvaneAudioProcessor::peakToThresholdDb (-notANumber), 0.0);
    EXPECT_EQ (OrvaneAudioProcessor::peakToThresholdDb (0.0), -6.0);
    EXPECT_EQ (OrvaneAudioProcessor::peakToThresholdDb (infinity), 0.0);
    EXPECT_EQ (OrvaneAudioProcessor::peakToThresholdDb (0.7), std::log10 (0.7) * 20.0);
    EXPECT_EQ (OrvaneAudioProcessor::peakToThresholdDb (0.5), -6.0);
}

TEST_F (BlockProcessing, ClearedBufferCountsAsSilence)
{
    juce::AudioBuffer<double> buffer (2, 512);
    buffer.clear();
    process (buffer);
    EXPECT_EQ (processor.peakWindow[0], -6.0);
}

TEST_F (BlockProcessing, NotANumberBlocksKeepTheThresholdANumber)
{
    auto block = noiseBlock (2, 512);

    // Every fifth sample becomes NaN, alternating between the channels.
    for (auto i = 0; i < 512; i += 5)
        block.setSample (i % 2, i, notANumber);

    for (auto n = 0; n < 4; ++n)
    {
        // Each pass works on a fresh copy, so all four blocks carry the same NaNs while the window
        // fills and wraps.
        auto copy = block;
        process (copy);

        for (auto entry : windowOf (processor))
            EXPECT_TRUE (juce::exactlyEqual (entry, -160.0) || (entry >= -6.0 && entry <= 0.0)) << entry;

        for (auto c = 0; c < 2; ++c)
            for (auto i = 0; i < 512; ++i)
                ASSERT_TRUE (std::isfinite (copy.getSample (c, i)));
    }
}

//==============================================================================
TEST_F (BlockProcessing, EnableOffLeavesAudioWindowAndEngineUntouched)
{
    processor.levelParam->setValueNotifyingHost (0.2f);
    process (noiseBlock (2, 512));
    const auto gainReduction = processor.gainReductionStep.load();
    const auto bass = processor.bassMeterStep.load();
    ASSERT_GT (processor.leftMeterStep.load(), 0.0);

    const auto window = windowOf (processor);
    // The engine is copied by value, so later blocks can be compared with this snapshot.
    const auto engine = *processor.engine;

    // 0, 0.49 and NaN all count as off.
    for (auto enable : { 0.0f, 0.49f, std::numeric_limits<float>::quiet_NaN() })
    {
        processor.enableParam->setValueNotifyingHost (enable);
        const auto input = noiseBlock (2, 512, 0.5);
        auto buffer = input;
        process (buffer);

        EXPECT_TRUE (sameSamples (buffer, input)) << enable;
        // With enable off, the level meters drop to 0 while the gain reduction and bass meters
        // keep their last values.
        EXPECT_EQ (processor.leftMeterStep.load(), 0.0);
        EXPECT_EQ (processor.rightMeterStep.load(), 0.0);
        EXPECT_EQ (processor.gainReductionStep.load(), gainReduction);
        EXPECT_EQ (processor.bassMeterStep.load(), bass);
        EXPECT_EQ (windowOf (processor), window);
        EXPECT_EQ (processor.peakWindowPos, 1);
        EXPECT_TRUE (sameState (*processor.engine, engine));
    }
}

TEST_F (BlockProcessing, EnableOnFromOneHalf)
{
    // Exactly 0.5 already counts as on, so audio changes and the window advances.
    processor.enableParam->setValueNotifyingHost (0.5f);
    const auto input = noiseBlock (2, 512);
    auto buffer = input;
    process (buffer);
    EXPECT_FALSE (sameSamples (buffer, input));
    EXPECT_EQ (processor.peakWindowPos, 1);
}

TEST (BlockProcessingWithoutWindow, PassesAudioUnchanged)
{
    OrvaneAudioProcessor neverPrepared;
    OrvaneAudioProcessor released;
    orvane_test::prepare (released, 48000.0, 512);
    released.releaseResources();
    juce::MidiBuffer midi;

    // A processor that was never prepared and one that was released both have no window. Both pass
    // double and float audio through unchanged and leave the level meters at 0.
    for (auto* processor : { &neverPrepared, &released })
    {
        const auto input = noiseBlock (2, 256);
        auto buffer = input;
        processor->processBlock (buffer, midi);
        EXPECT_TRUE (sameSamples (buffer, input));

        juce::AudioBuffer<float> floats (2, 256);
        floats.makeCopyOf (input);
        const auto floatInput = floats;
        processor->processBlock (floats, midi);

        for (auto c = 0; c < 2; ++c)
            for (auto i = 0; i < 256; ++i)
                ASSERT_EQ (floats.getSample (c, i), floatInput.getSample (c, i));

        EXPECT_EQ (processor->leftMeterStep.load(), 0.0);
        EXPECT_EQ (processor->rightMeterStep.load(), 0.0);
    }
}

TEST (BlockProcessingMono, OnlyChannelZeroIsProcessedAndBothMetersCarryIt)
{
    OrvaneAudioProcessor processor;
    ASSERT_TRUE (orvane_test::setLayout (processor, juce::AudioChannelSet::mono()));
    orvane_test::prepare (processor, 48000.0, 512);
    juce::MidiBuffer midi;

    // Low-level noise at 0.02 gives a level step between 1 and 10.
    auto buffer = noiseBlock (1, 512, 0.02);
    processor.processBlock (buffer, midi);

    const auto step = processor.leftMeterStep.load();
    EXPECT_GE (step, 1.0);
    EXPECT_LT (step, 10.0);
    // In mono the right meter copies the left step, and the engine's right-channel states stay at
    // zero.
    EXPECT_EQ (processor.rightMeterStep.load(), step);
    EXPECT_EQ (processor.engine->compAttackState[1][0], 0.0);
    EXPECT_EQ (processor.engine->limiterAttackState[1], 0.0);
}

//==============================================================================
class PrecisionAgreement : public testing::TestWithParam<int>
{
};

TEST_P (PrecisionAgreement, FloatPathGivesTheDoublePathRoundedToFloat)
{
    const auto blockSize = GetParam();
    // Two processors are prepared and set alike. One gets float blocks and the other the same
    // samples as doubles.
    OrvaneAudioProcessor single, twice;
    orvane_test::prepare (single, 44100.0, 256);
    orvane_test::prepare (twice, 44100.0, 256);
    single.levelParam->setValueNotifyingHost (0.1f);
    twice.levelParam->setValueNotifyingHost (0.1f);
    single.boostParam->setValueNotifyingHost (1.0f);
    twice.boostParam->setValueNotifyingHost (1.0f);

    orvane_test::Noise noise;
    juce::MidiBuffer midi;

    for (auto block = 0; block < 20; ++block)
    {
        juce::AudioBuffer<float> floats (2, blockSize);

        for (auto c = 0; c < 2; ++c)
            for (auto i = 0; i < blockSize; ++i)
                floats.setSample (c, i, (float) orvane_test::signalSample (orvane_test::Signal::bassHeavyMusic, c, block * blockSize + i, 44100.0, noise));

        juce::AudioBuffer<double> doubles;
        doubles.makeCopyOf (floats);

        single.processBlock (floats, midi);
        twice.processBlock (doubles, midi);

        for (auto c = 0; c < 2; ++c)
            for (auto i = 0; i < blockSize; ++i)
                ASSERT_EQ (bitsOf (floats.getSample (c, i)), bitsOf ((float) doubles.getSample (c, i)));

        // All four meter steps must also agree exactly.
        EXPECT_EQ (single.leftMeterStep.load(), twice.leftMeterStep.load());
        EXPECT_EQ (single.rightMeterStep.load(), twice.rightMeterStep.load());
        EXPECT_EQ (single.gainReductionStep.load(), twice.gainReductionStep.load());
        EXPECT_EQ (single.bassMeterStep.load(), twice.bassMeterStep.load());
    }
}

// Shorter than prepared, exactly prepared, and longer (the one case that allocates).
INSTANTIATE_TEST_SUITE_P (BlockSizes, PrecisionAgreement, testing::Values (1, 100, 256, 1000));

TEST_F (BlockProcessing, FloatBlockFlaggedAsClearedCopiesAsZeros)
{
    juce::AudioBuffer<float> buffer (2, 512);
    // AudioBuffer::clear marks the buffer as cleared as well as zeroing it. The block after a
    // noise block must still be treated as silence: its entry at position 1 is -6 and every output
    // is finite.
    buffer.clear();
    process (noiseBlock (2, 512));
    processor.processBlock (buffer, midi);

    EXPECT_EQ (processor.peakWindow[1], -6.0);

    for (auto c = 0; c < 2; ++c)
        for (auto i = 0; i < 512; ++i)
            EXPECT_TRUE (std::isfinite (buffer.getSample (c, i)));
}

TEST_F (BlockProcessing, FloatBlockWithEnableOffComesBackUnchanged)
{
    processor.enableParam->setValueNotifyingHost (0.0f);
    juce::AudioBuffer<float> buffer (2, 512);
    buffer.makeCopyOf (noiseBlock (2, 512));
    const auto input = buffer;

    processor.processBlock (buffer, midi);

    // Compares each channel's bytes, so even the sign of zero must survive.
    for (auto c = 0; c < 2; ++c)
        EXPECT_EQ (std::memcmp (buffer.getReadPointer (c), input.getReadPointer (c), 512 * sizeof (float)), 0);
}

TEST_F (BlockProcessing, MonoFloatBlockAfterStereoPreparation)
{
    // Switching to mono and preparing again means the float path must handle one channel after a
    // stereo preparation.
    ASSERT_TRUE (orvane_test::setLayout (processor, juce::AudioChannelSet::mono()));
    orvane_test::prepare (processor, 48000.0, 512);

    juce::AudioBuffer<float> floats (1, 512);
    floats.makeCopyOf (noiseBlock (1, 512));
    juce::AudioBuffer<double> doubles;
    doubles.makeCopyOf (floats);

    OrvaneAudioProcessor twin;
    ASSERT_TRUE (orvane_test::setLayout (twin, juce::AudioChannelSet::mono()));
    orvane_test::prepare (twin, 48000.0, 512);

    processor.processBlock (floats, midi);
    // A twin prepared for mono from the start processes the same samples as doubles for
    // comparison.
    twin.processBlock (doubles, midi);

    for (auto i = 0; i < 512; ++i)
        ASSERT_EQ (floats.getSample (0, i), (float) doubles.getSample (0, i));
}

//==============================================================================
struct StepCase
{
    float input;
    double expected;
};

class LevelToMeterStep : public testing::TestWithParam<StepCase>
{
};

TEST_P (LevelToMeterStep, Table)
{
    EXPECT_EQ (OrvaneAudioProcessor::levelToMeterStep (GetParam().input), GetParam().expected) << GetParam().input;
}

// Steps run from 1 to 10 by dB level. Zero, subnormal, infinity and NaN give 1. 0.001 (-60 dB)
// gives 1 and 0.005 (-46 dB) gives 2. 0.5 (-6.02 dB) gives 7, 0.988 (about -0.105 dB) gives 9, and
// 0.99 gives 10.
INSTANTIATE_TEST_SUITE_P (Magnitudes,
                          LevelToMeterStep,
                          testing::Values (StepCase { 0.0f, 1.0 },
                                           StepCase { -0.0f, 1.0 },
                                           StepCase { std::numeric_limits<float>::denorm_min(), 1.0 },
                                           StepCase { std::numeric_limits<float>::infinity(), 1.0 },
                                           StepCase { std::numeric_limits<float>::quiet_NaN(), 1.0 },
                                           StepCase { 0.001f, 1.0 },
                                           StepCase { 0.005f, 2.0 },
                                           StepCase { 0.5f, 7.0 },
                                           StepCase { 0.988f, 9.0 },
                                           StepCase { 0.99f, 10.0 },
                                           StepCase { 1.0f, 10.0 },
                                           StepCase { 4.0f, 10.0 }));

TEST (LevelToMeterStepLimits, EachLimitIsStrict)
{
    // One limit per step boundary. Step 1 + i lies below limit i and step 2 + i starts at it.
    const double limitsDb[] { -48.0, -36.0, -24.0, -18.0, -12.0, -9.0, -6.0, -3.0, -0.10000000149011612 };

    for (size_t i = 0; i < std::size (limitsDb); ++i)
    {
        // The largest float below the limit and the next one up.
        auto magnitude = (float) std::pow (10.0, limitsDb[i] / 20.0);

        // Walks down until the float's level is below the limit.
        while (std::log10 ((double) magnitude) * 20.0 >= limitsDb[i])
            magnitude = std::nextafter (magnitude, 0.0f);

        // Then walks up while the next float is still below, ending on the largest float below the
        // limit.
        while (std::log10 ((double) std::nextafter (magnitude, 1.0f)) * 20.0 < limitsDb[i])
            magnitude = std::nextafter (magnitude, 1.0f);

        // Below the limit gives step 1 + i, and the next float up, at or above the limit, gives 2
        // + i, so every limit belongs to the upper step.
        EXPECT_EQ (OrvaneAudioProcessor::levelToMeterStep (magnitude), 1.0 + (double) i) << limitsDb[i];
        EXPECT_EQ (OrvaneAudioProcessor::levelToMeterStep (std::nextafter (magnitude, 1.0f)), 2.0 + (double) i) << limitsDb[i];
    }
}

class MeterStepToBassStep : public testing::TestWithParam<StepCase>
{
};

TEST_P (MeterStepToBassStep, Table)
{
    EXPECT_EQ (OrvaneAudioProcessor::meterStepToBassStep (GetParam().input), GetParam().expected) << GetParam().input;
}

// Meter steps below 2 map to 0, steps 2 to 3 to 1, and steps 4 to 5 to 2. Then 6 gives 3, 7 gives
// 4, and 8 and above give 5. NaN gives 0 and infinity 5.
INSTANTIATE_TEST_SUITE_P (Steps,
                          MeterStepToBassStep,
                          testing::Values (StepCase { 0.0f, 0.0 },
                                           StepCase { 1.0f, 0.0 },
                                           StepCase { 1.99f, 0.0 },
                                           StepCase { 2.0f, 1.0 },
                                           StepCase { 3.0f, 1.0 },
                                           StepCase { 4.0f, 2.0 },
                                           StepCase { 5.0f, 2.0 },
                                           StepCase { 6.0f, 3.0 },
                                           StepCase { 7.0f, 4.0 },
                                           StepCase { 7.99f, 4.0 },
                                           StepCase { 8.0f, 5.0 },
                                           StepCase { 10.0f, 5.0 },
                                           StepCase { std::numeric_limits<float>::infinity(), 5.0 },
                                           StepCase { std::numeric_limits<float>::quiet_NaN(), 0.0 }));

class GainReductionToStep : public testing::TestWithParam<StepCase>
{
};

TEST_P (GainReductionToStep, Table)
{
    EXPECT_EQ (OrvaneAudioProcessor::gainReductionToStep (GetParam().input), GetParam().expected) << GetParam().input;
}

// Below 1 dB gives step 1, and both -5 dB and -infinity count there. 4 dB and 5.99 dB both give 5,
// while 6, 7.5, 8 and 9 give 6, 7, 8 and 9, and 9 is the top. NaN gives 0.
INSTANTIATE_TEST_SUITE_P (Reductions,
                          GainReductionToStep,
                          testing::Values (StepCase { -5.0f, 1.0 },
                                           StepCase { 0.0f, 1.0 },
                                           StepCase { 0.99f, 1.0 },
                                           StepCase { 1.0f, 2.0 },
                                           StepCase { 2.5f, 3.0 },
                                           StepCase { 3.99f, 4.0 },
                                           StepCase { 4.0f, 5.0 },
                                           StepCase { 5.99f, 5.0 },
                                           StepCase { 6.0f, 6.0 },
                                           StepCase { 7.5f, 7.0 },
                                           StepCase { 8.0f, 8.0 },
                                           StepCase { 9.0f, 9.0 },
                                           StepCase { 40.0f, 9.0 },
                                           StepCase { -std::numeric_limits<float>::infinity(), 1.0 },
                                           StepCase { std::numeric_limits<float>::quiet_NaN(), 0.0 }));

//==============================================================================
TEST (BlockProcessingConcurrency, ParameterChangesAndMeterReadsDuringProcessing)
{
    OrvaneAudioProcessor processor;
    orvane_test::prepare (processor, 48000.0, 256);
    // Stops the editor thread once the audio loop is done.
    std::atomic<bool> running { true };

    // The message thread's side: the editor's automation and its meter polling.
    std::thread editor ([&]
                        {
                            for (auto i = 0; running.load(); ++i)
                            {
                                // Cycles level, boost and enable on every pass, with enable turned
                                // off on one pass in seven, while blocks are running.
                                processor.levelParam->setValueNotifyingHost ((float) (i % 1001) * 0.001f);
                                processor.boostParam->setValueNotifyingHost ((float) (i % 2));
                                processor.enableParam->setValueNotifyingHost (i % 7 == 0 ? 0.0f : 1.0f);

                                for (const auto* meter : { &processor.leftMeterStep, &processor.rightMeterStep })
                                {
                                    // Relaxed loads are enough because only the range of each
                                    // value is checked, not its order relative to other writes.
                                    const auto step = meter->load (std::memory_order_relaxed);
                                    EXPECT_TRUE (step >= 0.0 && step <= 10.0) << step;
                                }

                                const auto bass = processor.bassMeterStep.load (std::memory_order_relaxed);
                                const auto reduction = processor.gainReductionStep.load (std::memory_order_relaxed);
                                EXPECT_TRUE (bass >= 0.0 && bass <= 5.0) << bass;
                                EXPECT_TRUE (reduction >= 0.0 && reduction <= 9.0) << reduction;
                            } });

    juce::MidiBuffer midi;

    for (auto block = 0; block < 300; ++block)
    {
        auto buffer = noiseBlock (2, 256);
        // The audio thread runs 300 blocks, and every output sample must stay finite whatever the
        // parameters were at the time.
        processor.processBlock (buffer, midi);

        for (auto c = 0; c < 2; ++c)
            for (auto i = 0; i < 256; ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (c, i)));
    }

    // The flag is cleared before join, which the editor loop needs in order to end.
    running = false;
    editor.join();
}
