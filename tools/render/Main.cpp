/*
 * Command-line tool that runs a WAV file through a VST3 plug-in offline and writes the result. run
 * takes a fixed order: parse the options, read the input, load the plug-in at the input's rate and
 * channel count, set the parameters, render the buffer in place, then write it. Each step reports
 * failure through a shared error string, which fail prints before returning exit code 1. A summary
 * line follows on success.
 */
#include "PluginRenderer.h"
#include "RenderOptions.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
// 32 bits with the WAV writer's defaults gives the float output that the usage text promises.
constexpr int outputBitDepth = 32;

int fail (const juce::String& message)
{
    std::cerr << "orvane-render: " << message << std::endl;
    return 1;
}

bool readWav (const juce::File& file, juce::AudioBuffer<float>& audio, double& sampleRate, juce::String& error)
{
    juce::WavAudioFormat wav;
    // The reader is handed the input stream. Channel counts other than one or two are rejected
    // below.
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));

    if (reader == nullptr)
    {
        error = "cannot read " + file.getFullPathName() + " as a WAV file";
        return false;
    }

    // AudioBuffer sizes are int, so a longer file could not be held in one buffer.
    if (reader->numChannels < 1 || reader->numChannels > 2 || reader->lengthInSamples > std::numeric_limits<int>::max())
    {
        error = "the input must be mono or stereo and shorter than 2^31 samples";
        return false;
    }

    audio.setSize (int (reader->numChannels), int (reader->lengthInSamples));
    // The whole file is read into the buffer at once.
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    sampleRate = reader->sampleRate;
    return true;
}

bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate, juce::String& error)
{
    // Any existing file is removed first, because JUCE's file output stream writes onto the end of
    // a file that already exists.
    file.deleteFile();
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (file.createOutputStream().release(),
                                                                          sampleRate,
                                                                          unsigned (audio.getNumChannels()),
                                                                          outputBitDepth,
                                                                          {},
                                                                          0));

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()))
    {
        error = "cannot write " + file.getFullPathName();
        return false;
    }

    return true;
}

int run (const juce::StringArray& arguments)
{
    juce::String error;
    const auto options = RenderOptions::parse (arguments, error);

    if (! options.has_value())
    {
        std::cerr << RenderOptions::getUsage() << std::endl;
        return fail (error);
    }

    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;

    if (! readWav (options->input, audio, sampleRate, error))
        return fail (error);

    PluginRenderer renderer;

    // The plug-in is prepared at the file's own rate and channel count. This is why the tool needs
    // no resampling and the output keeps the input's rate.
    if (! renderer.load (options->plugin, sampleRate, audio.getNumChannels(), options->blockSize, options->doublePrecision, error)
        || ! renderer.setParameters (options->parameters, error))
        return fail (error);

    const auto seconds = renderer.render (audio);

    if (! writeWav (options->output, audio, sampleRate, error))
        return fail (error);

    // Realtime factor is audio length over render time; 10 s of audio rendered in 0.5 s gives 20.
    // A zero render time prints 0 rather than dividing by it.
    const auto audioSeconds = audio.getNumSamples() / sampleRate;
    std::cout << "rendered " << audio.getNumSamples() << " samples (" << audioSeconds << " s, "
              << audio.getNumChannels() << (audio.getNumChannels() == 1 ? " channel" : " channels") << ", "
              << sampleRate << " Hz, " << (options->doublePrecision ? 64 : 32) << "-bit, blocks of "
              << options->blockSize << ") in " << seconds << " s: realtime factor "
              << (seconds > 0.0 ? audioSeconds / seconds : 0.0) << std::endl;
    return 0;
}
}

int main (int argc, char** argv)
{
    // The framework's plug-in hosting needs its message manager on this thread.
    const juce::ScopedJuceInitialiser_GUI juceGui;

    juce::StringArray arguments;

    // argv[0], the program's own name, is skipped. Each argument is read as UTF-8.
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::CharPointer_UTF8 (argv[i]));

    return run (arguments);
}
