#pragma once

#include <juce_graphics/juce_graphics.h>

/** Pixel-level operations on the generated pictures. */
class ImageOps
{
public:
    /** A new, cleared ARGB software image; software images render the same everywhere. */
    static juce::Image createArgb (int width, int height);

    /** The image flipped left to right: column x becomes column width - 1 - x. */
    static juce::Image mirrored (const juce::Image& source);

    /** The smallest rectangle holding every pixel of non-zero alpha, or an empty one. */
    static juce::Rectangle<int> alphaExtent (const juce::Image& image);

    /** Makes every pixel outside the area fully transparent. */
    static void clearOutside (juce::Image& image, juce::Rectangle<int> area);

    /** A Gaussian-blurred copy, for the light that bleeds around lamps and segments. */
    static juce::Image blurred (const juce::Image& source, float radius);

    /** Whether every pixel has full alpha. */
    static bool isOpaque (const juce::Image& image);
};
