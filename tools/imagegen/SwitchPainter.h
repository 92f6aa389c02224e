#pragma once

#include "ArtFonts.h"

#include <juce_graphics/juce_graphics.h>

/** The switches' two-frame strips, the off frame above the on frame: the
    Enable push button with its lamp ring and power sign, and the three bass
    keys with their lamps and legends.
*/
class SwitchPainter
{
public:
    explicit SwitchPainter (const ArtFonts& fonts);

    /** The Enable strip, 44 x 88. Every pixel is opaque: the panel around the
        button is taken from the background at the switch's place.
    */
    juce::Image enableStrip (const juce::Image& background) const;

    /** A bass key's strip: two frames of the given size with the legend. */
    juce::Image keyStrip (juce::Rectangle<int> bounds, const juce::String& legend) const;

private:
    static void paintEnableFrame (juce::Graphics& g, bool on);
    static void paintPowerSign (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour);
    void paintKeyFrame (juce::Graphics& g, juce::Rectangle<float> frame, const juce::String& legend, bool on) const;

    const ArtFonts& fonts;
};
