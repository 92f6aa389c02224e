/*
 * Renders one fixed test signal twice, once through a plug-in instance and once through an
 * OrvaneAudioProcessor built here, and requires every sample of the two renders to match exactly.
 * Both renders walk the same cycle of block lengths, so any dependence on block boundaries shows
 * up on both sides alike. The parameter values go to the instance as automation points at the
 * start of the first block, and to the direct processor before it is prepared. The suites cover
 * five settings in mono and stereo at both precisions, bypass on and off, and an instance that was
 * only activated.
 */
#include "HostParameterChanges.h"
#include "InstanceTest.h"

#include <processor/OrvaneAudioProcessor.h>

#include <cmath>
#include <vector>

// The module's audio compared, sample for sample, with the processor run
// directly in this program on the same input with the same parameter values.
// The comparison reaches the module only through the VST3 interfaces; the
// processor side is the shared code that the module is built from.
namespace
{
constexpr Steinberg::Vst::ParamID bypassId = 5;
// With the block cycle summing to 1208 samples, 6000 samples take 24 full blocks and one last
// block cut short to 293.
constexpr int numSamples = 6000;

// Block lengths a host might use in turn, the longest the prepared maximum.
const std::vector<int> blockLengths { 256, 100, 512, 7, 333 };
// Must be at least the longest entry of blockLengths, or a block would exceed what both sides were
// prepared for.
constexpr int maximumBlockLength = 512;

using ParameterValues = std::vector<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>>;

/** A test signal with loud and quiet stretches, so that the compressors, the
    limiter and the peak window all have work to do, plus bass for the filters.
*/
std::vector<std::vector<double>> makeInput (int numChannels, double sampleRate)
{
    std::vector<std::vector<double>> channels { size_t (numChannels), std::vector<double> (numSamples) };

    for (int channel = 0; channel < numChannels; ++channel)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            const auto t = i / sampleRate;
            // Each 700-sample stretch steps through 0.95, 0.2 and 0.02 in turn; for example i =
            // 1500 gives 1500 / 700 = 2, which selects 0.02.
            const auto envelope = (i / 700) % 3 == 0 ? 0.95 : ((i / 700) % 3 == 1 ? 0.2 : 0.02);
            // The channel index is added to the phase in radians, so stereo channels differ and a
            // swap of channels would show.
            const auto bass = std::sin (juce::MathConstants<double>::twoPi * 55.0 * t + channel);
            const auto upper = 0.3 * std::sin (juce::MathConstants<double>::twoPi * 1250.0 * t + 0.5 * channel);
            // The peak stays at or below 0.95 × (0.7 + 0.3) = 0.95.
            channels[size_t (channel)][size_t (i)] = envelope * (0.7 * bass + upper);
        }
    }

    return channels;
}

// Converts the double signal once, so both renders read the same rounded samples in float tests.
template <typename Sample>
std::vector<std::vector<Sample>> convert (const std::vector<std::vector<double>>& channels)
{
    std::vector<std::vector<Sample>> result;

    for (const auto& channel : channels)
        result.emplace_back (channel.begin(), channel.end());

    return result;
}

/** Runs the input through the module block by block, the parameters sent with the first block. */
template <typename Sample>
std::vector<std::vector<Sample>> renderThroughModule (const PluginInstance& instance,
                                                      const std::vector<std::vector<Sample>>& input,
                                                      const ParameterValues& values)
{
    auto output = input;
    // The input pointers come from a separate copy, so the module writes to buffers other than the
    // ones it reads.
    auto source = input;
    int start = 0;

    for (size_t block = 0; start < numSamples; ++block)
    {
        // The lengths cycle through blockLengths, and the last block is clamped to what remains:
        // after 5707 samples, 333 becomes 6000 − 5707 = 293.
        const auto length = std::min (blockLengths[block % blockLengths.size()], numSamples - start);
        std::vector<Sample*> inputs, outputs;

        for (size_t channel = 0; channel < input.size(); ++channel)
        {
            inputs.push_back (source[channel].data() + start);
            outputs.push_back (output[channel].data() + start);
        }

        // Built anew for every block, so the parameters are sent only once, with the first block,
        // and later blocks carry no changes.
        HostParameterChanges changes;

        if (block == 0)
        {
            for (const auto& [id, value] : values)
            {
                Steinberg::int32 queueIndex = 0, pointIndex = 0;
                // Each parameter gets its own queue holding one point at sample offset 0. The
                // index outputs are not used.
                changes.addParameterData (id, queueIndex)->addPoint (0, value, pointIndex);
            }
        }

        // EXPECT rather than ASSERT, so one failed block still lets the whole render and the
        // comparison run.
        EXPECT_EQ (instance.process (inputs, outputs, length, &changes), Steinberg::kResultTrue);
        start += length;
    }

    return output;
}

/** Runs the input through a processor of this program, prepared the way the
    framework prepares the module's processor.
*/
template <typename Sample>
std::vector<std::vector<Sample>> renderDirectly (const std::vector<std::vector<Sample>>& input,
                                                 const ParameterValues& values,
                                                 double sampleRate,
                                                 int preparedBlockLength)
{
    OrvaneAudioProcessor processor;
    // One channel means a mono layout; any other count is treated as stereo.
    const auto channelSet = input.size() == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (channelSet);
    layout.outputBuses.add (channelSet);
    EXPECT_TRUE (processor.setBusesLayout (layout));

    // Matches the precision to Sample, so the processBlock overload for that sample type is the
    // one used.
    processor.setProcessingPrecision (std::is_same_v<Sample, double> ? juce::AudioProcessor::doublePrecision
                                                                     : juce::AudioProcessor::singlePrecision);

    for (const auto& [id, value] : values)
    {
        // The parameter ID serves as the index into getParameters, so IDs and indices must line
        // up. juce::Array returns nullptr for an index out of range, and that case is reported
        // instead of crashing.
        if (auto* parameter = processor.getParameters()[int (id)])
            parameter->setValueNotifyingHost (float (value));
        else
            ADD_FAILURE() << "the processor has no parameter " << id;
    }

    // The rate and block size are recorded before prepareToPlay, in the same order the framework
    // uses.
    processor.setRateAndBufferSizeDetails (sampleRate, preparedBlockLength);
    processor.prepareToPlay (sampleRate, preparedBlockLength);

    auto output = input;
    juce::MidiBuffer midi;
    int start = 0;

    for (size_t block = 0; start < numSamples; ++block)
    {
        const auto length = std::min (blockLengths[block % blockLengths.size()], numSamples - start);
        std::vector<Sample*> channels;

        for (auto& channel : output)
            channels.push_back (channel.data() + start);

        // The buffer wraps the output's own memory without copying, so processBlock works in place
        // on output.
        juce::AudioBuffer<Sample> buffer (channels.data(), int (channels.size()), length);
        processor.processBlock (buffer, midi);
        start += length;
    }

    processor.releaseResources();
    return output;
}

/** The first sample where two renders differ, or -1. */
template <typename Sample>
int firstDifference (const std::vector<std::vector<Sample>>& a, const std::vector<std::vector<Sample>>& b)
{
    // Compares exactly, with no tolerance. It reports the sample index but not the channel, and it
    // expects b to have at least the shape of a.
    for (size_t channel = 0; channel < a.size(); ++channel)
        for (size_t i = 0; i < a[channel].size(); ++i)
            if (! juce::exactlyEqual (a[channel][i], b[channel][i]))
                return int (i);

    return -1;
}
}

//==============================================================================
struct AudioCase
{
    const char* name;
    ParameterValues values;
};

// Lets googletest print a case by its name rather than by its bytes.
std::ostream& operator<< (std::ostream& out, const AudioCase& testCase)
{
    return out << testCase.name;
}

std::string layoutName (const testing::TestParamInfo<std::tuple<int, bool>>& paramInfo)
{
    // Gives names such as "Mono_64" or "Stereo_32".
    return std::string (std::get<0> (paramInfo.param) == 1 ? "Mono" : "Stereo") + (std::get<1> (paramInfo.param) ? "_64" : "_32");
}

std::string audioCaseName (const testing::TestParamInfo<std::tuple<AudioCase, int, bool>>& paramInfo)
{
    const auto& [testCase, numChannels, inDoublePrecision] = paramInfo.param;
    // Wraps the layout part of the tuple in a TestParamInfo to reuse layoutName, giving for
    // example "BassOff_Stereo_32".
    return std::string (testCase.name) + "_" + layoutName ({ { numChannels, inDoublePrecision }, paramInfo.index });
}

class ModuleAudioTest : public InstanceTest
    , public testing::WithParamInterface<std::tuple<AudioCase, int, bool>>
{
protected:
    template <typename Sample>
    void expectModuleEqualsProcessor()
    {
        const auto& testCase = std::get<0> (GetParam());
        const auto numChannels = std::get<1> (GetParam());
        constexpr double sampleRate = 48000.0;
        const auto input = convert<Sample> (makeInput (numChannels, sampleRate));

        auto instance = createInstance();
        // The module is told the precision that matches Sample, along with the same maximum block
        // length the direct render is prepared with.
        instance->startProcessing (sampleRate, maximumBlockLength, numChannels, std::is_same_v<Sample, double> ? Steinberg::Vst::kSample64 : Steinberg::Vst::kSample32);
        const auto fromModule = renderThroughModule (*instance, input, testCase.values);
        instance->stopProcessing();

        // Prepared for 512 as well; the last test shows that the prepared block length affects the
        // output.
        const auto direct = renderDirectly (input, testCase.values, sampleRate, maximumBlockLength);
        EXPECT_EQ (firstDifference (fromModule, direct), -1);
    }
};

TEST_P (ModuleAudioTest, EqualsTheProcessorRunDirectly)
{
    if (std::get<2> (GetParam()))
        expectModuleEqualsProcessor<double>();
    else
        expectModuleEqualsProcessor<float>();
}

INSTANTIATE_TEST_SUITE_P (
    Settings,
    ModuleAudioTest,
    testing::Combine (testing::Values (AudioCase { "Defaults", {} },
                                       AudioCase { "LevelLowBassOn", { { 1, 0.3 } } },
                                       AudioCase { "LevelZeroBoost", { { 1, 0.0 }, { 4, 1.0 } } },
                                       AudioCase { "BassOff", { { 1, 0.5 }, { 2, 1.0 }, { 3, 0.0 } } },
                                       AudioCase { "Disabled", { { 0, 0.0 }, { 1, 0.2 } } }),
                      testing::Values (1, 2),
                      testing::Bool()),
    audioCaseName);

//==============================================================================
class ModuleBypassTest : public InstanceTest
    , public testing::WithParamInterface<std::tuple<int, bool>>
{
protected:
    template <typename Sample>
    void expectBypassPassesAudioUnchanged()
    {
        const auto numChannels = std::get<0> (GetParam());
        constexpr double sampleRate = 44100.0;
        const auto input = convert<Sample> (makeInput (numChannels, sampleRate));
        // Settings under which the active render must differ from the input, so that a bypass
        // which does nothing would fail the second check.
        const ParameterValues working { { 1, 0.0 }, { 4, 1.0 } };

        auto instance = createInstance();
        instance->startProcessing (sampleRate, maximumBlockLength, numChannels, std::is_same_v<Sample, double> ? Steinberg::Vst::kSample64 : Steinberg::Vst::kSample32);

        auto bypassed = working;
        bypassed.push_back ({ bypassId, 1.0 });
        // Both renders use one running instance; each render sends its own bypass value with its
        // first block.
        EXPECT_EQ (firstDifference (renderThroughModule (*instance, input, bypassed), input), -1);

        auto active = working;
        active.push_back ({ bypassId, 0.0 });
        // Expects a difference somewhere, which confirms that the bypassed match above is not just
        // an effect that leaves these settings alone.
        EXPECT_NE (firstDifference (renderThroughModule (*instance, input, active), input), -1);

        instance->stopProcessing();
    }
};

TEST_P (ModuleBypassTest, PassesAudioUnchanged)
{
    if (std::get<1> (GetParam()))
        expectBypassPassesAudioUnchanged<double>();
    else
        expectBypassPassesAudioUnchanged<float>();
}

INSTANTIATE_TEST_SUITE_P (Layouts,
                          ModuleBypassTest,
                          testing::Combine (testing::Values (1, 2), testing::Bool()),
                          layoutName);

//==============================================================================
TEST_F (InstanceTest, ActivationWithoutProcessSetupPreparesFor44100HzAnd1024Samples)
{
    const ParameterValues values { { 1, 0.3 }, { 4, 1.0 } };
    const auto input = convert<float> (makeInput (2, 44100.0));

    auto instance = createInstance();
    // Activates without calling setupProcessing, so the module runs on whatever preparation it
    // picks by itself.
    instance->activateOnly();
    const auto fromModule = renderThroughModule (*instance, input, values);
    instance->stopProcessing();

    // The direct render prepared for 44100 Hz and 1024 samples must match exactly.
    EXPECT_EQ (firstDifference (fromModule, renderDirectly (input, values, 44100.0, 1024)), -1);

    // The comparison can tell other preparations apart: the filters follow the
    // sample rate and the peak window the block length.
    EXPECT_NE (firstDifference (fromModule, renderDirectly (input, values, 48000.0, 1024)), -1);
    // Not rendered at 512, the block length the other tests use, so this case differs from the
    // module's default preparation.
    EXPECT_NE (firstDifference (fromModule, renderDirectly (input, values, 44100.0, 256)), -1);
}
