#pragma once

#include "ArtFonts.h"

#include <juce_graphics/juce_graphics.h>

/** The display: dark glass set into the panel, printed with the meters'
    scale, and the lit overlay that the editor lays over it while the effect
    is enabled. The overlay lights the same printing and the unlit LED
    segments, and tints the glass with its backlight.
*/
class DisplayPainter
{
public:
    explicit DisplayPainter (const ArtFonts& fonts);

    /** Paints the unlit glass and its recess into the panel. */
    void paintGlass (juce::Graphics& g) const;

    /** The lit overlay, at its own size, to be drawn at the editor's origin. */
    juce::Image overlay() const;

private:
    void paintPrinting (juce::Graphics& g, juce::Colour ink) const;
    static void paintUnlitSegments (juce::Graphics& g, float opacity);

    const ArtFonts& fonts;
};
