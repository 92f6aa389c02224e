#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

//==============================================================================
/** Makes the plug-in's processor through createPluginFilter with the AAX
    wrapper type. Whatever createPluginFilter throws passes on, with the type
    of the next processor reset to undefined.
*/
std::unique_ptr<juce::AudioProcessor> createAAXProcessor();
