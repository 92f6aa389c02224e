/*
 * Recomputes the bass enhancement one sample at a time so that tests can compare bits.
 * ReferenceDriver::process turns each block into a threshold, taken from a rolling window of block
 * peaks, and a drive, taken from the Level value. It then calls
 * ReferenceBassEnhancer::processSample for every sample, which runs in order an input compressor,
 * low-pass filters on side and mid signals, a mix, an output compressor and a limiter. Compressor,
 * limiter and filter state live in the engine's arrays and carry over between samples and blocks
 * until ReferenceDriver::prepare resets them. prepare must run before process, because it sizes
 * the peak window and sets the sample rate.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <functional>
#include <vector>

//==============================================================================
/**
    A plain rendition of the bass enhancer and its block driver, written for
    the tests only: every coefficient, dB conversion and ln 10 is computed
    afresh for every sample, exactly where the chain needs it, with nothing
    hoisted or cached. The product's engine and driver must give the same
    bits for every sample and every meter value.
*/
struct ReferenceBassEnhancer
{
    // Smoothed gain reduction of the left channel for each compressor stage; processSample fills
    // stages 0 and 1 and meters stage 0.
    double gainReductionDb[3] {};
    double meterGainReductionDb = 0.0;
    // Indexed [channel][stage]: the attack state is the smoothed reduction in dB, the release
    // state is the decaying peak it follows, and the previous curve is the last gain-computer
    // output, which decides how the soft knee is taken.
    double compAttackState[2][3] {};
    double compReleaseState[2][3] {};
    double compPrevCurve[2][3] {};
    // The limiter's own pair of envelope states, one per channel.
    double limiterAttackState[2] {};
    double limiterReleaseState[2] {};
    // Filter slots are indexed stage + 8 × channel, so slots 0–7 belong to channel 0 and slots
    // 8–15 to channel 1; processSample steps stages 0, 1 and 2.
    double b0[16] {}, b1[16] {}, b2[16] {}, a1[16] {}, a2[16] {};
    double x1[16] {}, x2[16] {}, y1[16] {}, y2[16] {};

    // Keeps only normal numbers: zero, subnormals, infinities and NaN all become 0, so none of
    // them can linger in a state.
    static double clean (double v) { return std::isnormal (v) ? v : 0.0; }

    static double toDb (double v)
    {
        // Exact zero of either sign maps to a -160 dB floor instead of log10's minus infinity; 0.5
        // gives about -6.02 dB.
        if (std::fpclassify (v) == FP_ZERO)
            return -160.0;

        return clean (20.0 * std::log10 (std::fabs (v)));
    }

    // Turns a reduction in dB into a linear factor, 10^(-g/20), written as an exponential of ln
    // 10: 6 dB gives about 0.501.
    static double gainOf (double g) { return std::exp ((-g / 20.0) * std::log (10.0)); }
    // One-pole coefficient for a time in milliseconds: at 48 kHz, 1 ms gives exp(-1/48), about
    // 0.979, and 100 ms gives about 0.99979.
    static double timeCoefficient (double fs, double t) { return std::exp (-1000.0 / (fs * t)); }

    static double envelope (double r, double a, double g, double& peak, double& smooth)
    {
        // Both states are cleaned before use and again after update, so a NaN or subnormal value
        // is dropped rather than carried forward.
        peak = clean (peak);
        smooth = clean (smooth);
        // The peak jumps straight up to a larger reduction and otherwise falls toward the new one
        // at the release rate; the smoothed value then follows the peak at the attack rate.
        const double newPeak = std::fmax (g, (1.0 - r) * g + r * peak);
        const double newSmooth = a * smooth + (1.0 - a) * newPeak;
        peak = clean (newPeak);
        smooth = clean (newSmooth);
        return gainOf (smooth);
    }

    void setLowPass (double f, double q, double fs, int stage, int channel)
    {
        // Low-pass biquad built from the angular frequency w = 2πf/fs, with every coefficient
        // already divided by 1 + alpha, so the difference equation needs no a0.
        const double w = f * 6.283185307179586 / fs;
        const double c = std::cos (w);
        const double s = std::sin (w);
        const double alpha = s / (q + q);
        const double k = 1.0 / (alpha + 1.0);
        const int i = stage + 8 * channel;
        b0[i] = (1.0 - c) * k * 0.5;
        b1[i] = b0[i] + b0[i];
        b2[i] = b0[i];
        a1[i] = -2.0 * c * k;
        a2[i] = (1.0 - alpha) * k;
    }

    void setLowPassPair (double fs, bool mono, double f, int first)
    {
        const double q = 0.7071068286895752;
        setLowPass (f, q, fs, first, 0);
        setLowPass (f, q, fs, first + 1, 0);

        // Mono leaves channel 1's coefficients as they were.
        if (! mono)
        {
            setLowPass (f, q, fs, first, 1);
            setLowPass (f, q, fs, first + 1, 1);
        }
    }

    double step (int stage, int channel, double input)
    {
        // Direct form I: the slot's past inputs and outputs shift by one on each call, and input
        // and output are both cleaned, so a NaN or infinite sample enters as 0.
        const int i = stage + 8 * channel;
        const double x = clean (input);
        const double y = clean (b0[i] * x + b1[i] * x1[i] + b2[i] * x2[i] - a1[i] * y1[i] - a2[i] * y2[i]);
        x2[i] = x1[i];
        y2[i] = y1[i];
        x1[i] = x;
        y1[i] = y;
        return y;
    }

    void compress (int s,
                   double xL,
                   double xR,
                   double& outL,
                   double& outR,
                   double fs,
                   double inGain,
                   double outGain,
                   double threshold,
                   double ratio,
                   double attackMs,
                   double releaseMs,
                   double kneeFactor,
                   double link,
                   bool mono)
    {
        // att is not const because a soft-knee sample switches it to a slower value below.
        double att = timeCoefficient (fs, attackMs);
        const double rel = timeCoefficient (fs, releaseMs);
        // Knee width in dB: kneeFactor 3 gives about 12.06, and kneeFactor 1 gives about 0.06,
        // which is almost a hard knee.
        const double W = (kneeFactor - 0.9900000095367432) * 6.0;

        xL = xL * inGain;

        if (! mono)
            xR = xR * inGain;

        threshold = clean (threshold);
        const double x[2] { xL, xR };
        double d[2] {}, y[2] {}, g[2] {};
        bool slow = false;

        for (int ch = 0; ch < (mono ? 1 : 2); ++ch)
        {
            d[ch] = toDb (x[ch]);
            const double o = d[ch] - threshold;
            // Quadratic soft-knee curve. With threshold -3, ratio 6, kneeFactor 3 and a 0 dB
            // sample, o = 3 lies inside the knee and q ≈ -2.82, a reduction of about 2.82 dB if
            // the curve is taken.
            const double q = ((1.0 / ratio - 1.0) * (o + W * 0.5)) * (o + W * 0.5) / (W + W) + d[ch];

            if (2.0 * o < -W)
            {
                y[ch] = d[ch];
            }
            else if (2.0 * o <= W)
            {
                // The curve is used only while it is not below the last output; a falling curve
                // drops to the straight ratio line instead. Taking the curve on either channel
                // slows the attack for both.
                if (q >= compPrevCurve[ch][s])
                {
                    y[ch] = q;
                    slow = true;
                }
                else
                {
                    y[ch] = clean (threshold + o / ratio);
                }
            }
            else
            {
                y[ch] = clean (threshold + o / ratio);
            }
        }

        if (slow)
            att = std::exp (-1000.0 / ((kneeFactor * 0.5 + 1.0) * attackMs * fs));

        g[0] = d[0] - y[0];
        g[1] = d[1] - y[1];

        // With link 2, both channels take the larger reduction and so get the same gain.
        if (! mono && std::equal_to<double>() (link, 2.0))
            g[0] = g[1] = std::fmax (g[0], g[1]);

        const double gainL = envelope (rel, att, g[0], compReleaseState[0][s], compAttackState[0][s]);
        const double gainR = mono ? 0.0 : envelope (rel, att, g[1], compReleaseState[1][s], compAttackState[1][s]);
        // Only the left channel's smoothed reduction is kept as the stage's gain reduction.
        gainReductionDb[s] = compAttackState[0][s];
        outL = gainL * outGain * xL;

        // Mono never writes outR and clears channel 1's states, so a later stereo block starts
        // that channel from zero.
        if (mono)
        {
            compReleaseState[1][s] = 0.0;
            compAttackState[1][s] = 0.0;
        }
        else
        {
            outR = gainR * outGain * xR;
        }

        compPrevCurve[0][s] = y[0];

        if (! mono)
            compPrevCurve[1][s] = y[1];
    }

    static double limiterTarget (double d, double ceiling)
    {
        // There is no reduction unless the level is above the ceiling or less than about 0.005 dB
        // below it.
        if (2.0 * (d - ceiling) < -0.009999999776482582)
            return 0.0;

        // Above that point, the output target rises 1 dB for every 100 dB over the ceiling: a 0 dB
        // sample with ceiling -3 targets -2.97 dB, which is a reduction of 2.97 dB.
        const double t = (d - ceiling) / 100.0 + ceiling;
        return clean (d - t);
    }

    void limit (double xL, double xR, double& outL, double& outR, double fs, double releaseMs, double ceiling, bool mono)
    {
        // Attack is fixed at 3 ms; only the release comes from the caller.
        const double att = timeCoefficient (fs, 3.0);
        const double rel = timeCoefficient (fs, releaseMs);
        xL = clean (xL);
        xR = clean (xR);
        double gL = limiterTarget (toDb (xL), ceiling);
        double gR = mono ? 0.0 : limiterTarget (toDb (xR), ceiling);

        // In stereo the limiter always links, so both channels take the larger reduction.
        if (! mono)
            gL = gR = std::fmax (gL, gR);

        const double gainL = envelope (rel, att, gL, limiterReleaseState[0], limiterAttackState[0]);
        outL = xL * gainL;

        if (mono)
        {
            limiterReleaseState[1] = 0.0;
            limiterAttackState[1] = 0.0;
            return;
        }

        const double gainR = envelope (rel, att, gR, limiterReleaseState[1], limiterAttackState[1]);
        outR = xR * gainR;
    }

    void processSample (double inL,
                        double inR,
                        double& outL,
                        double& outR,
                        double fs,
                        double drive,
                        double ratio,
                        double attackMs,
                        double releaseMs,
                        double bassAmount,
                        bool bassOn,
                        bool boost,
                        double threshold,
                        bool mono)
    {
        inL = clean (inL);
        inR = clean (inR);

        // The negated test also catches NaN, so anything not strictly inside ±100000 becomes
        // silence: 100000.0 itself is rejected, while -99999.99999999999 is kept.
        if (! (std::fabs (inL) < 100000.0))
            inL = 0.0;

        if (! (std::fabs (inR) < 100000.0))
            inR = 0.0;

        double u = 0.0, v = 0.0;

        // Boost wins over bassOn; with both off, u and v stay 0 and the filtered side and mid add
        // nothing to the mix.
        if (boost)
        {
            u = 8.0;
            v = 9.0;
        }
        else if (bassOn)
        {
            u = 4.0;
            v = 5.0;
        }

        double Lc = 0.0, Rc = 0.0;
        // Stage 0 uses drive as input gain, unity output gain and the wide knee; in mono, Rc keeps
        // its 0.
        compress (0, inL, inR, Lc, Rc, fs, drive, 1.0, threshold, ratio, attackMs, releaseMs, 3.0, 2.0, mono);

        // Side is L−R for the left path and R−L for the right, and mid is their average; side runs
        // through stages 0 and 1, mid through stages 1 and 2 of the same channel.
        const double sideInL = Lc - Rc;
        const double sideInR = Rc - Lc;
        const double mid = (Rc + Lc) * 0.5;
        const double s00 = step (0, 0, sideInL);
        const double sideL = step (1, 0, s00);
        const double s01 = step (0, 1, sideInR);
        const double sideR = step (1, 1, s01);
        const double m10 = step (1, 0, mid);
        const double midL = step (2, 0, m10);
        const double m11 = step (1, 1, mid);
        const double midR = step (2, 1, m11);

        // Neither compress nor limit writes outR for mono, so both outputs are zeroed first; in
        // the driver's mono case they name the same sample, and the limiter's write to outL comes
        // last.
        outR = 0.0;
        outL = 0.0;

        // Each output is 20% dry input and 80% compressed signal, plus side and mid bass scaled by
        // bassAmount.
        const double mixL = inL * 0.2 + Lc * 0.8 + sideL * 0.2 * u * bassAmount + midL * 0.3 * v * bassAmount;
        const double mixR = inR * 0.2 + Rc * 0.8 + sideR * 0.2 * u * bassAmount + midR * 0.3 * v * bassAmount;

        double L1 = 0.0, R1 = 0.0;
        // Stage 1 adds makeup gain of 1 + 0.4 × bassAmount, which is 1.4 at full amount, and uses
        // the narrow knee.
        compress (1, mixL, mixR, L1, R1, fs, 1.0, bassAmount * 0.4000000059604645 + 1.0, threshold, ratio, attackMs, releaseMs, 1.0, 2.0, mono);

        const double C = std::exp (threshold / 20.0 * std::log (10.0));
        // The limiter's ceiling is the same threshold, expressed here as a linear level; release
        // is 300 ms when stage 1's output exceeds it on any used channel, and 4 ms otherwise.
        const double releaseMsLimiter = (std::fabs (L1) > C || (! mono && std::fabs (R1) > C)) ? 300.0 : 4.0;
        limit (L1, R1, outL, outR, fs, releaseMsLimiter, threshold, mono);

        // The meter reads stage 0 only.
        meterGainReductionDb = clean (gainReductionDb[0]);
    }
};

//==============================================================================
/** The values the block driver reads from the parameters, for one sample. */
struct ReferenceParameters
{
    // Normalised values as the parameters hold them; the driver reads 0.5 or more as on.
    float enable = 1.0f, level = 1.0f, bassOn = 1.0f, boost = 0.0f;
};

/** The meter values a processed block publishes. */
struct ReferenceMeters
{
    // Step numbers for the display, not levels.
    double left = 0.0, right = 0.0, gainReduction = 0.0, bass = 0.0;
};

//==============================================================================
/**
    The block driver, plainly: a window of block peaks, the engine run sample
    by sample with the parameters of each sample, and the meter values.
*/
struct ReferenceDriver
{
    ReferenceBassEnhancer engine;
    std::vector<double> window;
    int position = 0;
    double sampleRate = 0.0;
    ReferenceMeters meters;

    void prepare (double fs, int blockSize)
    {
        // The window spans about 30 ms of whole blocks: at 48 kHz with 512-sample blocks, 1440 /
        // 512 gives 2 slots. Blocks of 30 ms or more, or a block size below 1, give one slot.
        // Every slot starts at -160 dB.
        const int w = (int) (fs * 0.03);
        window.assign ((size_t) ((blockSize >= 1 && w > blockSize) ? w / blockSize : 1), -160.0);
        position = 0;
        sampleRate = fs;
        // The engine is reset, but its published gain-reduction meter survives, so the meter keeps
        // its last value across a prepare.
        const auto meter = engine.meterGainReductionDb;
        engine = {};
        engine.meterGainReductionDb = meter;
    }

    static double meterStep (float magnitude)
    {
        const double m = magnitude;

        // Zero, subnormal, infinite or NaN magnitudes show step 1.
        if (! std::isnormal (m))
            return 1.0;

        const double d = std::log10 (m) * 20.0;
        const double limits[] { -48.0, -36.0, -24.0, -18.0, -12.0, -9.0, -6.0, -3.0, -0.10000000149011612 };

        // The first limit above the level gives the step: 0.5, about -6.02 dB, is below -6 and
        // gives 7, while anything from about -0.1 dB up gives 10.
        for (int i = 0; i < 9; ++i)
            if (d < limits[i])
                return i + 1.0;

        return 10.0;
    }

    // Maps the left level step, 1–10, to a bass step, 0–5, so 7 becomes 4; the last return only
    // catches NaN.
    static double bassStep (float s)
    {
        if (s < 2.0f)
            return 0.0;
        if (s < 4.0f)
            return 1.0;
        if (s < 6.0f)
            return 2.0;
        if (s < 7.0f)
            return 3.0;
        if (s < 8.0f)
            return 4.0;
        if (s >= 8.0f)
            return 5.0;
        return 0.0;
    }

    // Reductions from 4 dB up to 6 dB share step 5; NaN reaches the final return and gives 0.
    static double gainReductionStep (float g)
    {
        if (g < 1.0f)
            return 1.0;
        if (g < 2.0f)
            return 2.0;
        if (g < 3.0f)
            return 3.0;
        if (g < 4.0f)
            return 4.0;
        if (g < 6.0f)
            return 5.0;
        if (g < 7.0f)
            return 6.0;
        if (g < 8.0f)
            return 7.0;
        if (g < 9.0f)
            return 8.0;
        if (g >= 9.0f)
            return 9.0;
        return 0.0;
    }

    /** Processes a block whose parameters may change at every sample (params[i] for sample i,
        params[0] also for the block's Enable and drive). Returns false for a block left as it came.
    */
    bool process (juce::AudioBuffer<double>& buffer, int ins, int outs, const std::vector<ReferenceParameters>& params)
    {
        const int n = buffer.getNumSamples();

        // Output channels that have no input are cleared first.
        for (int ch = ins; ch < outs; ++ch)
            buffer.clear (ch, 0, n);

        // The block is mono unless both sides have two channels; in mono, R aliases L and only
        // channel 0 is processed.
        const bool mono = ! (ins >= 2 && outs >= 2);
        double* L = buffer.getWritePointer (0);
        double* R = mono ? L : buffer.getWritePointer (1);
        // Level meters are zeroed before the enable check, so a disabled block reports 0 for them
        // and keeps its previous bass and gain-reduction steps.
        meters.left = meters.right = 0.0;

        // Enable is read from params[0] alone, so params must hold at least one entry; a disabled
        // block is returned untouched.
        if (! (params[0].enable >= 0.5f))
            return false;

        // Stage 1 is set twice and the second call wins, so stage 0 runs at 100 Hz and stages 1
        // and 2 at 63 Hz; coefficients are recomputed every block from the current sample rate.
        engine.setLowPassPair (sampleRate, mono, 100.0, 0);
        engine.setLowPassPair (sampleRate, mono, 63.0, 1);

        // The block's input peak over all channels becomes the threshold, in dB clamped to [-6,
        // 0], with NaN mapped to 0: a peak of 0.25 (-12 dB) gives -6, and a silent block's minus
        // infinity also gives -6.
        const double p = buffer.getMagnitude (0, n);
        double e = std::log10 (p) * 20.0;
        e = std::isnan (e) ? 0.0 : std::fmax (-6.0, std::fmin (0.0, e));
        window[(size_t) position] = e;
        position = (position + 1) % (int) window.size();
        // The threshold is the loudest entry in the window, the current block included.
        double threshold = window[0];

        for (double entry : window)
            threshold = std::fmax (threshold, entry);

        // Drive is fixed for the whole block from params[0]: level 0 gives 10 dB, a gain of about
        // 3.16, and level 1 gives unity.
        const float driveDb = (1.0f - params[0].level) * 10.0f;
        const double drive = std::exp (std::log (10.0) * (driveDb / 20.0));

        for (int i = 0; i < n; ++i)
        {
            // A shorter params vector repeats its last entry for the rest of the block, so a
            // single entry applies throughout.
            const auto& now = params[std::min ((size_t) i, params.size() - 1)];
            // Ratio 6, 1 ms attack and 100 ms release are fixed; the bass amount is 1 − level of
            // the current sample.
            engine.processSample (L[i],
                                  R[i],
                                  L[i],
                                  R[i],
                                  sampleRate,
                                  drive,
                                  6.0,
                                  1.0,
                                  100.0,
                                  (double) (1.0f - now.level),
                                  now.bassOn >= 0.5f,
                                  now.boost >= 0.5f,
                                  threshold,
                                  mono);
        }

        // The meters measure the processed output; in mono, the right meter copies the left.
        meters.left = meters.right = meterStep ((float) buffer.getMagnitude (0, 0, n));

        if (! mono)
            meters.right = meterStep ((float) buffer.getMagnitude (1, 0, n));

        // The bass and gain-reduction steps come from the left level step and from stage 0's meter
        // value.
        meters.bass = bassStep ((float) meters.left);
        meters.gainReduction = gainReductionStep ((float) engine.meterGainReductionDb);
        return true;
    }
};
