#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Level fader's thumb: a strip as wide as the editor that carries the cap
    over the fader's slot, with the readout window in its upper part and grip
    grooves below, and a fine index line through the cap's middle that runs
    across the whole width, faint over the display and fading out beyond it.
*/
class FaderThumbPainter
{
public:
    /** The thumb image, 350 x 130; its rows from 106 down are empty. */
    static juce::Image paint();

private:
    static void paintShadow (juce::Graphics& g, const juce::Path& cap);
    static void paintCap (juce::Graphics& g, const juce::Path& cap);
    static void paintReadoutWindow (juce::Graphics& g);
    static void paintGrip (juce::Graphics& g);
    static void paintIndexLine (juce::Graphics& g);
};
