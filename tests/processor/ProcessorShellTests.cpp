/*
 * Pins down what OrvaneAudioProcessor tells a host: its name, a single unnamed program, no MIDI,
 * double-precision support, an editor, one stereo bus each way, and a fresh instance's meter and
 * background-task state. It also checks the parameters' ids, order, defaults, Level's snapping and
 * text, the on/off reading of switches, and which bus layouts are accepted. Each test builds its
 * own processor, so no state carries from one test to the next.
 */
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

using orvane_test::bitsOf;

// getProgramName returns an empty string even for index 5, which is beyond the single program.
TEST (ProcessorShell, FixedAnswers)
{
    OrvaneAudioProcessor processor;
    EXPECT_EQ (processor.getName(), juce::String ("Orvane"));
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_TRUE (processor.getProgramName (0).isEmpty());
    EXPECT_TRUE (processor.getProgramName (5).isEmpty());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.supportsDoublePrecisionProcessing());
    EXPECT_TRUE (processor.hasEditor());
    // A null bypass parameter means Enable is not handed to the host as its bypass control.
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
}

// The program calls are accepted but ignored: after selecting program 3 and renaming, the current
// program is still 0 and its name still empty.
TEST (ProcessorShell, ProgramCallsChangeNothing)
{
    OrvaneAudioProcessor processor;
    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Renamed");
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_TRUE (processor.getProgramName (0).isEmpty());
}

// canAddBus and canRemoveBus both refuse, so the bus count stays at one input and one output.
TEST (ProcessorShell, OneStereoInputAndOutputBusByDefault)
{
    OrvaneAudioProcessor processor;
    ASSERT_EQ (processor.getBusCount (true), 1);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), juce::String ("Input"));
    EXPECT_EQ (processor.getBus (false, 0)->getName(), juce::String ("Output"));
    EXPECT_EQ (processor.getBus (true, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (processor.getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (processor.getBus (true, 0)->isEnabledByDefault());
    EXPECT_TRUE (processor.getBus (false, 0)->isEnabledByDefault());
    EXPECT_FALSE (processor.canAddBus (true));
    EXPECT_FALSE (processor.canRemoveBus (false));
}

// A new instance has every meter at 0, an engine allocated, no peak window (size 1, position 0),
// and its background update thread already started and joinable, with no update flagged yet.
TEST (ProcessorShell, NewProcessorStartsWithMetersAtZeroNoWindowAndItsUpdateCheckRunning)
{
    OrvaneAudioProcessor processor;
    EXPECT_EQ (processor.leftMeterStep.load(), 0.0);
    EXPECT_EQ (processor.rightMeterStep.load(), 0.0);
    EXPECT_EQ (processor.gainReductionStep.load(), 0.0);
    EXPECT_EQ (processor.bassMeterStep.load(), 0.0);
    EXPECT_NE (processor.engine, nullptr);
    EXPECT_EQ (processor.peakWindow, nullptr);
    EXPECT_EQ (processor.peakWindowSize, 1);
    EXPECT_EQ (processor.peakWindowPos, 0);
    EXPECT_TRUE (processor.backgroundTasksStarted.load());
    EXPECT_TRUE (processor.updateThread.joinable());
    EXPECT_FALSE (processor.updateAvailable.load());
}

// b keeps Level's default of 1.0 after a's Level changes, so parameters belong to each instance.
TEST (ProcessorShell, TwoProcessorsShareNothing)
{
    OrvaneAudioProcessor a, b;
    EXPECT_NE (a.engine.get(), b.engine.get());
    a.levelParam->setValueNotifyingHost (0.25f);
    EXPECT_EQ (b.levelParam->get(), 1.0f);
}

//==============================================================================
TEST (ProcessorParameters, HostOrderIdsNamesAndDefaults)
{
    // Lists the expected parameters in host order; isSwitch is the value isBoolean must report.
    const struct
    {
        const char* id;
        const char* name;
        float value;
        bool isSwitch;
    } expected[] {
        { "zkEnable", "Enable", 1.0f, true },
        { "zkMain", "Level", 1.0f, false },
        { "zkBassOff", "Bass Off", 0.0f, true },
        { "zkBassOn", "Bass On", 1.0f, true },
        { "zkBoost", "Bass Boost", 0.0f, true },
    };

    OrvaneAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    // The count must equal the table's five entries, so any added parameter fails this test.
    ASSERT_EQ (parameters.size(), (int) std::size (expected));

    for (size_t i = 0; i < std::size (expected); ++i)
    {
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[(int) i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), juce::String (expected[i].id));
        EXPECT_EQ (parameter->getVersionHint(), 0);
        // A length limit of 100 is large enough that no name is shortened.
        EXPECT_EQ (parameter->getName (100), juce::String (expected[i].name));
        // For these 0-to-1 parameters, getValue and getDefaultValue are compared directly with the
        // plain defaults.
        EXPECT_EQ (parameter->getValue(), expected[i].value);
        EXPECT_EQ (parameter->getDefaultValue(), expected[i].value);
        EXPECT_EQ (parameter->isBoolean(), expected[i].isSwitch);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_TRUE (parameter->getLabel().isEmpty());
    }

    // Pointer equality ties each member to its host slot.
    EXPECT_EQ (parameters[0], processor.enableParam);
    EXPECT_EQ (parameters[1], processor.levelParam);
    EXPECT_EQ (parameters[2], processor.bassOffParam);
    EXPECT_EQ (parameters[3], processor.bassOnParam);
    EXPECT_EQ (parameters[4], processor.boostParam);
}

// set is the value handed to the host setter, held is the float read back widened to double, and
// text is the displayed value.
struct LevelCase
{
    float set;
    double held;
    const char* text;
};

class LevelSnapping : public testing::TestWithParam<LevelCase>
{
};

TEST_P (LevelSnapping, SnapsToThousandthsAndShowsTwoDecimals)
{
    const auto& c = GetParam();
    OrvaneAudioProcessor processor;
    processor.levelParam->setValueNotifyingHost (c.set);
    // Widening to double and comparing bits checks the exact float kept. For example, 0.5006 snaps
    // to 0.501, whose nearest float is 0.5010000467300415.
    EXPECT_EQ (bitsOf ((double) processor.levelParam->get()), bitsOf (c.held)) << c.set;
    EXPECT_EQ (processor.levelParam->getCurrentValueAsText(), juce::String (c.text)) << c.set;
}

// Inputs of 1.7 and -3 are clamped to 1 and 0. 0.999 is held as 0.999 but shown as "1.00", since
// the text keeps two decimals.
INSTANTIATE_TEST_SUITE_P (Values,
                          LevelSnapping,
                          testing::Values (LevelCase { 0.5004f, 0.5, "0.50" },
                                           LevelCase { 0.5006f, 0.5010000467300415, "0.50" },
                                           LevelCase { 1.7f, 1.0, "1.00" },
                                           LevelCase { 0.0004f, 0.0, "0.00" },
                                           LevelCase { -3.0f, 0.0, "0.00" },
                                           LevelCase { 0.75f, 0.7500000596046448, "0.75" },
                                           LevelCase { 0.53f, 0.5300000309944153, "0.53" },
                                           LevelCase { 0.999f, 0.999000072479248, "1.00" },
                                           LevelCase { 1.0f, 1.0, "1.00" }));

// The range is linear (skew 1) from 0 to 1 with a step of 0.001.
TEST (ProcessorParameters, LevelRangeMovesInThousandths)
{
    OrvaneAudioProcessor processor;
    const auto& range = processor.levelParam->getNormalisableRange();
    EXPECT_EQ (range.start, 0.0f);
    EXPECT_EQ (range.end, 1.0f);
    EXPECT_EQ (range.interval, 0.001f);
    EXPECT_EQ (range.skew, 1.0f);
    EXPECT_FALSE (range.symmetricSkew);
}

// The switch keeps the raw 0.7 it was handed, while get() reads 0.7 as on and 0.49 as off.
TEST (ProcessorParameters, SwitchKeepsTheValueItIsHandedAndCountsOnFromOneHalf)
{
    OrvaneAudioProcessor processor;
    processor.enableParam->setValueNotifyingHost (0.7f);
    EXPECT_EQ (orvane_test::valueOf (*processor.enableParam), 0.7f);
    EXPECT_TRUE (processor.enableParam->get());
    processor.enableParam->setValueNotifyingHost (0.49f);
    EXPECT_FALSE (processor.enableParam->get());
}

//==============================================================================
// Channel sets are made in the test: the framework's leak detector would
// count ones held in a static table of cases as leaked.
using ChannelSetMaker = juce::AudioChannelSet (*)();

// name becomes the test name. The makers are called inside each test to build the channel sets.
struct LayoutCase
{
    const char* name;
    ChannelSetMaker input, output;
    bool accepted;
};

// discreteChannels takes an argument, so this wrapper gives it the no-argument ChannelSetMaker
// shape.
juce::AudioChannelSet twoDiscreteChannels()
{
    return juce::AudioChannelSet::discreteChannels (2);
}

class BusLayouts : public testing::TestWithParam<LayoutCase>
{
};

// Builds a layout with one input bus and one output bus and asks checkBusesLayoutSupported about
// it. Two discrete channels are refused even though they are two channels, like stereo.
TEST_P (BusLayouts, OnlyMonoToMonoAndStereoToStereo)
{
    const auto& c = GetParam();
    OrvaneAudioProcessor processor;
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (c.input());
    layout.outputBuses.add (c.output());
    EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.accepted);
}

INSTANTIATE_TEST_SUITE_P (
    Layouts,
    BusLayouts,
    testing::Values (LayoutCase { "StereoToStereo", &juce::AudioChannelSet::stereo, &juce::AudioChannelSet::stereo, true },
                     LayoutCase { "MonoToMono", &juce::AudioChannelSet::mono, &juce::AudioChannelSet::mono, true },
                     LayoutCase { "MonoToStereo", &juce::AudioChannelSet::mono, &juce::AudioChannelSet::stereo, false },
                     LayoutCase { "StereoToMono", &juce::AudioChannelSet::stereo, &juce::AudioChannelSet::mono, false },
                     LayoutCase { "DisabledToStereo", &juce::AudioChannelSet::disabled, &juce::AudioChannelSet::stereo, false },
                     LayoutCase { "StereoToDisabled", &juce::AudioChannelSet::stereo, &juce::AudioChannelSet::disabled, false },
                     LayoutCase { "DisabledToDisabled", &juce::AudioChannelSet::disabled, &juce::AudioChannelSet::disabled, false },
                     LayoutCase { "SurroundToSurround", &juce::AudioChannelSet::create5point1, &juce::AudioChannelSet::create5point1, false },
                     LayoutCase { "TwoDiscreteToTwoDiscrete", twoDiscreteChannels, twoDiscreteChannels, false }),
    [] (const auto& caseInfo)
    { return std::string (caseInfo.param.name); });

// setLayout returns false when 5.1 is refused.
TEST (BusLayouts, HostCanSwitchToMonoAndBack)
{
    OrvaneAudioProcessor processor;
    ASSERT_TRUE (orvane_test::setLayout (processor, juce::AudioChannelSet::mono()));
    EXPECT_EQ (processor.getTotalNumInputChannels(), 1);
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 1);
    ASSERT_TRUE (orvane_test::setLayout (processor, juce::AudioChannelSet::stereo()));
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 2);
    EXPECT_FALSE (orvane_test::setLayout (processor, juce::AudioChannelSet::create5point1()));
}

TEST (ProcessorShell, CreatesAnEditor)
{
    OrvaneAudioProcessor processor;
    // The unique_ptr takes ownership of the editor. Because it is declared after the processor,
    // the editor is destroyed first.
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    EXPECT_NE (editor, nullptr);
}
