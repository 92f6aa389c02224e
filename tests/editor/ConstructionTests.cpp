/*
 * Tests how the editor is built: the order of its child components, its fixed size and control
 * positions, the state it shows before its first timer tick, and how it copes with a processor
 * that has a parameter it does not know. Each test builds an EditorHarness, which exposes the
 * editor, the processor and a pointer to each control. boundsTable gives the rectangle each
 * control must have, and expectBoundsAsInTable checks it. The parameterised suite runs three tests
 * over unknownParameterCases. Each case gives a processor factory, the ID expected in the error
 * box and the name of the control expected to be missing.
 */
#include "support/EditorHarness.h"
#include "support/EditorTest.h"
#include "support/HostEventRecorder.h"
#include "support/MessageLoop.h"
#include "support/ProcessorWithUnknownParameter.h"
#include "support/SetFromHost.h"

#include <ImageTesting.h>
#include <UpdateCheck.h>

#include <functional>

namespace
{
// How long a test waits for a box that should not come.
constexpr int quietPeriodMs = 300;

// Pairs a control from the harness with the rectangle it must occupy inside the editor.
struct ExpectedBounds
{
    juce::Component* control;
    juce::Rectangle<int> bounds;
};

// The rectangles lie inside the editor's fixed 350 by 572 area; for example, the fader spans the
// full width, from y 65 down to 65 + 448 = 513.
std::vector<ExpectedBounds> boundsTable (const EditorHarness& harness)
{
    return { { harness.enableButton, { 12, 10, 44, 44 } },
             { harness.levelSlider, { 0, 65, 350, 448 } },
             { harness.bassOffButton, { 67, 541, 69, 19 } },
             { harness.bassOnButton, { 138, 541, 70, 19 } },
             { harness.boostButton, { 210, 541, 69, 19 } },
             { harness.updateNoticeButton, { 320, 6, 24, 24 } },
             { harness.logoButton, { 185, 11, 143, 47 } } };
}

void expectBoundsAsInTable (const EditorHarness& harness)
{
    for (const auto& [control, bounds] : boundsTable (harness))
    {
        // A control is null when the editor built none for its parameter, so the same table serves
        // the UnknownParameterTest cases with one control absent.
        if (control != nullptr)
        {
            // The name is streamed so a failure shows which control is misplaced; the logo and the
            // badge have empty names, so their failures show no name.
            EXPECT_EQ (control->getBounds(), bounds) << control->getName();
        }
    }
}

} // namespace

//==============================================================================
using ConstructionTest = EditorTest;

TEST_F (ConstructionTest, CreatesTheFiveControlsThenTheLogoAndTheBadgeInThatOrder)
{
    EditorHarness harness;

    const std::vector<juce::Component*> expectedOrder { harness.enableButton,
                                                        harness.levelSlider,
                                                        harness.bassOffButton,
                                                        harness.bassOnButton,
                                                        harness.boostButton,
                                                        harness.logoButton,
                                                        harness.updateNoticeButton };

    // ASSERT_NE returns from the test on a null control, so the comparison below never runs with a
    // missing entry.
    for (auto* control : expectedOrder)
        ASSERT_NE (control, nullptr);

    const auto& children = harness.editor->getChildren();
    // Copying the children into a vector makes the comparison check their order as well as their
    // membership.
    EXPECT_EQ (std::vector<juce::Component*> (children.begin(), children.end()), expectedOrder);
    EXPECT_TRUE (harness.logoButton->getName().isEmpty());
    EXPECT_TRUE (harness.updateNoticeButton->getName().isEmpty());
}

// The bounds are checked as built, after an explicit resized() and after a setSize to another
// size, so the layout must not depend on the editor's size.
TEST_F (ConstructionTest, HasAFixedSizeAndLaysTheControlsOutFromTheImages)
{
    EditorHarness harness;

    EXPECT_EQ (harness.editor->getBounds(), juce::Rectangle<int> (0, 0, 350, 572));
    EXPECT_FALSE (harness.editor->isResizable());
    expectBoundsAsInTable (harness);

    harness.editor->resized();
    expectBoundsAsInTable (harness);

    harness.editor->setSize (500, 300);
    expectBoundsAsInTable (harness);
}

// The processor is set to differ from what a new editor shows: enable and bass on off, level at
// 0.5 and an update flagged. The test then expects all four toggles lit, the fader at 0, no
// readout and the badge hidden until the first timer tick.
TEST_F (ConstructionTest, StartsWithLitSwitchesTheFaderAtZeroNoReadoutAndTheBadgeHidden)
{
    auto processor = std::make_unique<OrvaneAudioProcessor>();
    setFromHost (*processor->enableParam, 0.0f);
    setFromHost (*processor->bassOnParam, 0.0f);
    setFromHost (*processor->levelParam, 0.5f);
    waitForUpdateCheck (*processor);
    processor->updateAvailable = true;

    EditorHarness harness (std::move (processor));
    harness.showOnDesktop();

    for (auto* toggle : { harness.enableButton, harness.bassOffButton, harness.bassOnButton, harness.boostButton })
        EXPECT_TRUE (toggle->getToggleState()) << toggle->getName();

    EXPECT_EQ (harness.levelSlider->getValue(), 0.0);
    EXPECT_FALSE (harness.faderLook().readoutVisible);
    EXPECT_FALSE (harness.updateNoticeButton->isVisible());
    EXPECT_TRUE (harness.editor->isTimerRunning());
    // The editor's refresh timer must already run, at a 50 ms interval.
    EXPECT_EQ (harness.editor->getTimerInterval(), 50);
}

// runUntil returns true only if the predicate holds within the period, so false means no alert box
// opened within 300 ms.
TEST_F (ConstructionTest, ShowsNoParamErrorForTheProcessorsOwnParameters)
{
    EditorHarness harness;

    EXPECT_FALSE (MessageLoop::runUntil ([]
                                         { return ! openAlertWindows().isEmpty(); },
                                         quietPeriodMs));
}

//==============================================================================
struct UnknownParameterCase
{
    const char* label;
    // Builds the processor handed to the harness; a fresh one is built for each test.
    std::function<std::unique_ptr<OrvaneAudioProcessor>()> createProcessor;
    juce::String unknownId; // empty: no box is due
    juce::String absentControl; // the name of the control that is missing, if any
};

// Lets GoogleTest print a case by its label instead of by its raw bytes.
void PrintTo (const UnknownParameterCase& testCase, std::ostream* stream)
{
    *stream << testCase.label;
}

// The arguments are captured by copy, so each call of the returned factory builds a new parameter
// of type Parameter for a new processor.
template <typename Parameter, typename... Args>
std::function<std::unique_ptr<OrvaneAudioProcessor>()> withExtra (Args... args)
{
    return [=]
    { return std::make_unique<ProcessorWithUnknownParameter> (std::make_unique<Parameter> (args...)); };
}

// Passes the ID of one of the processor's own parameters; the table expects that parameter to
// appear under the ID with X appended, e.g. "zkMain" as "zkMainX", and the control for it to be
// missing.
std::function<std::unique_ptr<OrvaneAudioProcessor>()> withMoved (const char* id)
{
    return [=]
    { return std::make_unique<ProcessorWithUnknownParameter> (juce::String (id)); };
}

// An extra bool or float gives one box naming its ID and no missing control, an extra int gives no
// box, and each moved parameter gives a box plus one missing control.
const UnknownParameterCase unknownParameterCases[] = {
    { "ExtraSwitch", withExtra<juce::AudioParameterBool> (juce::ParameterID { "zkMute", 1 }, "Mute", false), "zkMute", {} },
    { "ExtraFloat", withExtra<juce::AudioParameterFloat> (juce::ParameterID { "zkDrive", 1 }, "Drive", 0.0f, 1.0f, 0.5f), "zkDrive", {} },
    { "ExtraOtherKind", withExtra<juce::AudioParameterInt> (juce::ParameterID { "zkCount", 1 }, "Count", 0, 3, 1), {}, {} },
    { "MovedEnable", withMoved ("zkEnable"), "zkEnableX", "Enable" },
    { "MovedLevel", withMoved ("zkMain"), "zkMainX", "Level" },
    { "MovedBassOff", withMoved ("zkBassOff"), "zkBassOffX", "Bass Off" },
    { "MovedBassOn", withMoved ("zkBassOn"), "zkBassOnX", "Bass On" },
    { "MovedBoost", withMoved ("zkBoost"), "zkBoostX", "Bass Boost" },
};

class UnknownParameterTest : public EditorTest
    , public testing::WithParamInterface<UnknownParameterCase>
{
protected:
    // Initialised from the current case's factory, so the editor opens while the fixture is
    // constructed, before the test body runs.
    EditorHarness harness { GetParam().createProcessor() };

    // Returns the parameter controls the editor created, in creation order, with the absent one
    // dropped.
    juce::Array<juce::Component*> presentParameterControls() const
    {
        juce::Array<juce::Component*> controls { harness.enableButton, harness.levelSlider, harness.bassOffButton, harness.bassOnButton, harness.boostButton };
        controls.removeAllInstancesOf (nullptr);
        return controls;
    }
};

// With an empty ID in the case, the test only checks that no box opens within the quiet period.
TEST_P (UnknownParameterTest, ShowsOneParamErrorBoxForAnUnknownSwitchOrFloatAndNoneForOtherKinds)
{
    const auto& unknownId = GetParam().unknownId;

    if (unknownId.isEmpty())
    {
        EXPECT_FALSE (MessageLoop::runUntil ([]
                                             { return ! openAlertWindows().isEmpty(); },
                                             quietPeriodMs));
        return;
    }

    // Waits for the first box, then runs the loop for a quiet period with a predicate that never
    // holds, so that a second box has time to open before the count is taken.
    ASSERT_TRUE (MessageLoop::runUntil ([]
                                        { return ! openAlertWindows().isEmpty(); }));
    MessageLoop::runUntil ([]
                           { return false; },
                           quietPeriodMs);

    const auto windows = openAlertWindows();
    ASSERT_EQ (windows.size(), 1);
    auto& box = *windows.getFirst();
    EXPECT_EQ (box.getName(), "ParamError");
    // The framework keeps the message to itself, but gives it to assistive
    // technology as "<title>. <message>".
    EXPECT_EQ (box.getDescription(), "ParamError. paramID : " + unknownId);
    EXPECT_EQ (box.getAlertType(), juce::MessageBoxIconType::WarningIcon);
    ASSERT_EQ (box.getNumButtons(), 1);
    EXPECT_EQ (box.getButton (0)->getButtonText(), "OK");
}

TEST_P (UnknownParameterTest, CreatesNoControlForTheUnknownParameterAndKeepsTheOthers)
{
    const auto& absent = GetParam().absentControl;
    auto controls = presentParameterControls();

    // Four controls remain when one is absent, and the editor has two more children: the logo and
    // the badge.
    EXPECT_EQ (controls.size(), absent.isEmpty() ? 5 : 4);
    EXPECT_EQ (harness.editor->getNumChildComponents(), controls.size() + 2);

    for (auto* control : controls)
        EXPECT_NE (control->getName(), absent);

    // The rest keep their order, followed by the logo and the badge.
    controls.add (harness.logoButton, harness.updateNoticeButton);

    for (int i = 0; i < controls.size(); ++i)
        EXPECT_EQ (harness.editor->getChildComponent (i), controls[i]) << i;

    expectBoundsAsInTable (harness);
}

// Drives every editor operation after the error: host changes, a tick, a layout, a full render,
// clicks on each present toggle, a fader move and closing. The editor must then have sent no host
// event for the unknown parameter.
TEST_P (UnknownParameterTest, EveryOperationPassesOverTheAbsentControl)
{
    auto& processor = *harness.processor;
    // Stopping the timer means that only the explicit ticks below refresh the controls.
    harness.editor->stopTimer();
    harness.showOnDesktop();

    for (auto* parameter : processor.getParameters())
        setFromHost (*parameter, 1.0f - parameter->getValue());

    harness.tick();
    harness.editor->resized();
    ImageTesting::renderWhole (*harness.editor);

    HostEventRecorder recorder (processor);
    int clicks = 0;

    for (auto* control : presentParameterControls())
    {
        if (auto* toggle = dynamic_cast<juce::ToggleButton*> (control))
        {
            // triggerClick posts the click as a message, so the counter shows when the click has
            // been handled.
            toggle->onClick = [&clicks]
            { ++clicks; };
            const auto clicksBefore = clicks;
            toggle->triggerClick();
            EXPECT_TRUE (MessageLoop::runUntil ([&]
                                                { return clicks > clicksBefore; }))
                << toggle->getName();
        }
    }

    if (harness.levelSlider != nullptr)
        harness.levelSlider->setValue (0.5, juce::sendNotificationSync);

    harness.tick();
    harness.closeEditor();

    // No gesture or value ever reaches a parameter that has no control.
    if (GetParam().absentControl.isNotEmpty())
    {
        // Finds the host index of the parameter whose ID is the unknown one; -1 means none
        // matched.
        const auto unknownIndex = [&]
        {
            for (auto* parameter : processor.getParameters())
                if (dynamic_cast<juce::HostedAudioProcessorParameter&> (*parameter).getParameterID() == GetParam().unknownId)
                    return parameter->getParameterIndex();

            return -1;
        }();

        ASSERT_GE (unknownIndex, 0);

        for (const auto& event : recorder.events)
            EXPECT_NE (event.parameterIndex, unknownIndex) << testing::PrintToString (event);
    }
}

// Names each instance after its case label, so results read as, e.g.,
// Cases/UnknownParameterTest.X/MovedLevel.
INSTANTIATE_TEST_SUITE_P (Cases,
                          UnknownParameterTest,
                          testing::ValuesIn (unknownParameterCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.label); });
