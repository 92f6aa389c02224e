/*
 * Paints the update badge from paths alone: a filled disc, then a two-rectangle mark over it, both
 * at the button's origin. The image and its placing, which the framework passes in, are ignored.
 */
#include "CustomLookAndFeel_NoticationBtn.h"

namespace
{
constexpr juce::uint32 discArgb = 0xffff0000;
constexpr juce::uint32 markArgb = 0xffffffff;
// Equals the editor's 24-pixel badge size, so the disc fills the button.
constexpr float discSize = 24.0f;
} // namespace

void CustomLookAndFeel_NoticationBtn::drawImageButton (juce::Graphics& g,
                                                       juce::Image*,
                                                       int,
                                                       int,
                                                       int,
                                                       int,
                                                       const juce::Colour&,
                                                       float,
                                                       juce::ImageButton&)
{
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    juce::Path path;
    g.setColour (juce::Colour (discArgb));
    path.addEllipse (0.0f, 0.0f, discSize, discSize);
    g.fillPath (path);

    // An exclamation mark: a bar above a dot.
    path.clear();
    g.setColour (juce::Colour (markArgb));
    // Both rectangles span x 10 to 14, centred on the disc's middle at 12.
    path.addRectangle (10.0f, 4.0f, 4.0f, 10.0f);
    path.addRectangle (10.0f, 17.0f, 4.0f, 4.0f);
    g.fillPath (path);
}
