#pragma once

#include <binding/aax/sdk/AAX_StemFormats.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

//==============================================================================
/**
    The AAX stem formats that the wrapper offers, each with the framework's
    channel set for it.
*/
namespace AAXStemFormats
{
/** A stem format and the channel set it carries. */
struct Entry
{
    AAX_EStemFormat stemFormat;
    juce::AudioChannelSet channelSet;
};

/** The 34 stem formats in the framework's order, the order of the channel
    sets that the plug-in IDs count in (mono first, then stereo, LCR, ...).
*/
const std::vector<Entry>& all();

/** The formats to walk for one side of a processor: all of them when it
    has a bus there, else AAX_eStemFormat_None alone.
*/
std::vector<Entry> forSide (bool hasBus);

/** The channel set of a stem format; the disabled set for
    AAX_eStemFormat_None and for any format not in the table.
*/
juce::AudioChannelSet channelSetFor (AAX_EStemFormat stemFormat);

/** The processor's current bus layout with its main input and output set to
    the given channel sets, where it has those buses.
*/
juce::AudioProcessor::BusesLayout fullLayout (const juce::AudioProcessor& processor,
                                              const juce::AudioChannelSet& mainInput,
                                              const juce::AudioChannelSet& mainOutput);
}
