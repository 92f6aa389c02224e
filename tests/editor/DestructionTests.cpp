#include "support/EditorHarness.h"
#include "support/EditorTest.h"
#include "support/HostEventRecorder.h"

namespace
{
// Watches the controls that carry a look of their own, and notes which of
// them still use it when the first of them is deleted. It keeps plain
// addresses: a weak reference to a look would count as a use of it, which
// the framework asserts against when the look is deleted.
class LookWatcher : public juce::ComponentListener
{
public:
    explicit LookWatcher (const juce::Array<juce::Component*>& controlsToWatch)
    {
        for (auto* control : controlsToWatch)
        {
            controls.add (control);
            looks.add (&control->getLookAndFeel());
            control->addComponentListener (this);
        }
    }

    void componentBeingDeleted (juce::Component& component) override
    {
        component.removeComponentListener (this);

        if (firstDeletionSeen)
            return;

        firstDeletionSeen = true;

        for (int i = 0; i < controls.size(); ++i)
            if (controls[i] != nullptr && &controls[i]->getLookAndFeel() == looks[i])
                stillAttached.add (controls[i]->getName());
    }

    juce::Array<juce::Component::SafePointer<juce::Component>> controls;
    juce::Array<const juce::LookAndFeel*> looks;
    bool firstDeletionSeen = false;
    juce::StringArray stillAttached;
};

using DestructionTest = EditorTest;
} // namespace

TEST_F (DestructionTest, DetachesEveryLookBeforeFreeingAny)
{
    EditorHarness harness;
    harness.showOnDesktop();

    LookWatcher watcher ({ harness.levelSlider,
                           harness.enableButton,
                           harness.bassOffButton,
                           harness.bassOnButton,
                           harness.boostButton,
                           harness.updateNoticeButton });

    for (const auto* look : watcher.looks)
        ASSERT_NE (look, &juce::LookAndFeel::getDefaultLookAndFeel());

    // In a debug build the framework also asserts when a look is deleted
    // while a control still uses it, which fails the test.
    harness.closeEditor();

    EXPECT_TRUE (watcher.firstDeletionSeen);
    EXPECT_TRUE (watcher.stillAttached.isEmpty()) << watcher.stillAttached.joinIntoString (", ");

    for (const auto& control : watcher.controls)
        EXPECT_EQ (control.getComponent(), nullptr);
}

TEST_F (DestructionTest, ReopeningBuildsFreshControls)
{
    EditorHarness harness;
    harness.editor->stopTimer();
    harness.processor->updateAvailable = true;
    harness.showOnDesktop();

    // Leave the old editor's controls in states that a new editor would not start in.
    harness.tick();
    harness.levelSlider->setValue (0.3, juce::dontSendNotification);
    harness.bassOnButton->setToggleState (false, juce::dontSendNotification);
    ASSERT_TRUE (harness.faderLook().readoutVisible);
    ASSERT_TRUE (harness.updateNoticeButton->isVisible());

    juce::Array<juce::Component::SafePointer<juce::Component>> oldControls;

    for (auto* child : harness.editor->getChildren())
        oldControls.add (child);

    HostEventRecorder recorder (*harness.processor);
    harness.openEditor();

    for (const auto& control : oldControls)
        EXPECT_EQ (control.getComponent(), nullptr);

    for (auto* toggle : { harness.enableButton, harness.bassOffButton, harness.bassOnButton, harness.boostButton })
        EXPECT_TRUE (toggle->getToggleState()) << toggle->getName();

    EXPECT_EQ (harness.levelSlider->getValue(), 0.0);
    EXPECT_FALSE (harness.faderLook().readoutVisible);
    EXPECT_FALSE (harness.updateNoticeButton->isVisible());
    EXPECT_EQ (harness.editor->getNumChildComponents(), 7);
    EXPECT_TRUE (recorder.events.empty()) << testing::PrintToString (recorder.events);
}
