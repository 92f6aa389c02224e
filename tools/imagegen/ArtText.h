#pragma once

#include <juce_graphics/juce_graphics.h>

/** Lines of printed text as filled outlines, placed by their baseline and
    aligned by their ink, with optional letter spacing.
*/
class ArtText
{
public:
    enum class Align
    {
        left,
        centre,
        right
    };

    /** The outline of a line of text whose baseline starts at (0, 0); tracking
        adds that many pixels between letters.
    */
    static juce::Path outline (const juce::Font& font, const juce::String& text, float tracking = 0.0f);

    /** The outline placed so that its ink is aligned to x and its baseline lies on baselineY. */
    static juce::Path placed (const juce::Font& font,
                              const juce::String& text,
                              float x,
                              float baselineY,
                              Align align,
                              float tracking = 0.0f);

    /** Fills the placed text with the context's current colour or gradient. */
    static void draw (juce::Graphics& g,
                      const juce::Font& font,
                      const juce::String& text,
                      float x,
                      float baselineY,
                      Align align,
                      float tracking = 0.0f);
};
