/*
 * Builds a fixed grain value per pixel from a seeded juce::Random and adds it to pixel colours.
 * Each row mixes a 57-tap box sum of padded noise, which draws horizontal streaks, with per-pixel
 * noise and one tone for the whole row. The draws happen in a fixed order, so the same seed and
 * size give the same grain.
 */
#include "MetalTexture.h"

MetalTexture::MetalTexture (int w, int h, juce::int64 seed)
    : width (w), height (h), grain ((size_t) (w * h))
{
    juce::Random random (seed);
    // The noise row is padded by streakRadius on each side, so every pixel's window of 2 * 28 + 1
    // = 57 taps stays inside it.
    const auto paddedWidth = width + 2 * streakRadius;
    const auto streakTaps = (float) (2 * streakRadius + 1);
    // A uniform value in [-1, 1] has variance 1/3, so a sum of 57 has variance 19. Scaling by
    // sqrt(171) / 57 brings that to 1, as sqrt(3) does for a single value.
    const auto streakScale = std::sqrt (3.0f * streakTaps) / streakTaps;
    const auto uniformScale = std::sqrt (3.0f);

    std::vector<float> noise ((size_t) paddedWidth);

    for (int y = 0; y < height; ++y)
    {
        // Per row, the draw order is padded noise, then the row tone, then one fine value per
        // pixel; changing that order changes the plate for a given seed.
        for (auto& n : noise)
            n = random.nextFloat() * 2.0f - 1.0f;

        const auto rowTone = (random.nextFloat() * 2.0f - 1.0f) * uniformScale;

        // A running box sum along the row draws the streaks.
        auto sum = 0.0f;

        for (int i = 0; i < 2 * streakRadius + 1; ++i)
            sum += noise[(size_t) i];

        for (int x = 0; x < width; ++x)
        {
            const auto streak = sum * streakScale;
            const auto fine = (random.nextFloat() * 2.0f - 1.0f) * uniformScale;
            // These weights give a spread of about sqrt(0.384 + 0.176 + 0.063), roughly 0.79.
            grain[(size_t) (y * width + x)] = 0.62f * streak + 0.42f * fine + 0.25f * rowTone;

            // Slides the window from noise[x..x+56] to noise[x+1..x+57]. The last pixel needs no
            // further window, so the update is skipped there.
            if (x + 2 * streakRadius + 1 < paddedWidth)
                sum += noise[(size_t) (x + 2 * streakRadius + 1)] - noise[(size_t) x];
        }
    }
}

float MetalTexture::at (int x, int y) const
{
    // Coordinates outside the plate are clamped to its nearest edge pixel.
    return grain[(size_t) (juce::jlimit (0, height - 1, y) * width + juce::jlimit (0, width - 1, x))];
}

void MetalTexture::applyTo (juce::Image& image, juce::Rectangle<int> area, float strength) const
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
    // Only the part of the area inside the image is touched.
    const auto clipped = area.getIntersection (image.getBounds());

    for (int y = clipped.getY(); y < clipped.getBottom(); ++y)
    {
        for (int x = clipped.getX(); x < clipped.getRight(); ++x)
        {
            const auto colour = data.getPixelColour (x, y);
            const auto delta = at (x, y) * strength;
            const auto shift = [delta] (juce::uint8 c)
            { return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt ((float) c + delta)); };
            data.setPixelColour (x, y, juce::Colour (shift (colour.getRed()), shift (colour.getGreen()), shift (colour.getBlue()), colour.getAlpha()));
        }
    }
}
