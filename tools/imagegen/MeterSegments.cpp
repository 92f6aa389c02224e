/*
 * Splits each meter step's band of rows into LED segments separated by gapRows dark rows, and
 * colours each segment from a list of row stops. Bands stack upward from meterBottom: step 1 ends
 * there, and each higher band ends gapRows above the top of the band beneath it.
 */
#include "MeterSegments.h"

#include "EditorLayout.h"

std::vector<MeterSegments::Segment> MeterSegments::all()
{
    std::vector<Segment> segments;

    for (int step = 1; step <= EditorLayout::numMeterSteps; ++step)
    {
        const auto bandTop = EditorLayout::meterTops[(size_t) (step - 1)];
        const auto bandEnd = step == 1 ? EditorLayout::meterBottom + 1 : EditorLayout::meterTops[(size_t) (step - 2)] - gapRows;

        // Each band starts with a segment on its top row; the segments share
        // the band's rows as evenly as whole pixels allow.
        const auto rows = bandEnd - bandTop;
        // This allows roughly one segment per segmentPitch rows, counting a trailing gap. A 35-row
        // band gives (35 + 2) / 6 = 6 segments and 35 - 5 * 2 = 25 lit rows.
        const auto count = juce::jmax (1, (rows + gapRows) / segmentPitch);
        const auto litRows = rows - (count - 1) * gapRows;

        auto top = bandTop;

        for (int i = 0; i < count; ++i)
        {
            // Cumulative integer division spreads the remainder: 25 rows over 6 segments give
            // heights 4, 4, 4, 4, 4, 5. The last segment ends exactly at bandEnd.
            const auto height = litRows * (i + 1) / count - litRows * i / count;
            const auto centre = (float) top + (float) height * 0.5f;
            segments.push_back ({ step, top, top + height, colourAt (centre) });
            top += height + gapRows;
        }
    }

    return segments;
}

juce::Colour MeterSegments::colourAt (float row)
{
    struct Stop
    {
        float row;
        juce::uint32 argb;
    };

    static constexpr Stop stops[] {
        { 461.0f, 0xff1fd06a },
        { 330.0f, 0xff3fe05a },
        { 280.0f, 0xffa8e23a },
        { 248.0f, 0xffffd23a },
        { 214.0f, 0xffffa22c },
        { 183.0f, 0xffff6a26 },
        { 150.0f, 0xffff3030 },
    };

    // Rows at or below the first stop's row take its colour, and rows above the last stop take the
    // last colour.
    if (row >= stops[0].row)
        return juce::Colour (stops[0].argb);

    for (size_t i = 1; i < std::size (stops); ++i)
    {
        if (row >= stops[i].row)
        {
            // Blends linearly between the two stops that bracket the row; row 305 lies halfway
            // between 330 and 280, giving a proportion of 0.5.
            const auto proportion = (stops[i - 1].row - row) / (stops[i - 1].row - stops[i].row);
            return juce::Colour (stops[i - 1].argb).interpolatedWith (juce::Colour (stops[i].argb), proportion);
        }
    }

    return juce::Colour (stops[std::size (stops) - 1].argb);
}
