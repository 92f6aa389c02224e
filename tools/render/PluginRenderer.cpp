/*
 * Hosts one VST3 plug-in instance for offline rendering. load must succeed before setParameters or
 * render, since both use the instance it creates. load also records the block size and precision
 * that render follows. render copies the float buffer into blocks of the chosen sample type, lets
 * the plug-in process each one with an empty MIDI buffer and copies the results back. It ends by
 * releasing the plug-in's resources.
 */
#include "PluginRenderer.h"

PluginRenderer::PluginRenderer()
{
    formatManager.addFormat (new juce::VST3PluginFormat());
}

bool PluginRenderer::load (const juce::File& bundle, double sampleRate, int numChannels, int blockSizeToUse, bool useDoublePrecision, juce::String& error)
{
    juce::OwnedArray<juce::PluginDescription> descriptions;
    juce::VST3PluginFormat format;
    format.findAllTypesForFile (descriptions, bundle.getFullPathName());

    if (descriptions.isEmpty())
    {
        error = "no VST3 plug-in found in " + bundle.getFullPathName();
        return false;
    }

    // Only the first description found in the bundle is used.
    plugin = formatManager.createPluginInstance (*descriptions.getFirst(), sampleRate, blockSizeToUse, error);

    if (plugin == nullptr)
        return false;

    // The same layout is asked for on input and output: one mono or stereo bus each, matching the
    // file's channels.
    const auto channelSet = numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (channelSet);
    layout.outputBuses.add (channelSet);

    if (! plugin->setBusesLayout (layout))
    {
        error = "the plug-in does not accept " + channelSet.getDescription() + " in and out";
        return false;
    }

    if (useDoublePrecision && ! plugin->supportsDoublePrecisionProcessing())
    {
        error = "the plug-in does not process in 64-bit";
        return false;
    }

    blockSize = blockSizeToUse;
    doublePrecision = useDoublePrecision;
    plugin->setProcessingPrecision (doublePrecision ? juce::AudioProcessor::doublePrecision : juce::AudioProcessor::singlePrecision);
    // Non-realtime mode tells the plug-in it is running offline, then prepareToPlay uses the block
    // size that renderBlocks will not exceed.
    plugin->setNonRealtime (true);
    plugin->prepareToPlay (sampleRate, blockSize);
    return true;
}

bool PluginRenderer::setParameters (const std::vector<RenderOptions::ParameterSetting>& settings, juce::String& error)
{
    for (const auto& setting : settings)
    {
        const auto& parameters = plugin->getParameters();
        // Names are compared exactly, up to 1024 characters. If two parameters share a name, the
        // first is set.
        const auto found = std::find_if (parameters.begin(), parameters.end(), [&] (auto* parameter)
                                         { return parameter->getName (1024) == setting.name; });

        if (found == parameters.end())
        {
            juce::StringArray names;

            for (auto* parameter : parameters)
                names.add ("\"" + parameter->getName (1024) + "\"");

            // The error lists every parameter name the plug-in reports, in quotes, so a mistyped
            // name can be corrected from the message.
            error = "the plug-in has no parameter \"" + setting.name + "\"; it has " + names.joinIntoString (", ");
            return false;
        }

        (*found)->setValueNotifyingHost (setting.value);
    }

    return true;
}

double PluginRenderer::render (juce::AudioBuffer<float>& audio)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();

    if (doublePrecision)
        renderBlocks<double> (audio);
    else
        renderBlocks<float> (audio);

    // The timing includes releasing resources.
    plugin->releaseResources();
    return (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
}

template <typename Sample>
void PluginRenderer::renderBlocks (juce::AudioBuffer<float>& audio)
{
    const auto numChannels = audio.getNumChannels();
    // One block buffer is reused. Each loop's setSize keeps its allocation, so the last, shorter
    // block does not reallocate.
    juce::AudioBuffer<Sample> block (numChannels, blockSize);
    juce::MidiBuffer midi;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // The last block takes what remains: 1000 samples in blocks of 512 give 512, then 488.
        const auto length = std::min (blockSize, audio.getNumSamples() - start);
        block.setSize (numChannels, length, false, false, true);

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < length; ++i)
                block.setSample (channel, i, static_cast<Sample> (audio.getSample (channel, start + i)));

        plugin->processBlock (block, midi);
        // The MIDI buffer is cleared after each block, so events the plug-in writes are not passed
        // into the next one.
        midi.clear();

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < length; ++i)
                audio.setSample (channel, start + i, static_cast<float> (block.getSample (channel, i)));
    }
}
