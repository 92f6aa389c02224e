#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The grain of a finely brushed metal plate: long horizontal streaks over a
    fine isotropic grain, made from seeded noise so that every run gives the
    same plate.
*/
class MetalTexture
{
public:
    /** Makes the grain for a plate of the given size from the seed. */
    MetalTexture (int width, int height, juce::int64 seed);

    /** The grain at a pixel, with a spread of about one either way. */
    float at (int x, int y) const;

    /** Lightens and darkens each opaque pixel of the area by the grain times
        the strength, in 8-bit levels.
    */
    void applyTo (juce::Image& image, juce::Rectangle<int> area, float strength) const;

private:
    static constexpr int streakRadius = 28;

    int width;
    int height;
    std::vector<float> grain;
};
