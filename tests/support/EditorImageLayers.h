/*
 * Groups the meter and glow pictures into arrays indexed by step, so tests can walk neighbouring
 * steps and read the left and right picture of a step with one index. Loops start at 1, or at 2
 * when they also read the step below, so the nullptr at index 0 is never dereferenced. Each left
 * array and its right array must have the same length and order: the mirror test reads both with
 * one index, and the meter step test bounds both sides by the left array's size.
 */
#pragma once

#include <resources/EditorImages.h>

/** The meter layers and glow halves of the editor, indexed by the step that
    shows them: index 0, the unlit step, has none.
*/
namespace EditorImageLayers
{
// Eleven entries: ten lit steps, the last being the full meter, whose extent in the case list is
// one column wider on each side than the others.
inline const EmbeddedImage* const leftMeter[] = { nullptr,
                                                  &EditorImages::leftMeterImage1,
                                                  &EditorImages::leftMeterImage2,
                                                  &EditorImages::leftMeterImage3,
                                                  &EditorImages::leftMeterImage4,
                                                  &EditorImages::leftMeterImage5,
                                                  &EditorImages::leftMeterImage6,
                                                  &EditorImages::leftMeterImage7,
                                                  &EditorImages::leftMeterImage8,
                                                  &EditorImages::leftMeterImage9,
                                                  &EditorImages::leftMeterFullImage };

// Must keep leftMeter's length, since the meter step test bounds both sides by leftMeter's size.
inline const EmbeddedImage* const rightMeter[] = { nullptr,
                                                   &EditorImages::rightMeterImage1,
                                                   &EditorImages::rightMeterImage2,
                                                   &EditorImages::rightMeterImage3,
                                                   &EditorImages::rightMeterImage4,
                                                   &EditorImages::rightMeterImage5,
                                                   &EditorImages::rightMeterImage6,
                                                   &EditorImages::rightMeterImage7,
                                                   &EditorImages::rightMeterImage8,
                                                   &EditorImages::rightMeterImage9,
                                                   &EditorImages::rightMeterFullImage };

// Six entries: five glow levels above the unlit one.
inline const EmbeddedImage* const leftGlow[] = { nullptr,
                                                 &EditorImages::leftGlowImage1,
                                                 &EditorImages::leftGlowImage2,
                                                 &EditorImages::leftGlowImage3,
                                                 &EditorImages::leftGlowImage4,
                                                 &EditorImages::leftGlowImage5 };

// Read with the same index as leftGlow by the mirror test, so the order must match.
inline const EmbeddedImage* const rightGlow[] = { nullptr,
                                                  &EditorImages::rightGlowImage1,
                                                  &EditorImages::rightGlowImage2,
                                                  &EditorImages::rightGlowImage3,
                                                  &EditorImages::rightGlowImage4,
                                                  &EditorImages::rightGlowImage5 };
} // namespace EditorImageLayers
