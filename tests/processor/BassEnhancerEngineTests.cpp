/*
 * Unit tests for BassEnhancerEngine that run it one sample at a time, or call its compress, limit
 * and filter members directly, and then inspect its public state arrays. Most checks compare raw
 * bit patterns through bitsOf, allBitsZero and sameState, so +0.0, -0.0 and NaN are all told
 * apart. A shared warm-up loads the two low-pass pairs and drives a loud bass tone plus noise, so
 * every state holds a value before a case begins. Knee, link and limiter cases use a vanishing
 * sample rate, which lets a single call land on the static gain reduction.
 */
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using orvane_test::bitsOf;
using orvane_test::sameState;

namespace
{
// Used both for the filter design and for every processSample call, so the two always agree.
constexpr double sampleRate = 48000.0;

/** The arguments the block driver passes, with the ones a test varies. */
struct SampleSettings
{
    // The defaults give no bass and no boost, and the settings a case leaves alone keep these
    // values.
    double drive = 1.0;
    // Zero bass amount adds no bass whatever bassOn and boost say, as
    // NoBassAmountAddsNoBassWhateverTheSwitches checks.
    double bassAmount = 0.0;
    bool bassOn = true;
    bool boost = false;
    double thresholdDb = -3.0;
    bool mono = false;
};

// Loads slot 0 at 100 Hz and slot 1 at 63 Hz. warmUp calls it before any sample is run, so the
// filters already have coefficients.
void configureFilters (BassEnhancerEngine& engine, bool mono)
{
    engine.setLowPassPair (sampleRate, mono, 100.0, 0);
    engine.setLowPassPair (sampleRate, mono, 63.0, 1);
}

// Only the SampleSettings fields vary from case to case; the three fixed numbers are the same in
// every call.
void run (BassEnhancerEngine& engine, double inL, double inR, double& outL, double& outR, const SampleSettings& s)
{
    engine.processSample (inL, inR, outL, outR, sampleRate, s.drive, 6.0, 1.0, 100.0, s.bassAmount, s.bassOn, s.boost, s.thresholdDb, s.mono);
}

/** Runs a loud, bass-heavy stretch so that every state holds something. */
void warmUp (BassEnhancerEngine& engine, const SampleSettings& s, int numSamples = 4800)
{
    // The filters are set before the first sample, so the warm-up runs on real coefficients.
    configureFilters (engine, s.mono);
    orvane_test::Noise noise;

    for (auto i = 0; i < numSamples; ++i)
    {
        double outL = 0.0, outR = 0.0;
        const auto t = i / sampleRate;
        // Left gets a 50 Hz sine at peak 1.4, which is above full scale, and right gets noise at
        // 0.3. The default 4800 samples are 0.1 s at 48 kHz, which is five full cycles.
        run (engine, 1.4 * std::sin (2.0 * juce::MathConstants<double>::pi * 50.0 * t), 0.3 * noise.next(), outL, outR, s);
    }
}

template <typename Array>
bool allBitsZero (const Array& values)
{
    // Reads the object's bytes, so an array counts as zero only if every element is +0.0. A -0.0
    // or a NaN fails. sizeof of the array reference covers the whole array.
    const auto* bytes = reinterpret_cast<const unsigned char*> (&values);
    return std::all_of (bytes, bytes + sizeof (values), [] (unsigned char b)
                        { return b == 0; });
}

/** Every gain reduction, envelope and filter delay value is +0.0 (coefficients aside). */
bool allStatesZero (const BassEnhancerEngine& engine)
{
    // Rows 5 to 8 of filterBank are checked. Rows 0 to 4 are the ones setLowPass fills, as the
    // filter tests' loops over field < 5 show.
    const auto& f = engine.filterBank;
    return allBitsZero (engine.gainReductionDb) && allBitsZero (engine.compAttackState)
           && allBitsZero (engine.compReleaseState) && allBitsZero (engine.limiterAttackState)
           && allBitsZero (engine.limiterReleaseState)
           && allBitsZero (f[5]) && allBitsZero (f[6]) && allBitsZero (f[7]) && allBitsZero (f[8]);
}
} // namespace

//==============================================================================
class EngineSilence : public testing::TestWithParam<bool>
{
};

// After warm-up, zero input must drive both outputs and every state to exactly +0.0 within 200 s
// of audio. They must then stay there for another 1000 samples.
TEST_P (EngineSilence, RingsDownToExactZeroAndStaysThere)
{
    const auto mono = GetParam();
    BassEnhancerEngine engine;
    SampleSettings settings;
    settings.mono = mono;
    settings.bassAmount = 1.0;
    settings.drive = 3.1622776601683795;
    warmUp (engine, settings);
    ASSERT_FALSE (allStatesZero (engine));

    // The slowest state is the 100 ms release: about 710 time constants take
    // it below the smallest normal double, about 72 s of audio.
    const auto maxSamples = (long long) (200.0 * sampleRate);
    long long silentFrom = -1;

    for (long long i = 0; i < maxSamples && silentFrom < 0; ++i)
    {
        // The outputs start at 1.0, so a call that failed to write them would also fail the zero
        // check.
        double outL = 1.0, outR = 1.0;
        run (engine, 0.0, 0.0, outL, outR, settings);

        // The loop ends at the first sample where outputs and states are all zero at once.
        if (bitsOf (outL) == 0 && bitsOf (outR) == 0 && allStatesZero (engine))
            silentFrom = i;
    }

    ASSERT_GE (silentFrom, 0) << "the engine never rang down to exact zero";
    // The meter copy must reach +0.0 together with the states.
    EXPECT_EQ (bitsOf (engine.getMeterGainReduction()), 0u);

    // The extra 1000 samples show that the zero is a fixed point and not a crossing on the way to
    // a negative value.
    for (auto i = 0; i < 1000; ++i)
    {
        double outL = 1.0, outR = 1.0;
        run (engine, 0.0, 0.0, outL, outR, settings);
        ASSERT_EQ (bitsOf (outL), 0u);
        ASSERT_EQ (bitsOf (outR), 0u);
    }

    EXPECT_TRUE (allStatesZero (engine));
}

// The parameter is the mono flag, so the cases are named Mono and Stereo.
INSTANTIATE_TEST_SUITE_P (MonoAndStereo, EngineSilence, testing::Values (false, true), [] (const auto& caseInfo)
                          { return caseInfo.param ? "Mono" : "Stereo"; });

//==============================================================================
struct InputCase
{
    const char* name;
    double sample;
    // True when feeding the sample must give exactly the same outputs and full engine state as
    // feeding 0.0.
    bool countsAsZero;
};

class EngineInputCleaning : public testing::TestWithParam<InputCase>
{
};

// Two engines are warmed up identically, and then only their next input differs.
TEST_P (EngineInputCleaning, NonNormalAndOutOfRangeSamplesCountAsZero)
{
    const auto& c = GetParam();
    SampleSettings settings;
    settings.bassAmount = 0.6;

    BassEnhancerEngine withSample, withZero;
    warmUp (withSample, settings);
    warmUp (withZero, settings);

    double aL = 0.0, aR = 0.0, bL = 0.0, bR = 0.0;
    // The right channel gets the negated sample, so each case also covers the opposite sign, for
    // example -infinity or +0.0 for the -0.0 case.
    run (withSample, c.sample, -c.sample, aL, aR, settings);
    run (withZero, 0.0, 0.0, bL, bR, settings);

    EXPECT_EQ (bitsOf (aL) == bitsOf (bL) && bitsOf (aR) == bitsOf (bR), c.countsAsZero);
    // sameState compares the whole engine, so a value that counts as zero must also leave no trace
    // in any state.
    EXPECT_EQ (sameState (withSample, withZero), c.countsAsZero);
    // This holds for every case, including the ones that do not count as zero.
    EXPECT_TRUE (std::isfinite (aL) && std::isfinite (aR));
}

// Together the cases place the cut: 100000 and above count as zero and 99999.99999999999 does not,
// every subnormal up to the largest one counts as zero, and so do NaN and infinity.
INSTANTIATE_TEST_SUITE_P (
    Samples,
    EngineInputCleaning,
    testing::Values (InputCase { "NaN", std::numeric_limits<double>::quiet_NaN(), true },
                     InputCase { "Infinity", std::numeric_limits<double>::infinity(), true },
                     InputCase { "Subnormal", std::numeric_limits<double>::denorm_min(), true },
                     InputCase { "LargestSubnormal", std::numeric_limits<double>::min() * (1.0 - 0x1p-52), true },
                     InputCase { "NegativeZero", -0.0, true },
                     InputCase { "HundredThousand", 100000.0, true },
                     InputCase { "Huge", 1.0e300, true },
                     InputCase { "JustBelowHundredThousand", 99999.99999999999, false },
                     InputCase { "Ordinary", 0.25, false }),
    [] (const auto& caseInfo)
    { return std::string (caseInfo.param.name); });

//==============================================================================
TEST (EngineBass, NoBassAmountAddsNoBassWhateverTheSwitches)
{
    // All four combinations of the two switches.
    const struct
    {
        bool bassOn, boost;
    } switches[] { { false, false }, { true, false }, { false, true }, { true, true } };

    std::vector<double> firstOutput;

    // Each combination gets a fresh engine and its own Noise. The comparison depends on every run
    // seeing the same input sequence.
    for (const auto& sw : switches)
    {
        SampleSettings settings;
        settings.bassOn = sw.bassOn;
        settings.boost = sw.boost;
        BassEnhancerEngine engine;
        warmUp (engine, settings);

        std::vector<double> output;
        orvane_test::Noise noise;

        for (auto i = 0; i < 2000; ++i)
        {
            double outL = 0.0, outR = 0.0;
            run (engine, noise.next(), noise.next(), outL, outR, settings);
            output.push_back (outL);
            output.push_back (outR);
        }

        // The first combination is the reference, and memcmp compares every later one bit for bit.
        if (firstOutput.empty())
            firstOutput = output;
        else
            EXPECT_EQ (std::memcmp (output.data(), firstOutput.data(), output.size() * sizeof (double)), 0)
                << "bassOn " << sw.bassOn << ", boost " << sw.boost;
    }
}

TEST (EngineBass, BoostWinsOverBassOnAndAddsMoreThanBassOn)
{
    // Renders one sample after warm-up at full bass amount and returns its bit patterns.
    auto render = [] (bool bassOn, bool boost)
    {
        SampleSettings settings;
        settings.bassAmount = 1.0;
        settings.bassOn = bassOn;
        settings.boost = boost;
        BassEnhancerEngine engine;
        warmUp (engine, settings);
        double outL = 0.0, outR = 0.0;
        run (engine, 0.1, -0.05, outL, outR, settings);
        return std::make_pair (bitsOf (outL), bitsOf (outR));
    };

    // With boost on, bassOn makes no difference; boost alone differs from bassOn alone, and bassOn
    // alone differs from no bass.
    EXPECT_EQ (render (true, true), render (false, true));
    EXPECT_NE (render (true, true), render (true, false));
    EXPECT_NE (render (true, false), render (false, false));
}

//==============================================================================
TEST (EngineMono, OutputRightIsClearedBeforeTheLeftResultIsWritten)
{
    SampleSettings settings;
    settings.mono = true;
    settings.bassAmount = 0.5;

    BassEnhancerEngine separate, shared;
    warmUp (separate, settings);
    warmUp (shared, settings);

    // Both outputs start at 7.0, so the test can see that the right output is cleared to +0.0.
    double outL = 7.0, outR = 7.0;
    run (separate, 0.3, 0.3, outL, outR, settings);
    EXPECT_EQ (bitsOf (outR), 0u);
    EXPECT_NE (bitsOf (outL), 0u);

    // The same variable is passed as both inputs and both outputs. The result matches the separate
    // run only if the inputs are read first, the right output is cleared next, and the left result
    // is stored last.
    double sample = 0.3;
    shared.processSample (sample,
                          sample,
                          sample,
                          sample,
                          sampleRate,
                          settings.drive,
                          6.0,
                          1.0,
                          100.0,
                          settings.bassAmount,
                          settings.bassOn,
                          settings.boost,
                          settings.thresholdDb,
                          true);
    EXPECT_EQ (bitsOf (sample), bitsOf (outL));
}

// In mono the left channel's compressor stages are active after warm-up, but every right-channel
// attack, release and limiter state must stay exactly +0.0.
TEST (EngineMono, RightChannelDynamicsStayZero)
{
    SampleSettings settings;
    settings.mono = true;
    settings.bassAmount = 1.0;
    settings.drive = 3.0;
    BassEnhancerEngine engine;
    warmUp (engine, settings);

    for (auto stage = 0; stage < 2; ++stage)
    {
        EXPECT_NE (engine.compAttackState[0][stage], 0.0);
        EXPECT_EQ (bitsOf (engine.compAttackState[1][stage]), 0u);
        EXPECT_EQ (bitsOf (engine.compReleaseState[1][stage]), 0u);
    }

    EXPECT_EQ (bitsOf (engine.limiterAttackState[1]), 0u);
    EXPECT_EQ (bitsOf (engine.limiterReleaseState[1]), 0u);
}

// Two very different right inputs must give a bit-identical left output in mono.
TEST (EngineMono, RightInputIsIgnored)
{
    SampleSettings settings;
    settings.mono = true;
    BassEnhancerEngine a, b;
    warmUp (a, settings);
    warmUp (b, settings);

    double aL = 0.0, aR = 0.0, bL = 0.0, bR = 0.0;
    run (a, 0.4, 0.9, aL, aR, settings);
    run (b, 0.4, -0.2, bL, bR, settings);
    EXPECT_EQ (bitsOf (aL), bitsOf (bL));
}

//==============================================================================
namespace
{
/** With a sample rate this small every time coefficient is 0, so the
    envelopes follow the static gain reduction at once.
*/
constexpr double instantSampleRate = 1.0e-12;

// Converts dB to linear amplitude with 10^(dB/20); for example -6 dB gives about 0.501.
double levelOfDb (double db)
{
    return std::pow (10.0, db / 20.0);
}
} // namespace

struct KneeCase
{
    const char* name;
    double kneeFactor;
    double levelDb;
    // Seeds compPrevCurve. In these cases -1000 selects the rising branch and 1000 the falling
    // branch.
    double previousCurve;
    double expectedReductionDb;
};

class EngineKnee : public testing::TestWithParam<KneeCase>
{
};

// Calls compressor stage 0 with threshold 0 dB and ratio 6 and a silent right input. Then it
// checks the reduction in dB and that the left output is the input level lowered by exactly that
// many dB.
TEST_P (EngineKnee, StaticGainReduction)
{
    const auto& c = GetParam();
    const double thresholdDb = 0.0, ratio = 6.0;
    BassEnhancerEngine engine;
    // Both channels are seeded, so the branch taken does not depend on which channel drives the
    // stage.
    engine.compPrevCurve[0][0] = c.previousCurve;
    engine.compPrevCurve[1][0] = c.previousCurve;

    double outL = 0.0, outR = 0.0;
    engine.compress (0,
                     levelOfDb (c.levelDb),
                     0.0,
                     outL,
                     outR,
                     instantSampleRate,
                     1.0,
                     1.0,
                     thresholdDb,
                     ratio,
                     1.0,
                     100.0,
                     c.kneeFactor,
                     0.0,
                     false);

    EXPECT_NEAR (engine.gainReductionDb[0], c.expectedReductionDb, 1.0e-9);
    EXPECT_NEAR (outL, levelOfDb (c.levelDb - c.expectedReductionDb), 1.0e-9);
}

namespace
{
// Knee widths in dB for knee factors 3 and 1. The cases use them to place levels at or around the
// knee edges.
constexpr double kneeWidth3 = 12.059999942779541;
constexpr double kneeWidth1 = 0.059999942779541016;

// Quadratic knee: (1 - 1/6) · (L + W/2)² / (2W). For L = 0 and W ≈ 12.06 this is 5/6 · 6.03² /
// 24.12 ≈ 1.256 dB.
double kneeReduction (double levelDb, double width)
{
    const auto into = levelDb + width * 0.5;
    return -((1.0 / 6.0 - 1.0) * into * into / (width + width));
}
} // namespace

// Above the knee the ratio line gives L - L/6, so 12 dB in gives 10 dB of reduction. On the
// falling branch inside the knee the same line is used, so -3 dB gives -2.5 dB, a negative
// reduction that adds gain.
INSTANTIATE_TEST_SUITE_P (
    Curve,
    EngineKnee,
    testing::Values (
        KneeCase { "BelowTheKnee", 3.0, -20.0, 0.0, 0.0 },
        KneeCase { "AboveTheKnee", 3.0, 12.0, 0.0, 12.0 - 12.0 / 6.0 },
        KneeCase { "RisingInsideTheKnee", 3.0, -3.0, -1000.0, kneeReduction (-3.0, kneeWidth3) },
        KneeCase { "RisingAtTheThreshold", 3.0, 0.0, -1000.0, kneeReduction (0.0, kneeWidth3) },
        KneeCase { "FallingInsideTheKneeTakesTheRatioLine", 3.0, -3.0, 1000.0, -3.0 + 3.0 / 6.0 },
        KneeCase { "FallingAtTheKneeStartGivesTheDeepestNegativeReduction", 3.0, -kneeWidth3 / 2.0 + 1.0e-9, 1000.0, (-kneeWidth3 / 2.0 + 1.0e-9) * 5.0 / 6.0 },
        KneeCase { "JustBelowTheKneeStart", 3.0, -kneeWidth3 / 2.0 - 1.0e-6, 1000.0, 0.0 },
        KneeCase { "NarrowKneeRising", 1.0, 0.01, -1000.0, kneeReduction (0.01, kneeWidth1) },
        KneeCase { "NarrowKneeAbove", 1.0, 0.05, 0.0, 0.05 - 0.05 / 6.0 }),
    [] (const auto& caseInfo)
    { return std::string (caseInfo.param.name); });

TEST (EngineKnee, DeepestNegativeReductionIsBoundedByTheKneeWidth)
{
    // (W / 2) * (1 - 1 / ratio): 5.025 dB for the first stage at ratio 6.
    const auto bound = (kneeWidth3 / 2.0) * (1.0 - 1.0 / 6.0);
    EXPECT_NEAR (bound, 5.025, 1.0e-7);

    // Sweeps from -6.1 to 6.1 dB in 0.01 dB steps on the falling branch, with a fresh engine at
    // each step.
    for (auto levelDb = -6.1; levelDb < 6.1; levelDb += 0.01)
    {
        BassEnhancerEngine engine;
        engine.compPrevCurve[0][0] = 1000.0;
        double outL = 0.0, outR = 0.0;
        engine.compress (0, levelOfDb (levelDb), 0.0, outL, outR, instantSampleRate, 1.0, 1.0, 0.0, 6.0, 1.0, 100.0, 3.0, 0.0, true);
        EXPECT_GE (engine.gainReductionDb[0], -bound) << levelDb;
    }
}

TEST (EngineKnee, KneeValueSlowsTheAttack)
{
    auto attackAfterOneSample = [] (double previousCurve)
    {
        BassEnhancerEngine engine;
        engine.compPrevCurve[0][0] = previousCurve;
        double outL = 0.0, outR = 0.0;
        // Runs at the real 48 kHz rate, so the attack coefficients take effect over one sample.
        engine.compress (0, levelOfDb (-1.0), 0.0, outL, outR, sampleRate, 1.0, 1.0, 0.0, 6.0, 1.0, 0.0, 3.0, 0.0, true);
        return engine.gainReductionDb[0];
    };

    // Release 0 ms makes the held value the static reduction g at once; the
    // smoothed value then moves (1 - att) of the way to it.
    const auto kneeG = kneeReduction (-1.0, kneeWidth3);
    // exp(-1000 / 120000) ≈ 0.99170, so the knee branch moves only about 0.83 % of the way to g ≈
    // 0.874 dB in the first sample.
    const auto slowAttack = std::exp (-1000.0 / (2.5 * 1.0 * sampleRate));
    EXPECT_NEAR (attackAfterOneSample (-1000.0), (1.0 - slowAttack) * kneeG, 1.0e-12);

    const auto lineG = -1.0 + 1.0 / 6.0;
    // exp(-1000 / 48000) ≈ 0.97938, so the ratio-line branch moves about 2.06 % of the way to g ≈
    // -0.833 dB.
    const auto attack = std::exp (-1000.0 / (1.0 * sampleRate));
    EXPECT_NEAR (attackAfterOneSample (1000.0), (1.0 - attack) * lineG, 1.0e-12);
}

// Left sits at -20 dB, below the knee, and right at +12 dB, which gives 10 dB of reduction. Only
// link mode 2 copies the larger reduction to both channels; modes 0, 1 and 3 leave left at 0.
TEST (EngineCompressor, LinkedStereoTakesTheLargerReductionForBothChannels)
{
    auto reductions = [] (double linkMode)
    {
        BassEnhancerEngine engine;
        double outL = 0.0, outR = 0.0;
        engine.compress (0, levelOfDb (-20.0), levelOfDb (12.0), outL, outR, instantSampleRate, 1.0, 1.0, 0.0, 6.0, 1.0, 100.0, 3.0, linkMode, false);
        return std::make_pair (engine.compAttackState[0][0], engine.compAttackState[1][0]);
    };

    const auto linked = reductions (2.0);
    EXPECT_NEAR (linked.first, 10.0, 1.0e-9);
    EXPECT_NEAR (linked.second, 10.0, 1.0e-9);

    for (auto unlinkedMode : { 0.0, 1.0, 3.0 })
    {
        const auto unlinked = reductions (unlinkedMode);
        EXPECT_EQ (unlinked.first, 0.0) << unlinkedMode;
        EXPECT_NEAR (unlinked.second, 10.0, 1.0e-9) << unlinkedMode;
    }
}

//==============================================================================
struct LimiterCase
{
    const char* name;
    double levelBelowCeilingDb;
    double expectedReductionDb;
};

class EngineLimiter : public testing::TestWithParam<LimiterCase>
{
};

// Runs the same distance from the ceiling at three ceilings. The static reduction must depend only
// on that distance.
TEST_P (EngineLimiter, StaticGainReductionNearTheCeiling)
{
    const auto& c = GetParam();

    for (const auto ceilingDb : { 0.0, -3.0, -6.0 })
    {
        BassEnhancerEngine engine;
        double outL = 0.0, outR = 0.0;
        engine.limit (levelOfDb (ceilingDb - c.levelBelowCeilingDb), 0.0, outL, outR, instantSampleRate, 4.0, ceilingDb, true);
        EXPECT_NEAR (engine.limiterAttackState[0], c.expectedReductionDb, 1.0e-9) << ceilingDb;
    }
}

// Both nonzero cases fit 0.99 times the dB over the ceiling: 6 · 0.99 = 5.94 and -0.004 · 0.99 =
// -0.00396. At 0.006 dB below and lower there is no reduction.
INSTANTIATE_TEST_SUITE_P (
    Ceiling,
    EngineLimiter,
    testing::Values (LimiterCase { "AtTheCeiling", 0.0, 0.0 },
                     LimiterCase { "SlightlyBelowTakesTheLine", 0.004, -0.00396 },
                     LimiterCase { "BelowHalfTheKnee", 0.006, 0.0 },
                     LimiterCase { "FarBelow", 20.0, 0.0 },
                     LimiterCase { "SixDbOver", -6.0, 6.0 - 0.06 }),
    [] (const auto& caseInfo)
    { return std::string (caseInfo.param.name); });

// A magnitude of exactly 1.0 in each channel at a 0 dB ceiling gives +0.0 reduction and leaves
// both outputs unchanged, sign included.
TEST (EngineLimiter, ExactlyAtTheCeilingGivesNoReduction)
{
    BassEnhancerEngine engine;
    double outL = 0.0, outR = 0.0;
    engine.limit (1.0, -1.0, outL, outR, instantSampleRate, 4.0, 0.0, false);
    EXPECT_EQ (bitsOf (engine.limiterAttackState[0]), 0u);
    EXPECT_EQ (outL, 1.0);
    EXPECT_EQ (outR, -1.0);
}

// Right is 6 dB over, so both channels get 5.94 dB of reduction, and right ends 0.06 dB above the
// ceiling.
TEST (EngineLimiter, StereoChannelsShareTheLargerReduction)
{
    BassEnhancerEngine engine;
    double outL = 0.0, outR = 0.0;
    engine.limit (levelOfDb (-20.0), levelOfDb (6.0), outL, outR, instantSampleRate, 4.0, 0.0, false);
    EXPECT_NEAR (engine.limiterAttackState[0], 6.0 - 0.06, 1.0e-9);
    EXPECT_EQ (bitsOf (engine.limiterAttackState[0]), bitsOf (engine.limiterAttackState[1]));
    EXPECT_NEAR (outR, levelOfDb (0.06), 1.0e-9);
}

TEST (EngineLimiter, NonNumbersNeverReachTheState)
{
    BassEnhancerEngine engine;

    // NaN, infinity and a huge value go in one after another to the same engine at the real rate,
    // and the state stays finite after each one.
    for (auto x : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1.0e308 })
    {
        double outL = 0.0, outR = 0.0;
        engine.limit (x, x, outL, outR, sampleRate, 300.0, -3.0, false);
        EXPECT_TRUE (std::isfinite (engine.limiterAttackState[0]) && std::isfinite (engine.limiterReleaseState[0]));
    }
}

//==============================================================================
TEST (EngineLifecycle, ResetClearsStatesButKeepsTheMeterCopy)
{
    SampleSettings settings;
    settings.drive = 3.0;
    BassEnhancerEngine engine;
    warmUp (engine, settings);
    // The meter copy is nonzero after warm-up, so keeping it after reset is a real check.
    const auto meter = engine.getMeterGainReduction();
    ASSERT_NE (meter, 0.0);

    // After reset the engine must equal a fresh one whose only difference is the old meter copy.
    engine.reset();

    BassEnhancerEngine fresh;
    fresh.meterGainReductionDb = meter;
    EXPECT_TRUE (sameState (engine, fresh));
}

TEST (EngineLifecycle, MeterCopyFollowsTheFirstStageAfterEverySample)
{
    SampleSettings settings;
    settings.drive = 3.0;
    settings.bassAmount = 1.0;
    BassEnhancerEngine engine;
    configureFilters (engine, false);
    orvane_test::Noise noise;

    for (auto i = 0; i < 5000; ++i)
    {
        double outL = 0.0, outR = 0.0;
        // Left alternates between 1000 samples of full noise and 1000 of quiet noise, so the
        // reduction rises and falls while the copy is checked after every sample.
        run (engine, (i % 2000 < 1000) ? noise.next() : 0.001 * noise.next(), noise.next(), outL, outR, settings);
        ASSERT_EQ (bitsOf (engine.getMeterGainReduction()), bitsOf (engine.gainReductionDb[0]));
    }
}

TEST (EngineFilters, LowPassPairInMonoLeavesTheRightChannelAlone)
{
    BassEnhancerEngine engine;
    // In mono, slot 0 fills columns 0 and 1 of fields 0 to 4 and leaves columns 8 and 9 at zero.
    engine.setLowPassPair (sampleRate, true, 100.0, 0);

    for (auto field = 0; field < 5; ++field)
    {
        EXPECT_NE (engine.filterBank[field][0], 0.0);
        EXPECT_NE (engine.filterBank[field][1], 0.0);
        EXPECT_EQ (engine.filterBank[field][8], 0.0);
        EXPECT_EQ (engine.filterBank[field][9], 0.0);
    }
}

TEST (EngineFilters, SectionPassesDcAndStopsHighFrequencies)
{
    BassEnhancerEngine engine;
    // Sets one section, column 0 of slot 0, to 100 Hz.
    engine.setLowPass (100.0, 0.7071068286895752, sampleRate, 0, 0);

    auto y = 0.0;

    // 20000 samples of DC let the output settle to within 1e-9 of 1.0.
    for (auto i = 0; i < 20000; ++i)
        y = engine.filterSample (0, 0, 1.0);

    EXPECT_NEAR (y, 1.0, 1.0e-9);

    // A Butterworth low-pass has a zero at Nyquist.
    auto late = 0.0;

    for (auto i = 0; i < 20000; ++i)
    {
        // Alternating ±1 is a tone at Nyquist. After 10000 samples of settling, the output must
        // stay below 1e-9.
        const auto out = engine.filterSample (0, 0, (i % 2 == 0) ? 1.0 : -1.0);

        if (i > 10000)
            late = std::max (late, std::abs (out));
    }

    EXPECT_LT (late, 1.0e-9);
}
