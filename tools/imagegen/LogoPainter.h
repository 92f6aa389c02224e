#pragma once

#include "ArtFonts.h"

#include <juce_graphics/juce_graphics.h>

/** The logo: a black glass nameplate in a bright metal rim, carrying the
    product's name, a line naming what it does and a small wave emblem.
*/
class LogoPainter
{
public:
    explicit LogoPainter (const ArtFonts& fonts);

    /** The 143 x 47 logo; every edge of it is part of the plate. */
    juce::Image paint() const;

private:
    void paintPlate (juce::Graphics& g, juce::Rectangle<float> plate) const;
    void paintWordmark (juce::Graphics& g) const;
    static void paintEmblem (juce::Graphics& g, juce::Point<float> centre);

    const ArtFonts& fonts;
};
