/*
 * Draws the Boost switch from its two-frame image strip, choosing the frame by the ticked state
 * alone. The enabled, hover and pressed flags and the proposed box are ignored, so none of them
 * changes its look.
 */
#include "CustomLookAndFeel_BoostBtn.h"
#include "ToggleStripDrawing.h"

#include <resources/EditorImages.h>

void CustomLookAndFeel_BoostBtn::drawTickBox (juce::Graphics& g,
                                              juce::Component&,
                                              float,
                                              float,
                                              float,
                                              float,
                                              bool ticked,
                                              bool,
                                              bool,
                                              bool)
{
    ToggleStripDrawing::drawFrame (g, EditorImages::boostToggleImage, ticked);
}
