/*
 * Exercises instances created through InstanceTest: the parameter table the controller publishes,
 * how component and controller get connected, the bus layout and arrangements, the sample sizes,
 * and restoring the controller from component state. Each test builds a fresh PluginInstance from
 * the fixture's factory, whose host context is the fixture's host, so host counters reflect only
 * that test.
 */
#include "HostMemoryStream.h"
#include "InstanceTest.h"
#include "StateBytes.h"
#include "Vst3TestSupport.h"

#include <gtest/gtest.h>
#include <pluginterfaces/vst/ivstunits.h>
#include <pluginterfaces/vst/vstspeaker.h>

#include <set>

namespace
{
// One published parameter: its ID, title, step count, default normalised value and flags.
struct ParameterCase
{
    Steinberg::Vst::ParamID id;
    const char* title;
    Steinberg::int32 stepCount;
    double defaultValue;
    Steinberg::int32 flags;
};

std::ostream& operator<< (std::ostream& out, const ParameterCase& testCase)
{
    return out << testCase.title;
}

std::string titleOf (const Steinberg::Vst::ParameterInfo& info)
{
    // Parameter titles are 128-character fields.
    return vst3test::textOf (info.title, 128);
}
}

//==============================================================================
class ParameterTest : public InstanceTest
    , public testing::WithParamInterface<ParameterCase>
{
};

TEST_P (ParameterTest, IsPublishedWithItsTitleStepsDefaultAndFlags)
{
    const auto& expected = GetParam();
    auto instance = createInstance();
    auto& controller = instance->getController();

    Steinberg::Vst::ParameterInfo info {};
    // getParameterInfo takes an index; passing the ID works only because index i publishes ID i,
    // which the next check confirms.
    ASSERT_EQ (controller.getParameterInfo (static_cast<Steinberg::int32> (expected.id), info), Steinberg::kResultTrue);

    EXPECT_EQ (info.id, expected.id);
    EXPECT_EQ (titleOf (info), expected.title);
    EXPECT_EQ (info.stepCount, expected.stepCount);
    EXPECT_DOUBLE_EQ (info.defaultNormalizedValue, expected.defaultValue);
    EXPECT_EQ (info.flags, expected.flags);
    EXPECT_EQ (info.unitId, Steinberg::Vst::kRootUnitId);
    // The controller's current value must start at the published default.
    EXPECT_DOUBLE_EQ (controller.getParamNormalized (expected.id), expected.defaultValue);
}

// Level is a continuous parameter to the host: the framework publishes float
// parameters with a step count of 0.
INSTANTIATE_TEST_SUITE_P (Parameters,
                          ParameterTest,
                          testing::Values (ParameterCase { 0, "Enable", 1, 1.0, Steinberg::Vst::ParameterInfo::kCanAutomate },
                                           ParameterCase { 1, "Level", 0, 1.0, Steinberg::Vst::ParameterInfo::kCanAutomate },
                                           ParameterCase { 2, "Bass Off", 1, 0.0, Steinberg::Vst::ParameterInfo::kCanAutomate },
                                           ParameterCase { 3, "Bass On", 1, 1.0, Steinberg::Vst::ParameterInfo::kCanAutomate },
                                           ParameterCase { 4, "Bass Boost", 1, 0.0, Steinberg::Vst::ParameterInfo::kCanAutomate },
                                           ParameterCase { 5, "Bypass", 1, 0.0, Steinberg::Vst::ParameterInfo::kCanAutomate | Steinberg::Vst::ParameterInfo::kIsBypass }),
                          [] (const auto& info)
                          { return std::to_string (info.param.id); });

TEST_F (InstanceTest, ControllerPublishesExactlyTheIdsZeroToFive)
{
    auto instance = createInstance();
    auto& controller = instance->getController();

    ASSERT_EQ (controller.getParameterCount(), 6);

    std::set<Steinberg::Vst::ParamID> ids;

    for (Steinberg::int32 i = 0; i < controller.getParameterCount(); ++i)
    {
        Steinberg::Vst::ParameterInfo info {};
        ASSERT_EQ (controller.getParameterInfo (i, info), Steinberg::kResultTrue);
        ids.insert (info.id);
    }

    // The set collapses duplicates, so together with the count of six this proves the six IDs are
    // distinct and are exactly 0 to 5.
    EXPECT_EQ (ids, (std::set<Steinberg::Vst::ParamID> { 0, 1, 2, 3, 4, 5 }));

    Steinberg::Vst::ParameterInfo beyond {};
    // Index 6, one past the end, must be refused.
    EXPECT_NE (controller.getParameterInfo (6, beyond), Steinberg::kResultTrue);
}

TEST_F (InstanceTest, LevelTextHasTwoDecimals)
{
    auto instance = createInstance();
    Steinberg::Vst::String128 text {};

    // Normalised 0.53 reads "0.53" and 1.0 reads "1.00", so whole numbers also get two decimals.
    ASSERT_EQ (instance->getController().getParamStringByValue (1, 0.53, text), Steinberg::kResultTrue);
    EXPECT_EQ (vst3test::textOf (text, 128), "0.53");
    ASSERT_EQ (instance->getController().getParamStringByValue (1, 1.0, text), Steinberg::kResultTrue);
    EXPECT_EQ (vst3test::textOf (text, 128), "1.00");
}

//==============================================================================
TEST_F (InstanceTest, DirectConnectionHandsTheProcessorToTheController)
{
    auto instance = createInstance (PluginInstance::Connection::direct);

    EXPECT_EQ (instance->getController().getParameterCount(), 6);
    // A direct connection creates no host messages.
    EXPECT_EQ (host.getNumMessagesCreated(), 0);
}

TEST_F (InstanceTest, ConnectionThroughHostProxiesHandsTheProcessorOverByMessage)
{
    auto instance = createInstance (PluginInstance::Connection::throughProxies);

    EXPECT_EQ (instance->getController().getParameterCount(), 6);
    // Through proxies, the host must create at least one message and the instance must pass at
    // least one through its proxies.
    EXPECT_GE (host.getNumMessagesCreated(), 1);
    EXPECT_GE (instance->getNumProxiedMessages(), 1);
}

TEST_F (InstanceTest, UnconnectedControllerHasNoParameters)
{
    auto instance = createInstance (PluginInstance::Connection::none);

    // Without a connection the controller publishes no parameters at all.
    EXPECT_EQ (instance->getController().getParameterCount(), 0);
}

//==============================================================================
TEST_F (InstanceTest, HasOneStereoAudioBusEachWayAndNoEventBuses)
{
    auto instance = createInstance();
    auto& component = instance->getComponent();

    EXPECT_EQ (component.getBusCount (Steinberg::Vst::kAudio, Steinberg::Vst::kInput), 1);
    EXPECT_EQ (component.getBusCount (Steinberg::Vst::kAudio, Steinberg::Vst::kOutput), 1);
    EXPECT_EQ (component.getBusCount (Steinberg::Vst::kEvent, Steinberg::Vst::kInput), 0);
    EXPECT_EQ (component.getBusCount (Steinberg::Vst::kEvent, Steinberg::Vst::kOutput), 0);

    for (const auto& [direction, name] : { std::pair { Steinberg::Vst::kInput, "Input" }, std::pair { Steinberg::Vst::kOutput, "Output" } })
    {
        Steinberg::Vst::BusInfo info {};
        ASSERT_EQ (component.getBusInfo (Steinberg::Vst::kAudio, direction, 0, info), Steinberg::kResultTrue);
        EXPECT_EQ (info.mediaType, Steinberg::Vst::kAudio);
        EXPECT_EQ (info.direction, direction);
        EXPECT_EQ (info.channelCount, 2);
        EXPECT_EQ (vst3test::textOf (info.name, 128), name);
        EXPECT_EQ (info.busType, Steinberg::Vst::kMain);
        EXPECT_EQ (info.flags, static_cast<Steinberg::uint32> (Steinberg::Vst::BusInfo::kDefaultActive));

        Steinberg::Vst::BusInfo eventInfo {};
        // With no event buses, index 0 of an event bus is refused in each direction.
        EXPECT_EQ (component.getBusInfo (Steinberg::Vst::kEvent, direction, 0, eventInfo), Steinberg::kResultFalse);
    }
}

TEST_F (InstanceTest, AcceptsMonoAndStereoButNotMixedArrangements)
{
    auto instance = createInstance();
    auto& processor = instance->getAudioProcessor();

    const auto accepts = [&] (Steinberg::Vst::SpeakerArrangement in, Steinberg::Vst::SpeakerArrangement out)
    {
        // One arrangement each way; only kResultTrue counts as accepted.
        return processor.setBusArrangements (&in, 1, &out, 1) == Steinberg::kResultTrue;
    };

    EXPECT_TRUE (accepts (Steinberg::Vst::SpeakerArr::kMono, Steinberg::Vst::SpeakerArr::kMono));
    EXPECT_TRUE (accepts (Steinberg::Vst::SpeakerArr::kStereo, Steinberg::Vst::SpeakerArr::kStereo));
    EXPECT_FALSE (accepts (Steinberg::Vst::SpeakerArr::kMono, Steinberg::Vst::SpeakerArr::kStereo));
    EXPECT_FALSE (accepts (Steinberg::Vst::SpeakerArr::kStereo, Steinberg::Vst::SpeakerArr::kMono));
    // Matching 5.1 on both sides is refused too, so only mono and stereo pairs are accepted.
    EXPECT_FALSE (accepts (Steinberg::Vst::SpeakerArr::k51, Steinberg::Vst::SpeakerArr::k51));
}

TEST_F (InstanceTest, ProcessesBothSampleSizesWithoutLatencyOrTail)
{
    auto instance = createInstance();
    auto& processor = instance->getAudioProcessor();

    EXPECT_EQ (processor.canProcessSampleSize (Steinberg::Vst::kSample32), Steinberg::kResultTrue);
    EXPECT_EQ (processor.canProcessSampleSize (Steinberg::Vst::kSample64), Steinberg::kResultTrue);
    EXPECT_EQ (processor.getLatencySamples(), 0u);
    EXPECT_EQ (processor.getTailSamples(), Steinberg::Vst::kNoTail);
}

//==============================================================================
TEST_F (InstanceTest, ControllerTakesTheRestoredValuesAndAsksTheHostToRestart)
{
    vst3test::ParameterTexts values;
    values.level = "0.25";
    values.boost = "1";
    // Parameters not set here keep their defaults; the state is built with bypass on.
    const auto state = vst3test::componentState (values, true);

    auto instance = createInstance();
    ASSERT_EQ (instance->restoreState (state), Steinberg::kResultTrue);
    // Clearing after the component restore leaves only restarts caused by setComponentState below.
    instance->getHandler().clear();

    HostMemoryStream stream (state);
    EXPECT_EQ (instance->getController().setComponentState (&stream), Steinberg::kResultOk);

    const auto restarts = instance->getHandler().getRestartFlags();
    ASSERT_EQ (restarts.size(), 1u);
    EXPECT_EQ (restarts.front(), Steinberg::Vst::kParamValuesChanged | Steinberg::Vst::kParamIDMappingChanged);
    // Pins the combined restart flags to their numeric value too.
    EXPECT_EQ (restarts.front(), 0x804);

    auto& controller = instance->getController();
    EXPECT_DOUBLE_EQ (controller.getParamNormalized (1), 0.25);
    EXPECT_DOUBLE_EQ (controller.getParamNormalized (4), 1.0);
    // Bypass (ID 5) reads 1.0 because the state was built with bypass on.
    EXPECT_DOUBLE_EQ (controller.getParamNormalized (5), 1.0);
    // The controller must keep no reference to the stream once setComponentState returns.
    EXPECT_EQ (stream.countReferences(), 1u);
}
