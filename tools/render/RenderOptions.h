#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

//==============================================================================
/**
    What the render tool was asked to do, read from its command line.
*/
struct RenderOptions
{
    /** One parameter to set, by its name as the plug-in reports it. */
    struct ParameterSetting
    {
        juce::String name;
        float value = 0.0f;
    };

    juce::File plugin;
    juce::File input;
    juce::File output;
    int blockSize = 512;
    bool doublePrecision = false;
    std::vector<ParameterSetting> parameters;

    /** The plug-in the tool loads when none is named: the installed module. */
    static juce::File getDefaultPlugin();

    /** Reads the arguments; on failure returns nothing and describes the problem. */
    static std::optional<RenderOptions> parse (const juce::StringArray& arguments, juce::String& error);

    /** How to call the tool. */
    static juce::String getUsage();
};
