/*
 * Loads three Inter faces from fixed files in one folder and hands out fonts sized so that a
 * capital H is a given number of pixels tall.
 */
#include "ArtFonts.h"

namespace
{
constexpr auto referenceHeight = 100.0f;
} // namespace

ArtFonts::ArtFonts()
    : semiBold (load ("Inter-SemiBold.otf")), medium (load ("Inter-Medium.otf")), display (load ("InterDisplay-SemiBold.otf"))
{
}

bool ArtFonts::isValid() const { return semiBold != nullptr && medium != nullptr && display != nullptr; }

juce::File ArtFonts::fontFolder() { return juce::File ("/usr/share/fonts/opentype/inter"); }

juce::Font ArtFonts::label (float capHeight) const { return sizedByCapHeight (semiBold, capHeight); }

juce::Font ArtFonts::legend (float capHeight) const { return sizedByCapHeight (medium, capHeight); }

juce::Font ArtFonts::wordmark (float capHeight) const { return sizedByCapHeight (display, capHeight); }

juce::Typeface::Ptr ArtFonts::load (const juce::String& fileName)
{
    juce::MemoryBlock data;

    // A missing, unreadable or empty file gives null, which isValid then reports.
    if (! fontFolder().getChildFile (fileName).loadFileAsData (data) || data.isEmpty())
        return nullptr;

    return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
}

juce::Font ArtFonts::sizedByCapHeight (const juce::Typeface::Ptr& typeface, float capHeight)
{
    // The height of a font counts ascent and descent; the printing is laid out
    // by its capitals, so measure them once at a reference size.
    const juce::Font reference (juce::FontOptions (typeface).withHeight (referenceHeight));
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (reference, "H", 0.0f, 0.0f);
    juce::Path capital;
    glyphs.createPath (capital);

    // The height of the H path at size 100, divided by 100, gives the cap ratio. For example, an H
    // 72 tall gives 0.72, and a 5-pixel cap height then asks for a font 6.94 high.
    const auto capRatio = capital.getBounds().getHeight() / referenceHeight;
    return juce::Font (juce::FontOptions (typeface).withHeight (capHeight / capRatio));
}
