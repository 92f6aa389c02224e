/*
 * Turns the tool's arguments into a RenderOptions, or into nothing plus one error message.
 * Arguments are read strictly in name and value pairs. Relative paths are resolved against the
 * working directory. Values that fail a check are either rejected on the spot or left out of
 * range, for the final checks to catch.
 */
#include "RenderOptions.h"

namespace
{
constexpr int smallestBlockSize = 1;
constexpr int largestBlockSize = 65536;

// The split is at the last '=', so a name may itself contain '='. "Level=0.25" gives Level and
// 0.25. Values outside 0 to 1, empty names and empty or non-numeric values give nothing.
std::optional<RenderOptions::ParameterSetting> parseParameter (const juce::String& text)
{
    if (! text.containsChar ('='))
        return {};

    const auto name = text.upToLastOccurrenceOf ("=", false, false).trim();
    const auto valueText = text.fromLastOccurrenceOf ("=", false, false).trim();

    if (name.isEmpty() || ! valueText.containsOnly ("0123456789.+-eE") || valueText.isEmpty())
        return {};

    const auto value = valueText.getFloatValue();

    if (value < 0.0f || value > 1.0f)
        return {};

    return RenderOptions::ParameterSetting { name, value };
}
}

juce::File RenderOptions::getDefaultPlugin()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".vst3/Orvane.vst3");
}

std::optional<RenderOptions> RenderOptions::parse (const juce::StringArray& arguments, juce::String& error)
{
    RenderOptions options;
    options.plugin = getDefaultPlugin();

    // Every argument takes the next one as its value, so a lone trailing argument is an error.
    // Later options of the same kind overwrite earlier ones, except --param, which adds to the
    // list.
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        if (i + 1 >= arguments.size())
        {
            error = "missing value after " + argument;
            return {};
        }

        const auto value = arguments[++i];

        if (argument == "--plugin")
            options.plugin = juce::File::getCurrentWorkingDirectory().getChildFile (value);
        else if (argument == "--in")
            options.input = juce::File::getCurrentWorkingDirectory().getChildFile (value);
        else if (argument == "--out")
            options.output = juce::File::getCurrentWorkingDirectory().getChildFile (value);
        else if (argument == "--block")
            options.blockSize = value.containsOnly ("0123456789") && value.isNotEmpty() ? value.getIntValue() : 0;
        else if (argument == "--precision" && (value == "32" || value == "64"))
            options.doublePrecision = value == "64";
        else if (argument == "--param")
        {
            if (const auto setting = parseParameter (value))
                options.parameters.push_back (*setting);
            else
            {
                error = "a parameter is set as \"Name=value\" with a value from 0 to 1, not \"" + value + "\"";
                return {};
            }
        }
        else
        {
            error = "unknown argument " + argument + " " + value;
            return {};
        }
    }

    // A default-constructed File means the option was never given. Only one message is reported:
    // missing files take priority over the block size.
    if (options.input == juce::File() || options.output == juce::File())
        error = "both --in and --out are needed";
    else if (options.blockSize < smallestBlockSize || options.blockSize > largestBlockSize)
        error = "the block size must be a number from " + juce::String (smallestBlockSize) + " to " + juce::String (largestBlockSize);

    if (error.isNotEmpty())
        return {};

    return options;
}

// The defaults stated here, 512 samples and 32-bit, must match those set in the RenderOptions
// struct.
juce::String RenderOptions::getUsage()
{
    return "Renders a WAV file through the Orvane VST3 plug-in.\n"
           "\n"
           "usage: orvane-render --in input.wav --out output.wav [options]\n"
           "\n"
           "  --plugin path      the VST3 bundle to load (default: ~/.vst3/Orvane.vst3)\n"
           "  --param Name=v     sets the parameter called Name to the normalised value v\n"
           "                     (0 to 1), e.g. --param \"Level=0.25\" --param \"Bass Boost=1\";\n"
           "                     may be given more than once\n"
           "  --block n          the block size, 1 to 65536 samples (default 512)\n"
           "  --precision 32|64  processes in 32-bit or 64-bit floating point (default 32)\n"
           "\n"
           "The input may have any sample rate and one or two channels; the output is a\n"
           "32-bit float WAV with the same rate, channels and length.\n";
}
