/*
 * Runs each sample through a fixed chain inside processSample. coefficientsFor supplies the cached
 * block coefficients, compressStage stage 0 applies the drive, and the result splits into side and
 * mid signals that pass through shared low-pass sections in filterBank. A weighted mix then feeds
 * compressStage stage 1, and limitWith caps the output. The compressor, limiter and filter states
 * persist between calls and carry each sample's smoothing into the next. The filter sections
 * output 0 until setLowPass or setLowPassPair gives them coefficients, because reset zeroes the
 * whole filterBank.
 */
#include "BassEnhancerEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>

namespace
{
// The tuning constants are single-precision values taken as doubles: the
// sound depends on them to the last bit.
constexpr double butterworthQ = 0.7071068286895752;
constexpr double kneeFactorOffset = 0.9900000095367432;
constexpr double kneeWidthPerFactor = 6.0;
constexpr double limiterKneeDb = 0.009999999776482582;
// Stage 1's output gain is 1 + 0.4 × bassAmount, so a bassAmount of 1 gives 1.4, about 2.9 dB.
constexpr double stage1GainPerBass = 0.4000000059604645;

constexpr double twoPi = 6.283185307179586;
// The level levelToDb gives for an exact zero, in place of the minus infinity of log10 (0).
constexpr double silenceDb = -160.0;
// cleanInput zeroes any sample whose magnitude reaches this, 100 dB above full scale.
constexpr double maxInputMagnitude = 100000.0;

constexpr double stage0KneeFactor = 3.0;
constexpr double stage1KneeFactor = 1.0;
// The linkMode value that makes compressStage share the larger reduction; processSample always
// passes it.
constexpr double linkedChannels = 2.0;

constexpr double limiterAttackMs = 3.0;
// Above the ceiling, 100 dB more input gives only 1 dB more output.
constexpr double limiterRatio = 100.0;
constexpr double limiterSlowReleaseMs = 300.0;
constexpr double limiterFastReleaseMs = 4.0;

// Dry and compressed shares sum to 1; the side and mid shares are further scaled by the Bass On or
// Boost factor and by bassAmount, so Boost at bassAmount 1 weights the filtered side by 1.6 and
// the mid by 2.7.
constexpr double dryShare = 0.2;
constexpr double compressedShare = 0.8;
constexpr double sideShare = 0.2;
constexpr double midShare = 0.3;

/** The arrays of filterBank, in their order. */
enum FilterField
{
    coeffB0,
    coeffB1,
    coeffB2,
    coeffA1,
    coeffA2,
    inputZ1,
    inputZ2,
    outputZ1,
    outputZ2
};

/** Zero, subnormal, infinite and not-a-number values become 0. */
inline double normalOrZero (double value) noexcept
{
    return std::isnormal (value) ? value : 0.0;
}

/** The larger of two values; of a not-a-number and a number, the number. */
inline double largerOf (double a, double b) noexcept
{
    if (std::isnan (a))
        return b;

    // If b is not-a-number the comparison is false and a is returned, so a single not-a-number
    // argument yields the other one.
    return a < b ? b : a;
}

/** Equal to the last bit: -0 differs from +0 and a not-a-number equals its own bits. */
inline bool sameBits (double a, double b) noexcept
{
    // memcpy reads the bit patterns without breaking aliasing rules; coefficientsFor relies on
    // this, so a repeated not-a-number argument still matches the cache instead of forcing a
    // recompute every sample.
    std::uint64_t bitsA, bitsB;
    std::memcpy (&bitsA, &a, sizeof (bitsA));
    std::memcpy (&bitsB, &b, sizeof (bitsB));
    return bitsA == bitsB;
}

// Lets dB be turned into gain as exp (dB / 20 × ln 10) instead of pow (10, dB / 20).
const double naturalLogOfTen = std::log (10.0);

inline double levelToDb (double value) noexcept
{
    // Both +0 and -0 land here; any other value, even a subnormal one, gets a finite log.
    if (std::fpclassify (value) == FP_ZERO)
        return silenceDb;

    // Example: 0.5 gives about -6.02 dB. A magnitude of exactly 1 gives 0 dB, and an infinite one
    // becomes 0 through normalOrZero.
    return normalOrZero (20.0 * std::log10 (std::abs (value)));
}

inline double gainReductionToGain (double gainReductionDb) noexcept
{
    // No reduction is exactly unity gain, without an exponential.
    if (std::fpclassify (gainReductionDb) == FP_ZERO)
        return 1.0;

    // Example: a 6 dB reduction gives exp (-0.3 × ln 10), about 0.501.
    return std::exp ((-gainReductionDb / 20.0) * naturalLogOfTen);
}

/** The linear gains of two channels' smoothed reductions. Linked channels
    mostly hold the very same reduction, which then needs converting once.
*/
inline std::pair<double, double> gainsOf (double reductionL, double reductionR) noexcept
{
    const auto gainL = gainReductionToGain (reductionL);
    return { gainL, sameBits (reductionL, reductionR) ? gainL : gainReductionToGain (reductionR) };
}

inline double timeCoefficient (double sampleRate, double milliseconds) noexcept
{
    // Example: 48000 Hz and 3 ms give exp (-1000 / 144000), about 0.9931. A sample rate of 0 makes
    // the exponent minus infinity and the coefficient 0.
    return std::exp (-1000.0 / (sampleRate * milliseconds));
}

/** The attack coefficient while the curve follows the knee: a knee of factor k
    stretches the attack time by k / 2 + 1.
*/
inline double slowAttackCoefficient (double sampleRate, double attackMs, double kneeFactor) noexcept
{
    // Example: stage 0's factor 3 stretches the attack 2.5 times, and stage 1's factor 1 stretches
    // it 1.5 times.
    return std::exp (-1000.0 / ((kneeFactor * 0.5 + 1.0) * attackMs * sampleRate));
}

inline double kneeWidthOf (double kneeFactor) noexcept
{
    // Example: factor 3 gives a knee of 12.06 dB, factor 1 only 0.06 dB.
    return (kneeFactor - kneeFactorOffset) * kneeWidthPerFactor;
}

inline double cleanInput (double sample) noexcept
{
    const auto cleaned = normalOrZero (sample);
    // Non-normal values and magnitudes of 100000 or more all become 0 before anything uses the
    // sample.
    return std::abs (cleaned) < maxInputMagnitude ? cleaned : 0.0;
}

/** The compressor's static curve. Inside the knee a rising curve takes the
    knee value, a falling one the ratio line above it.
*/
inline double staticCurve (double levelDb,
                           double thresholdDb,
                           double ratio,
                           double kneeWidth,
                           double previousCurve,
                           bool& tookKnee) noexcept
{
    const auto over = levelDb - thresholdDb;

    // Below the knee's lower edge, half its width under the threshold, the level passes unchanged
    // and so yields no reduction.
    if (2.0 * over < -kneeWidth)
        return levelDb;

    if (2.0 * over <= kneeWidth)
    {
        // intoKnee runs from 0 at the lower edge to kneeWidth at the upper edge, where the
        // quadratic meets the ratio line: with over = w / 2 it equals threshold + w / (2 × ratio).
        const auto intoKnee = over + kneeWidth * 0.5;
        // Example: threshold -20, ratio 4, width 12 and level -20 give intoKnee 6 and a knee of
        // -21.125 dB, against -20 dB on the ratio line.
        const auto knee = (1.0 / ratio - 1.0) * intoKnee * intoKnee / (kneeWidth + kneeWidth) + levelDb;

        if (knee >= previousCurve)
        {
            // tookKnee is only ever set, never cleared, so the caller's single flag records
            // whether either channel took the knee.
            tookKnee = true;
            return knee;
        }
    }

    // Reached above the knee, or when the knee value falls below the previous curve. Example:
    // level -10, threshold -20, ratio 4 and width 12 give -17.5 dB.
    return normalOrZero (thresholdDb + over / ratio);
}

/** A level this far below the limiter's ceiling lies under the knee's lower
    edge (half the knee, 0.005 dB, below the ceiling) by far more than its dB
    value can be off by rounding, so it surely takes no reduction.
*/
constexpr double limiterQuietMarginDb = 2.0 * limiterKneeDb;

inline double limiterReduction (double levelDb, double ceilingDb) noexcept
{
    // The knee only decides where reduction starts; past that point the 1:100 line gives a
    // reduction of 0.99 × (level − ceiling), so a peak 3 dB over is reduced by 2.97 dB.
    if (2.0 * (levelDb - ceilingDb) < -limiterKneeDb)
        return 0.0;

    const auto target = (levelDb - ceilingDb) / limiterRatio + ceilingDb;
    return normalOrZero (levelDb - target);
}

/** Advances one channel's envelope and returns its smoothed gain reduction in dB. */
inline double envelopeStep (double release,
                            double attack,
                            double gainReductionDb,
                            double& peakHeld,
                            double& smoothed) noexcept
{
    // held is a peak hold that decays toward the new reduction by the release coefficient, and
    // smoothed follows held with the attack coefficient. Example: release 0.99, a peak of 10 dB
    // and a new reduction of 0 give held 9.9; with attack 0.9 and smoothed 0, smoothed becomes
    // 0.99.
    const auto held = largerOf (gainReductionDb, (1.0 - release) * gainReductionDb + release * normalOrZero (peakHeld));
    const auto next = attack * normalOrZero (smoothed) + (1.0 - attack) * held;

    peakHeld = normalOrZero (held);
    smoothed = normalOrZero (next);
    return smoothed;
}

} // namespace

//==============================================================================
BassEnhancerEngine::BassEnhancerEngine()
{
    // The zero arguments seed the cache: with a sample rate of 0 every time coefficient is 0 and
    // the ceiling is 1, and the first real arguments differ in bits and trigger a recompute.
    reset();
    prepareCoefficients (0.0, 0.0, 0.0, 0.0);
}

void BassEnhancerEngine::reset()
{
    // The prepared cache and the meter copy are left as they are.
    std::fill (std::begin (gainReductionDb), std::end (gainReductionDb), 0.0);

    // Each two-dimensional array is filled through its first element as numChannels ×
    // numCompressorStages contiguous doubles.
    for (auto* channelStates : { compAttackState, compReleaseState, compPrevCurve })
        std::fill (&channelStates[0][0], &channelStates[0][0] + numChannels * numCompressorStages, 0.0);

    std::fill (std::begin (limiterAttackState), std::end (limiterAttackState), 0.0);
    std::fill (std::begin (limiterReleaseState), std::end (limiterReleaseState), 0.0);
    // This clears the coefficients as well as the delays, so every section outputs 0 until it is
    // set again.
    std::fill (&filterBank[0][0], &filterBank[0][0] + numFilterFields * numChannels * numFilterStages, 0.0);
}

//==============================================================================
void BassEnhancerEngine::setLowPass (double frequency, double q, double sampleRate, int stage, int channel)
{
    // Example: 100 Hz at 48000 Hz gives w of about 0.01309 radians.
    const auto w = frequency * twoPi / sampleRate;
    const auto c = std::cos (w);
    const auto s = std::sin (w);
    const auto alpha = s / (q + q);
    // k is 1 / a0; every stored coefficient is divided by a0, so filterSample needs no division.
    const auto k = 1.0 / (alpha + 1.0);
    // Example: stage 2 of channel 1 lives at index 10.
    const auto i = stage + numFilterStages * channel;

    // b0 + b1 + b2 = 2(1 − c)k equals 1 + a1 + a2, so the section has unity gain at DC.
    filterBank[coeffB0][i] = (1.0 - c) * k * 0.5;
    filterBank[coeffB1][i] = filterBank[coeffB0][i] + filterBank[coeffB0][i];
    filterBank[coeffB2][i] = filterBank[coeffB0][i];
    // a1 and a2 keep the sign of the denominator; filterSample subtracts them.
    filterBank[coeffA1][i] = -2.0 * c * k;
    filterBank[coeffA2][i] = (1.0 - alpha) * k;
}

void BassEnhancerEngine::setLowPassPair (double sampleRate, bool mono, double frequency, int firstStage)
{
    // Two identical sections in series give a fourth-order slope; in mono the right channel's
    // sections keep their old coefficients.
    setLowPass (frequency, butterworthQ, sampleRate, firstStage, 0);
    setLowPass (frequency, butterworthQ, sampleRate, firstStage + 1, 0);

    if (! mono)
    {
        setLowPass (frequency, butterworthQ, sampleRate, firstStage, 1);
        setLowPass (frequency, butterworthQ, sampleRate, firstStage + 1, 1);
    }
}

double BassEnhancerEngine::filterSample (int stage, int channel, double input)
{
    const auto i = stage + numFilterStages * channel;
    auto& bank = filterBank;
    // Cleaning both the input and the output keeps every stored delay value normal or 0.
    const auto x = normalOrZero (input);
    const auto y = normalOrZero (bank[coeffB0][i] * x + bank[coeffB1][i] * bank[inputZ1][i] + bank[coeffB2][i] * bank[inputZ2][i]
                                 - bank[coeffA1][i] * bank[outputZ1][i] - bank[coeffA2][i] * bank[outputZ2][i]);

    // The second delays must take the old first delays before those are overwritten.
    bank[inputZ2][i] = bank[inputZ1][i];
    bank[outputZ2][i] = bank[outputZ1][i];
    bank[inputZ1][i] = x;
    bank[outputZ1][i] = y;
    return y;
}

void BassEnhancerEngine::computeSide (double left, double right, double& sideLeft, double& sideRight)
{
    // The two side signals are always negatives of each other.
    sideLeft = left - right;
    sideRight = right - left;
}

//==============================================================================
BassEnhancerEngine::StageCoefficients BassEnhancerEngine::makeStageCoefficients (double sampleRate,
                                                                                 double attackMs,
                                                                                 double releaseMs,
                                                                                 double kneeFactor)
{
    // The braces follow the field order attack, slowAttack, release, kneeWidth.
    return { timeCoefficient (sampleRate, attackMs),
             slowAttackCoefficient (sampleRate, attackMs, kneeFactor),
             timeCoefficient (sampleRate, releaseMs),
             kneeWidthOf (kneeFactor) };
}

void BassEnhancerEngine::prepareCoefficients (double sampleRate, double attackMs, double releaseMs, double thresholdDb)
{
    // The four arguments are kept as the cache key that coefficientsFor compares.
    prepared.sampleRate = sampleRate;
    prepared.attackMs = attackMs;
    prepared.releaseMs = releaseMs;
    prepared.thresholdDb = thresholdDb;
    prepared.stages[0] = makeStageCoefficients (sampleRate, attackMs, releaseMs, stage0KneeFactor);
    prepared.stages[1] = makeStageCoefficients (sampleRate, attackMs, releaseMs, stage1KneeFactor);
    prepared.limiterAttack = timeCoefficient (sampleRate, limiterAttackMs);
    prepared.limiterSlowRelease = timeCoefficient (sampleRate, limiterSlowReleaseMs);
    prepared.limiterFastRelease = timeCoefficient (sampleRate, limiterFastReleaseMs);
    // Example: a threshold of -6 dB gives a ceiling of about 0.501.
    prepared.ceiling = std::exp (thresholdDb / 20.0 * naturalLogOfTen);
    // Example: a threshold of 0 dB puts this at -0.02 dB, about 0.9977 linear.
    prepared.limiterQuietBelow = std::exp ((thresholdDb - limiterQuietMarginDb) / 20.0 * naturalLogOfTen);
}

const BassEnhancerEngine::BlockCoefficients& BassEnhancerEngine::coefficientsFor (double sampleRate,
                                                                                  double attackMs,
                                                                                  double releaseMs,
                                                                                  double thresholdDb)
{
    // Bit equality means a repeated not-a-number argument counts as unchanged, while +0 and -0
    // count as different.
    if (! (sameBits (sampleRate, prepared.sampleRate) && sameBits (attackMs, prepared.attackMs)
           && sameBits (releaseMs, prepared.releaseMs) && sameBits (thresholdDb, prepared.thresholdDb)))
        prepareCoefficients (sampleRate, attackMs, releaseMs, thresholdDb);

    return prepared;
}

void BassEnhancerEngine::compress (int stage,
                                   double xL,
                                   double xR,
                                   double& outL,
                                   double& outR,
                                   double sampleRate,
                                   double inputGain,
                                   double outputGain,
                                   double thresholdDb,
                                   double ratio,
                                   double attackMs,
                                   double releaseMs,
                                   double kneeFactor,
                                   double linkMode,
                                   bool mono)
{
    // Unlike processSample, this derives fresh coefficients on every call.
    compressStage (stage,
                   makeStageCoefficients (sampleRate, attackMs, releaseMs, kneeFactor),
                   xL,
                   xR,
                   outL,
                   outR,
                   inputGain,
                   outputGain,
                   thresholdDb,
                   ratio,
                   linkMode,
                   mono);
}

void BassEnhancerEngine::compressStage (int stage,
                                        const StageCoefficients& coefficients,
                                        double xL,
                                        double xR,
                                        double& outL,
                                        double& outR,
                                        double inputGain,
                                        double outputGain,
                                        double thresholdDb,
                                        double ratio,
                                        double linkMode,
                                        bool mono)
{
    // In mono the right input is neither scaled nor read.
    xL *= inputGain;

    if (! mono)
        xR *= inputGain;

    // A non-normal threshold becomes 0 dB.
    const auto threshold = normalOrZero (thresholdDb);
    const auto dL = levelToDb (xL);
    const auto dR = mono ? 0.0 : levelToDb (xR);

    auto tookKnee = false;
    const auto yL = staticCurve (dL, threshold, ratio, coefficients.kneeWidth, compPrevCurve[0][stage], tookKnee);
    // In mono the right level and curve are 0, and the shared tookKnee flag depends on the left
    // channel alone.
    const auto yR = mono ? 0.0 : staticCurve (dR, threshold, ratio, coefficients.kneeWidth, compPrevCurve[1][stage], tookKnee);

    // A curve inside the knee attacks more slowly, by the knee factor.
    const auto attack = tookKnee ? coefficients.slowAttack : coefficients.attack;

    // The reduction is the level minus the curve: the -10 dB example above gives 7.5 dB, and below
    // the knee it is 0.
    auto gL = dL - yL;
    auto gR = dR - yR;

    // Only a linkMode of exactly 2 links the channels; largerOf keeps a number over a
    // not-a-number.
    if (! mono && std::equal_to<double>() (linkMode, linkedChannels))
        gL = gR = largerOf (gL, gR);

    const auto reductionL = envelopeStep (coefficients.release, attack, gL, compReleaseState[0][stage], compAttackState[0][stage]);
    // Only the left channel's smoothed reduction is recorded.
    gainReductionDb[stage] = reductionL;
    // Stored after use, so the next sample's knee decision compares against this sample's curve.
    compPrevCurve[0][stage] = yL;

    if (mono)
    {
        outL = gainReductionToGain (reductionL) * outputGain * xL;
        // Clearing the right envelopes makes a later switch to stereo start without reduction on
        // that channel.
        compReleaseState[1][stage] = 0.0;
        compAttackState[1][stage] = 0.0;
        return;
    }

    const auto reductionR = envelopeStep (coefficients.release, attack, gR, compReleaseState[1][stage], compAttackState[1][stage]);
    const auto gains = gainsOf (reductionL, reductionR);
    outL = gains.first * outputGain * xL;
    outR = gains.second * outputGain * xR;
    compPrevCurve[1][stage] = yR;
}

void BassEnhancerEngine::limit (double xL,
                                double xR,
                                double& outL,
                                double& outR,
                                double sampleRate,
                                double releaseMs,
                                double ceilingDb,
                                bool mono)
{
    // A quietBelow of 0 disables the shortcut in limitWith, since no magnitude is below 0; the
    // attack time is fixed at 3 ms.
    limitWith (timeCoefficient (sampleRate, limiterAttackMs),
               timeCoefficient (sampleRate, releaseMs),
               0.0,
               xL,
               xR,
               outL,
               outR,
               ceilingDb,
               mono);
}

void BassEnhancerEngine::limitWith (double attack,
                                    double release,
                                    double quietBelow,
                                    double xL,
                                    double xR,
                                    double& outL,
                                    double& outR,
                                    double ceilingDb,
                                    bool mono)
{
    // Non-normal inputs become 0 and, as exact zeros, take the full -160 dB path.
    xL = normalOrZero (xL);
    xR = normalOrZero (xR);

    // A level well below the ceiling takes no reduction, so its dB value is not
    // needed. Silence keeps the full path: it counts as -160 dB, which a
    // ceiling below that would reduce.
    const auto reductionOf = [quietBelow, ceilingDb] (double x)
    {
        const auto magnitude = std::abs (x);
        return (magnitude > 0.0 && magnitude < quietBelow) ? 0.0 : limiterReduction (levelToDb (x), ceilingDb);
    };

    auto gL = reductionOf (xL);

    if (mono)
    {
        outL = xL * gainReductionToGain (envelopeStep (release, attack, gL, limiterReleaseState[0], limiterAttackState[0]));
        limiterReleaseState[1] = 0.0;
        limiterAttackState[1] = 0.0;
        return;
    }

    auto gR = reductionOf (xR);
    // Unlike compressStage, the limiter always links its channels in stereo.
    gL = gR = largerOf (gL, gR);

    const auto reductionL = envelopeStep (release, attack, gL, limiterReleaseState[0], limiterAttackState[0]);
    const auto reductionR = envelopeStep (release, attack, gR, limiterReleaseState[1], limiterAttackState[1]);
    const auto gains = gainsOf (reductionL, reductionR);
    outL = xL * gains.first;
    outR = xR * gains.second;
}

//==============================================================================
void BassEnhancerEngine::processSample (double inL,
                                        double inR,
                                        double& outL,
                                        double& outR,
                                        double sampleRate,
                                        double drive,
                                        double ratio,
                                        double attackMs,
                                        double releaseMs,
                                        double bassAmount,
                                        bool bassOn,
                                        bool boost,
                                        double thresholdDb,
                                        bool mono)
{
    // Holds a reference into the cache, which is recomputed only when one of these four arguments
    // changes in its bits.
    const auto& coefficients = coefficientsFor (sampleRate, attackMs, releaseMs, thresholdDb);

    inL = cleanInput (inL);
    inR = cleanInput (inR);

    // Boost wins over Bass On; with neither, no bass is added.
    const auto sideFactor = boost ? 8.0 : (bassOn ? 4.0 : 0.0);
    const auto midFactor = boost ? 9.0 : (bassOn ? 5.0 : 0.0);

    auto compressedL = 0.0;
    auto compressedR = 0.0;
    // Stage 0 uses drive as its input gain and unity output gain, with linked channels in stereo.
    compressStage (0,
                   coefficients.stages[0],
                   inL,
                   inR,
                   compressedL,
                   compressedR,
                   drive,
                   1.0,
                   thresholdDb,
                   ratio,
                   linkedChannels,
                   mono);

    auto sideInL = 0.0;
    auto sideInR = 0.0;
    // In mono compressedR stays 0, so the side signals are compressedL and its negative, and mid
    // is half of compressedL.
    computeSide (compressedL, compressedR, sideInL, sideInR);
    const auto mid = (compressedR + compressedL) * 0.5;

    // Stage 1 of each channel steps twice per sample, as the side chain's
    // second section and then as the mid chain's first, through one delay line.
    const auto sideL = filterSample (1, 0, filterSample (0, 0, sideInL));
    const auto sideR = filterSample (1, 1, filterSample (0, 1, sideInR));
    const auto midL = filterSample (2, 0, filterSample (1, 0, mid));
    const auto midR = filterSample (2, 1, filterSample (1, 1, mid));

    // limitWith overwrites both in stereo; in mono it writes only outL, which the caller passes as
    // the same location as outR.
    outR = 0.0;
    outL = 0.0;

    // Example: Bass On at bassAmount 0.5 weights the side by 0.2 × 4 × 0.5 = 0.4 and the mid by
    // 0.3 × 5 × 0.5 = 0.75.
    const auto mixL = inL * dryShare + compressedL * compressedShare
                      + sideL * sideShare * sideFactor * bassAmount + midL * midShare * midFactor * bassAmount;
    const auto mixR = inR * dryShare + compressedR * compressedShare
                      + sideR * sideShare * sideFactor * bassAmount + midR * midShare * midFactor * bassAmount;

    auto limiterInL = 0.0;
    auto limiterInR = 0.0;
    // Stage 1 takes unity input gain and lifts its output with the bass amount before the limiter.
    compressStage (1,
                   coefficients.stages[1],
                   mixL,
                   mixR,
                   limiterInL,
                   limiterInR,
                   1.0,
                   bassAmount * stage1GainPerBass + 1.0,
                   thresholdDb,
                   ratio,
                   linkedChannels,
                   mono);

    // Peaks over the linear ceiling make the limiter let go slowly.
    const auto ceiling = coefficients.ceiling;
    // Compares linear magnitudes with the linear ceiling, so no dB conversion is needed; in mono
    // the right channel is ignored.
    const auto overCeiling = std::abs (limiterInL) > ceiling || (! mono && std::abs (limiterInR) > ceiling);

    // The limiter's ceiling is the same thresholdDb that both compressor stages use.
    limitWith (coefficients.limiterAttack,
               overCeiling ? coefficients.limiterSlowRelease : coefficients.limiterFastRelease,
               coefficients.limiterQuietBelow,
               limiterInL,
               limiterInR,
               outL,
               outR,
               thresholdDb,
               mono);

    // Only stage 0's reduction reaches the meter.
    meterGainReductionDb = normalOrZero (gainReductionDb[0]);
}
