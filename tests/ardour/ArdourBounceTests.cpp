/*
 * Builds, once per test program, a temporary folder holding one test signal per track width, a
 * reference render of each, and the DAW's bounce of all of them from one session run. Each
 * parameterised case then checks the width and length of its files and compares them sample for
 * sample. ArdourSession::get makes everything on first use and keeps a failure text. In SetUp, a
 * missing program skips the case and a failure text fails it.
 */
#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <unistd.h>

// Orvane in Ardour, the real Linux host at hand: ardour7-lua runs
// ArdourBounce.lua headless on the VST3 module that this build made, with one
// mono and one stereo track in one session, and each track's bounce is held
// against orvane-render's render of the same signal through the same module.
namespace
{
constexpr double sampleRate = 48000.0;
// 72000 samples is 1.5 s at 48 kHz. With a 12000-sample period the envelope switches six times:
// three loud and three quiet stretches.
constexpr int signalLength = 72000;
constexpr int quietLoudPeriod = 12000;
// Limits in milliseconds: one for the whole session bounce, one for each single render.
constexpr auto ardourTimeoutMs = 120000;
constexpr auto renderTimeoutMs = 60000;

// Ardour 7.3 bounces in chunks of 8192 samples, which it announces with
// setupProcessing before the bounce, whatever the engine's cycle; the renders
// use the same blocks, since the plug-in's output depends on the block size.
constexpr int ardourBounceChunk = 8192;

// Appended to every render command, so each render uses the same parameter values.
const juce::StringArray settings { "--param", "Level=0.3", "--param", "Bass Boost=1" };

/** A program named on the PATH, or a null file where there is none. */
juce::File findProgram (const juce::String& name)
{
    // PATH is split on colons. Relative entries are skipped so that the result does not depend on
    // the working directory.
    for (const auto& folder : juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("PATH", {}), ":", {}))
    {
        if (! juce::File::isAbsolutePath (folder))
            continue;

        const auto candidate = juce::File (folder).getChildFile (name);

        // X_OK makes a file with the right name count only if it can be executed.
        if (candidate.existsAsFile() && ::access (candidate.getFullPathName().toRawUTF8(), X_OK) == 0)
            return candidate;
    }

    return {};
}

struct ProcessResult
{
    int exitCode = -1;
    juce::String output;
};

ProcessResult run (const juce::StringArray& command, int timeoutMs)
{
    juce::ChildProcess process;

    // A process that cannot start reports -1 with a message, which callers treat like any other
    // non-zero exit.
    if (! process.start (command))
        return { -1, "cannot start " + command[0] };

    // Reads until the child's output ends; the timed wait only starts after that.
    auto output = process.readAllProcessOutput();

    if (! process.waitForProcessToFinish (timeoutMs))
    {
        process.kill();
        // A killed process also reports -1, with the reason appended to what it printed.
        return { -1, output + "\n(killed after " + juce::String (timeoutMs / 1000) + " s)" };
    }

    return { int (process.getExitCode()), output };
}

/** Bass and treble tones, louder and quieter by turns; the treble differs
    from channel to channel so that swapped channels show.
*/
bool writeTestSignal (const juce::File& file, int numChannels)
{
    juce::AudioBuffer<float> audio (numChannels, signalLength);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        for (int i = 0; i < signalLength; ++i)
        {
            const auto t = i / sampleRate;
            // Integer division picks the stretch: samples 0 to 11999 get 0.9, samples 12000 to
            // 23999 get 0.1, and so on.
            const auto envelope = (i / quietLoudPeriod) % 2 == 0 ? 0.9 : 0.1;
            const auto bass = 0.6 * std::sin (juce::MathConstants<double>::twoPi * 55.0 * t);
            // Channel 0 carries a 1250 Hz treble tone and channel 1 a 1500 Hz one, so swapping the
            // channels changes the samples.
            const auto treble = 0.3 * std::sin (juce::MathConstants<double>::twoPi * (1250.0 + 250.0 * channel) * t);
            audio.setSample (channel, i, float (envelope * (bass + treble)));
        }
    }

    // Deleted first because a file output stream appends to an existing file instead of replacing
    // it.
    file.deleteFile();
    juce::WavAudioFormat wav;
    // A 32-bit WAV is written as floating point, so the tools get the samples without
    // quantisation.
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (file.createOutputStream().release(), sampleRate, unsigned (numChannels), 32, {}, 0));
    return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, signalLength);
}

std::optional<juce::AudioBuffer<float>> readWav (const juce::File& file)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));

    // A missing or unreadable file gives no value, and the test asserts on that.
    if (reader == nullptr)
        return {};

    juce::AudioBuffer<float> audio (int (reader->numChannels), int (reader->lengthInSamples));
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}

float peakOf (const juce::AudioBuffer<float>& audio)
{
    // The largest absolute sample over all channels; an empty buffer gives 0.
    auto peak = 0.0f;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        peak = std::max (peak, audio.getMagnitude (channel, 0, audio.getNumSamples()));

    return peak;
}

/** Where two buffers of the same size first differ, as text, or an empty
    string where every sample is equal.
*/
juce::String firstDifference (const juce::AudioBuffer<float>& expected, const juce::AudioBuffer<float>& actual)
{
    // Counts every unequal sample but describes only the first, scanning channel by channel. The
    // test checks that sizes match before calling this, since it indexes actual with expected's
    // sizes.
    int numDiffering = 0;
    juce::String first;

    for (int channel = 0; channel < expected.getNumChannels(); ++channel)
    {
        for (int i = 0; i < expected.getNumSamples(); ++i)
        {
            // An exact comparison, because the bounce must be bit-identical to the render made
            // with the same block size.
            if (juce::exactlyEqual (expected.getSample (channel, i), actual.getSample (channel, i)))
                continue;

            if (numDiffering++ == 0)
                first << "channel " << channel << ", sample " << i << ": " << actual.getSample (channel, i) << " where the render has " << expected.getSample (channel, i);
        }
    }

    return numDiffering == 0 ? juce::String() : juce::String (numDiffering) + " samples differ; the first at " + first;
}

//==============================================================================
struct TrackCase
{
    const char* name;
    int numChannels;
};

std::ostream& operator<< (std::ostream& out, const TrackCase& trackCase)
{
    return out << trackCase.name;
}

// Each case becomes one track in the shared session and one test instance, named after name.
constexpr TrackCase trackCases[] { { "Mono", 1 }, { "Stereo", 2 } };

/** One Ardour session with a track for each case, made and bounced once for
    all the cases that this program runs, with its files in a temporary folder.
*/
class ArdourSession
{
public:
    static ArdourSession& get()
    {
        // As a function-local static, the session is made, and the DAW runs, the first time any
        // case asks for it. The folder is deleted when the program exits.
        static ArdourSession session;
        return session;
    }

    ~ArdourSession() { folder.deleteRecursively(); }

    juce::File ardourLua;
    juce::String failure;
    juce::String ardourOutput;

    juce::File input (const TrackCase& trackCase) const { return folder.getChildFile (juce::String (trackCase.name) + ".wav"); }
    juce::File render (const TrackCase& trackCase) const { return folder.getChildFile (juce::String (trackCase.name) + "-render.wav"); }
    juce::File bounce (const TrackCase& trackCase) const { return folder.getChildFile (juce::String (trackCase.name) + "-bounce.wav"); }

private:
    ArdourSession()
    {
        ardourLua = findProgram ("ardour7-lua");

        // Without the program, no folder is made and failure stays empty; SetUp then skips the
        // case on the null ardourLua.
        if (ardourLua == juce::File())
            return;

        // A fresh UUID keeps separate runs from sharing a folder.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("orvane-ardour-" + juce::Uuid().toString());
        failure = folder.createDirectory() ? makeFiles() : "cannot make " + folder.getFullPathName();
    }

    juce::String makeFiles()
    {
        // The home and XDG folders point into the temporary folder, so the headless session's
        // configuration, cache and data stay there. Pairs of input and bounce paths are appended
        // after the session path.
        juce::StringArray ardourCommand { "env",
                                          "HOME=" + folder.getChildFile ("home").getFullPathName(),
                                          "XDG_CONFIG_HOME=" + folder.getChildFile ("config").getFullPathName(),
                                          "XDG_CACHE_HOME=" + folder.getChildFile ("cache").getFullPathName(),
                                          "XDG_DATA_HOME=" + folder.getChildFile ("data").getFullPathName(),
                                          ardourLua.getFullPathName(),
                                          ORVANE_ARDOUR_SCRIPT,
                                          ORVANE_VST3_BUNDLE,
                                          folder.getChildFile ("session").getFullPathName() };

        for (const auto& trackCase : trackCases)
        {
            if (! writeTestSignal (input (trackCase), trackCase.numChannels))
                return "cannot write " + input (trackCase).getFullPathName();

            // The render uses the bounce chunk as its block size, so both outputs come from
            // identically sized blocks.
            juce::StringArray renderCommand { ORVANE_RENDER_TOOL, "--plugin", ORVANE_VST3_BUNDLE, "--in", input (trackCase).getFullPathName(), "--out", render (trackCase).getFullPathName(), "--block", juce::String (ardourBounceChunk) };
            renderCommand.addArray (settings);
            const auto rendered = run (renderCommand, renderTimeoutMs);

            // The first step that fails ends setup. Its text becomes failure, so every case fails
            // with the same message.
            if (rendered.exitCode != 0)
                return "orvane-render failed on the " + juce::String (trackCase.name) + " signal:\n" + rendered.output;

            // Each track adds its input and bounce paths, in the order of trackCases.
            ardourCommand.addArray ({ input (trackCase).getFullPathName(), bounce (trackCase).getFullPathName() });
        }

        const auto ardour = run (ardourCommand, ardourTimeoutMs);
        // Kept even when the run succeeds, so that assertion failures can print it.
        ardourOutput = ardour.output;

        if (ardour.exitCode != 0)
            return "ardour7-lua failed (exit code " + juce::String (ardour.exitCode) + "):\n" + ardour.output;

        return {};
    }

    juce::File folder;
};

class ArdourBounceTest : public testing::TestWithParam<TrackCase>
{
protected:
    void SetUp() override
    {
        // A missing program skips the case instead of failing it.
        if (session.ardourLua == juce::File())
            GTEST_SKIP() << "ardour7-lua is not installed (tools/test.sh installs Ardour)";

        // Any setup failure fails every case and prints its reason.
        ASSERT_TRUE (session.failure.isEmpty()) << session.failure;
    }

    ArdourSession& session = ArdourSession::get();
};
}

//==============================================================================
TEST_P (ArdourBounceTest, TrackBouncesToTheRenderOfItsWidth)
{
    const auto& trackCase = GetParam();
    const auto render = readWav (session.render (trackCase));
    const auto bounce = readWav (session.bounce (trackCase));
    ASSERT_TRUE (render.has_value());
    ASSERT_TRUE (bounce.has_value()) << session.ardourOutput;

    // Width and length are asserted before any sample is compared, because firstDifference expects
    // both buffers to be the same size.
    ASSERT_EQ (render->getNumChannels(), trackCase.numChannels);
    ASSERT_EQ (render->getNumSamples(), signalLength);
    ASSERT_EQ (bounce->getNumChannels(), trackCase.numChannels) << "with strict I/O, the track stays as wide as its input";
    ASSERT_EQ (bounce->getNumSamples(), signalLength);

    // Guards against a silent render, where equal peaks and no differences would pass without
    // showing anything.
    EXPECT_GT (peakOf (*render), 0.1f);
    // Comparing peaks gives a short summary on failure; firstDifference then shows where the first
    // sample differs.
    EXPECT_EQ (peakOf (*bounce), peakOf (*render)) << "Ardour's output:\n"
                                                   << session.ardourOutput;
    EXPECT_EQ (firstDifference (*render, *bounce), juce::String());
}

INSTANTIATE_TEST_SUITE_P (Tracks,
                          ArdourBounceTest,
                          testing::ValuesIn (trackCases),
                          [] (const auto& paramInfo)
                          { return std::string (paramInfo.param.name); });
