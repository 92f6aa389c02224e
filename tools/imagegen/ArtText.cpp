/*
 * Turns a line of text into an outline path, spreads its letters by a tracking amount, and shifts
 * the path so that its ink lines up with x and its baseline lies on the given y.
 */
#include "ArtText.h"

juce::Path ArtText::outline (const juce::Font& font, const juce::String& text, float tracking)
{
    juce::GlyphArrangement glyphs;
    // Laid out from x 0 on baseline 0. With tracking 1, the third glyph is moved by two passes of
    // the loop, 2 pixels in all.
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);

    // Each letter moves by the spacing of all the gaps before it.
    for (int i = 1; i < glyphs.getNumGlyphs(); ++i)
        glyphs.moveRangeOfGlyphs (i, -1, tracking, 0.0f);

    juce::Path path;
    glyphs.createPath (path);
    return path;
}

juce::Path ArtText::placed (const juce::Font& font, const juce::String& text, float x, float baselineY, Align align, float tracking)
{
    auto path = outline (font, text, tracking);
    const auto ink = path.getBounds();

    // Alignment uses the ink bounds, not the advance, so side bearings don't shift it; left is the
    // default case.
    auto left = x - ink.getX();

    if (align == Align::centre)
        left = x - ink.getCentreX();
    else if (align == Align::right)
        left = x - ink.getRight();

    path.applyTransform (juce::AffineTransform::translation (left, baselineY));
    return path;
}

void ArtText::draw (juce::Graphics& g, const juce::Font& font, const juce::String& text, float x, float baselineY, Align align, float tracking)
{
    g.fillPath (placed (font, text, x, baselineY, align, tracking));
}
