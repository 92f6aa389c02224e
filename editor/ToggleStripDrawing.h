#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

struct EmbeddedImage;

/** The drawing that the four switch looks share: they differ only in their strip. */
namespace ToggleStripDrawing
{
/** Draws one frame of a two-frame strip at the switch's (0, 0), unscaled: the
    top frame while the switch is off, the bottom frame while it is on.
*/
void drawFrame (juce::Graphics& g, const EmbeddedImage& strip, bool isOn);
} // namespace ToggleStripDrawing
