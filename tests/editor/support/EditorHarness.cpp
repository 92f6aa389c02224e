/*
 * Opens an editor for the harness's processor, with desktop services that read and record through
 * the harness's own fields, and caches pointers to the editor's controls so that tests can use
 * them directly. The constructor waits for the processor's update check to end before opening.
 * openEditor always closes the current editor first. closeEditor deletes the editor and then
 * clears every cached pointer, so no pointer outlives the controls it refers to.
 */
#include "EditorHarness.h"

#include <UpdateCheck.h>

EditorHarness::EditorHarness (std::unique_ptr<OrvaneAudioProcessor> processorToUse)
    : processor (std::move (processorToUse))
{
    waitForUpdateCheck (*processor);
    openEditor();
}

EditorHarness::~EditorHarness()
{
    closeEditor();
}

void EditorHarness::openEditor()
{
    closeEditor();

    DesktopServices desktop;
    // The lambdas capture this, so the editor reads these fields each time it asks, not once when
    // it is made.
    desktop.getDisplayLanguage = [this]
    { return displayLanguage; };
    desktop.getTypefaceNames = [this]
    { return typefaceNames; };
    desktop.openInBrowser = [this] (const juce::URL& page)
    { pagesOpened.add (page.toString (true)); };

    editor = std::make_unique<OrvaneAudioProcessorEditor> (*processor, std::move (desktop));

    enableButton = findToggle ("Enable");
    bassOffButton = findToggle ("Bass Off");
    bassOnButton = findToggle ("Bass On");
    boostButton = findToggle ("Bass Boost");

    juce::Array<juce::ImageButton*> imageButtons;

    for (auto* child : editor->getChildren())
    {
        if (auto* slider = dynamic_cast<juce::Slider*> (child); slider != nullptr && child->getName() == "Level")
            levelSlider = slider;

        if (auto* imageButton = dynamic_cast<juce::ImageButton*> (child))
            imageButtons.add (imageButton);
    }

    // Array::operator[] returns nullptr for an index out of range, so with fewer than two image
    // buttons the missing ones stay nullptr.
    logoButton = imageButtons[0];
    updateNoticeButton = imageButtons[1];
}

void EditorHarness::closeEditor()
{
    // The controls are children of the editor and are deleted with it, which is why every pointer
    // is cleared below.
    editor.reset();

    enableButton = nullptr;
    levelSlider = nullptr;
    bassOffButton = nullptr;
    bassOnButton = nullptr;
    boostButton = nullptr;
    logoButton = nullptr;
    updateNoticeButton = nullptr;
}

void EditorHarness::showOnDesktop()
{
    editor->addToDesktop (0);
    editor->setVisible (true);
}

void EditorHarness::tick()
{
    editor->timerCallback();
}

CustomLookAndFeel& EditorHarness::faderLook() const
{
    // Requires an open editor with a Level slider; the reference dynamic_cast throws std::bad_cast
    // if that slider's look is some other class.
    return dynamic_cast<CustomLookAndFeel&> (levelSlider->getLookAndFeel());
}

juce::ToggleButton* EditorHarness::findToggle (const juce::String& name) const
{
    // Only the first child with this name is returned; later ones are ignored.
    for (auto* child : editor->getChildren())
        if (auto* toggle = dynamic_cast<juce::ToggleButton*> (child); toggle != nullptr && child->getName() == name)
            return toggle;

    return nullptr;
}
