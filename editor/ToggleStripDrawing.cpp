/*
 * Copies the top or bottom half of a strip image, unsmoothed.
 */
#include "ToggleStripDrawing.h"

#include <resources/EmbeddedImage.h>

void ToggleStripDrawing::drawFrame (juce::Graphics& g, const EmbeddedImage& strip, bool isOn)
{
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    const auto image = strip.get();
    const auto width = image.getWidth();
    // Integer halving: a 41-row strip yields 20-row frames.
    const auto frameHeight = image.getHeight() / 2;

    g.drawImage (image, 0, 0, width, frameHeight, 0, isOn ? frameHeight : 0, width, frameHeight);
}
