#pragma once

#include <binding/aax/sdk/AAX_ICollection.h>
#include <binding/aax/sdk/AAX_StemFormats.h>

#include <juce_audio_processors/juce_audio_processors.h>

//==============================================================================
/**
    The effect description that the wrapper gives AAX hosts, built from the
    plug-in's configuration and a temporary processor.
*/
namespace AAXDescription
{
/** Fills the effect descriptor: names, category, creation procedures and
    one component for each pair of main stem formats that a temporary
    processor accepts. Fails when no processor can be made.
*/
AAX_Result getPlugInDescription (AAX_IEffectDescriptor& descriptor);

/** Fills one component descriptor for a layout the processor accepts and
    its main stem formats. Returns false, leaving the component unfinished,
    when the descriptor gives no property map.
*/
bool createDescriptor (AAX_IComponentDescriptor& component,
                       juce::AudioProcessor& processor,
                       const juce::AudioProcessor::BusesLayout& layout,
                       AAX_EStemFormat inputStemFormat,
                       AAX_EStemFormat outputStemFormat);
}
