/*
 * Pixel helpers over software ARGB images: creating, flipping, finding extent by alpha, clearing,
 * blurring and checking opacity. Each works through BitmapData or JUCE's convolution kernel. Only
 * clearOutside changes its argument.
 */
#include "ImageOps.h"

juce::Image ImageOps::createArgb (int width, int height)
{
    // The true argument clears every pixel to transparent black, so pixels a painter never writes
    // stay transparent.
    return juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
}

juce::Image ImageOps::mirrored (const juce::Image& source)
{
    const auto width = source.getWidth();
    const auto height = source.getHeight();
    juce::Image result (source.getFormat(), width, height, true, juce::SoftwareImageType());

    const juce::Image::BitmapData src (source, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData dst (result, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::memcpy (dst.getPixelPointer (width - 1 - x, y), src.getPixelPointer (x, y), (size_t) src.pixelStride);

    return result;
}

juce::Rectangle<int> ImageOps::alphaExtent (const juce::Image& image)
{
    auto left = image.getWidth();
    auto top = image.getHeight();
    // These start past the far edges: if no pixel has alpha, right stays -1 and an empty rectangle
    // is returned.
    auto right = -1;
    auto bottom = -1;

    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            if (data.getPixelColour (x, y).getAlpha() == 0)
                continue;

            left = juce::jmin (left, x);
            right = juce::jmax (right, x);
            top = juce::jmin (top, y);
            bottom = juce::jmax (bottom, y);
        }
    }

    if (right < 0)
        return {};

    // The bounds are inclusive, so pixels found only at columns 3 and 7 give a width of 5.
    return { left, top, right - left + 1, bottom - top + 1 };
}

void ImageOps::clearOutside (juce::Image& image, juce::Rectangle<int> area)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (! area.contains (x, y))
                data.setPixelColour (x, y, juce::Colours::transparentBlack);
}

juce::Image ImageOps::blurred (const juce::Image& source, float radius)
{
    // The odd size gives the kernel a centre tap; radius 3 gives 13.
    const auto kernelSize = juce::roundToInt (radius * 2.0f) * 2 + 1;
    juce::ImageConvolutionKernel kernel (kernelSize);
    kernel.createGaussianBlur (radius);

    auto result = createArgb (source.getWidth(), source.getHeight());
    kernel.applyToImage (result, source, source.getBounds());
    return result;
}

bool ImageOps::isOpaque (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (data.getPixelColour (x, y).getAlpha() != 255)
                return false;

    return true;
}
