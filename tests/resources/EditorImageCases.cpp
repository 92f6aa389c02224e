/*
 * Lists every embedded editor picture with the PNG size, alpha flag and visible rectangle the
 * tests hold it to, and computes the visible rectangle of a decoded picture so those expectations
 * can be checked. The parameterised image tests run once per entry of allEditorImageCases and
 * compare visibleExtent's result with the entry's extent. PrintTo lets the test framework name a
 * case in its output.
 */
#include "EditorImageCases.h"

// Prints the name alone, so a failing case is reported by the picture it covers rather than by its
// fields.
void PrintTo (const EditorImageCase& imageCase, std::ostream* stream) { *stream << imageCase.name; }

std::vector<EditorImageCase> allEditorImageCases()
{
    using R = juce::Rectangle<int>;
    // Builds a rectangle from inclusive corners, so both end columns and both end rows count: rows
    // (80, 412, 175, 461) gives x 80, y 412, width 96, height 50.
    const auto rows = [] (int x0, int y0, int x1, int y1)
    { return R (x0, y0, x1 - x0 + 1, y1 - y0 + 1); };

    namespace I = EditorImages;

    // Background is the one case without alpha, and its extent is the whole 350 by 572 picture.
    // The left meter steps share columns 80 to 175 and bottom row 461, and the top row climbs from
    // 412 at step 1 to 182 at step 9; the full meter reaches row 150 and adds one column on each
    // side. Left glow extents end at column 174 and right ones begin at 175. An empty extent, as
    // for the digit strip and the three small switch strips, leaves the rectangle free.
    return {
        { "backgroundImage", &I::backgroundImage, 350, 572, false, rows (0, 0, 349, 571) },
        { "enabledOverlayImage", &I::enabledOverlayImage, 283, 505, true, rows (73, 123, 275, 491) },
        { "leftMeterImage1", &I::leftMeterImage1, 350, 572, true, rows (80, 412, 175, 461) },
        { "leftMeterImage2", &I::leftMeterImage2, 350, 572, true, rows (80, 387, 175, 461) },
        { "leftMeterImage3", &I::leftMeterImage3, 350, 572, true, rows (80, 363, 175, 461) },
        { "leftMeterImage4", &I::leftMeterImage4, 350, 572, true, rows (80, 338, 175, 461) },
        { "leftMeterImage5", &I::leftMeterImage5, 350, 572, true, rows (80, 307, 175, 461) },
        { "leftMeterImage6", &I::leftMeterImage6, 350, 572, true, rows (80, 276, 175, 461) },
        { "leftMeterImage7", &I::leftMeterImage7, 350, 572, true, rows (80, 245, 175, 461) },
        { "leftMeterImage8", &I::leftMeterImage8, 350, 572, true, rows (80, 213, 175, 461) },
        { "leftMeterImage9", &I::leftMeterImage9, 350, 572, true, rows (80, 182, 175, 461) },
        { "leftMeterFullImage", &I::leftMeterFullImage, 350, 572, true, rows (79, 150, 176, 461) },
        { "rightMeterImage1", &I::rightMeterImage1, 350, 572, true, rows (174, 412, 269, 461) },
        { "rightMeterImage2", &I::rightMeterImage2, 350, 572, true, rows (174, 387, 269, 461) },
        { "rightMeterImage3", &I::rightMeterImage3, 350, 572, true, rows (174, 363, 269, 461) },
        { "rightMeterImage4", &I::rightMeterImage4, 350, 572, true, rows (174, 338, 269, 461) },
        { "rightMeterImage5", &I::rightMeterImage5, 350, 572, true, rows (174, 307, 269, 461) },
        { "rightMeterImage6", &I::rightMeterImage6, 350, 572, true, rows (174, 276, 269, 461) },
        { "rightMeterImage7", &I::rightMeterImage7, 350, 572, true, rows (174, 245, 269, 461) },
        { "rightMeterImage8", &I::rightMeterImage8, 350, 572, true, rows (174, 213, 269, 461) },
        { "rightMeterImage9", &I::rightMeterImage9, 350, 572, true, rows (174, 182, 269, 461) },
        { "rightMeterFullImage", &I::rightMeterFullImage, 350, 572, true, rows (173, 150, 270, 461) },
        { "leftGlowImage1", &I::leftGlowImage1, 350, 572, true, rows (151, 464, 174, 480) },
        { "leftGlowImage2", &I::leftGlowImage2, 350, 572, true, rows (150, 462, 174, 480) },
        { "leftGlowImage3", &I::leftGlowImage3, 350, 572, true, rows (140, 459, 174, 483) },
        { "leftGlowImage4", &I::leftGlowImage4, 350, 572, true, rows (130, 456, 174, 486) },
        { "leftGlowImage5", &I::leftGlowImage5, 350, 572, true, rows (120, 453, 174, 489) },
        { "rightGlowImage1", &I::rightGlowImage1, 350, 572, true, rows (175, 464, 198, 480) },
        { "rightGlowImage2", &I::rightGlowImage2, 350, 572, true, rows (175, 462, 199, 480) },
        { "rightGlowImage3", &I::rightGlowImage3, 350, 572, true, rows (175, 459, 209, 483) },
        { "rightGlowImage4", &I::rightGlowImage4, 350, 572, true, rows (175, 456, 219, 486) },
        { "rightGlowImage5", &I::rightGlowImage5, 350, 572, true, rows (175, 453, 229, 489) },
        { "levelThumbImage", &I::levelThumbImage, 350, 130, true, rows (0, 0, 349, 105) },
        { "digitStripImage", &I::digitStripImage, 13, 200, true, {} },
        { "enableToggleImage", &I::enableToggleImage, 44, 88, true, rows (0, 0, 43, 87) },
        { "bassOffToggleImage", &I::bassOffToggleImage, 69, 38, true, {} },
        { "bassOnToggleImage", &I::bassOnToggleImage, 70, 38, true, {} },
        { "boostToggleImage", &I::boostToggleImage, 69, 38, true, {} },
        { "logoImage", &I::logoImage, 143, 47, true, rows (0, 0, 142, 46) },
    };
}

// Scans every pixel and widens the bounds around each one whose alpha is non-zero, so faint edge
// pixels count as much as solid ones.
juce::Rectangle<int> visibleExtent (const juce::Image& image)
{
    // Left and top start past the last pixel and right and bottom at -1, so the first visible
    // pixel found sets all four bounds.
    auto left = image.getWidth(), top = image.getHeight(), right = -1, bottom = -1;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            if (image.getPixelAt (x, y).getAlpha() == 0)
                continue;

            left = juce::jmin (left, x);
            right = juce::jmax (right, x);
            top = juce::jmin (top, y);
            bottom = juce::jmax (bottom, y);
        }
    }

    // Right still at -1 means no visible pixel, giving an empty rectangle. The bounds are
    // inclusive, hence the +1: a single visible pixel at (3, 5) gives a 1 by 1 rectangle at (3,
    // 5).
    return right < 0 ? juce::Rectangle<int>() : juce::Rectangle<int> (left, top, right - left + 1, bottom - top + 1);
}
