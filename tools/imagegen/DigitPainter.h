#pragma once

#include <juce_graphics/juce_graphics.h>

/** The readout's digits: a strip of ten 13 x 20 cells, 0 at the top, each a
    seven-segment LED digit that glows softly within its cell.
*/
class DigitPainter
{
public:
    /** The 13 x 200 digit strip. */
    static juce::Image paintStrip();

private:
    static juce::Image paintCell (int digit);
    static juce::Path segmentsFor (int digit);
};
