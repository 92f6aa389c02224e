/*
 * Runs the orvane-render command-line tool as a child process on WAV files written here, then
 * reads its output back to check format, the effect of settings and error handling. runRenderTool
 * starts the tool, whose path comes from ORVANE_RENDER_TOOL, and collects its exit code and
 * console text. renderArguments adds the plug-in bundle from ORVANE_VST3_BUNDLE and the file
 * paths. The files live in temporary files owned by the RenderToolTest fixture, written by
 * writeTestSignal and read back by readWav.
 */
#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>

// orvane-render run as a user runs it, on generated WAV files, with the VST3
// module that this build made.
namespace
{
struct RenderResult
{
    // Stays -1 when the process could not be started, an exit code no test expects.
    int exitCode = -1;
    juce::String output;
};

RenderResult runRenderTool (const juce::StringArray& arguments)
{
    juce::StringArray command { ORVANE_RENDER_TOOL };
    command.addArray (arguments);

    juce::ChildProcess process;

    if (! process.start (command))
        return {};

    // The console text is collected first, then the tool is given up to 60 seconds to exit.
    auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    return { int (process.getExitCode()), output };
}

juce::StringArray renderArguments (const juce::File& input, const juce::File& output, const juce::StringArray& extra)
{
    // Every run names the plug-in bundle, the input and the output; tests append their own
    // options.
    juce::StringArray arguments { "--plugin", ORVANE_VST3_BUNDLE, "--in", input.getFullPathName(), "--out", output.getFullPathName() };
    arguments.addArray (extra);
    return arguments;
}

/** Writes a WAV of bass and treble tones with loud and quiet stretches. */
void writeTestSignal (const juce::File& file, double sampleRate, int numChannels, int bitsPerSample, int numSamples)
{
    juce::AudioBuffer<float> audio (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            const auto t = i / sampleRate;
            // The envelope switches between 0.9 and 0.1 every 2000 samples. With tone amplitudes
            // of 0.6 and 0.3 the peak is 0.81, below full scale.
            const auto envelope = (i / 2000) % 2 == 0 ? 0.9 : 0.1;
            // 50 Hz bass on every channel. The treble is 900 Hz on channel 0 and 1200 Hz on
            // channel 1, so the channels differ.
            const auto value = envelope * (0.6 * std::sin (juce::MathConstants<double>::twoPi * 50.0 * t) + 0.3 * std::sin (juce::MathConstants<double>::twoPi * (900.0 + 300.0 * channel) * t));
            audio.setSample (channel, i, float (value));
        }
    }

    // JUCE's file output stream appends to an existing file, so the old one is deleted first.
    file.deleteFile();
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (file.createOutputStream().release(), sampleRate, unsigned (numChannels), bitsPerSample, {}, 0));
    // An ASSERT here returns only from this helper; the calling test still records the failure.
    ASSERT_NE (writer, nullptr);
    ASSERT_TRUE (writer->writeFromAudioSampleBuffer (audio, 0, numSamples));
}

struct WavContent
{
    double sampleRate = 0.0;
    int bitsPerSample = 0;
    bool isFloat = false;
    juce::AudioBuffer<float> audio;
};

std::optional<WavContent> readWav (const juce::File& file)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));

    if (reader == nullptr)
        return {};

    // Keeps the file's rate, depth and sample format, so tests can check what the tool wrote and
    // not just the audio.
    WavContent content { reader->sampleRate, int (reader->bitsPerSample), reader->usesFloatingPointData, {} };
    content.audio.setSize (int (reader->numChannels), int (reader->lengthInSamples));
    // Reads every sample of every channel from the start of the file.
    reader->read (&content.audio, 0, content.audio.getNumSamples(), 0, true, true);
    return content;
}

float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    // Largest absolute sample difference over a's channels and length; b must be at least as large
    // as a.
    auto largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max (largest, std::abs (a.getSample (channel, i) - b.getSample (channel, i)));

    return largest;
}

class RenderToolTest : public testing::Test
{
protected:
    // One temporary WAV for the input and one for each of two outputs.
    juce::TemporaryFile input { ".wav" };
    juce::TemporaryFile output { ".wav" };
    juce::TemporaryFile otherOutput { ".wav" };
};
}

//==============================================================================
struct SignalCase
{
    const char* name;
    double sampleRate;
    int numChannels;
    int bitsPerSample;
};

std::ostream& operator<< (std::ostream& out, const SignalCase& testCase)
{
    // Prints a case by its name in gtest messages.
    return out << testCase.name;
}

class RenderedFileTest : public RenderToolTest
    , public testing::WithParamInterface<SignalCase>
{
};

TEST_P (RenderedFileTest, HasTheRateChannelsAndLengthOfItsInput)
{
    const auto& signal = GetParam();
    constexpr int numSamples = 12345;
    writeTestSignal (input.getFile(), signal.sampleRate, signal.numChannels, signal.bitsPerSample, numSamples);

    // A block size of 300 does not divide 12345 samples, so the last block is a partial one.
    const auto result = runRenderTool (renderArguments (input.getFile(), output.getFile(), { "--param", "Level=0.25", "--param", "Bass Boost=1", "--block", "300" }));
    ASSERT_EQ (result.exitCode, 0) << result.output;
    EXPECT_TRUE (result.output.contains ("realtime factor")) << result.output;

    const auto rendered = readWav (output.getFile());
    ASSERT_TRUE (rendered.has_value());
    EXPECT_EQ (rendered->sampleRate, signal.sampleRate);
    EXPECT_EQ (rendered->audio.getNumChannels(), signal.numChannels);
    EXPECT_EQ (rendered->audio.getNumSamples(), numSamples);
    // Whatever the input's depth, the tool writes 32-bit float.
    EXPECT_EQ (rendered->bitsPerSample, 32);
    EXPECT_TRUE (rendered->isFloat);
}

INSTANTIATE_TEST_SUITE_P (Signals,
                          RenderedFileTest,
                          testing::Values (SignalCase { "Stereo44100Pcm24", 44100.0, 2, 24 },
                                           SignalCase { "Mono96000Float", 96000.0, 1, 32 },
                                           SignalCase { "Stereo22050Pcm16", 22050.0, 2, 16 }),
                          [] (const auto& paramInfo)
                          { return std::string (paramInfo.param.name); });

//==============================================================================
TEST_F (RenderToolTest, SixtyFourAndThirtyTwoBitRendersAgreeWithinFloatRounding)
{
    writeTestSignal (input.getFile(), 48000.0, 2, 32, 24000);
    const juce::StringArray settings { "--param", "Level=0.25", "--param", "Bass Boost=1", "--block", "256" };

    auto thirtyTwo = settings;
    thirtyTwo.addArray ({ "--precision", "32" });
    auto sixtyFour = settings;
    sixtyFour.addArray ({ "--precision", "64" });

    // Same input and settings, differing only in the processing precision.
    const auto first = runRenderTool (renderArguments (input.getFile(), output.getFile(), thirtyTwo));
    const auto second = runRenderTool (renderArguments (input.getFile(), otherOutput.getFile(), sixtyFour));
    ASSERT_EQ (first.exitCode, 0) << first.output;
    ASSERT_EQ (second.exitCode, 0) << second.output;

    const auto source = readWav (input.getFile());
    const auto single = readWav (output.getFile());
    const auto doubled = readWav (otherOutput.getFile());
    ASSERT_TRUE (source.has_value() && single.has_value() && doubled.has_value());

    // Both compute in double precision inside the plug-in; they may differ by
    // the rounding of the 32-bit path's output to float.
    EXPECT_LE (largestDifference (single->audio, doubled->audio), 1.0e-6f);

    // The settings reach the plug-in: the audio is changed.
    EXPECT_GT (largestDifference (single->audio, source->audio), 1.0e-3f);
}

TEST_F (RenderToolTest, RefusesAParameterThePluginDoesNotHave)
{
    writeTestSignal (input.getFile(), 48000.0, 1, 16, 1000);

    // Volume is not a name among the plug-in's parameters, so the tool exits with 1 and names it.
    const auto result = runRenderTool (renderArguments (input.getFile(), output.getFile(), { "--param", "Volume=0.5" }));
    EXPECT_EQ (result.exitCode, 1);
    EXPECT_TRUE (result.output.contains ("no parameter \"Volume\"")) << result.output;
}

TEST_F (RenderToolTest, ExplainsItsUsageForBadArguments)
{
    // No arguments, no output file, a block size of 0, an unsupported precision and a level of 2
    // each give the usage text and exit code 1.
    for (const auto& arguments : { juce::StringArray {},
                                   juce::StringArray { "--in", "a.wav" },
                                   juce::StringArray { "--in", "a.wav", "--out", "b.wav", "--block", "0" },
                                   juce::StringArray { "--in", "a.wav", "--out", "b.wav", "--precision", "16" },
                                   juce::StringArray { "--in", "a.wav", "--out", "b.wav", "--param", "Level=2" } })
    {
        const auto result = runRenderTool (arguments);
        EXPECT_EQ (result.exitCode, 1) << arguments.joinIntoString (" ");
        EXPECT_TRUE (result.output.contains ("usage: orvane-render")) << result.output;
    }
}
