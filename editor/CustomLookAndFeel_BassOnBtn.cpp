/*
 * Draws the Bass On switch by passing its two-frame image strip and the ticked state to the shared
 * strip drawer. The editor sizes the button to one frame, so drawing at the origin fills it.
 */
#include "CustomLookAndFeel_BassOnBtn.h"
#include "ToggleStripDrawing.h"

#include <resources/EditorImages.h>

void CustomLookAndFeel_BassOnBtn::drawTickBox (juce::Graphics& g,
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
    ToggleStripDrawing::drawFrame (g, EditorImages::bassOnToggleImage, ticked);
}
