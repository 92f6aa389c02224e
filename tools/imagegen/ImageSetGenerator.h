#pragma once

#include "ArtFonts.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Paints the editor's whole image set, checks each picture against the size
    and extent the editor relies on, and writes them as PNG files named after
    their roles.
*/
class ImageSetGenerator
{
public:
    struct NamedImage
    {
        juce::String name;
        juce::Image image;
    };

    explicit ImageSetGenerator (const ArtFonts& fonts);

    /** Every picture, in the order of the editor's image table. */
    std::vector<NamedImage> generate() const;

    /** What is wrong with the pictures: one line per fault, none when all is well. */
    static juce::StringArray findFaults (const std::vector<NamedImage>& images);

    /** Writes each picture to <folder>/<name>.png; returns an error text, empty on success. */
    static juce::String write (const std::vector<NamedImage>& images, const juce::File& folder);

private:
    const ArtFonts& fonts;
};
