/*
 * Tests what one tick of the editor's timer does. It copies each parameter into its control
 * without firing listeners or reporting to the host, shows the fader readout only while Enable is
 * on, shows the update badge only while the editor is on screen, and repaints the editor. The
 * fader taper tests run the other way: moving the fader sets Level to the cube of its position.
 * HostEventRecorder captures what the processor reports to the host during each test. Tests that
 * drive the timer call harness.tick() directly, and the repaint test stops the real timer.
 */
#include "support/EditorHarness.h"
#include "support/EditorTest.h"
#include "support/HostEventRecorder.h"
#include "support/MessageLoop.h"
#include "support/SetFromHost.h"

#include <limits>

namespace
{
// Counts every notification that the editor's controls send.
struct ControlNotifications : public juce::Slider::Listener
    , public juce::Button::Listener
{
    void sliderValueChanged (juce::Slider*) override { ++count; }
    void buttonClicked (juce::Button*) override { ++count; }
    void buttonStateChanged (juce::Button*) override { ++count; }

    int count = 0;
};
} // namespace

//==============================================================================
struct ParameterState
{
    float enable, level, bassOff, bassOn, boost;
    // Fader position expected after the tick, already snapped to the slider's 0.001 steps.
    double faderPosition;
};

void PrintTo (const ParameterState& state, std::ostream* stream)
{
    *stream << "enable " << state.enable << ", level " << state.level << ", bass off " << state.bassOff
            << ", bass on " << state.bassOn << ", boost " << state.boost;
}

class TimerCopyTest : public EditorTest
    , public testing::WithParamInterface<ParameterState>
{
};

TEST_P (TimerCopyTest, CopiesEveryParameterIntoItsControlWithoutNotifying)
{
    EditorHarness harness;
    auto& processor = *harness.processor;
    const auto state = GetParam();

    // Set before the listeners and the recorder are attached, so only what the tick itself does
    // gets counted.
    setFromHost (*processor.enableParam, state.enable);
    setFromHost (*processor.levelParam, state.level);
    setFromHost (*processor.bassOffParam, state.bassOff);
    setFromHost (*processor.bassOnParam, state.bassOn);
    setFromHost (*processor.boostParam, state.boost);

    ControlNotifications notifications;
    harness.levelSlider->addListener (&notifications);

    for (auto* toggle : { harness.enableButton, harness.bassOffButton, harness.bassOnButton, harness.boostButton })
        toggle->addListener (&notifications);

    HostEventRecorder recorder (processor);
    harness.tick();

    // A toggle is on at 0.5 or above, so 0.49 is off and 0.5 is on. NaN compares false and
    // therefore reads as off.
    EXPECT_EQ (harness.enableButton->getToggleState(), state.enable >= 0.5f);
    // For example, Level 0.5 has a cube root of 0.7937, which snaps to 0.794.
    EXPECT_NEAR (harness.levelSlider->getValue(), state.faderPosition, 1.0e-9);
    EXPECT_EQ (harness.bassOffButton->getToggleState(), state.bassOff >= 0.5f);
    EXPECT_EQ (harness.bassOnButton->getToggleState(), state.bassOn >= 0.5f);
    EXPECT_EQ (harness.boostButton->getToggleState(), state.boost >= 0.5f);

    EXPECT_EQ (notifications.count, 0);
    // Copying parameters into the controls must not echo back to the host as edits.
    EXPECT_TRUE (recorder.events.empty()) << testing::PrintToString (recorder.events);

    // The listener object is destroyed before the harness, so it must be removed while the
    // controls still exist.
    harness.levelSlider->removeListener (&notifications);

    for (auto* toggle : { harness.enableButton, harness.bassOffButton, harness.bassOnButton, harness.boostButton })
        toggle->removeListener (&notifications);
}

// The fader follows Level along pow (Level, 0.33333), snapped to its steps of 0.001.
INSTANTIATE_TEST_SUITE_P (States,
                          TimerCopyTest,
                          testing::Values (ParameterState { 1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0 },
                                           ParameterState { 0.0f, 0.125f, 1.0f, 0.0f, 1.0f, 0.5 },
                                           ParameterState { 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 0.794 },
                                           ParameterState { 0.0f, 0.001f, 0.0f, 0.0f, 0.0f, 0.1 },
                                           ParameterState { 1.0f, 0.0f, 0.49f, 0.5f, 0.0f, 0.0 },
                                           ParameterState { std::numeric_limits<float>::quiet_NaN(), 0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.0 }));

//==============================================================================
struct FaderMove
{
    float levelBefore;
    double faderPosition;
    float levelAfter;
    // Whether the move should reach the host. It does not when the snapped cube equals the current
    // Level.
    bool hostIsTold;
};

void PrintTo (const FaderMove& move, std::ostream* stream)
{
    *stream << "level " << move.levelBefore << ", fader to " << move.faderPosition;
}

class FaderTaperTest : public EditorTest
    , public testing::WithParamInterface<FaderMove>
{
};

TEST_P (FaderTaperTest, SetsLevelToTheCubeOfTheFaderSnappedToItsSteps)
{
    EditorHarness harness;
    auto& processor = *harness.processor;
    const auto move = GetParam();

    setFromHost (*processor.levelParam, move.levelBefore);
    // Created after Level is preset, so the preset itself is not recorded.
    HostEventRecorder recorder (processor);

    // Synchronous notification, so Level has been updated before the checks below run.
    harness.levelSlider->setValue (move.faderPosition, juce::sendNotificationSync);

    EXPECT_NEAR (processor.levelParam->get(), move.levelAfter, 1.0e-6);

    // A move produces exactly one change event carrying the new Level, or none at all.
    const auto expectedEvents = move.hostIsTold ? std::vector<HostEvent> { HostEvent::change (1, move.levelAfter) }
                                                : std::vector<HostEvent> {};
    EXPECT_EQ (recorder.events, expectedEvents);
}

// 0.05 cubed is 0.000125, which rounds to the step 0; a position whose cube is
// the current Level already sets nothing.
INSTANTIATE_TEST_SUITE_P (Moves,
                          FaderTaperTest,
                          testing::Values (FaderMove { 1.0f, 0.5, 0.125f, true },
                                           FaderMove { 1.0f, 0.1, 0.001f, true },
                                           FaderMove { 1.0f, 0.05, 0.0f, true },
                                           FaderMove { 0.0f, 1.0, 1.0f, true },
                                           FaderMove { 1.0f, 0.794, 0.501f, true },
                                           FaderMove { 0.125f, 0.5, 0.125f, false },
                                           FaderMove { 0.001f, 0.1, 0.001f, false }));

//==============================================================================
using TimerTest = EditorTest;

TEST_F (TimerTest, ShowsTheReadoutExactlyWhileEnableIsOn)
{
    EditorHarness harness;
    auto& enable = *harness.processor->enableParam;

    // 0.5 shows the readout and 0.49 does not. NaN hides it.
    const std::pair<float, bool> cases[] = { { 1.0f, true },
                                             { 0.0f, false },
                                             { 0.5f, true },
                                             { 0.49f, false },
                                             { std::numeric_limits<float>::quiet_NaN(), false } };

    for (const auto& [value, visible] : cases)
    {
        setFromHost (enable, value);
        harness.tick();
        EXPECT_EQ (harness.faderLook().readoutVisible, visible) << value;
    }
}

TEST_F (TimerTest, ShowsTheBadgeWhileAnUpdateIsKnownAndTheEditorIsShowing)
{
    EditorHarness harness;
    // The badge logic depends on isShowing(), which needs the editor on the desktop.
    harness.showOnDesktop();
    ASSERT_TRUE (harness.editor->isShowing());

    harness.tick();
    // With no update known, a tick keeps the badge hidden.
    EXPECT_FALSE (harness.updateNoticeButton->isVisible());

    harness.processor->updateAvailable = true;
    harness.tick();
    EXPECT_TRUE (harness.updateNoticeButton->isVisible());
}

TEST_F (TimerTest, LeavesTheBadgeAloneWhileTheEditorIsNotShowing)
{
    EditorHarness harness;
    harness.processor->updateAvailable = true;
    ASSERT_FALSE (harness.editor->isShowing());

    // Even with an update known, a tick leaves the badge hidden while the editor is off screen.
    harness.tick();
    EXPECT_FALSE (harness.updateNoticeButton->isVisible());
}

TEST_F (TimerTest, RepaintsTheEditorWhileItIsShowing)
{
    EditorHarness harness;
    // Stopping the timer means that any repaint after the reset can only come from the explicit
    // tick below.
    harness.editor->stopTimer();
    int paints = 0;

    // A child that covers the editor and counts how often it is drawn.
    struct PaintCounter : public juce::Component
    {
        explicit PaintCounter (int& counter)
            : paints (counter) {}
        void paint (juce::Graphics&) override { ++paints; }
        int& paints;
    } counter (paints);

    harness.editor->addAndMakeVisible (counter);
    counter.setBounds (harness.editor->getLocalBounds());
    // Shown on screen because, per the test's name, the tick repaints only while the editor is
    // showing.
    harness.showOnDesktop();

    // Let the window's first paints through, until nothing is drawn for a while.
    for (auto before = -1; before != paints;)
    {
        // Each pass waits 200 with a predicate that never holds, and the loop ends once a whole
        // pass adds no paint.
        before = paints;
        MessageLoop::runUntil ([]
                               { return false; },
                               200);
    }

    // Counts only the paints that follow the tick.
    paints = 0;
    harness.tick();
    EXPECT_TRUE (MessageLoop::runUntil ([&]
                                        { return paints > 0; }));

    // The counter is a local destroyed before the harness, so it is detached from the editor
    // first.
    harness.editor->removeChildComponent (&counter);
}
