/*
 * Draws the vertical fader as a bare thumb image, positioned by its own travel formula, with
 * optional digits cut from a ten-cell strip image. drawLinearSlider skips the track and hands
 * straight to drawLinearSliderThumb. That method places the thumb and, while readoutVisible is
 * set, passes the same centre to drawReadout, so the digits move with the thumb. The colours set
 * at construction serve the sliders and text buttons that the framework still draws.
 */
#include "CustomLookAndFeel.h"

#include <resources/EditorImages.h>

#include <cstdio>
#include <cstring>

namespace
{
// The readout's three digit cells stand right-aligned from this column of the thumb.
constexpr int readoutLeft = 265;
// snprintf is limited to this many characters plus the terminator, so at most three cells are
// drawn.
constexpr int readoutDigits = 3;

// The digits stand this far below the thumb's centre line as the position formula gives it.
constexpr float readoutOffset = 10.0f;

// The strip stacks the digits 0 to 9 vertically, and each cell is a tenth of the image's height.
constexpr int digitStripCells = 10;

void drawReadout (juce::Graphics& g, double value, float thumbCentre)
{
    // Truncated, not rounded: the readout shows how many hundredths the fader
    // has left the top, and 0.8 reads 19.
    const auto hundredthsBelowTop = (int) ((1.0 - value) * 100.0);

    char text[10] = {};
    // At value 0.0 the text is "100", filling all three cells; at 1.0 it is "0", filling one.
    std::snprintf (text, readoutDigits + 1, "%d", hundredthsBelowTop);
    const auto length = (int) std::strlen (text);

    if (length == 0)
        return;

    const auto strip = EditorImages::digitStripImage.get();
    const auto cellWidth = strip.getWidth();
    const auto cellHeight = strip.getHeight() / digitStripCells;
    const auto digitTop = (int) (thumbCentre + readoutOffset);

    for (int i = 0; i < length; ++i)
    {
        // Right alignment: with two digits and 12-pixel cells, the first digit lands at 265 + 12 =
        // 277 and the second at 289.
        const auto x = readoutLeft + (readoutDigits - length) * cellWidth + i * cellWidth;
        const auto digit = text[i] - '0';
        // The source rectangle picks the strip row for the digit, starting at digit * cellHeight.
        g.drawImage (strip, x, digitTop, cellWidth, cellHeight, 0, digit * cellHeight, cellWidth, cellHeight);
    }
}
} // namespace

CustomLookAndFeel::CustomLookAndFeel()
{
    setupColours();
}

void CustomLookAndFeel::setupColours()
{
    setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xffff0000));
    setColour (juce::Slider::thumbColourId, juce::Colour::greyLevel (0.95f));
    setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00ffffff));
    setColour (juce::Slider::trackColourId, juce::Colour (0xff000000));
    setColour (juce::TextButton::buttonColourId, juce::Colour (0xffffffff));
    setColour (juce::TextButton::textColourOffId, juce::Colour (0xffff0000));
    // findColour reads the colours set just above, so these two lines must follow them. An "on"
    // button swaps fill and text: a red fill with white text.
    setColour (juce::TextButton::buttonOnColourId, findColour (juce::TextButton::textColourOffId));
    setColour (juce::TextButton::textColourOnId, findColour (juce::TextButton::buttonColourId));
}

void CustomLookAndFeel::drawLinearSlider (juce::Graphics& g,
                                          int x,
                                          int y,
                                          int width,
                                          int height,
                                          float sliderPos,
                                          float minSliderPos,
                                          float maxSliderPos,
                                          juce::Slider::SliderStyle style,
                                          juce::Slider& slider)
{
    // lowResamplingQuality is nearest-neighbour, so the images are not smoothed when they are
    // scaled.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void CustomLookAndFeel::drawLinearSliderThumb (juce::Graphics& g,
                                               int x,
                                               int y,
                                               int width,
                                               int height,
                                               float sliderPos,
                                               float minSliderPos,
                                               float maxSliderPos,
                                               juce::Slider::SliderStyle style,
                                               juce::Slider& slider)
{
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    const auto radius = (float) getSliderThumbRadius (slider);

    // Other styles get LookAndFeel_V2's thumb, not the inherited V4 one.
    if (style != juce::Slider::LinearVertical)
    {
        juce::LookAndFeel_V2::drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        return;
    }

    const auto thumb = EditorImages::levelThumbImage.get();
    // The halving is done in integers: a 41-pixel-high thumb gives 20.
    const auto halfThumbHeight = (float) (thumb.getHeight() / 2);

    // The thumb travels a little less than the slider's own travel, so that the
    // whole picture stays inside the fader at both ends; the float arithmetic
    // and its order fix the pixel on which it lands.
    auto travel = maxSliderPos - halfThumbHeight;
    travel = travel - radius;
    const auto span = radius + maxSliderPos;
    // Worked example: with maxSliderPos 300, half-height 20 and radius 10, travel is 270 and span
    // is 310. A sliderPos of 155 then gives a centre of 135, and a top of 125.
    const auto thumbCentre = travel / span * sliderPos;
    const auto thumbTop = (int) (thumbCentre - radius);

    // The thumb is drawn at its natural size with its left edge at 0, whatever x, width and height
    // are passed in.
    g.drawImage (thumb, 0, thumbTop, thumb.getWidth(), thumb.getHeight(), 0, 0, thumb.getWidth(), thumb.getHeight());

    // The digits come from the slider's value, not from sliderPos, and are placed by the same
    // centre as the thumb.
    if (readoutVisible)
        drawReadout (g, slider.getValue(), thumbCentre);
}
