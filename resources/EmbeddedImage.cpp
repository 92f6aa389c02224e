/*
 * Decodes an embedded picture through juce::ImageCache, keyed by its byte address.
 */
#include "EmbeddedImage.h"

juce::Image EmbeddedImage::get() const
{
    return juce::ImageCache::getFromMemory (data, size);
}
