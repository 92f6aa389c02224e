/*
 * Paints the left half of the bass glow as a full-window layer by supersampling an ellipse pixel
 * by pixel. Each sample inside the ellipse is weighted by opacityAt and coloured by colourAt, both
 * built from the halo and core falloffs. Each pixel gets the samples' opacity-weighted mean colour
 * and their mean coverage.
 */
#include "GlowPainter.h"

#include "EditorLayout.h"
#include "ImageOps.h"

namespace
{
// These are indexed by level - 1, so level must be 1 to 5.
constexpr float peakOpacities[] { 0.7f, 0.78f, 0.86f, 0.94f, 1.0f };

// A point inside the ellipse always gives some light, so that the glow's
// pixels are exactly those that the ellipse touches.
constexpr float faintestOpacity = 3.0f / 255.0f;
} // namespace

juce::Image GlowPainter::leftHalf (int level)
{
    const auto& extent = EditorLayout::leftGlowExtents[(size_t) (level - 1)];

    // The ellipse meets the centre line at its widest; its radii reach the
    // outer edges of the extent's pixels.
    const auto centreX = EditorLayout::centreX;
    // Level 1's extent {151, 464, 24, 17} gives a centre of (175, 472.5) and radii of 24 by 8.5.
    const auto centreY = (float) extent.getY() + (float) extent.getHeight() * 0.5f;
    const auto radiusX = centreX - (float) extent.getX();
    const auto radiusY = (float) extent.getHeight() * 0.5f;
    const auto peak = peakOpacities[level - 1];

    auto image = ImageOps::createArgb (EditorLayout::width, EditorLayout::height);
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    // A one-pixel margin above, below and to the left catches pixels the ellipse only grazes. x
    // stops before the centre column, so the right side stays clear.
    for (int y = extent.getY() - 1; y <= extent.getBottom(); ++y)
    {
        for (int x = extent.getX() - 1; x < (int) centreX; ++x)
        {
            float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 0.0f;

            for (int sy = 0; sy < samplesPerAxis; ++sy)
            {
                for (int sx = 0; sx < samplesPerAxis; ++sx)
                {
                    const auto px = (float) x + ((float) sx + 0.5f) / samplesPerAxis;
                    const auto py = (float) y + ((float) sy + 0.5f) / samplesPerAxis;
                    const auto dx = (px - centreX) / radiusX;
                    const auto dy = (py - centreY) / radiusY;
                    const auto radius = std::sqrt (dx * dx + dy * dy);

                    if (radius >= 1.0f)
                        continue;

                    const auto weight = opacityAt (radius, peak);
                    const auto light = colourAt (radius);
                    red += light.getFloatRed() * weight;
                    green += light.getFloatGreen() * weight;
                    blue += light.getFloatBlue() * weight;
                    alpha += weight;
                }
            }

            if (alpha <= 0.0f)
                continue;

            const auto samples = (float) (samplesPerAxis * samplesPerAxis);
            // Dividing by the summed weight averages colour by opacity; coverage is the weight
            // averaged over all sixteen samples, including those outside the ellipse.
            const auto colour = juce::Colour::fromFloatRGBA (red / alpha, green / alpha, blue / alpha, 1.0f);
            data.setPixelColour (x, y, colour.withAlpha (juce::jmax (alpha / samples, faintestOpacity)));
        }
    }

    return image;
}

float GlowPainter::halo (float radius) { return std::pow (1.0f - radius, 1.25f); }

float GlowPainter::core (float radius) { return std::pow (juce::jmax (0.0f, 1.0f - radius / 0.45f), 2.0f); }

float GlowPainter::opacityAt (float radius, float peak)
{
    // At the centre, halo and core are both 1, so the sum is 1.1 times peak. Level 5's peak of 1.0
    // is capped at 1, and level 1's 0.7 gives 0.77.
    return juce::jmin (1.0f, peak * (0.75f * halo (radius) + 0.35f * core (radius)));
}

juce::Colour GlowPainter::colourAt (float radius)
{
    // A broad orange halo with a hot, yellower core.
    const auto edge = juce::Colour (0xffff5414);
    const auto middle = juce::Colour (0xffff8f2a);
    const auto hot = juce::Colour (0xffffd68a);
    // Inside about radius 0.31, halo * 1.6 reaches 1 and the colour is the middle orange before
    // the core pulls it toward hot. Beyond radius 0.45 no hot is added.
    return edge.interpolatedWith (middle, juce::jmin (1.0f, halo (radius) * 1.6f)).interpolatedWith (hot, core (radius));
}
