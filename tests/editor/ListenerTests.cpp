/*
 * Tests how user actions on the editor reach the host as gestures and values. ListenerTest stops
 * the editor's timer, so controls change only when a test ticks the harness, and HostEventRecorder
 * lists the begin, change and end events per parameter index. mouseEvent builds synthetic events
 * that the fader tests feed straight to the slider's handlers. click posts a real click and waits
 * for it. BassGroupTest runs the bassClicks table through one test to check how the three bass
 * buttons act as a group: what each click lights, what the host sees and which values result.
 */
#include "support/EditorHarness.h"
#include "support/EditorTest.h"
#include "support/HostEventRecorder.h"
#include "support/MessageLoop.h"
#include "support/SetFromHost.h"

namespace
{
// Host indices of the parameters.
constexpr int enableIndex = 0;
constexpr int levelIndex = 1;
constexpr int bassOffIndex = 2;
constexpr int bassOnIndex = 3;
constexpr int boostIndex = 4;

// Uses the component as both event and originating component, the same time for the event and the
// press, one click, and marks the event as dragged whenever position differs from pressPosition.
juce::MouseEvent mouseEvent (juce::Component& component,
                             juce::Point<float> position,
                             juce::Point<float> pressPosition,
                             juce::ModifierKeys modifiers,
                             juce::Time time = juce::Time (1000))
{
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             modifiers,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             time,
             pressPosition,
             time,
             1,
             position != pressPosition };
}

// Held during mouseDown and mouseDrag; the mouseUp events pass no modifiers because the button is
// released.
const juce::ModifierKeys leftButtonDown { juce::ModifierKeys::leftButtonModifier };

// Clicks a button the way the framework does for a real click (the click is
// a message), and waits until the click has been handled.
void click (juce::Button& button)
{
    // Local listener that records the click; it is removed before it goes out of scope.
    struct ClickWatcher : public juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { clicked = true; }
        bool clicked = false;
    } watcher;

    button.addListener (&watcher);
    button.triggerClick();
    // runUntil spins the message loop until the posted click has reached the listener.
    EXPECT_TRUE (MessageLoop::runUntil ([&]
                                        { return watcher.clicked; }))
        << button.getName();
    button.removeListener (&watcher);
}

// An editor whose timer runs only when the test ticks it, so that the
// controls show exactly what the test has made them show.
class ListenerTest : public EditorTest
{
protected:
    // Stopping the timer right after construction means a test sees host changes on the controls
    // only after calling harness.tick().
    ListenerTest()
    {
        harness.editor->stopTimer();
    }

    EditorHarness harness;
    // Declared after harness, so it binds to a processor that already exists.
    OrvaneAudioProcessor& processor { *harness.processor };
};
} // namespace

//==============================================================================
TEST_F (ListenerTest, AMouseDragIsOneGestureFromPressToRelease)
{
    // The first tick moves the fader from its initial 0 to the level parameter's current value,
    // 1.0 here.
    harness.tick();
    ASSERT_EQ (harness.levelSlider->getValue(), 1.0);

    auto& slider = *harness.levelSlider;
    const juce::Point<float> press { 175.0f, 100.0f };
    HostEventRecorder recorder (processor);

    // 500 pixels cover the whole range: 100 down reaches 0.8, 250 down 0.5.
    slider.mouseDown (mouseEvent (slider, press, press, leftButtonDown));
    // The host values are the cube of the fader position: 0.8 cubed is 0.512 and 0.5 cubed is
    // 0.125.
    slider.mouseDrag (mouseEvent (slider, press.translated (0.0f, 100.0f), press, leftButtonDown));
    slider.mouseDrag (mouseEvent (slider, press.translated (0.0f, 250.0f), press, leftButtonDown));
    slider.mouseUp (mouseEvent (slider, press.translated (0.0f, 250.0f), press, {}));

    // One begin, one change per drag step and one end: the whole drag is a single gesture.
    EXPECT_EQ (recorder.events,
               (std::vector<HostEvent> { HostEvent::begin (levelIndex),
                                         HostEvent::change (levelIndex, 0.512f),
                                         HostEvent::change (levelIndex, 0.125f),
                                         HostEvent::end (levelIndex) }));
}

TEST_F (ListenerTest, PressingTheFaderDoesNotMoveIt)
{
    // A host value of 0.125 shows as 0.5 on the fader, the cube root.
    setFromHost (*processor.levelParam, 0.125f);
    harness.tick();

    auto& slider = *harness.levelSlider;
    const juce::Point<float> press { 40.0f, 400.0f };
    HostEventRecorder recorder (processor);

    // A press at a different spot with no drag still opens and closes a gesture, but sends no
    // change.
    slider.mouseDown (mouseEvent (slider, press, press, leftButtonDown));
    slider.mouseUp (mouseEvent (slider, press, press, {}));

    EXPECT_EQ (slider.getValue(), 0.5);
    EXPECT_EQ (recorder.events, (std::vector<HostEvent> { HostEvent::begin (levelIndex), HostEvent::end (levelIndex) }));
}

TEST_F (ListenerTest, EachMouseWheelStepIsAGestureOfItsOwn)
{
    setFromHost (*processor.levelParam, 0.125f);
    harness.tick();
    ASSERT_EQ (harness.levelSlider->getValue(), 0.5);

    auto& slider = *harness.levelSlider;
    const juce::Point<float> position { 175.0f, 200.0f };
    // deltaX 0 and deltaY 0.1, not reversed, not smooth and not inertial.
    const juce::MouseWheelDetails wheelUp { 0.0f, 0.1f, false, false, false };
    HostEventRecorder recorder (processor);

    // A step of 0.1 moves the fader by 0.015: to 0.515, then 0.53.
    slider.mouseWheelMove (mouseEvent (slider, position, position, {}, juce::Time (1000)), wheelUp);
    // The second step carries a later time than the first.
    slider.mouseWheelMove (mouseEvent (slider, position, position, {}, juce::Time (2000)), wheelUp);

    // 0.515 cubed is about 0.137 and 0.53 cubed about 0.149; each step is wrapped in its own begin
    // and end.
    EXPECT_EQ (recorder.events,
               (std::vector<HostEvent> { HostEvent::begin (levelIndex),
                                         HostEvent::change (levelIndex, 0.137f),
                                         HostEvent::end (levelIndex),
                                         HostEvent::begin (levelIndex),
                                         HostEvent::change (levelIndex, 0.149f),
                                         HostEvent::end (levelIndex) }));
}

TEST_F (ListenerTest, AClickOnEnableSwitchesEnableInAGesture)
{
    harness.tick();
    HostEventRecorder recorder (processor);

    // Enable starts on, so the first click turns it off and sends 0.
    click (*harness.enableButton);
    EXPECT_FALSE (processor.enableParam->get());

    // The tick between the clicks lets the button show the parameter again before the second
    // click.
    harness.tick();
    click (*harness.enableButton);
    EXPECT_TRUE (processor.enableParam->get());

    EXPECT_EQ (recorder.events,
               (std::vector<HostEvent> { HostEvent::begin (enableIndex),
                                         HostEvent::change (enableIndex, 0.0f),
                                         HostEvent::end (enableIndex),
                                         HostEvent::begin (enableIndex),
                                         HostEvent::change (enableIndex, 1.0f),
                                         HostEvent::end (enableIndex) }));
}

TEST_F (ListenerTest, ClicksOnTheLogoAndTheBadgeChangeNoParameter)
{
    harness.tick();
    HostEventRecorder recorder (processor);

    // Both have no parameter, so neither click may produce a host event.
    click (*harness.logoButton);
    click (*harness.updateNoticeButton);

    EXPECT_TRUE (recorder.events.empty()) << testing::PrintToString (recorder.events);
}

//==============================================================================
struct BassState
{
    bool off, on, boost;

    bool operator== (const BassState& other) const { return off == other.off && on == other.on && boost == other.boost; }
};

void PrintTo (const BassState& state, std::ostream* stream)
{
    *stream << "{off " << state.off << ", on " << state.on << ", boost " << state.boost << "}";
}

enum class BassButton
{
    off,
    on,
    boost
};

// before and after hold parameter values, litAfterClick is the clicked button's toggle state right
// after the click, and hostSees lists the events in order.
struct BassClick
{
    const char* label;
    BassState before;
    BassButton clicked;
    bool litAfterClick;
    std::vector<HostEvent> hostSees;
    BassState after;
};

void PrintTo (const BassClick& bassClick, std::ostream* stream)
{
    *stream << bassClick.label;
}

using E = HostEvent;

// Clicking an unlit off or on button, or boost, lights it and sends 1, then runs a gesture on each
// of the other two buttons in off, on, boost order, with a change to 0 only for those that were 1.
// A click on a lit off or on button sends nothing, while a click on a lit boost turns it off and
// sends 0.
const BassClick bassClicks[] = {
    { "OffUnlit",
      { false, true, false },
      BassButton::off,
      true,
      { E::begin (bassOffIndex), E::change (bassOffIndex, 1.0f), E::end (bassOffIndex), E::begin (bassOnIndex), E::change (bassOnIndex, 0.0f), E::end (bassOnIndex), E::begin (boostIndex), E::end (boostIndex) },
      { true, false, false } },
    { "OffLit", { true, false, false }, BassButton::off, false, {}, { true, false, false } },
    { "OnUnlit",
      { true, false, false },
      BassButton::on,
      true,
      { E::begin (bassOnIndex), E::change (bassOnIndex, 1.0f), E::end (bassOnIndex), E::begin (bassOffIndex), E::change (bassOffIndex, 0.0f), E::end (bassOffIndex), E::begin (boostIndex), E::end (boostIndex) },
      { false, true, false } },
    { "OnLit", { false, true, false }, BassButton::on, false, {}, { false, true, false } },
    { "OnUnlitWithBoost",
      { false, false, true },
      BassButton::on,
      true,
      { E::begin (bassOnIndex), E::change (bassOnIndex, 1.0f), E::end (bassOnIndex), E::begin (bassOffIndex), E::end (bassOffIndex), E::begin (boostIndex), E::change (boostIndex, 0.0f), E::end (boostIndex) },
      { false, true, false } },
    { "BoostUnlit",
      { false, true, false },
      BassButton::boost,
      true,
      { E::begin (boostIndex), E::change (boostIndex, 1.0f), E::end (boostIndex), E::begin (bassOffIndex), E::end (bassOffIndex), E::begin (bassOnIndex), E::change (bassOnIndex, 0.0f), E::end (bassOnIndex) },
      { false, false, true } },
    { "BoostLit",
      { false, false, true },
      BassButton::boost,
      false,
      { E::begin (boostIndex), E::change (boostIndex, 0.0f), E::end (boostIndex), E::begin (bassOffIndex), E::end (bassOffIndex), E::begin (bassOnIndex), E::end (bassOnIndex) },
      { false, false, false } },
    { "BoostUnlitWithOffAndOnFromTheHost",
      { true, true, false },
      BassButton::boost,
      true,
      { E::begin (boostIndex), E::change (boostIndex, 1.0f), E::end (boostIndex), E::begin (bassOffIndex), E::change (bassOffIndex, 0.0f), E::end (bassOffIndex), E::begin (bassOnIndex), E::change (bassOnIndex, 0.0f), E::end (bassOnIndex) },
      { false, false, true } },
};

class BassGroupTest : public ListenerTest
    , public testing::WithParamInterface<BassClick>
{
protected:
    // Boost breaks out of the switch and shares the final return, so every path returns a button.
    juce::ToggleButton& buttonFor (BassButton button) const
    {
        switch (button)
        {
            case BassButton::off:
                return *harness.bassOffButton;
            case BassButton::on:
                return *harness.bassOnButton;
            case BassButton::boost:
                break;
        }

        return *harness.boostButton;
    }

    // Reads the three bass parameters as the processor holds them.
    BassState parameters() const
    {
        return { processor.bassOffParam->get(), processor.bassOnParam->get(), processor.boostParam->get() };
    }

    // Reads what the three buttons show, which may differ from the parameters until the next tick.
    BassState lit() const
    {
        return { harness.bassOffButton->getToggleState(), harness.bassOnButton->getToggleState(), harness.boostButton->getToggleState() };
    }
};

TEST_P (BassGroupTest, TheHostSeesTheGesturesAndValuesOfTheGroupRule)
{
    const auto& bassClick = GetParam();
    // The host sets the starting values and the tick shows them, so the state before the click
    // matches the case.
    setFromHost (*processor.bassOffParam, bassClick.before.off ? 1.0f : 0.0f);
    setFromHost (*processor.bassOnParam, bassClick.before.on ? 1.0f : 0.0f);
    setFromHost (*processor.boostParam, bassClick.before.boost ? 1.0f : 0.0f);
    harness.tick();
    ASSERT_EQ (lit(), bassClick.before);

    HostEventRecorder recorder (processor);
    auto& button = buttonFor (bassClick.clicked);
    click (button);

    EXPECT_EQ (button.getToggleState(), bassClick.litAfterClick);
    EXPECT_EQ (recorder.events, bassClick.hostSees);
    EXPECT_EQ (parameters(), bassClick.after);

    // The next tick shows the parameters again, also on a button clicked off in vain.
    harness.tick();
    EXPECT_EQ (lit(), bassClick.after);
}

// Names each instance after its case label.
INSTANTIATE_TEST_SUITE_P (Clicks,
                          BassGroupTest,
                          testing::ValuesIn (bassClicks),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.label); });
