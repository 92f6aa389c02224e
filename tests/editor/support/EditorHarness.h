#pragma once

#include <editor/OrvaneAudioProcessorEditor.h>

#include <memory>

//==============================================================================
/**
    A processor with its editor open, as a host holds them, and the editor's
    controls found the way a user sees them: the five parameter controls by
    their names, the logo and the badge as the image buttons in child order.
    A control the editor did not create is nullptr.

    The processor's update check has ended before the editor opens (its
    request finds the port closed), so the update flag holds still unless the
    test sets it. The editor reads the display language and the installed
    typefaces from the harness, and its browser only notes the pages it is
    asked to open.
*/
class EditorHarness
{
public:
    /** Opens the editor of a new processor of the given kind, once the
        processor's update check has ended.
    */
    explicit EditorHarness (std::unique_ptr<OrvaneAudioProcessor> processorToUse = std::make_unique<OrvaneAudioProcessor>());

    /** Closes the editor, then deletes the processor. */
    ~EditorHarness();

    /** Closes the editor if one is open, opens a new one as a host does when it
        opens the window, and finds its controls.
    */
    void openEditor();

    /** Deletes the editor as a host does when it closes the window. */
    void closeEditor();

    /** Puts the editor in a window of its own on the desktop, so that it is showing. */
    void showOnDesktop();

    /** Runs the editor's timer tick once. */
    void tick();

    /** The look that draws the Level fader. */
    CustomLookAndFeel& faderLook() const;

    /** The editor's child that is a toggle button with this name, or nullptr. */
    juce::ToggleButton* findToggle (const juce::String& name) const;

    std::unique_ptr<OrvaneAudioProcessor> processor;
    std::unique_ptr<OrvaneAudioProcessorEditor> editor;

    /** What the desktop reports as the user's display language. */
    juce::String displayLanguage { "en-GB" };

    /** The typefaces that the desktop reports as installed: none unless the test names some. */
    juce::StringArray typefaceNames;

    /** The pages the editor asked the browser to open, in order. */
    juce::StringArray pagesOpened;

    juce::ToggleButton* enableButton = nullptr;
    juce::Slider* levelSlider = nullptr;
    juce::ToggleButton* bassOffButton = nullptr;
    juce::ToggleButton* bassOnButton = nullptr;
    juce::ToggleButton* boostButton = nullptr;
    juce::ImageButton* logoButton = nullptr;
    juce::ImageButton* updateNoticeButton = nullptr;
};
