#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** Rendering with the software renderer, and comparing pictures pixel for pixel. */
namespace ImageTesting
{
/** A transparent ARGB image in main memory, drawn by the software renderer. */
juce::Image blankImage (int width, int height);

/** What the component's own paint draws, without its children. */
juce::Image renderPaint (juce::Component& component);

/** The component with its children, as the window shows it. */
juce::Image renderWhole (juce::Component& component);

/** Draws the columns x to x + width - 1 of an image at the same place, unscaled. */
void drawColumns (juce::Graphics& g, const juce::Image& image, int x, int width);

/** Draws the whole image at (x, y), unscaled. */
void drawAt (juce::Graphics& g, const juce::Image& image, int x, int y);

/** Whether both images have the same size and the same pixels; if not, where they first differ. */
testing::AssertionResult samePixels (const juce::Image& actual, const juce::Image& expected);

/** The columns in which the images differ, or an empty range if none. */
juce::Range<int> differingColumns (const juce::Image& a, const juce::Image& b);
} // namespace ImageTesting
