/*
 * Draws the bass-off toggle as one frame of its strip image, chosen by whether it is ticked.
 */
#include "CustomLookAndFeel_BassOffBtn.h"
#include "ToggleStripDrawing.h"

#include <resources/EditorImages.h>

// The component, the bounds and the highlight, down and enabled flags are all ignored, so only the
// tick state changes the picture.
void CustomLookAndFeel_BassOffBtn::drawTickBox (juce::Graphics& g,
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
    ToggleStripDrawing::drawFrame (g, EditorImages::bassOffToggleImage, ticked);
}
