#pragma once

#include <juce_graphics/juce_graphics.h>

/** The typefaces of the panel's printing and the logo, read from the font
    files that tools/setup.sh installs (Debian's fonts-inter), never from
    whatever fonts a machine happens to have.
*/
class ArtFonts
{
public:
    /** Loads the typefaces; isValid() tells whether every file was found. */
    ArtFonts();

    /** Whether every typeface loaded. */
    bool isValid() const;

    /** The folder the font files are read from. */
    static juce::File fontFolder();

    /** The panel's printing: a semi-bold sans whose capitals are capHeight pixels tall. */
    juce::Font label (float capHeight) const;

    /** Finer printing: the medium weight, sized by its capital height. */
    juce::Font legend (float capHeight) const;

    /** The logo's wordmark: the display cut, sized by its capital height. */
    juce::Font wordmark (float capHeight) const;

private:
    static juce::Typeface::Ptr load (const juce::String& fileName);
    static juce::Font sizedByCapHeight (const juce::Typeface::Ptr& typeface, float capHeight);

    juce::Typeface::Ptr semiBold;
    juce::Typeface::Ptr medium;
    juce::Typeface::Ptr display;
};
