#pragma once

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

#include <functional>

//==============================================================================
/**
    What the editor asks of the user's desktop: the display language, which
    chooses the language of its texts and its default typeface, the typefaces
    installed, and a web browser for the maker's home page.

    All default to the framework's own functions. Tests and tools replace
    them, so that they depend neither on the machine's locale nor on its fonts,
    and never start a browser.
*/
struct DesktopServices
{
    /** The user's display language, such as "ja-JP" or "en-GB". */
    std::function<juce::String()> getDisplayLanguage = &juce::SystemStats::getDisplayLanguage;

    /** The family names of the typefaces installed on the system. */
    std::function<juce::StringArray()> getTypefaceNames = &juce::Font::findAllTypefaceNames;

    /** Opens a page in the user's default web browser. */
    std::function<void (const juce::URL&)> openInBrowser = [] (const juce::URL& page)
    { page.launchInDefaultBrowser(); };
};
