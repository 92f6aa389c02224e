#pragma once

#include <juce_graphics/juce_graphics.h>

/** The left meter's layers: full-window images whose LED segments are lit
    from the bottom row up to a step's top row. The segments run from the
    display's left edge to the centre line and fade out just before it, so
    that the two meters meet with a dark seam between them.
*/
class MeterPainter
{
public:
    /** The left layer of a step from 1 to 9. */
    static juce::Image leftStep (int step);

    /** The left layer at full scale: every segment lit, brighter and one
        pixel wider each way.
    */
    static juce::Image leftFull();

private:
    static juce::Image paintLayer (int topStep, bool fullScale);
    static void paintSegment (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, float brightness);
};
