#include "HostParameterChanges.h"
#include "InstanceTest.h"

#include <pluginterfaces/vst/vstspeaker.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

// Hosts that pass audio buffers other than the buses in force. Each render
// through such buffers is compared, sample for sample, with a render of the
// module through buffers that match its buses exactly.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockLength = 1024;
constexpr int numBlocks = 6;
constexpr int numSamples = blockLength * numBlocks;

// A value no render produces, written into the host's output buffers before
// every block, so that a channel the module leaves alone shows it.
constexpr double staleValue = 1234.5;

// Level 0.3 with Bass Boost on: every stage of the effect has work to do.
const std::vector<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>> settings { { 1, 0.3 }, { 4, 1.0 } };

/** Input channels differ from each other, so that a render shows which ones it read. */
double inputSample (int channel, int index)
{
    constexpr double twoPi = 6.283185307179586;
    const auto t = index / sampleRate;
    const auto envelope = (index / 1500) % 2 == 0 ? 0.9 : 0.1;
    const auto bassHz = 50.0 + 20.0 * channel;
    const auto trebleHz = 900.0 + 400.0 * channel;
    return envelope * (0.6 * std::sin (twoPi * bassHz * t) + 0.3 * std::sin (twoPi * trebleHz * t + channel));
}

/** What a host passes for one bus. */
struct BusShape
{
    int numChannels;
    std::vector<int> nullChannels {};
    bool nullChannelArray = false;
};

/** A host's bus for one block, holding exactly the samples of the block, so
    that the sanitizers see any access beyond the host's buffers.
*/
template <typename Sample>
class HostBus
{
public:
    HostBus (const BusShape& shape, int firstSample, bool isInput)
        : shape (shape)
        , channels (size_t (shape.numChannels), std::vector<Sample> (blockLength, Sample (staleValue)))
    {
        for (int channel = 0; channel < shape.numChannels; ++channel)
        {
            const auto isNull = std::find (shape.nullChannels.begin(), shape.nullChannels.end(), channel) != shape.nullChannels.end();
            pointers.push_back (isNull ? nullptr : channels[size_t (channel)].data());

            if (isInput)
                for (int i = 0; i < blockLength; ++i)
                    channels[size_t (channel)][size_t (i)] = Sample (inputSample (channel, firstSample + i));
        }
    }

    Steinberg::Vst::AudioBusBuffers buffers()
    {
        Steinberg::Vst::AudioBusBuffers bus {};
        bus.numChannels = shape.numChannels;
        auto** array = shape.nullChannelArray ? nullptr : pointers.data();

        if constexpr (std::is_same_v<Sample, float>)
            bus.channelBuffers32 = array;
        else
            bus.channelBuffers64 = array;

        return bus;
    }

    /** The channel's samples, or nothing for a channel the host passed as null. */
    std::optional<std::vector<Sample>> channel (int index) const
    {
        if (shape.nullChannelArray || pointers[size_t (index)] == nullptr)
            return std::nullopt;

        return channels[size_t (index)];
    }

private:
    BusShape shape;
    std::vector<std::vector<Sample>> channels;
    std::vector<Sample*> pointers;
};

/** How a host sets up an instance before it processes. */
struct HostSetup
{
    Steinberg::Vst::SpeakerArrangement arrangement;
    bool inputBusActive = true;
    bool outputBusActive = true;
};

/** What a host passes with every block. */
struct HostBuffers
{
    std::optional<BusShape> input;
    std::vector<BusShape> outputs;
};

template <typename Sample>
using Channels = std::vector<std::vector<Sample>>;

/** A render's output: per host output bus, per channel, the samples (nothing
    for a channel passed as null).
*/
template <typename Sample>
using Render = std::vector<std::vector<std::optional<std::vector<Sample>>>>;

/** Sends the settings at the start of a block, as a host sends automation. */
void addSettings (HostParameterChanges& changes)
{
    for (const auto& [id, value] : settings)
    {
        Steinberg::int32 queueIndex = 0, pointIndex = 0;
        changes.addParameterData (id, queueIndex)->addPoint (0, value, pointIndex);
    }
}

template <typename Sample>
constexpr Steinberg::int32 sampleSize = std::is_same_v<Sample, float> ? Steinberg::Vst::kSample32 : Steinberg::Vst::kSample64;

void setUp (const PluginInstance& instance, HostSetup setup, Steinberg::int32 symbolicSampleSize)
{
    auto& processor = instance.getAudioProcessor();
    auto arrangement = setup.arrangement;
    ASSERT_EQ (processor.setBusArrangements (&arrangement, 1, &arrangement, 1), Steinberg::kResultTrue);

    Steinberg::Vst::ProcessSetup processSetup { Steinberg::Vst::kRealtime, symbolicSampleSize, blockLength, sampleRate };
    ASSERT_EQ (processor.setupProcessing (processSetup), Steinberg::kResultTrue);

    auto& component = instance.getComponent();
    ASSERT_EQ (component.activateBus (Steinberg::Vst::kAudio, Steinberg::Vst::kInput, 0, setup.inputBusActive), Steinberg::kResultTrue);
    ASSERT_EQ (component.activateBus (Steinberg::Vst::kAudio, Steinberg::Vst::kOutput, 0, setup.outputBusActive), Steinberg::kResultTrue);
    ASSERT_EQ (component.setActive (true), Steinberg::kResultOk);
    processor.setProcessing (true);
}

/** Processes the whole input block by block through the given host buffers,
    the parameters sent with the first block.
*/
template <typename Sample>
Render<Sample> render (const PluginInstance& instance, const HostBuffers& host)
{
    Render<Sample> output (host.outputs.size());

    for (size_t bus = 0; bus < host.outputs.size(); ++bus)
        output[bus].resize (size_t (host.outputs[bus].numChannels), std::vector<Sample>());

    for (int block = 0; block < numBlocks; ++block)
    {
        const auto firstSample = block * blockLength;
        std::optional<HostBus<Sample>> input;
        std::vector<HostBus<Sample>> outputs;
        std::vector<Steinberg::Vst::AudioBusBuffers> inputBuffers, outputBuffers;
        outputs.reserve (host.outputs.size());

        if (host.input.has_value())
        {
            input.emplace (*host.input, firstSample, true);
            inputBuffers.push_back (input->buffers());
        }

        for (const auto& shape : host.outputs)
            outputs.emplace_back (shape, firstSample, false);

        for (auto& bus : outputs)
            outputBuffers.push_back (bus.buffers());

        HostParameterChanges changes;

        if (block == 0)
            addSettings (changes);

        Steinberg::Vst::ProcessData data;
        data.processMode = Steinberg::Vst::kRealtime;
        data.symbolicSampleSize = sampleSize<Sample>;
        data.numSamples = blockLength;
        data.numInputs = Steinberg::int32 (inputBuffers.size());
        data.inputs = inputBuffers.empty() ? nullptr : inputBuffers.data();
        data.numOutputs = Steinberg::int32 (outputBuffers.size());
        data.outputs = outputBuffers.empty() ? nullptr : outputBuffers.data();
        data.inputParameterChanges = &changes;
        EXPECT_EQ (instance.getAudioProcessor().process (data), Steinberg::kResultTrue);

        for (size_t bus = 0; bus < outputs.size(); ++bus)
        {
            for (size_t channel = 0; channel < output[bus].size(); ++channel)
            {
                auto& collected = output[bus][channel];
                const auto samples = outputs[bus].channel (int (channel));

                if (! samples.has_value())
                    collected.reset();
                else if (collected.has_value())
                    collected->insert (collected->end(), samples->begin(), samples->end());
            }
        }
    }

    return output;
}

template <typename Sample>
bool isSilent (const std::vector<Sample>& samples)
{
    return std::all_of (samples.begin(), samples.end(), [] (Sample s)
                        { return s == Sample {}; });
}

/** The first sample where two renders differ, or -1. */
template <typename Sample>
int firstDifference (const std::vector<Sample>& a, const std::vector<Sample>& b)
{
    if (a.size() != b.size())
        return 0;

    const auto mismatch = std::mismatch (a.begin(), a.end(), b.begin(), [] (Sample x, Sample y)
                                         { return x == y; });
    return mismatch.first == a.end() ? -1 : int (mismatch.first - a.begin());
}
}

//==============================================================================
class BufferMismatchFixture : public InstanceTest
{
protected:
    /** The module's output on buffers that match its buses exactly, for the
        given input channels (-1 for silence).
    */
    template <typename Sample>
    Channels<Sample> matchedRender (const std::vector<int>& inputChannels)
    {
        const auto numChannels = int (inputChannels.size());
        auto instance = createInstance();
        setUp (*instance, { numChannels == 1 ? Steinberg::Vst::SpeakerArr::kMono : Steinberg::Vst::SpeakerArr::kStereo }, sampleSize<Sample>);

        Channels<Sample> input (inputChannels.size(), std::vector<Sample> (numSamples));

        for (size_t channel = 0; channel < inputChannels.size(); ++channel)
            for (int i = 0; i < numSamples; ++i)
                input[channel][size_t (i)] = inputChannels[channel] < 0 ? Sample {} : Sample (inputSample (inputChannels[channel], i));

        auto output = input;
        auto block = 0;

        for (int start = 0; start < numSamples; start += blockLength, ++block)
        {
            std::vector<Sample*> in, out;

            for (size_t channel = 0; channel < input.size(); ++channel)
            {
                in.push_back (input[channel].data() + start);
                out.push_back (output[channel].data() + start);
            }

            HostParameterChanges changes;

            if (block == 0)
                addSettings (changes);

            EXPECT_EQ (instance->process (in, out, blockLength, &changes), Steinberg::kResultTrue);
        }

        instance->stopProcessing();
        return output;
    }
};

// Ardour 7.3 on a mono track with strict I/O: it asks for stereo in and out,
// then for stereo in and mono out, which the processor refuses and the
// framework answers by switching to mono in and out; then it passes two
// channels each way. The track's output channel must carry the mono render of
// its signal, and the second channel the same.
class ArdourMonoTrackTest : public BufferMismatchFixture
    , public testing::WithParamInterface<bool>
{
protected:
    template <typename Sample>
    void expectTheMonoRender()
    {
        auto instance = createInstance();
        auto& processor = instance->getAudioProcessor();
        auto stereo = Steinberg::Vst::SpeakerArr::kStereo;
        auto mono = Steinberg::Vst::SpeakerArr::kMono;

        ASSERT_EQ (processor.setBusArrangements (&stereo, 1, &stereo, 1), Steinberg::kResultTrue);
        ASSERT_EQ (processor.setBusArrangements (&stereo, 1, &mono, 1), Steinberg::kResultFalse);

        Steinberg::Vst::SpeakerArrangement inForce = 0;
        ASSERT_EQ (processor.getBusArrangement (Steinberg::Vst::kOutput, 0, inForce), Steinberg::kResultTrue);
        ASSERT_EQ (inForce, mono);

        Steinberg::Vst::ProcessSetup setup { Steinberg::Vst::kRealtime, sampleSize<Sample>, blockLength, sampleRate };
        ASSERT_EQ (processor.setupProcessing (setup), Steinberg::kResultTrue);
        instance->activateOnly();

        const auto output = render<Sample> (*instance, { BusShape { 2 }, { BusShape { 2 } } });
        instance->stopProcessing();

        const auto reference = matchedRender<Sample> ({ 0 });
        ASSERT_FALSE (isSilent (reference[0]));
        ASSERT_TRUE (output[0][0].has_value() && output[0][1].has_value());
        EXPECT_EQ (firstDifference (*output[0][0], reference[0]), -1);
        EXPECT_EQ (firstDifference (*output[0][1], reference[0]), -1);
    }
};

TEST_P (ArdourMonoTrackTest, CarriesTheMonoRenderOnBothChannels)
{
    if (GetParam())
        expectTheMonoRender<double>();
    else
        expectTheMonoRender<float>();
}

INSTANTIATE_TEST_SUITE_P (Precisions, ArdourMonoTrackTest, testing::Bool(), [] (const auto& info)
                          { return std::string (info.param ? "Double" : "Float"); });

//==============================================================================
/** What a host output channel must hold after a render. */
enum Expected : int
{
    silence = -1, /**< zeros */
    passedAsNull = -2 /**< nothing: the host passed no buffer */
    // 0 and above: that channel of the matched render
};

struct MismatchCase
{
    const char* name;
    HostSetup setup;
    HostBuffers host;
    std::vector<int> matchedInputs; // the matched render's input channels (-1 silence)
    std::vector<std::vector<int>> expected; // per host output bus and channel
};

std::ostream& operator<< (std::ostream& out, const MismatchCase& testCase)
{
    return out << testCase.name;
}

class BufferMismatchTest : public BufferMismatchFixture
    , public testing::WithParamInterface<std::tuple<MismatchCase, bool>>
{
protected:
    template <typename Sample>
    void expectTheMatchedRender()
    {
        const auto& testCase = std::get<0> (GetParam());
        auto instance = createInstance();
        setUp (*instance, testCase.setup, sampleSize<Sample>);
        const auto output = render<Sample> (*instance, testCase.host);
        instance->stopProcessing();

        const auto reference = matchedRender<Sample> (testCase.matchedInputs);
        ASSERT_EQ (output.size(), testCase.expected.size());

        for (size_t bus = 0; bus < output.size(); ++bus)
        {
            for (size_t channel = 0; channel < output[bus].size(); ++channel)
            {
                const auto& samples = output[bus][channel];
                const auto expected = testCase.expected[bus][channel];
                const auto where = "output bus " + std::to_string (bus) + ", channel " + std::to_string (channel);

                if (expected == passedAsNull)
                {
                    EXPECT_FALSE (samples.has_value()) << where;
                    continue;
                }

                ASSERT_TRUE (samples.has_value()) << where;

                if (expected == silence)
                    EXPECT_TRUE (isSilent (*samples)) << where;
                else
                    EXPECT_EQ (firstDifference (*samples, reference[size_t (expected)]), -1) << where;
            }
        }
    }
};

TEST_P (BufferMismatchTest, GivesTheMatchedRender)
{
    if (std::get<1> (GetParam()))
        expectTheMatchedRender<double>();
    else
        expectTheMatchedRender<float>();
}

namespace
{
constexpr auto monoBus = Steinberg::Vst::SpeakerArr::kMono;
constexpr auto stereoBus = Steinberg::Vst::SpeakerArr::kStereo;
}

INSTANTIATE_TEST_SUITE_P (
    HostBuffers,
    BufferMismatchTest,
    testing::Combine (
        testing::Values (
            MismatchCase { "StereoMatched", { stereoBus }, { BusShape { 2 }, { BusShape { 2 } } }, { 0, 1 }, { { 0, 1 } } },
            MismatchCase { "MonoMatched", { monoBus }, { BusShape { 1 }, { BusShape { 1 } } }, { 0 }, { { 0 } } },
            MismatchCase { "MonoBusTwoOutputChannels", { monoBus }, { BusShape { 1 }, { BusShape { 2 } } }, { 0 }, { { 0, 0 } } },
            MismatchCase { "MonoBusThreeOutputChannels", { monoBus }, { BusShape { 2 }, { BusShape { 3 } } }, { 0 }, { { 0, 0, 0 } } },
            MismatchCase { "MonoBusTwoInputChannels", { monoBus }, { BusShape { 2 }, { BusShape { 1 } } }, { 0 }, { { 0 } } },
            MismatchCase { "StereoBusOneChannelEachWay", { stereoBus }, { BusShape { 1 }, { BusShape { 1 } } }, { 0, 0 }, { { 0 } } },
            MismatchCase { "StereoBusOneInputChannel", { stereoBus }, { BusShape { 1 }, { BusShape { 2 } } }, { 0, 0 }, { { 0, 1 } } },
            MismatchCase { "StereoBusThreeChannelsEachWay", { stereoBus }, { BusShape { 3 }, { BusShape { 3 } } }, { 0, 1 }, { { 0, 1, silence } } },
            MismatchCase { "StereoBusNullInputChannel", { stereoBus }, { BusShape { 2, { 0 } }, { BusShape { 2 } } }, { 1, 1 }, { { 0, 1 } } },
            MismatchCase { "StereoBusNullOutputChannel", { stereoBus }, { BusShape { 2 }, { BusShape { 2, { 0 } } } }, { 0, 1 }, { { passedAsNull, 1 } } },
            MismatchCase { "StereoBusNullInputArray", { stereoBus }, { BusShape { 2, {}, true }, { BusShape { 2 } } }, { -1, -1 }, { { 0, 1 } } },
            MismatchCase { "StereoBusNoInputBus", { stereoBus }, { std::nullopt, { BusShape { 2 } } }, { -1, -1 }, { { 0, 1 } } },
            MismatchCase { "StereoBusNoInputChannels", { stereoBus }, { BusShape { 0 }, { BusShape { 2 } } }, { -1, -1 }, { { 0, 1 } } },
            MismatchCase { "DeactivatedInputBusWithNullPointers", { stereoBus, false }, { BusShape { 2, { 0, 1 } }, { BusShape { 2 } } }, { -1, -1 }, { { 0, 1 } } },
            MismatchCase { "DeactivatedInputBusWithNullArray", { stereoBus, false }, { BusShape { 2, {}, true }, { BusShape { 2 } } }, { -1, -1 }, { { 0, 1 } } },
            MismatchCase { "DeactivatedOutputBusWithNullPointers", { stereoBus, true, false }, { BusShape { 2 }, { BusShape { 2, { 0, 1 } } } }, { 0, 1 }, { { passedAsNull, passedAsNull } } },
            MismatchCase { "MonoBusDeactivatedOutputWithMoreChannels", { monoBus, true, false }, { BusShape { 2 }, { BusShape { 2, { 0, 1 } } } }, { 0 }, { { passedAsNull, passedAsNull } } },
            MismatchCase { "ExtraOutputBus", { stereoBus }, { BusShape { 2 }, { BusShape { 2 }, BusShape { 2 } } }, { 0, 1 }, { { 0, 1 }, { silence, silence } } },
            MismatchCase { "MonoBusExtraOutputBusAndChannel", { monoBus }, { BusShape { 1 }, { BusShape { 2 }, BusShape { 1 } } }, { 0 }, { { 0, 0 }, { silence } } }),
        testing::Bool()),
    [] (const auto& info)
    { return std::string (std::get<0> (info.param).name) + (std::get<1> (info.param) ? "_64" : "_32"); });
