/*
 * Checks bit for bit that the production bass engine and the processor driver give the same
 * results as a plain reference rendition. The EngineIdentity suite runs BassEnhancerEngine and
 * ReferenceBassEnhancer side by side over generated signals, sample rates, block sizes, automation
 * patterns and coefficient-preparation modes. It compares every output sample, and after each
 * block it compares every listed piece of internal state through sameEngineState. The
 * DriverIdentity suite drives OrvaneAudioProcessor through processBlock with changing parameters,
 * block lengths and signals, and compares samples, meter steps, engine state and peak-window
 * position with ReferenceDriver. Both sides must get identical inputs in the same order, because
 * the state checks assume the two evolved in lockstep.
 */
#include "ProcessorTestHelpers.h"
#include "ReferenceBassEnhancer.h"

#include <gtest/gtest.h>

using orvane_test::bitsOf;
using orvane_test::sameBits;
using orvane_test::Signal;

namespace
{
::testing::AssertionResult sameEngineState (const BassEnhancerEngine& engine, const ReferenceBassEnhancer& reference)
{
    // Row i of the filter bank is compared with the i-th entry of referenceArrays below, so the
    // two orders must agree.
    const auto& f = engine.filterBank;
    const auto& r = reference;

    // Each check returns at the first mismatch with that field's name, so a failure report names
    // only the earliest differing field.
    if (! sameBits (engine.gainReductionDb, r.gainReductionDb))
        return ::testing::AssertionFailure() << "gainReductionDb";
    if (! sameBits (engine.meterGainReductionDb, r.meterGainReductionDb))
        return ::testing::AssertionFailure() << "meter";
    if (! sameBits (engine.compAttackState, r.compAttackState))
        return ::testing::AssertionFailure() << "compAttackState";
    if (! sameBits (engine.compReleaseState, r.compReleaseState))
        return ::testing::AssertionFailure() << "compReleaseState";
    if (! sameBits (engine.compPrevCurve, r.compPrevCurve))
        return ::testing::AssertionFailure() << "compPrevCurve";
    if (! sameBits (engine.limiterAttackState, r.limiterAttackState))
        return ::testing::AssertionFailure() << "limiterAttackState";
    if (! sameBits (engine.limiterReleaseState, r.limiterReleaseState))
        return ::testing::AssertionFailure() << "limiterReleaseState";

    // These are pointers to the reference's 16-element double arrays, listed in the order the
    // engine's filterBank rows must follow.
    const double (*referenceArrays[])[16] { &r.b0, &r.b1, &r.b2, &r.a1, &r.a2, &r.x1, &r.x2, &r.y1, &r.y2 };

    // The loop runs over all nine arrays, so filterBank is indexed 0 to 8, and each row is
    // compared with a whole 16-entry array.
    for (size_t i = 0; i < std::size (referenceArrays); ++i)
        if (! sameBits (f[i], *referenceArrays[i]))
            return ::testing::AssertionFailure() << "filterBank[" << i << "]";

    return ::testing::AssertionSuccess();
}

/** How the bass controls move within a block. */
enum class Automation
{
    none,
    levelRamp,
    switchesToggling,
    // This value takes both branches in controlsAt, so the level ramps while the switches toggle.
    everything
};

struct SampleControls
{
    float level;
    bool bassOn, boost;
};

// The controls come from the absolute sample index i rather than the position in the block, so
// every pattern carries on unbroken across block boundaries and block sizes.
SampleControls controlsAt (Automation automation, float blockLevel, long long i)
{
    // With no automation, level is the block's fixed level, bass stays on and boost stays off.
    SampleControls c { blockLevel, true, false };

    if (automation == Automation::levelRamp || automation == Automation::everything)
        c.level = (float) ((i % 1001) * 0.001);

    if (automation == Automation::switchesToggling || automation == Automation::everything)
    {
        // Bass is on for samples 0 to 36, off for 37 to 73, and so on, alternating every 37
        // samples.
        c.bassOn = (i / 37) % 2 == 0;
        // Boost is on for the first 53 samples of every 159: it is on for i = 0 to 52 and off for
        // i = 53 to 158.
        c.boost = (i / 53) % 3 == 0;
    }

    return c;
}

/** How the engine's per-block coefficients are prepared before each block. */
enum class Preparation
{
    perBlock, // prepared ahead of each block
    never, // left to the engine
    stale, // prepared for other arguments than the block's
    thresholdMidBlock // per block, but the threshold moves halfway through
};

struct IdentityCase
{
    double sampleRate;
    int blockSize;
    bool mono;
    Signal signal;
    Automation automation;
    // This level is used whenever level is not automated, and it alone sets the test's drive.
    float blockLevel;
    // The default lets the earlier case lists leave the field out.
    Preparation preparation = Preparation::perBlock;
};

// Builds the parameterised test name. The name tables are indexed by each enum's underlying value,
// so they must follow the enumerators' order. perBlock maps to an empty suffix, and a level of
// 0.25 becomes "Level250".
std::string caseName (const testing::TestParamInfo<IdentityCase>& caseInfo)
{
    static const char* signals[] { "Silence", "Sweep", "LoudSweep", "Noise", "Impulses", "Music", "NonNumbers", "Swell" };
    static const char* automations[] { "Fixed", "LevelRamp", "Switches", "Everything" };
    static const char* preparations[] { "", "Unprepared", "StalePreparation", "ThresholdMidBlock" };
    const auto& c = caseInfo.param;
    return std::to_string ((int) c.sampleRate) + "Hz" + std::to_string (c.blockSize) + (c.mono ? "Mono" : "Stereo")
           + signals[(int) c.signal] + automations[(int) c.automation] + "Level" + std::to_string ((int) (c.blockLevel * 1000))
           + preparations[(int) c.preparation];
}

std::vector<IdentityCase> identityCases()
{
    std::vector<IdentityCase> cases;

    const Signal allSignals[] {
        Signal::silence,
        Signal::sineSweep,
        Signal::loudSineSweep,
        Signal::noise,
        Signal::impulses,
        Signal::bassHeavyMusic,
        Signal::nonNumbers,
    };

    // Every signal in this list runs at 48 kHz in both stereo and mono with full automation;
    // slowSwell is left out here and covered further down.
    for (auto signal : allSignals)
        for (auto mono : { false, true })
            cases.push_back ({ 48000.0, 512, mono, signal, Automation::everything, 0.0f });

    // Sweeps the sample rate. Rates above 50 kHz use 1024-sample blocks and the others use 256.
    for (auto rate : { 22050.0, 44100.0, 96000.0, 192000.0 })
        for (auto automation : { Automation::none, Automation::levelRamp, Automation::switchesToggling })
            cases.push_back ({ rate, rate > 50000.0 ? 1024 : 256, false, Signal::bassHeavyMusic, automation, 0.25f });

    // Block sizes run from a single sample to 4096. The odd sizes (1 and 7) run mono and the even
    // ones stereo.
    for (auto blockSize : { 1, 7, 64, 480, 4096 })
        cases.push_back ({ 44100.0, blockSize, blockSize % 2 == 1, Signal::loudSineSweep, Automation::none, 0.0f });

    // A fixed level of 1.0 gives a drive of 10^0 = 1.
    cases.push_back ({ 48000.0, 512, false, Signal::noise, Automation::none, 1.0f });

    // slowSwell runs at three fixed levels: 0, 0.5 and 1.
    for (auto level : { 0.0f, 0.5f, 1.0f })
        cases.push_back ({ 44100.0, 128, false, Signal::slowSwell, Automation::none, level });

    // Covers the modes other than perBlock in stereo and mono. A 300-sample block puts the
    // thresholdMidBlock switch at sample 150.
    for (auto preparation : { Preparation::never, Preparation::stale, Preparation::thresholdMidBlock })
        for (auto mono : { false, true })
            cases.push_back ({ 48000.0, 300, mono, Signal::bassHeavyMusic, Automation::everything, 0.0f, preparation });

    return cases;
}
} // namespace

//==============================================================================
class EngineIdentity : public testing::TestWithParam<IdentityCase>
{
};

TEST_P (EngineIdentity, EverySampleAndStateMatchesThePlainRendition)
{
    const auto& c = GetParam();
    BassEnhancerEngine engine;
    ReferenceBassEnhancer reference;
    orvane_test::Noise noise;
    // This is 1.5 seconds of input, for example 72000 samples at 48 kHz. The inner loop always
    // runs a full block, so the last block can run past it: 141 blocks of 512 cover 72192 samples.
    const auto numSamples = (long long) (1.5 * c.sampleRate);
    // Converts (1 - blockLevel) * 10 dB into a linear gain: level 0 gives 10^0.5 ≈ 3.162 and level
    // 1 gives 1. Automated levels do not change it.
    const auto drive = std::exp (std::log (10.0) * ((1.0f - c.blockLevel) * 10.0f / 20.0));

    // The threshold steps through 0, -1, ..., -6 dB as the block index mod 7 goes from 0 to 6;
    // block 3, for example, gets -3 dB.
    for (long long start = 0; start < numSamples; start += c.blockSize)
    {
        // A threshold that moves from block to block, as the peak window's does.
        const auto blockThresholdDb = -6.0 * (double) ((start / c.blockSize) % 7) / 6.0;

        // Only the engine is ever prepared, so matching the reference shows that its output does
        // not depend on whether, or with what arguments, prepareCoefficients ran. The mid-block
        // threshold change is never prepared for.
        if (c.preparation == Preparation::perBlock || c.preparation == Preparation::thresholdMidBlock)
            engine.prepareCoefficients (c.sampleRate, 1.0, 100.0, blockThresholdDb);
        else if (c.preparation == Preparation::stale)
            engine.prepareCoefficients (c.sampleRate * 0.5, 2.0, 50.0, blockThresholdDb - 1.0);

        // Both low-pass slots, 0 and 1, are set identically on the engine and the reference at the
        // start of every block.
        engine.setLowPassPair (c.sampleRate, c.mono, 100.0, 0);
        engine.setLowPassPair (c.sampleRate, c.mono, 63.0, 1);
        reference.setLowPassPair (c.sampleRate, c.mono, 100.0, 0);
        reference.setLowPassPair (c.sampleRate, c.mono, 63.0, 1);

        for (auto i = start; i < start + c.blockSize; ++i)
        {
            // True for the second half of the block; with 300-sample blocks, samples 150 to 299
            // use a threshold 0.5 dB lower.
            const auto movedThreshold = c.preparation == Preparation::thresholdMidBlock && i - start >= c.blockSize / 2;
            const auto thresholdDb = movedThreshold ? blockThresholdDb - 0.5 : blockThresholdDb;
            const auto controls = controlsAt (c.automation, c.blockLevel, i);
            // Level 0 gives the full bass amount of 1.0, and level 1 gives none.
            const auto bassAmount = (double) (1.0f - controls.level);
            const auto inL = orvane_test::signalSample (c.signal, 0, i, c.sampleRate, noise);
            // In mono both channels carry the same input sample.
            const auto inR = c.mono ? inL : orvane_test::signalSample (c.signal, 1, i, c.sampleRate, noise);

            // Processing happens in place: each side's variables start as the input and hold the
            // output afterwards.
            double outL = inL, outR = inR, refL = inL, refR = inR;
            // The same variables are passed both as input and as output. In mono the fourth
            // argument is outL again, so both channels write one variable. Every argument here
            // must match the reference call.
            engine.processSample (outL,
                                  outR,
                                  outL,
                                  c.mono ? outL : outR,
                                  c.sampleRate,
                                  drive,
                                  6.0,
                                  1.0,
                                  100.0,
                                  bassAmount,
                                  controls.bassOn,
                                  controls.boost,
                                  thresholdDb,
                                  c.mono);
            reference.processSample (refL,
                                     refR,
                                     refL,
                                     c.mono ? refL : refR,
                                     c.sampleRate,
                                     drive,
                                     6.0,
                                     1.0,
                                     100.0,
                                     bassAmount,
                                     controls.bassOn,
                                     controls.boost,
                                     thresholdDb,
                                     c.mono);

            // ASSERT stops at the first differing sample instead of flooding the log. The
            // comparison uses bitsOf values rather than the doubles themselves.
            ASSERT_EQ (bitsOf (outL), bitsOf (refL)) << "sample " << i;
            ASSERT_EQ (bitsOf (outR), bitsOf (refR)) << "sample " << i;
        }

        // Engine state is checked only after a whole block has run.
        ASSERT_TRUE (sameEngineState (engine, reference)) << "after the block at " << start;
    }
}

INSTANTIATE_TEST_SUITE_P (Signals, EngineIdentity, testing::ValuesIn (identityCases()), caseName);

//==============================================================================
namespace
{
struct DriverCase
{
    double sampleRate;
    int blockSize;
    bool mono;
    bool singlePrecision;
};

std::string driverCaseName (const testing::TestParamInfo<DriverCase>& caseInfo)
{
    const auto& c = caseInfo.param;
    return std::to_string ((int) c.sampleRate) + "Hz" + std::to_string (c.blockSize) + (c.mono ? "Mono" : "Stereo")
           + (c.singlePrecision ? "Float" : "Double");
}

/** The parameter values of each block of the run. */
ReferenceParameters parametersOfBlock (int block)
{
    ReferenceParameters p;
    // Enable is off on every 11th block: blocks 10, 21, 32 and so on.
    p.enable = (block % 11 == 10) ? 0.0f : 1.0f;
    // Level walks through thousandths: block 8 gives 1096 mod 1001 = 95, so 0.095.
    p.level = (float) ((block * 137) % 1001) * 0.001f;
    // Bass is off on block 0 and every third block after it.
    p.bassOn = (block % 3 == 0) ? 0.0f : 1.0f;
    // Boost is on for blocks 1, 6, 11 and so on.
    p.boost = (block % 5 == 1) ? 1.0f : 0.0f;
    return p;
}

Signal signalOfBlock (int block)
{
    static const Signal signals[] {
        Signal::bassHeavyMusic,
        Signal::loudSineSweep,
        Signal::noise,
        Signal::silence,
        Signal::impulses,
        Signal::nonNumbers,
        Signal::sineSweep,
    };
    // Each signal lasts four consecutive blocks and the seven signals repeat in turn: blocks 0 to
    // 3 use music, 4 to 7 the loud sweep, and block 28 starts the cycle again.
    return signals[(block / 4) % (int) std::size (signals)];
}

// Sets the four parameters that ReferenceParameters carries; bassOffParam is not touched.
void applyParameters (OrvaneAudioProcessor& processor, const ReferenceParameters& p)
{
    processor.enableParam->setValueNotifyingHost (p.enable);
    processor.levelParam->setValueNotifyingHost (p.level);
    processor.bassOnParam->setValueNotifyingHost (p.bassOn);
    processor.boostParam->setValueNotifyingHost (p.boost);
}
} // namespace

class DriverIdentity : public testing::TestWithParam<DriverCase>
{
};

TEST_P (DriverIdentity, BlocksAndMetersMatchThePlainRendition)
{
    const auto& c = GetParam();
    const auto channels = c.mono ? 1 : 2;
    OrvaneAudioProcessor processor;
    // The test stops here if the processor refuses the layout, since every later check depends on
    // it.
    ASSERT_TRUE (orvane_test::setLayout (processor, c.mono ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo()));
    orvane_test::prepare (processor, c.sampleRate, c.blockSize);

    ReferenceDriver reference;
    reference.prepare (c.sampleRate, c.blockSize);

    orvane_test::Noise noise;
    juce::MidiBuffer midi;
    // This is the absolute sample position, so signals continue across blocks, including across
    // empty ones.
    long long position = 0;

    for (auto block = 0; block < 120; ++block)
    {
        // Hosts may hand over shorter blocks than prepared, and empty ones.
        const auto numSamples = (block % 9 == 4) ? 0 : (block % 7 == 3 ? c.blockSize / 3 : c.blockSize);
        // A block with block % 9 == 4 is empty and one with block % 7 == 3 gets a third of the
        // prepared size; block 31 meets both and comes out empty.
        const auto params = parametersOfBlock (block);
        applyParameters (processor, params);

        juce::AudioBuffer<double> input (channels, numSamples);
        orvane_test::fill (input, signalOfBlock (block), position, c.sampleRate, noise);
        position += numSamples;

        // In single precision the input is first rounded through float, so the reference in double
        // and the processor in float start from the same values.
        if (c.singlePrecision)
            for (auto ch = 0; ch < channels; ++ch)
                for (auto i = 0; i < numSamples; ++i)
                    input.setSample (ch, i, (double) (float) input.getSample (ch, i));

        juce::AudioBuffer<double> expected (input);
        // The reference processes its copy in place, with a list holding this block's one set of
        // parameters.
        reference.process (expected, channels, channels, { params });

        if (c.singlePrecision)
        {
            juce::AudioBuffer<float> buffer;
            // makeCopyOf converts the double input into the float buffer.
            buffer.makeCopyOf (input);
            processor.processBlock (buffer, midi);

            for (auto ch = 0; ch < channels; ++ch)
                for (auto i = 0; i < numSamples; ++i)
                    ASSERT_EQ (bitsOf (buffer.getSample (ch, i)), bitsOf ((float) expected.getSample (ch, i)))
                        << "block " << block << " channel " << ch << " sample " << i;
        }
        else
        {
            juce::AudioBuffer<double> buffer (input);
            processor.processBlock (buffer, midi);

            for (auto ch = 0; ch < channels; ++ch)
                for (auto i = 0; i < numSamples; ++i)
                    ASSERT_EQ (bitsOf (buffer.getSample (ch, i)), bitsOf (expected.getSample (ch, i)))
                        << "block " << block << " channel " << ch << " sample " << i;
        }

        // The meter steps use EXPECT, so a meter mismatch is reported while the sample and state
        // checks still run.
        EXPECT_EQ (processor.leftMeterStep.load(), reference.meters.left) << "block " << block;
        EXPECT_EQ (processor.rightMeterStep.load(), reference.meters.right) << "block " << block;

        EXPECT_EQ (processor.gainReductionStep.load(), reference.meters.gainReduction) << "block " << block;
        EXPECT_EQ (processor.bassMeterStep.load(), reference.meters.bass) << "block " << block;

        // The processor's engine is compared with the reference driver's engine through the same
        // helper as the engine suite.
        ASSERT_TRUE (sameEngineState (*processor.engine, reference.engine)) << "block " << block;
        ASSERT_EQ (processor.peakWindowPos, reference.position);
    }
}

// Six runs cover both precisions, mono and stereo, and block sizes from 64 to 2048, including 441,
// which is not a power of two.
INSTANTIATE_TEST_SUITE_P (Runs,
                          DriverIdentity,
                          testing::Values (DriverCase { 48000.0, 512, false, false },
                                           DriverCase { 48000.0, 512, false, true },
                                           DriverCase { 48000.0, 64, true, false },
                                           DriverCase { 44100.0, 441, true, true },
                                           DriverCase { 96000.0, 128, false, false },
                                           DriverCase { 44100.0, 2048, false, true }),
                          driverCaseName);
