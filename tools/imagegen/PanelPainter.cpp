/*
 * Paints the opaque background of the editor window. It starts with a lit, vignetted metal plate
 * with seeded brushed grain, then adds machined edges, the header groove, the logo's shadow, the
 * display glass, printed scales and labels, the fader slot, the bass-button tray and two screws.
 * The grain goes on between the metal fill and everything else, so printing and grooves sit on top
 * of it unchanged. The texture is built once in the constructor from a fixed seed, so every run
 * gives the same plate.
 */
#include "PanelPainter.h"

#include "ArtText.h"
#include "DisplayPainter.h"
#include "EditorLayout.h"
#include "ImageOps.h"

namespace
{
constexpr juce::int64 metalSeed = 0x0a7e5eedLL;
constexpr float grainStrength = 2.6f;

const juce::Colour metalTop { 0xff2c2e32 };
const juce::Colour metalBottom { 0xff1d1f22 };
const juce::Colour printInk { 0xffaab0b8 };
const juce::Colour faintInk { 0xff7c838b };

constexpr float printCapHeight = 6.0f;
constexpr float scaleCapHeight = 5.0f;
constexpr int headerGrooveRow = 61;
constexpr int faderSlotTop = 104;
constexpr int faderSlotBottom = 476;
constexpr int faderTickX = 317;
constexpr int scaleTickX = 67;
constexpr int faderHeadingCentreX = 333;
} // namespace

// The texture covers the whole window, so grain coordinates match image pixels.
PanelPainter::PanelPainter (const ArtFonts& f)
    : fonts (f), texture (EditorLayout::width, EditorLayout::height, metalSeed)
{
}

juce::Image PanelPainter::paint() const
{
    auto image = ImageOps::createArgb (EditorLayout::width, EditorLayout::height);

    {
        // This Graphics is scoped so that it is gone before applyTo reads and writes the pixels
        // directly.
        juce::Graphics g (image);
        paintMetal (g);
    }

    texture.applyTo (image, image.getBounds(), grainStrength);

    // Everything from here on is drawn over the grain, and the order of the calls sets what
    // overlaps what.
    juce::Graphics g (image);
    paintEdgesAndGrooves (g);
    paintLogoShadow (g);
    DisplayPainter (fonts).paintGlass (g);
    paintLevelScale (g);
    paintFaderSlot (g);
    paintFaderScale (g);
    paintBassTray (g);
    paintLabels (g);
    paintScrew (g, { 18.5f, 551.5f }, 0.35f);
    paintScrew (g, { 331.5f, 551.5f }, 1.1f);
    return image;
}

void PanelPainter::paintMetal (juce::Graphics& g) const
{
    const auto bounds = juce::Rectangle<float> ((float) EditorLayout::width, (float) EditorLayout::height);
    g.setGradientFill (juce::ColourGradient (metalTop, 0.0f, 0.0f, metalBottom, 0.0f, bounds.getBottom(), false));
    g.fillAll();

    // Light falls on the plate from the upper left.
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.06f), 40.0f, -60.0f, juce::Colours::transparentWhite, 40.0f, 420.0f, true));
    // The highlight is radial around (40, -60) and fades out 480 pixels from it, so it is gone by
    // row 420 straight below its centre.
    g.fillAll();
    // A second radial gradient, clear at (175, 286) and 18 percent black about 434 pixels out,
    // darkens the foot and corners.
    g.setGradientFill (juce::ColourGradient (juce::Colours::transparentBlack, 175.0f, 286.0f, juce::Colours::black.withAlpha (0.18f), 175.0f, 720.0f, true));
    g.fillAll();
}

void PanelPainter::paintEdgesAndGrooves (juce::Graphics& g) const
{
    const auto w = EditorLayout::width;
    const auto h = EditorLayout::height;

    // The plate's machined edge: a highlight along the top and left, shade along the foot and right.
    g.setColour (juce::Colours::white.withAlpha (0.10f));
    // Row 1 and column 1 carry the highlight and row h - 2 and column w - 2 the shade; the
    // outermost one-pixel border is drawn dark last.
    g.fillRect (1, 1, w - 2, 1);
    g.fillRect (1, 1, 1, h - 2);
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.fillRect (1, h - 2, w - 2, 1);
    g.fillRect (w - 2, 1, 1, h - 2);
    g.setColour (juce::Colour (0xff0b0c0d));
    g.drawRect (0, 0, w, h, 1);

    // A groove cut across the plate under the header.
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    // A dark row with a faint light row beneath it, inset 8 pixels from each side.
    g.fillRect (8, headerGrooveRow, w - 16, 1);
    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.fillRect (8, headerGrooveRow + 1, w - 16, 1);
}

void PanelPainter::paintLogoShadow (juce::Graphics& g) const
{
    // The shadow is painted into the background, spread 6 pixels and offset 2 down, around the
    // area the separately painted logo occupies.
    juce::DropShadow (juce::Colours::black.withAlpha (0.7f), 6, { 0, 2 }).drawForRectangle (g, EditorLayout::logoBounds);
}

void PanelPainter::paintLevelScale (juce::Graphics& g) const
{
    const auto font = fonts.legend (scaleCapHeight);

    // Step 1 gets no tick. Each later step marks its top row with a 2-pixel tick at x 67 and a
    // label ending 3 pixels left of it.
    for (int step = 2; step <= EditorLayout::numMeterSteps; ++step)
    {
        const auto row = EditorLayout::meterTops[(size_t) (step - 1)];
        g.setColour (faintInk);
        g.fillRect (scaleTickX, row, 2, 1);
        g.setColour (printInk);
        // Putting the baseline half a cap height below the row centres the capitals on the tick.
        ArtText::draw (g, font, EditorLayout::meterTopLabels[(size_t) (step - 1)], (float) scaleTickX - 3.0f, (float) row + scaleCapHeight * 0.5f, ArtText::Align::right);
    }

    g.setColour (faintInk);
    ArtText::draw (g, font, "dB", (float) scaleTickX - 3.0f, 136.0f, ArtText::Align::right);
}

void PanelPainter::paintFaderSlot (juce::Graphics& g) const
{
    // The slot is 4 pixels wide, centred on faderSlotCentreX, and runs from row 104 to row 476.
    const juce::Rectangle<float> slot { EditorLayout::faderSlotCentreX - 2.0f, (float) faderSlotTop, 4.0f, (float) (faderSlotBottom - faderSlotTop) };

    g.setColour (juce::Colours::white.withAlpha (0.08f));
    // A faint light copy one row lower is covered by the dark surround except along its bottom,
    // leaving a bright lip below the slot.
    g.fillRoundedRectangle (slot.expanded (1.0f).translated (0.0f, 1.0f), 2.5f);
    g.setColour (juce::Colour (0xff040405));
    g.fillRoundedRectangle (slot.expanded (1.0f), 2.5f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff000000), slot.getX(), 0.0f, juce::Colour (0xff17181a), slot.getRight(), 0.0f, false));
    g.fillRoundedRectangle (slot, 2.0f);
}

void PanelPainter::paintFaderScale (juce::Graphics& g) const
{
    const auto font = fonts.legend (scaleCapHeight);

    for (int readout = 0; readout <= 100; readout += 10)
    {
        // Readout 100 maps to indexRowFor(0.0) and readout 0 to indexRowFor(1.0); readout 30 uses
        // 0.7.
        const auto row = EditorLayout::indexRowFor (1.0 - readout / 100.0);
        // Multiples of 20 (0, 20, ..., 100) get 5-pixel ticks in print ink and a number at x 325.
        // The five others get faint 3-pixel ticks.
        const auto major = readout % 20 == 0;

        g.setColour (major ? printInk : faintInk);
        g.fillRect (faderTickX, row, major ? 5 : 3, 1);

        if (major)
            ArtText::draw (g, font, juce::String (readout), (float) faderTickX + 8.0f, (float) row + scaleCapHeight * 0.5f, ArtText::Align::left);
    }
}

void PanelPainter::paintBassTray (juce::Graphics& g) const
{
    // The tray is sized from the union of the bass-off and boost key bounds, grown by 4 pixels
    // each way.
    const auto keys = EditorLayout::bassOffBounds.getUnion (EditorLayout::boostBounds).toFloat();
    const auto tray = keys.expanded (4.0f, 4.0f);

    g.setColour (juce::Colours::white.withAlpha (0.09f));
    // A faint light copy one row lower shows as a lip below the tray's bottom edge.
    g.fillRoundedRectangle (tray.translated (0.0f, 1.0f), 5.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff08090a), 0.0f, tray.getY(), juce::Colour (0xff17181b), 0.0f, tray.getBottom(), false));
    g.fillRoundedRectangle (tray, 5.0f);

    g.setColour (juce::Colours::black.withAlpha (0.7f));
    // A dark line one pixel above the keys, and one pixel wider than them on each side, shades
    // their top.
    g.fillRect (keys.getX() - 1.0f, keys.getY() - 1.0f, keys.getWidth() + 2.0f, 1.0f);
}

void PanelPainter::paintLabels (juce::Graphics& g) const
{
    const auto font = fonts.label (printCapHeight);
    g.setColour (printInk);

    const auto switchCentreY = (float) EditorLayout::enableBounds.getCentreY();
    // Placed 8 pixels right of the switch, with the baseline half a cap height below the switch's
    // centre so the capitals centre on it.
    ArtText::draw (g, font, "ENABLE", (float) EditorLayout::enableBounds.getRight() + 8.0f, switchCentreY + printCapHeight * 0.5f, ArtText::Align::left, 1.6f);

    // The bass buttons' heading, between two rules that span the buttons.
    const auto keys = EditorLayout::bassOffBounds.getUnion (EditorLayout::boostBounds);
    const auto headingBaseline = (float) keys.getY() - 9.0f;
    const auto heading = ArtText::placed (font, "BASS", (float) keys.getCentreX(), headingBaseline, ArtText::Align::centre, 1.6f);
    g.fillPath (heading);

    // The rules sit at the heading's mid-cap row, 3 rows above its baseline. They stop 8 pixels
    // short of the heading's measured bounds and 2 pixels inside the keys' outer edges.
    const auto ruleRow = juce::roundToInt (headingBaseline - printCapHeight * 0.5f);
    const auto headingBounds = heading.getBounds();
    g.setColour (faintInk.withAlpha (0.6f));
    g.fillRect ((float) keys.getX() + 2.0f, (float) ruleRow, headingBounds.getX() - 8.0f - ((float) keys.getX() + 2.0f), 1.0f);
    g.fillRect (headingBounds.getRight() + 8.0f, (float) ruleRow, ((float) keys.getRight() - 2.0f) - (headingBounds.getRight() + 8.0f), 1.0f);

    // The fader's heading stands over its scale, clear of the cap's travel.
    g.setColour (printInk);
    // Centred at x 333, 12 rows above the row indexRowFor gives for 1.0.
    ArtText::draw (g, font, "LEVEL", (float) faderHeadingCentreX, (float) EditorLayout::indexRowFor (1.0) - 12.0f, ArtText::Align::centre, 0.6f);
}

void PanelPainter::paintScrew (juce::Graphics& g, juce::Point<float> centre, float angle)
{
    const auto radius = 5.5f;
    const auto head = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);

    g.setColour (juce::Colours::black.withAlpha (0.6f));
    // A soft shadow one pixel larger and half a pixel lower goes down first, then the head with a
    // diagonal rim gradient, then a face inset by one pixel with its own gradient.
    g.fillEllipse (head.expanded (1.0f).translated (0.0f, 0.5f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff8d939b), head.getX(), head.getY(), juce::Colour (0xff2b2e33), head.getRight(), head.getBottom(), false));
    g.fillEllipse (head);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4e55), head.getX(), head.getY(), juce::Colour (0xff6c7178), head.getRight(), head.getBottom(), false));
    g.fillEllipse (head.reduced (1.0f));

    // A hexagon socket, turned as the screw was left.
    juce::Path socket;
    // addPolygon takes the angle in radians, so the two screws' sockets sit at different turns.
    // The corners of the socket lie 2.4 pixels from the centre.
    socket.addPolygon (centre, 6, 2.4f, angle);
    g.setColour (juce::Colour (0xff111214));
    g.fillPath (socket);
    g.setColour (juce::Colours::white.withAlpha (0.15f));
    // The light outline, shifted 0.6 down, catches the socket's lower rim.
    g.strokePath (socket, juce::PathStrokeType (0.6f), juce::AffineTransform::translation (0.0f, 0.6f));
}
