#pragma once

//==============================================================================
/**
    The sound of Orvane: one sample of a stereo or mono signal at a time, in
    double precision, through a soft-knee compressor, a side and mid bass
    enhancement built from low-pass sections, a second compressor and an
    output limiter.

    Every filter value, level in dB and gain reduction in dB that is not a
    normal number is replaced by 0 where it is produced or read, so neither
    not-a-number, infinity nor a subnormal value ever stays in the state and
    no floating-point mode is needed.

    The engine allocates nothing and is used by one thread at a time.
*/
class BassEnhancerEngine
{
public:
    //==============================================================================
    static constexpr int numChannels = 2;
    static constexpr int numCompressorStages = 3;
    static constexpr int numFilterStages = 8;
    static constexpr int numFilterFields = 9;

    /** Creates a reset engine whose meter copy is 0. */
    BassEnhancerEngine();

    /** Clears every state, gain reduction, filter coefficient and delay value.
        The meter copy keeps its value until the next processed sample.
    */
    void reset();

    /** Computes once the coefficients that processSample derives from these
        arguments: the compressors' and the limiter's time coefficients, the
        limiter's linear ceiling and the linear level below which the limiter
        surely leaves a sample alone.

        processSample calls this itself whenever its own arguments differ from
        the prepared ones, so within a block of unchanged arguments the work is
        done once, and the results stay those of computing everything per
        sample. Calling it ahead changes no result.
    */
    void prepareCoefficients (double sampleRate, double attackMs, double releaseMs, double thresholdDb);

    //==============================================================================
    /** Sets one low-pass section (RBJ cookbook) without touching its delay values. */
    void setLowPass (double frequency, double q, double sampleRate, int stage, int channel);

    /** Sets the sections firstStage and firstStage + 1 of the left channel, and
        of the right channel unless mono, to a Butterworth low-pass.
    */
    void setLowPassPair (double sampleRate, bool mono, double frequency, int firstStage);

    /** Runs one sample through one low-pass section (direct form I). */
    double filterSample (int stage, int channel, double input);

    /** Writes the side signals left - right and right - left. */
    static void computeSide (double left, double right, double& sideLeft, double& sideRight);

    /** Runs one sample through a feed-forward soft-knee compressor stage.

        A linkMode of 2 gives both channels the larger gain reduction; any
        other value keeps each channel's own. In mono the link does not apply,
        outR is not written and the right channel's envelopes are cleared.
    */
    void compress (int stage,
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
                   bool mono);

    /** Runs one sample through the output limiter (ratio 100 above the ceiling).
        In mono outR is not written and the right channel's envelopes are cleared.
    */
    void limit (double xL,
                double xR,
                double& outL,
                double& outR,
                double sampleRate,
                double releaseMs,
                double ceilingDb,
                bool mono);

    /** Runs one sample through the whole chain. In mono pass the same sample
        as inL and inR and the same location as outL and outR: it receives the
        left result.
    */
    void processSample (double inL,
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
                        bool mono);

    /** The first compressor stage's smoothed gain reduction in dB after the last sample. */
    double getMeterGainReduction() const noexcept { return meterGainReductionDb; }

    //==============================================================================
    // The state, plain data that the driver's tests observe directly.

    /** Smoothed gain reduction in dB of each compressor stage (left channel). */
    double gainReductionDb[numCompressorStages] {};

    /** Copy of gainReductionDb[0] taken after every sample, for the meter. */
    double meterGainReductionDb = 0.0;

    /** Per channel and stage: smoothed (attack) gain reduction in dB. */
    double compAttackState[numChannels][numCompressorStages] {};

    /** Per channel and stage: peak-held (release) gain reduction in dB. */
    double compReleaseState[numChannels][numCompressorStages] {};

    /** Per channel and stage: the static curve's output for the previous sample. */
    double compPrevCurve[numChannels][numCompressorStages] {};

    /** Per channel: the limiter's smoothed gain reduction in dB. */
    double limiterAttackState[numChannels] {};

    /** Per channel: the limiter's peak-held gain reduction in dB. */
    double limiterReleaseState[numChannels] {};

    /** The low-pass sections: b0, b1, b2, a1, a2 (normalised by a0), x1, x2, y1, y2,
        each indexed by stage + numFilterStages * channel.
    */
    double filterBank[numFilterFields][numChannels * numFilterStages] {};

private:
    //==============================================================================
    /** The time coefficients and knee width of one compressor stage. */
    struct StageCoefficients
    {
        double attack, slowAttack, release, kneeWidth;
    };

    /** Everything processSample derives from its per-block arguments. */
    struct BlockCoefficients
    {
        double sampleRate, attackMs, releaseMs, thresholdDb;
        StageCoefficients stages[2];
        double limiterAttack, limiterSlowRelease, limiterFastRelease, ceiling, limiterQuietBelow;
    };

    static StageCoefficients makeStageCoefficients (double sampleRate, double attackMs, double releaseMs, double kneeFactor);
    const BlockCoefficients& coefficientsFor (double sampleRate, double attackMs, double releaseMs, double thresholdDb);

    void compressStage (int stage,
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
                        bool mono);

    void limitWith (double attack,
                    double release,
                    double quietBelow,
                    double xL,
                    double xR,
                    double& outL,
                    double& outR,
                    double ceilingDb,
                    bool mono);

    BlockCoefficients prepared {};
};
