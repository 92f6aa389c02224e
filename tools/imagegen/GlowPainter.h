#pragma once

#include <juce_graphics/juce_graphics.h>

/** The warm bass glow at the foot of the display: an ellipse of light centred
    on the centre line, whose left half is one full-window layer.
*/
class GlowPainter
{
public:
    /** The left half of the glow of a level from 1 to 5. */
    static juce::Image leftHalf (int level);

private:
    static constexpr int samplesPerAxis = 4;

    /** The two parts of the light, each 1 at the centre and 0 at the rim:
        a broad halo and a small hot core.
    */
    static float halo (float radius);
    static float core (float radius);

    /** How strongly the glow covers a point, given its distance from the
        centre in units of the ellipse's radii.
    */
    static float opacityAt (float radius, float peak);

    /** The glow's colour at that distance: yellow-white at the core, deep orange at the rim. */
    static juce::Colour colourAt (float radius);
};
