#pragma once

#include <juce_core/juce_core.h>

//==============================================================================
/**
    The texts of the about box and the update question, in the user's
    language: Japanese when the display language begins with "ja" (exactly,
    lower case), English otherwise.
*/
struct AlertWindowTexts
{
    /** The texts for a display language such as "ja-JP" or "en-GB". */
    static AlertWindowTexts forDisplayLanguage (const juce::String& displayLanguage);

    /** Whether a display language gets the Japanese texts. */
    static bool isJapanese (const juce::String& displayLanguage);

    /** The about box's only button, the same in both languages. */
    static constexpr const char* aboutButton = "  OK  ";

    juce::String aboutTitle;
    juce::String aboutText;
    juce::String updateTitle;
    juce::String updateMessage;
    juce::String openPageButton;
    juce::String checkLaterButton;
};
