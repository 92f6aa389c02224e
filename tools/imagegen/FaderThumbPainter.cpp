#include "FaderThumbPainter.h"

#include "ArtColours.h"
#include "EditorLayout.h"
#include "ImageOps.h"

namespace
{
constexpr float capCornerRadius = 4.0f;
constexpr float bevelWidth = 3.0f;
const juce::Colour accent = ArtColours::amber;
constexpr int gripTop = 68;
constexpr int gripBottom = 94;
constexpr int gripPitch = 4;
} // namespace

juce::Image FaderThumbPainter::paint()
{
    auto image = ImageOps::createArgb (EditorLayout::thumbWidth, EditorLayout::thumbHeight);

    juce::Path cap;
    cap.addRoundedRectangle (EditorLayout::thumbCap, capCornerRadius);

    {
        juce::Graphics g (image);
        paintShadow (g, cap);
        paintIndexLine (g);
        paintCap (g, cap);
        paintReadoutWindow (g);
        paintGrip (g);
    }

    ImageOps::clearOutside (image, { EditorLayout::thumbWidth, EditorLayout::thumbVisibleRows });
    return image;
}

void FaderThumbPainter::paintShadow (juce::Graphics& g, const juce::Path& cap)
{
    // The cap stands above the panel: a soft shadow falls below it and a
    // darker contact shade hugs its outline.
    juce::DropShadow (juce::Colours::black.withAlpha (0.75f), 7, { 1, 3 }).drawForPath (g, cap);

    juce::Path contact;
    contact.addRoundedRectangle (EditorLayout::thumbCap.expanded (1.0f), capCornerRadius + 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillPath (contact);
}

void FaderThumbPainter::paintCap (juce::Graphics& g, const juce::Path& cap)
{
    const auto area = EditorLayout::thumbCap;

    // The chamfered rim: lit along the top and left, in shade along the foot and right.
    juce::ColourGradient rim (juce::Colour (0xff8e949c), area.getX(), area.getY(), juce::Colour (0xff1b1c1f), area.getRight(), area.getBottom(), false);
    rim.addColour (0.45, juce::Colour (0xff4b4f55));
    g.setGradientFill (rim);
    g.fillPath (cap);

    // The satin top face.
    const auto face = area.reduced (bevelWidth);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff45494f), 0.0f, face.getY(), juce::Colour (0xff2a2c30), 0.0f, face.getBottom(), false));
    g.fillRoundedRectangle (face, capCornerRadius - 1.5f);

    g.setColour (juce::Colours::white.withAlpha (0.22f));
    g.fillRect (face.getX() + 2.0f, face.getY(), face.getWidth() - 4.0f, 1.0f);

    // The lit index slot across the cap's middle.
    const auto row = (float) EditorLayout::thumbIndexRow;
    g.setColour (juce::Colour (0xff0d0e10));
    g.fillRect (face.getX(), row - 1.0f, face.getWidth(), 3.0f);
    g.setColour (accent);
    g.fillRect (face.getX(), row, face.getWidth(), 1.0f);
    g.setColour (accent.withAlpha (0.35f));
    g.fillRect (face.getX(), row - 1.0f, face.getWidth(), 1.0f);
    g.fillRect (face.getX(), row + 1.0f, face.getWidth(), 1.0f);
}

void FaderThumbPainter::paintReadoutWindow (juce::Graphics& g)
{
    const auto frame = EditorLayout::readoutFrame;
    const auto inside = frame.reduced (1);

    // Dark glass behind the digits, a little brighter at its foot.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff050403), 0.0f, (float) inside.getY(), juce::Colour (0xff120c07), 0.0f, (float) inside.getBottom(), false));
    g.fillRect (inside);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillRect (inside.withHeight (2));

    // The window's frame: a recess in shadow along the top row and left
    // column, catching the light along the bottom row and right column.
    g.setColour (juce::Colour (0xff0b0c0d));
    g.fillRect (frame.withHeight (1));
    g.fillRect (frame.withWidth (1));
    g.setColour (juce::Colour (0xff9aa0a8));
    g.fillRect (frame.withTrimmedTop (frame.getHeight() - 1));
    g.fillRect (frame.withTrimmedLeft (frame.getWidth() - 1).withTrimmedTop (1));
}

void FaderThumbPainter::paintGrip (juce::Graphics& g)
{
    const auto face = EditorLayout::thumbCap.reduced (bevelWidth + 3.0f, 0.0f);

    for (int row = gripTop; row <= gripBottom; row += gripPitch)
    {
        g.setColour (juce::Colours::black.withAlpha (0.55f));
        g.fillRect (face.getX(), (float) row, face.getWidth(), 1.0f);
        g.setColour (juce::Colours::white.withAlpha (0.12f));
        g.fillRect (face.getX(), (float) row + 1.0f, face.getWidth(), 1.0f);
    }
}

void FaderThumbPainter::paintIndexLine (juce::Graphics& g)
{
    const auto row = (float) EditorLayout::thumbIndexRow;
    const auto width = (float) EditorLayout::thumbWidth;
    const auto glass = EditorLayout::glass.toFloat();

    // Barely there over the panel, faint across the glass, clear over the
    // fader's scale to the right of the cap.
    juce::ColourGradient line (accent.withAlpha (0.02f), 0.0f, 0.0f, accent.withAlpha (0.3f), width, 0.0f, false);
    line.addColour (glass.getX() / width, accent.withAlpha (0.03f));
    line.addColour ((glass.getX() + 1.0f) / width, accent.withAlpha (0.1f));
    line.addColour (EditorLayout::thumbCap.getX() / width, accent.withAlpha (0.32f));
    line.addColour (EditorLayout::thumbCap.getRight() / width, accent.withAlpha (0.6f));
    g.setGradientFill (line);
    g.fillRect (0.0f, row, width, 1.0f);
}
