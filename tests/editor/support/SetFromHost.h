#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Sets a parameter the way a host's automation does: the value only, with no
    message back to the host and no gesture.
*/
inline void setFromHost (juce::AudioProcessorParameter& parameter, float normalisedValue)
{
    parameter.setValue (normalisedValue);
}
