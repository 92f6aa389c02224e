/*
 * Draws the Enable switch as one frame of its image strip, picked by ticked alone. The editor sets
 * ticked from Enable on every timer tick, so the frame follows the parameter even when the host
 * changes it.
 */
#include "CustomLookAndFeel_EnableBtn.h"
#include "ToggleStripDrawing.h"

#include <resources/EditorImages.h>

void CustomLookAndFeel_EnableBtn::drawTickBox (juce::Graphics& g,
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
    ToggleStripDrawing::drawFrame (g, EditorImages::enableToggleImage, ticked);
}
