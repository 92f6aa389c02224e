/*
 * Paints the logo plate into its own image: a rounded metal rim, a dark glass face with a gloss
 * over its top half, the shadowed wordmark and tagline, and a ring emblem holding one cycle of a
 * sine wave. paint runs the three steps in that order, each drawing over the last. It uses only
 * the size of EditorLayout::logoBounds, so the plate fills the image from its origin.
 */
#include "LogoPainter.h"

#include "ArtColours.h"
#include "ArtText.h"
#include "EditorLayout.h"
#include "ImageOps.h"

namespace
{
constexpr float plateCornerRadius = 5.0f;
constexpr float wordmarkCapHeight = 17.0f;
constexpr float taglineCapHeight = 5.0f;
constexpr float textLeft = 12.0f;
const juce::Colour accent = ArtColours::amber;
} // namespace

LogoPainter::LogoPainter (const ArtFonts& f)
    : fonts (f)
{
}

juce::Image LogoPainter::paint() const
{
    const auto bounds = EditorLayout::logoBounds;
    auto image = ImageOps::createArgb (bounds.getWidth(), bounds.getHeight());
    juce::Graphics g (image);

    // The plate takes the whole image, so every edge pixel is painted.
    paintPlate (g, juce::Rectangle<int> (bounds.getWidth(), bounds.getHeight()).toFloat());
    paintWordmark (g);
    paintEmblem (g, { 119.5f, 23.5f });
    return image;
}

void LogoPainter::paintPlate (juce::Graphics& g, juce::Rectangle<float> plate) const
{
    juce::ColourGradient rim (juce::Colour (0xffb9bfc7), 0.0f, plate.getY(), juce::Colour (0xff2e3135), 0.0f, plate.getBottom(), false);
    rim.addColour (0.5, juce::Colour (0xff6b7077));
    g.setGradientFill (rim);
    g.fillRoundedRectangle (plate, plateCornerRadius);

    // The glass sits 1.5 pixels inside the rim, with a corner radius one smaller so the rim keeps
    // an even width round the corners.
    const auto glass = plate.reduced (1.5f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1a1c20), 0.0f, glass.getY(), juce::Colour (0xff08090a), 0.0f, glass.getBottom(), false));
    g.fillRoundedRectangle (glass, plateCornerRadius - 1.0f);

    // The glass's gloss over its upper half.
    juce::Path gloss;
    // Only the top two corners are rounded, so the gloss ends in a straight edge at 48 percent of
    // the glass's height.
    gloss.addRoundedRectangle (glass.getX(), glass.getY(), glass.getWidth(), glass.getHeight() * 0.48f, plateCornerRadius - 1.0f, plateCornerRadius - 1.0f, true, true, false, false);
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.09f), 0.0f, glass.getY(), juce::Colours::white.withAlpha (0.02f), 0.0f, glass.getY() + glass.getHeight() * 0.48f, false));
    g.fillPath (gloss);
}

void LogoPainter::paintWordmark (juce::Graphics& g) const
{
    const auto baseline = 28.0f;
    const auto name = ArtText::placed (fonts.wordmark (wordmarkCapHeight), "Orvane", textLeft, baseline, ArtText::Align::left, 0.4f);

    g.setColour (juce::Colours::black.withAlpha (0.7f));
    // A copy of the name one pixel lower, filled first, shows beneath the face as a drop shadow.
    g.fillPath (name, juce::AffineTransform::translation (0.0f, 1.0f));
    // The face's gradient runs from the cap top at row 11, which is 17 rows above the baseline,
    // down to the baseline at row 28.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xfffafbfc), 0.0f, baseline - wordmarkCapHeight, juce::Colour (0xffa4aab2), 0.0f, baseline, false));
    g.fillPath (name);

    g.setColour (accent);
    ArtText::draw (g, fonts.label (taglineCapHeight), "BASS ENHANCER", textLeft + 0.5f, 38.0f, ArtText::Align::left, 1.45f);
}

void LogoPainter::paintEmblem (juce::Graphics& g, juce::Point<float> centre)
{
    const auto radius = 11.5f;
    // With the centre at (119.5, 23.5), the ring spans x 108 to 131 and y 12 to 35.
    const auto ring = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffd9dde2), 0.0f, ring.getY(), juce::Colour (0xff5a5f66), 0.0f, ring.getBottom(), false));
    g.drawEllipse (ring, 1.3f);

    // One slow cycle of a wave, rising to the right, in the lamp colour.
    juce::Path wave;
    const auto span = 15.0f;
    const auto amplitude = 4.5f;

    for (int i = 0; i <= 48; ++i)
    {
        const auto t = (float) i / 48.0f;
        // The 49 points sample t from 0 to 1 across 15 pixels. The minus sign turns the first
        // half-cycle upward on screen: at t = 0.25 the point sits 4.5 rows above the centre, well
        // inside the 11.5-pixel ring.
        const auto point = juce::Point<float> (centre.x - span * 0.5f + span * t, centre.y - amplitude * std::sin (t * juce::MathConstants<float>::twoPi));

        if (i == 0)
            wave.startNewSubPath (point);
        else
            wave.lineTo (point);
    }

    g.setColour (accent);
    g.strokePath (wave, juce::PathStrokeType (1.7f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
