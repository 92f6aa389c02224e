#pragma once

#include "RenderOptions.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

//==============================================================================
/**
    Loads a VST3 plug-in through the framework's plug-in hosting and renders
    audio through it, block by block, as a host does offline.
*/
class PluginRenderer
{
public:
    //==============================================================================
    PluginRenderer();

    /** Loads the plug-in for the given layout; on failure returns false and describes why. */
    bool load (const juce::File& bundle, double sampleRate, int numChannels, int blockSize, bool doublePrecision, juce::String& error);

    /** Sets each named parameter to its normalised value; false for a name the plug-in does not know. */
    bool setParameters (const std::vector<RenderOptions::ParameterSetting>& settings, juce::String& error);

    /** Renders the buffer in place and returns the seconds it took. */
    double render (juce::AudioBuffer<float>& audio);

private:
    //==============================================================================
    template <typename Sample>
    void renderBlocks (juce::AudioBuffer<float>& audio);

    juce::AudioPluginFormatManager formatManager;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    int blockSize = 0;
    bool doublePrecision = false;
};
