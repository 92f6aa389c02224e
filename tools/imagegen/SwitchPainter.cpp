/*
 * Paints the switch artwork as two-frame image strips, the off frame above the on frame, each
 * built up from layered fills and gradients drawn back to front. The Enable strip copies the
 * background's pixels under the button into each frame before painting, so the button sits on the
 * real panel. The key strips are painted straight into a fresh image. Lit lamps and the lit power
 * sign get their glow from a separate layer: the shape is painted there, blurred and composited,
 * then the sharp shape is drawn over it. Only a reference to the fonts is kept, so they must
 * outlive the painter.
 */
#include "SwitchPainter.h"

#include "ArtColours.h"
#include "ArtText.h"
#include "EditorLayout.h"
#include "ImageOps.h"

namespace
{
// lampOn paints the glow layers and the lower end of lit gradients, and lampHot their upper end
// and the lit power sign's core. lampOff fills unlit lamps, and the two legend colours follow the
// key's state.
const juce::Colour lampOn = ArtColours::amber;
const juce::Colour lampHot { 0xffffe0a8 };
const juce::Colour lampOff { 0xff2a1d12 };
const juce::Colour legendOff { 0xff9ba1a9 };
const juce::Colour legendOn { 0xffffdcaa };
constexpr float keyCornerRadius = 3.0f;
constexpr float keyLegendCapHeight = 6.0f;
constexpr float lampGlowRadius = 3.0f;
} // namespace

SwitchPainter::SwitchPainter (const ArtFonts& f)
    : fonts (f)
{
}

// Each frame is painted on its own image first, so the panel copy and the button can be composed
// at the frame's origin. The frame is then placed at y 0 for off or y = height for on.
juce::Image SwitchPainter::enableStrip (const juce::Image& background) const
{
    const auto bounds = EditorLayout::enableBounds;
    // The panel pixels at the switch's place are copied under both frames, so a change to
    // enableBounds moves the background along with the button.
    const auto panel = background.getClippedImage (bounds);
    auto strip = ImageOps::createArgb (bounds.getWidth(), bounds.getHeight() * 2);

    for (const auto on : { false, true })
    {
        auto frame = ImageOps::createArgb (bounds.getWidth(), bounds.getHeight());

        {
            juce::Graphics g (frame);
            g.drawImageAt (panel, 0, 0);
            paintEnableFrame (g, on);
        }

        juce::Graphics g (strip);
        g.drawImageAt (frame, 0, on ? bounds.getHeight() : 0);
    }

    return strip;
}

// Only the size of bounds is used; its position is ignored, and both frames are painted from the
// strip's own origin.
juce::Image SwitchPainter::keyStrip (juce::Rectangle<int> bounds, const juce::String& legend) const
{
    const auto frame = juce::Rectangle<int> (bounds.getWidth(), bounds.getHeight()).toFloat();
    auto strip = ImageOps::createArgb (bounds.getWidth(), bounds.getHeight() * 2);
    juce::Graphics g (strip);

    paintKeyFrame (g, frame, legend, false);
    // The on frame is the same rectangle moved down one frame height. With a 20 px key, it spans y
    // 20 to 40.
    paintKeyFrame (g, frame.translated (0.0f, frame.getHeight()), legend, true);
    return strip;
}

// Coordinates are fixed for a 44 x 44 frame centred at (22, 22). Circles are filled from the
// largest radius to the smallest, so each covers the middle of the one before and leaves a ring.
// The radii run 20.5, 18.5, 16.8, then the lamp at 15.6, then 14, which leaves a hole rim about 2
// px wide and a bezel about 1.7 px wide.
void SwitchPainter::paintEnableFrame (juce::Graphics& g, bool on)
{
    const juce::Point<float> centre { 22.0f, 22.0f };
    const auto circle = [centre] (float radius)
    { return juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre); };

    // The hole in the panel, its chamfer lit at the foot.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff08090a), 0.0f, 1.0f, juce::Colour (0xff4a4e54), 0.0f, 43.0f, false));
    // Radius 20.5 gives a 41 px disc spanning 1.5 to 42.5, inside the frame. The gradient runs
    // from y 1 to 43, dark at the top and lighter at the foot.
    g.fillEllipse (circle (20.5f));

    // The bezel ring, turned metal.
    juce::ColourGradient bezel (juce::Colour (0xffa3a9b1), 8.0f, 4.0f, juce::Colour (0xff1f2124), 36.0f, 40.0f, false);
    bezel.addColour (0.5, juce::Colour (0xff55595f));
    g.setGradientFill (bezel);
    g.fillEllipse (circle (18.5f));

    // The lamp ring between bezel and cap.
    g.setColour (juce::Colour (0xff060606));
    g.fillEllipse (circle (16.8f));

    if (on)
    {
        auto glowLayer = ImageOps::createArgb (44, 44);

        {
            juce::Graphics glow (glowLayer);
            glow.setColour (lampOn);
            glow.drawEllipse (circle (15.6f), 2.2f);
        }

        // The ring is blurred on its own layer and drawn under the sharp 1.6 px ring. This makes
        // the light appear to spread past the ring's edges.
        g.drawImageAt (ImageOps::blurred (glowLayer, 2.5f), 0, 0);
        g.setGradientFill (juce::ColourGradient (lampHot, 22.0f, 5.0f, lampOn, 22.0f, 40.0f, false));
        g.drawEllipse (circle (15.6f), 1.6f);
    }
    else
    {
        g.setColour (lampOff);
        g.drawEllipse (circle (15.6f), 1.6f);
    }

    // The cap: dark, gently domed, with a soft highlight at its top.
    juce::ColourGradient cap (juce::Colour (0xff4b4f56), 17.0f, 11.0f, juce::Colour (0xff17181b), 22.0f, 34.0f, true);
    g.setGradientFill (cap);
    g.fillEllipse (circle (14.0f));
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawEllipse (circle (14.0f), 0.8f);
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.16f), 22.0f, 9.0f, juce::Colours::transparentWhite, 22.0f, 20.0f, false));
    // An 18 x 10 ellipse centred 7.5 px above the button's centre. It fades from 16% white to
    // transparent between y 9 and 20.
    g.fillEllipse (juce::Rectangle<float> (18.0f, 10.0f).withCentre ({ 22.0f, 14.5f }));

    if (on)
    {
        auto glowLayer = ImageOps::createArgb (44, 44);

        {
            juce::Graphics glow (glowLayer);
            paintPowerSign (glow, centre, lampOn);
        }

        g.drawImageAt (ImageOps::blurred (glowLayer, 2.0f), 0, 0);
        paintPowerSign (g, centre, lampHot);
    }
    else
    {
        // When off, a half-black copy 0.6 px lower is painted first and the grey sign over it, so
        // the sign looks engraved into the cap.
        paintPowerSign (g, centre.translated (0.0f, 0.6f), juce::Colours::black.withAlpha (0.5f));
        paintPowerSign (g, centre, juce::Colour (0xff80868e));
    }
}

// JUCE arc angles run clockwise from twelve o'clock. Going from 0.75 to 2π − 0.75 therefore leaves
// a gap of 1.5 radians at the top. The arc is centred 0.5 px below centre, so its top would lie at
// centre − 5.5. The stem runs from centre − 7.5 down to centre − 0.5, crossing the gap.
void SwitchPainter::paintPowerSign (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour)
{
    const auto radius = 6.0f;
    const auto opening = 0.75f;

    juce::Path sign;
    sign.addCentredArc (centre.x, centre.y + 0.5f, radius, radius, 0.0f, opening, juce::MathConstants<float>::twoPi - opening, true);
    sign.startNewSubPath (centre.x, centre.y - 7.5f);
    sign.lineTo (centre.x, centre.y - 0.5f);

    g.setColour (colour);
    g.strokePath (sign, juce::PathStrokeType (1.9f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// The full frame is filled near-black first, and the body 0.5 px inside it. This leaves a thin
// dark outline around the key.
void SwitchPainter::paintKeyFrame (juce::Graphics& g, juce::Rectangle<float> frame, const juce::String& legend, bool on) const
{
    const auto body = frame.reduced (0.5f);

    g.setColour (juce::Colour (0xff060607));
    g.fillRoundedRectangle (frame, keyCornerRadius + 0.5f);

    // Raised when off; pressed into the tray, a shade darker, when on.
    const auto upper = on ? juce::Colour (0xff24262a) : juce::Colour (0xff41454b);
    // Off runs light to dark downwards, which reads as raised. On runs dark to light, which reads
    // as pressed.
    const auto lower = on ? juce::Colour (0xff303338) : juce::Colour (0xff25272b);
    g.setGradientFill (juce::ColourGradient (upper, 0.0f, body.getY(), lower, 0.0f, body.getBottom(), false));
    g.fillRoundedRectangle (body, keyCornerRadius);

    g.setColour (on ? juce::Colours::black.withAlpha (0.5f) : juce::Colours::white.withAlpha (0.2f));
    // A 1 px edge along the body's top, inset 2 px at each end to clear the rounded corners. It is
    // a highlight when off and a shadow when on.
    g.fillRect (body.getX() + 2.0f, body.getY(), body.getWidth() - 4.0f, 1.0f);

    const juce::Point<float> lampCentre { frame.getX() + 9.5f, frame.getCentreY() };
    const auto lamp = juce::Rectangle<float> (5.0f, 5.0f).withCentre (lampCentre);

    if (on)
    {
        auto glowLayer = ImageOps::createArgb ((int) frame.getWidth(), (int) frame.getHeight());

        {
            juce::Graphics glow (glowLayer);
            glow.setColour (lampOn);
            // The layer is frame-sized, so the lamp is moved into the layer's own coordinates. It
            // is grown by 1 px into a 7 px disc before blurring.
            glow.fillEllipse (lamp.translated (-frame.getX(), -frame.getY()).expanded (1.0f));
        }

        g.saveState();
        // The clip keeps the blurred glow inside this frame, so it cannot spill into the other
        // frame of the strip.
        g.reduceClipRegion (frame.toNearestInt());
        g.drawImageAt (ImageOps::blurred (glowLayer, lampGlowRadius), (int) frame.getX(), (int) frame.getY());
        g.restoreState();
        g.setGradientFill (juce::ColourGradient (lampHot, lampCentre.x, lampCentre.y - 1.0f, lampOn, lampCentre.x, lampCentre.y + 3.0f, true));
        g.fillEllipse (lamp);
    }
    else
    {
        g.setColour (lampOff);
        g.fillEllipse (lamp);
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.drawEllipse (lamp, 0.7f);
    }

    const auto font = fonts.label (keyLegendCapHeight);
    // The legend is centred in the space right of the lamp, from 16 px in to 4 px before the right
    // edge. For a frame at x 0 that is 60 wide, the centre is (16 + 56) / 2 = 36.
    const auto legendCentre = (frame.getX() + 16.0f + frame.getRight() - 4.0f) * 0.5f;
    // Setting the baseline half a cap height below the centre centres the capitals vertically. For
    // the on frame of a 20 px key, that is 30 + 3 = 33; rounding puts it on a whole pixel.
    const auto baseline = std::round (frame.getCentreY() + keyLegendCapHeight * 0.5f);
    g.setColour (on ? legendOn : legendOff);
    ArtText::draw (g, font, legend, legendCentre, baseline, ArtText::Align::centre, 1.2f);
}
