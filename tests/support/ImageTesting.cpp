/*
 * Paints components into fresh transparent software images, draws image regions without scaling,
 * and compares images by their stored pixel bytes. samePixels and differingColumns both go through
 * samePixel, which reads each image through read-only bitmap data.
 */
#include "ImageTesting.h"

#include <cstring>

namespace
{
// Compares the stored bytes, so that no conversion can hide a difference.
bool samePixel (const juce::Image::BitmapData& a, const juce::Image::BitmapData& b, int x, int y)
{
    // Images whose pixel formats have different strides count as different at every pixel.
    // Otherwise exactly stride bytes are compared, the bytes of one stored pixel.
    return a.pixelStride == b.pixelStride
           && std::memcmp (a.getPixelPointer (x, y), b.getPixelPointer (x, y), (size_t) a.pixelStride) == 0;
}
} // namespace

juce::Image ImageTesting::blankImage (int width, int height)
{
    // The true argument clears the image to transparent, and the software image type keeps the
    // pixels in main memory where the comparisons read them.
    return juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
}

juce::Image ImageTesting::renderPaint (juce::Component& component)
{
    auto image = blankImage (component.getWidth(), component.getHeight());
    juce::Graphics g (image);
    // Calls paint directly, so children are not drawn.
    component.paint (g);
    return image;
}

juce::Image ImageTesting::renderWhole (juce::Component& component)
{
    auto image = blankImage (component.getWidth(), component.getHeight());
    juce::Graphics g (image);
    // The true argument makes paintEntireComponent ignore the component's alpha level, so the
    // picture is drawn at full opacity.
    component.paintEntireComponent (g, true);
    return image;
}

void ImageTesting::drawColumns (juce::Graphics& g, const juce::Image& image, int x, int width)
{
    // Low resampling quality and equal source and destination sizes copy the pixels without
    // smoothing.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // Source and destination are the same columns at full height, so the region lands at the place
    // it came from.
    g.drawImage (image, x, 0, width, image.getHeight(), x, 0, width, image.getHeight());
}

void ImageTesting::drawAt (juce::Graphics& g, const juce::Image& image, int x, int y)
{
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImage (image, x, y, image.getWidth(), image.getHeight(), 0, 0, image.getWidth(), image.getHeight());
}

testing::AssertionResult ImageTesting::samePixels (const juce::Image& actual, const juce::Image& expected)
{
    // Sizes are compared first, so the byte loop below never reads outside either image.
    if (actual.getBounds() != expected.getBounds())
        return testing::AssertionFailure() << "size " << actual.getWidth() << " x " << actual.getHeight()
                                           << ", expected " << expected.getWidth() << " x " << expected.getHeight();

    const juce::Image::BitmapData actualPixels (actual, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData expectedPixels (expected, juce::Image::BitmapData::readOnly);

    // Scans row by row and stops at the first difference, reporting both colours there.
    for (int y = 0; y < actual.getHeight(); ++y)
        for (int x = 0; x < actual.getWidth(); ++x)
            if (! samePixel (actualPixels, expectedPixels, x, y))
                return testing::AssertionFailure() << "first difference at (" << x << ", " << y << "): "
                                                   << actualPixels.getPixelColour (x, y).toDisplayString (true)
                                                   << ", expected " << expectedPixels.getPixelColour (x, y).toDisplayString (true);

    return testing::AssertionSuccess();
}

// Scans column by column; one differing pixel marks a column, then the scan moves to the next.
// Columns 3 and 7 differing give the half-open range 3 to 8, even when the columns between match.
// b is read at a's coordinates, so it must cover a's size.
juce::Range<int> ImageTesting::differingColumns (const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData aPixels (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData bPixels (b, juce::Image::BitmapData::readOnly);
    int first = -1;
    int last = -1;

    for (int x = 0; x < a.getWidth(); ++x)
        for (int y = 0; y < a.getHeight(); ++y)
            if (! samePixel (aPixels, bPixels, x, y))
            {
                first = first < 0 ? x : first;
                last = x;
                break;
            }

    return first < 0 ? juce::Range<int>() : juce::Range<int> (first, last + 1);
}
