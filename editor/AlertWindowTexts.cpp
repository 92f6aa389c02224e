/*
 * Builds the two sets of alert texts as plain values each time they are asked for.
 * forDisplayLanguage picks one set by the language prefix, and the caller gets a fresh copy. Both
 * sets share the about-box layout from aboutText and differ in its four credit lines. The plugin
 * name and version come from build macros.
 */
#include "AlertWindowTexts.h"

// The Japanese texts are written as UTF-8 escapes, so that every compiler
// reads them alike whatever its source character set.
namespace
{
constexpr const char* pluginName = JucePlugin_Name;
constexpr const char* version = JucePlugin_VersionString;
constexpr const char* copyrightNotice = "Copyright (c) 2026 KALVE-AUDIO. All rights reserved.";

juce::String utf8 (const char* text)
{
    // CharPointer_UTF8 makes the string decode the escaped bytes as UTF-8, rather than taking them
    // as single-byte characters.
    return juce::String (juce::CharPointer_UTF8 (text));
}

// The eight lines of the about box, without a line feed after the last.
juce::String aboutText (const juce::String& soundDesign,
                        const juce::String& uiDesign,
                        const juce::String& development,
                        const juce::String& distribution)
{
    const juce::String emptyLine;
    // "Version:" is joined directly to the version string with no space. The blank lines set the
    // credits apart from the version and from the notice.
    const juce::StringArray lines { juce::String ("Version:") + version,
                                    emptyLine,
                                    soundDesign,
                                    uiDesign,
                                    development,
                                    distribution,
                                    emptyLine,
                                    juce::String (copyrightNotice) };

    // joinIntoString puts the separator only between items, which is why the last line has no line
    // feed.
    return lines.joinIntoString ("\n");
}

AlertWindowTexts english()
{
    AlertWindowTexts texts;
    texts.aboutTitle = juce::String ("About ") + pluginName;
    texts.aboutText = aboutText ("Sound design : KALVE-AUDIO Sound Team",
                                 "UI Design : KALVE-AUDIO Design Team",
                                 "Development : KALVE-AUDIO",
                                 "Distribute : nuvalink Corp.");
    // The title reads "New " + name + " is released"; the message keeps its trailing space.
    texts.updateTitle = juce::String ("New ") + pluginName + " is released";
    texts.updateMessage = "Do you want to get the new version ? ";
    texts.openPageButton = "Yes, open the webpage";
    texts.checkLaterButton = "No, check later";
    return texts;
}

AlertWindowTexts japanese()
{
    AlertWindowTexts texts;
    // pluginName is a plain char pointer, so the + relies on juce::String's operator that accepts
    // a char pointer on the left.
    texts.aboutTitle = pluginName + utf8 ("\xe3\x81\xab\xe3\x81\xa4\xe3\x81\x84\xe3\x81\xa6");
    texts.aboutText = aboutText (utf8 ("\xe3\x82\xb5\xe3\x82\xa6\xe3\x83\xb3\xe3\x83\x89\xe3\x83\x87\xe3\x82\xb6\xe3\x82\xa4\xe3\x83\xb3 : "
                                       "KALVE-AUDIO \xe3\x82\xb5\xe3\x82\xa6\xe3\x83\xb3\xe3\x83\x89\xe3\x83\x81\xe3\x83\xbc\xe3\x83\xa0"),
                                 utf8 ("UI\xe3\x83\x87\xe3\x82\xb6\xe3\x82\xa4\xe3\x83\xb3 : "
                                       "KALVE-AUDIO \xe3\x83\x87\xe3\x82\xb6\xe3\x82\xa4\xe3\x83\xb3\xe3\x83\x81\xe3\x83\xbc\xe3\x83\xa0"),
                                 utf8 ("\xe9\x96\x8b\xe7\x99\xba : KALVE-AUDIO\xef\xbc\x88\xe3\x82\xab\xe3\x83\xab\xe3\x83\xb4\xe3\x82\xa7"
                                       "\xe3\x83\xbb\xe3\x82\xaa\xe3\x83\xbc\xe3\x83\x87\xe3\x82\xa3\xe3\x82\xaa\xef\xbc\x89"),
                                 utf8 ("\xe8\xb2\xa9\xe5\xa3\xb2 : \xef\xbc\x88\xe6\xa0\xaa\xef\xbc\x89\xe3\x81\xac\xe3\x81\xb0\xe3\x82\x8a\xe3\x82\x93\xe3\x81\x8f"));
    // The plugin name sits between the two Japanese fragments.
    texts.updateTitle = utf8 ("\xe6\x96\xb0\xe3\x81\x97\xe3\x81\x84\xe3\x83\x90\xe3\x83\xbc\xe3\x82\xb8\xe3\x83\xa7\xe3\x83\xb3\xe3\x81\xae")
                        + pluginName
                        + utf8 ("\xe3\x81\x8c\xe3\x83\xaa\xe3\x83\xaa\xe3\x83\xbc\xe3\x82\xb9\xe3\x81\x95\xe3\x82\x8c\xe3\x81\xa6\xe3\x81\x84\xe3\x81\xbe\xe3\x81\x99");
    texts.updateMessage = utf8 ("Web\xe3\x82\xb5\xe3\x82\xa4\xe3\x83\x88\xe3\x81\x8b\xe3\x82\x89\xe6\x96\xb0\xe3\x81\x97\xe3\x81\x84"
                                "\xe3\x83\x90\xe3\x83\xbc\xe3\x82\xb8\xe3\x83\xa7\xe3\x83\xb3\xe3\x82\x92\xe5\x85\xa5\xe6\x89\x8b"
                                "\xe3\x81\x97\xe3\x81\xbe\xe3\x81\x99\xe3\x81\x8b\xef\xbc\x9f ");
    texts.openPageButton = utf8 ("\xe3\x81\xaf\xe3\x81\x84");
    texts.checkLaterButton = utf8 ("\xe3\x81\x84\xe3\x81\x84\xe3\x81\x88");
    return texts;
}
} // namespace

AlertWindowTexts AlertWindowTexts::forDisplayLanguage (const juce::String& displayLanguage)
{
    // An empty or unrecognised language gets the English texts.
    return isJapanese (displayLanguage) ? japanese() : english();
}

bool AlertWindowTexts::isJapanese (const juce::String& displayLanguage)
{
    // The test is case-sensitive and looks only at the prefix: "ja" and "ja-JP" match, while
    // "JA-JP" does not.
    return displayLanguage.startsWith ("ja");
}
