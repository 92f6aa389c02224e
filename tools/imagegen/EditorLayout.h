#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Where the editor puts each picture, and the geometry that the pictures
    share: the display glass, the meter rows, the glow shapes, the controls'
    bounds and the fader thumb's travel.
*/
namespace EditorLayout
{
constexpr int width = 350;
constexpr int height = 572;

/** The vertical line about which the two meters and the glow are mirrored. */
constexpr float centreX = 175.0f;

/** The display glass, symmetric about the centre line (columns 73..276). */
inline const juce::Rectangle<int> glass { 73, 123, 204, 369 };

/** The lit display's own size and the pixels it lights (columns 73..275). */
constexpr int overlayWidth = 283;
constexpr int overlayHeight = 505;
inline const juce::Rectangle<int> overlayExtent { 73, 123, 203, 369 };

/** The meters: every step lights from its top row down to the bottom row. */
constexpr int meterBottom = 461;
constexpr int numMeterSteps = 10;
constexpr std::array<int, numMeterSteps> meterTops { 412, 387, 363, 338, 307, 276, 245, 213, 182, 150 };

/** The level in dB at which each step begins; step 1 holds everything quieter. */
constexpr std::array<const char*, numMeterSteps> meterTopLabels { "", "-48", "-36", "-24", "-18", "-12", "-9", "-6", "-3", "0" };

/** The left meter art spans these columns; the full-scale layer reaches one further each way. */
constexpr int meterOuterColumn = 80;
constexpr int meterInnerColumn = 175;

/** The half-widths, from the centre line, to which the gain reduction opens the meters. */
constexpr std::array<int, 9> meterHalfWidths { 12, 19, 28, 38, 54, 61, 72, 82, 100 };

/** The pixels of each left glow half, levels 1 to 5; the right halves are their mirror images. */
inline const std::array<juce::Rectangle<int>, 5> leftGlowExtents { juce::Rectangle<int> { 151, 464, 24, 17 },
                                                                   juce::Rectangle<int> { 150, 462, 25, 19 },
                                                                   juce::Rectangle<int> { 140, 459, 35, 25 },
                                                                   juce::Rectangle<int> { 130, 456, 45, 31 },
                                                                   juce::Rectangle<int> { 120, 453, 55, 37 } };

inline const juce::Rectangle<int> enableBounds { 12, 10, 44, 44 };
inline const juce::Rectangle<int> logoBounds { 185, 11, 143, 47 };
inline const juce::Rectangle<int> badgeBounds { 320, 6, 24, 24 };
inline const juce::Rectangle<int> bassOffBounds { 67, 541, 69, 19 };
inline const juce::Rectangle<int> bassOnBounds { 138, 541, 70, 19 };
inline const juce::Rectangle<int> boostBounds { 210, 541, 69, 19 };
inline const juce::Rectangle<int> sliderBounds { 0, 65, 350, 448 };

/** The fader thumb: a full-width strip whose cap sits over the fader's slot. */
constexpr int thumbWidth = 350;
constexpr int thumbHeight = 130;
constexpr int thumbVisibleRows = 106;
inline const juce::Rectangle<float> thumbCap { 255.0f, 2.0f, 58.0f, 100.0f };
constexpr int thumbIndexRow = 57;

/** The readout window on the cap: its frame runs along rows 15 and 42, columns 261 to 305. */
inline const juce::Rectangle<int> readoutFrame { 261, 15, 45, 28 };

constexpr int digitCellWidth = 13;
constexpr int digitCellHeight = 20;
constexpr int firstDigitX = 265;

/** The fader's slot in the panel, centred under the cap. */
constexpr float faderSlotCentreX = 284.0f;

/** The thumb's position term as the fader's look computes it, in slider coordinates. */
inline float thumbPositionFor (double faderValue)
{
    const auto thumbRadius = 12.0f;
    const auto maxSliderPos = 436.0f;
    const auto halfThumb = (float) (thumbHeight / 2);
    const auto sliderPos = (float) (12.0 + (1.0 - faderValue) * 424.0);

    auto a = maxSliderPos - halfThumb;
    a = a - thumbRadius;
    const auto d = thumbRadius + maxSliderPos;
    return a / d * sliderPos;
}

/** The thumb's top row in slider coordinates. */
inline int thumbTopFor (double faderValue) { return (int) (thumbPositionFor (faderValue) - 12.0f); }

/** The readout digits' top row in slider coordinates. */
inline int digitTopFor (double faderValue) { return (int) (thumbPositionFor (faderValue) + 10.0f); }

/** The editor row on which the thumb's index line lies for a fader value. */
inline int indexRowFor (double faderValue) { return sliderBounds.getY() + thumbTopFor (faderValue) + thumbIndexRow; }
} // namespace EditorLayout
