#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The LED segments of a meter column: each step's band of rows is split into
    short segments with dark gaps between them, and each segment takes the
    colour of its height, climbing from green through amber to red.
*/
class MeterSegments
{
public:
    struct Segment
    {
        /** The step (1 to 10) whose band holds the segment. */
        int step;

        /** The segment's first row and the row after its last one. */
        int top;
        int bottom;

        /** The segment's lit colour. */
        juce::Colour colour;
    };

    /** Every segment of the column, bottom step first. */
    static std::vector<Segment> all();

    /** The lit colour at a row of the meter, from green at the bottom to red at the top. */
    static juce::Colour colourAt (float row);

private:
    static constexpr int gapRows = 2;
    static constexpr int segmentPitch = 6;
};
