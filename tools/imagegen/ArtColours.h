#pragma once

#include <juce_graphics/juce_graphics.h>

/** Colours that several pictures share, so that they read as one panel. */
namespace ArtColours
{
/** The warm amber of lit lamps, the fader's line and the logo's accent. */
inline const juce::Colour amber { 0xffffa83a };
} // namespace ArtColours
