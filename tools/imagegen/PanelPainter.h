#pragma once

#include "ArtFonts.h"
#include "MetalTexture.h"

#include <juce_graphics/juce_graphics.h>

/** The editor's background: a dark brushed-metal panel with the display's
    glass set into it, the printed scales and labels, the fader's slot, the
    tray of the bass buttons and the panel's screws.
*/
class PanelPainter
{
public:
    explicit PanelPainter (const ArtFonts& fonts);

    /** The whole panel as an opaque ARGB image of the editor's size. */
    juce::Image paint() const;

private:
    void paintMetal (juce::Graphics& g) const;
    void paintEdgesAndGrooves (juce::Graphics& g) const;
    void paintLevelScale (juce::Graphics& g) const;
    void paintFaderSlot (juce::Graphics& g) const;
    void paintFaderScale (juce::Graphics& g) const;
    void paintBassTray (juce::Graphics& g) const;
    void paintLabels (juce::Graphics& g) const;
    void paintLogoShadow (juce::Graphics& g) const;
    static void paintScrew (juce::Graphics& g, juce::Point<float> centre, float angle);

    const ArtFonts& fonts;
    MetalTexture texture;
};
