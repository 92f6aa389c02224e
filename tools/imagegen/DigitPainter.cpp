/*
 * Paints the readout's digit strip. segmentsFor builds each digit's lit segments as one path from
 * the lookup table. paintCell fills that path with a vertical gradient and lays a blurred copy
 * underneath as glow. paintStrip stacks the ten cells from 0 at the top, with sizes taken from
 * EditorLayout.
 */
#include "DigitPainter.h"

#include "EditorLayout.h"
#include "ImageOps.h"

namespace
{
const juce::Colour litSegment { 0xffffb545 };
const juce::Colour hotSegment { 0xffffcf7e };
constexpr float glowRadius = 1.6f;
constexpr float glowStrength = 0.7f;

// The glyph's box in the cell, and its stroke.
constexpr float left = 1.0f;
constexpr float right = 10.0f;
constexpr float top = 0.0f;
constexpr float bottom = 16.0f;
constexpr float stroke = 2.0f;
// gap trims the ends of each segment so that neighbouring segments don't touch; the horizontal
// bars run from x 1.3 to 9.7.
constexpr float gap = 0.3f;

// The seven segments, in the conventional order a to g.
enum Segment
{
    topBar,
    upperRight,
    lowerRight,
    bottomBar,
    lowerLeft,
    upperLeft,
    middleBar
};

// Which segments light for each digit.
constexpr bool litSegments[10][7] {
    { true, true, true, true, true, true, false }, // 0
    { false, true, true, false, false, false, false }, // 1
    { true, true, false, true, true, false, true }, // 2
    { true, true, true, true, false, false, true }, // 3
    { false, true, true, false, false, true, true }, // 4
    { true, false, true, true, false, true, true }, // 5
    { true, false, true, true, true, true, true }, // 6
    { true, true, true, false, false, false, false }, // 7
    { true, true, true, true, true, true, true }, // 8
    { true, true, true, true, false, true, true }, // 9
};

void addHorizontal (juce::Path& path, float y)
{
    // Each bar is a hexagon with pointed ends. The tips sit half a stroke, 1 pixel, in, so a bar
    // at y 0 spans y 0 to 2 with its tips at y 1.
    const auto x0 = left + gap;
    const auto x1 = right - gap;
    const auto half = stroke * 0.5f;
    path.startNewSubPath (x0, y + half);
    path.lineTo (x0 + half, y);
    path.lineTo (x1 - half, y);
    path.lineTo (x1, y + half);
    path.lineTo (x1 - half, y + stroke);
    path.lineTo (x0 + half, y + stroke);
    path.closeSubPath();
}

void addVertical (juce::Path& path, float x, float y0, float y1)
{
    const auto half = stroke * 0.5f;
    // The vertical counterpart: its tips are at x + 1, the middle of the 2-pixel stroke, and its
    // ends are pulled in by gap.
    path.startNewSubPath (x + half, y0 + gap);
    path.lineTo (x + stroke, y0 + gap + half);
    path.lineTo (x + stroke, y1 - gap - half);
    path.lineTo (x + half, y1 - gap);
    path.lineTo (x, y1 - gap - half);
    path.lineTo (x, y0 + gap + half);
    path.closeSubPath();
}
} // namespace

juce::Image DigitPainter::paintStrip()
{
    auto strip = ImageOps::createArgb (EditorLayout::digitCellWidth, EditorLayout::digitCellHeight * 10);
    juce::Graphics gc (strip);

    for (int digit = 0; digit < 10; ++digit)
        gc.drawImageAt (paintCell (digit), 0, digit * EditorLayout::digitCellHeight);

    return strip;
}

juce::Image DigitPainter::paintCell (int digit)
{
    auto glyph = ImageOps::createArgb (EditorLayout::digitCellWidth, EditorLayout::digitCellHeight);

    {
        juce::Graphics gc (glyph);
        // Hottest at the top of the glyph box, fading to the lit colour at its foot.
        gc.setGradientFill (juce::ColourGradient (hotSegment, 0.0f, top, litSegment, 0.0f, bottom, false));
        gc.fillPath (segmentsFor (digit));
    }

    auto cell = ImageOps::createArgb (EditorLayout::digitCellWidth, EditorLayout::digitCellHeight);
    juce::Graphics gc (cell);
    // The blurred copy goes down first at 0.7 opacity, then the sharp glyph at full opacity on
    // top, so the glow spreads out around the segments.
    gc.setOpacity (glowStrength);
    gc.drawImageAt (ImageOps::blurred (glyph, glowRadius), 0, 0);
    gc.setOpacity (1.0f);
    gc.drawImageAt (glyph, 0, 0);
    return cell;
}

juce::Path DigitPainter::segmentsFor (int digit)
{
    // With top 0, bottom 16 and stroke 2, the middle bar starts at y 7 and the bottom bar at 14.
    // centre is 8, where the upper and lower verticals meet.
    const auto middle = (top + bottom - stroke) * 0.5f;
    const auto centre = middle + stroke * 0.5f;
    juce::Path path;
    // The digit indexes the ten-row table directly, so it must lie between 0 and 9.
    const auto& lit = litSegments[digit];

    if (lit[topBar])
        addHorizontal (path, top);
    if (lit[middleBar])
        addHorizontal (path, middle);
    if (lit[bottomBar])
        addHorizontal (path, bottom - stroke);
    if (lit[upperLeft])
        addVertical (path, left, top + stroke * 0.5f, centre);
    if (lit[upperRight])
        addVertical (path, right - stroke, top + stroke * 0.5f, centre);
    if (lit[lowerLeft])
        addVertical (path, left, centre, bottom - stroke * 0.5f);
    if (lit[lowerRight])
        addVertical (path, right - stroke, centre, bottom - stroke * 0.5f);

    return path;
}
