/*
 * Paints the meter display. paintGlass draws the recessed glass into a caller's Graphics, with its
 * printing in an unlit ink. overlay builds a separate image of the display area with a backlight,
 * faint unlit segments and the printing in a lit ink. Both call paintPrinting, so the scales and
 * legends land on the same pixels in either layer. Positions come from EditorLayout, and segment
 * colours come from MeterSegments.
 */
#include "DisplayPainter.h"

#include "ArtText.h"
#include "EditorLayout.h"
#include "ImageOps.h"
#include "MeterSegments.h"

namespace
{
const juce::Colour glassTop { 0xff0a0c0e };
const juce::Colour glassBottom { 0xff0d1012 };
const juce::Colour unlitInk { 0xff283034 };
const juce::Colour litInk { 0xffa9d2cc };
const juce::Colour backlightCentre { 0xff1c4a46 };
const juce::Colour backlightEdge { 0xff12302f };

constexpr int scaleTickLength = 4;
constexpr int gainTickTop = 140;
constexpr int gainTickLength = 5;
constexpr float legendCapHeight = 5.0f;
} // namespace

DisplayPainter::DisplayPainter (const ArtFonts& f)
    : fonts (f)
{
}

void DisplayPainter::paintGlass (juce::Graphics& g) const
{
    const auto glass = EditorLayout::glass.toFloat();

    // The chamfer of the recess: in shadow at the top, catching the light at the foot.
    const auto recess = glass.expanded (3.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0c0d0f), 0.0f, recess.getY(), juce::Colour (0xff3a3d42), 0.0f, recess.getBottom(), false));
    g.fillRoundedRectangle (recess, 4.0f);
    g.setColour (juce::Colour (0xff060708));
    g.drawRoundedRectangle (glass.expanded (0.5f), 1.5f, 1.0f);

    g.setGradientFill (juce::ColourGradient (glassTop, 0.0f, glass.getY(), glassBottom, 0.0f, glass.getBottom(), false));
    g.fillRect (glass);

    // The printing is drawn before the shadow and the sheen, so both fall over the ink as well as
    // the glass.
    paintPrinting (g, unlitInk);

    // The glass sits below the panel's face: its upper edge is in shadow.
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.55f), 0.0f, glass.getY(), juce::Colours::transparentBlack, 0.0f, glass.getY() + 9.0f, false));
    g.fillRect (glass.withHeight (9.0f));

    // A faint diagonal sheen across the upper part of the glass.
    juce::Path sheen;
    sheen.addQuadrilateral (glass.getX(), glass.getY(), glass.getX() + 150.0f, glass.getY(), glass.getX(), glass.getY() + 230.0f, glass.getX(), glass.getY());
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.045f), glass.getX(), glass.getY(), juce::Colours::transparentWhite, glass.getX() + 70.0f, glass.getY() + 110.0f, false));
    g.fillPath (sheen);
}

juce::Image DisplayPainter::overlay() const
{
    auto image = ImageOps::createArgb (EditorLayout::overlayWidth, EditorLayout::overlayHeight);
    const auto area = EditorLayout::overlayExtent;

    {
        juce::Graphics g (image);
        g.reduceClipRegion (area);

        const auto centre = area.toFloat().getCentre();
        // The final true makes the gradient radial: the centre colour sits at the middle of the
        // area, and the edge colour at a radius reaching 40 pixels above the area's top.
        juce::ColourGradient backlight (backlightCentre.withAlpha (0.42f), centre.x, centre.y, backlightEdge.withAlpha (0.2f), centre.x, (float) area.getY() - 40.0f, true);
        g.setGradientFill (backlight);
        g.fillRect (area);

        paintUnlitSegments (g, 0.11f);
        paintPrinting (g, litInk.withAlpha (0.8f));
    }

    // Runs after the Graphics above has gone, so all painting is in the image before the pixels
    // outside the area are cleared.
    ImageOps::clearOutside (image, area);
    return image;
}

void DisplayPainter::paintPrinting (juce::Graphics& g, juce::Colour ink) const
{
    const auto glass = EditorLayout::glass;
    g.setColour (ink);

    // The level scale: a tick on both edges at the row where each step begins,
    // and a dotted line between them for the steps above the floor.
    for (int step = 2; step <= EditorLayout::numMeterSteps; ++step)
    {
        // meterTops is indexed from 0, so step s begins at meterTops[s - 1]; starting at step 2
        // leaves the first step without ticks.
        const auto row = EditorLayout::meterTops[(size_t) (step - 1)];
        g.fillRect (glass.getX() + 1, row, scaleTickLength, 1);
        g.fillRect (glass.getRight() - 1 - scaleTickLength, row, scaleTickLength, 1);
    }

    // The gain-reduction scale: the meters open out to these columns.
    for (size_t i = 1; i < EditorLayout::meterHalfWidths.size(); ++i)
    {
        const auto halfWidth = EditorLayout::meterHalfWidths[i];
        // The last and widest column gets a tick 2 pixels longer than the others, 7 instead of 5.
        const auto length = i == EditorLayout::meterHalfWidths.size() - 1 ? gainTickLength + 2 : gainTickLength;
        g.fillRect ((int) EditorLayout::centreX - halfWidth, gainTickTop, 1, length);
        // The -1 keeps both 1-pixel ticks the same distance from the centre. For example, with
        // centreX 100 and a half-width of 20, the ticks fill columns 80 and 119.
        g.fillRect ((int) EditorLayout::centreX - 1 + halfWidth, gainTickTop, 1, length);
    }

    const auto legend = fonts.legend (legendCapHeight);
    ArtText::draw (g, legend, "GR", EditorLayout::centreX, (float) gainTickTop - 3.0f, ArtText::Align::centre, 1.0f);
    ArtText::draw (g, legend, "L", (float) glass.getX() + 12.0f, 481.0f, ArtText::Align::left);
    ArtText::draw (g, legend, "R", (float) glass.getRight() - 12.0f, 481.0f, ArtText::Align::right);
}

void DisplayPainter::paintUnlitSegments (juce::Graphics& g, float opacity)
{
    const auto outer = (float) EditorLayout::meterOuterColumn;
    // Each segment runs from the outer column to 3 pixels short of centreX. Its right-hand copy
    // mirrors it, starting at the panel width minus outer minus width.
    const auto width = EditorLayout::centreX - 3.0f - outer;

    for (const auto& segment : MeterSegments::all())
    {
        g.setColour (segment.colour.withAlpha (opacity));
        const auto top = (float) segment.top;
        const auto height = (float) (segment.bottom - segment.top);
        g.fillRoundedRectangle ({ outer, top, width, height }, 1.2f);
        g.fillRoundedRectangle ({ (float) EditorLayout::width - outer - width, top, width, height }, 1.2f);
    }
}
