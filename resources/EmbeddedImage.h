#pragma once

#include <juce_graphics/juce_graphics.h>

/** A PNG picture compiled into the module: the address of its bytes and their
    length.

    The address is the picture's identity. juce::ImageCache keys the decoded
    image by it, so the bytes live at one fixed place for the whole life of the
    module and every use finds the same cache entry.
*/
struct EmbeddedImage
{
    /** The first byte of the PNG stream. */
    const void* data;

    /** The length of the PNG stream in bytes. */
    int size;

    /** Returns the decoded picture from juce::ImageCache::getFromMemory, which
        looks it up by the data's address and decodes the bytes only when the
        cache does not hold it. Bytes that do not decode give a null image.
    */
    juce::Image get() const;
};
