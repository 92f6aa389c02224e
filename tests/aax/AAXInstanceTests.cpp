/*
 * Hosts each registered component through HostedEffect and checks the live instance against the
 * host interface and against the processor run directly. describedEffect registers once and is
 * shared, while host() builds a fresh instance of one component at 48 kHz. Parameter tests read
 * and write through the normalized AAX interface; chunk tests compare the single "juce" chunk with
 * the processor's own state blob and probe ID and size errors. AAXRendering feeds the same
 * deterministic blocks to the hosted instance and to a DirectProcessor with mirrored settings and
 * demands identical samples. The last tests cover the editor view and the module's count of held
 * objects.
 */
#include "host/AAXModule.h"
#include "host/HostedEffect.h"
#include "host/MockCollection.h"

#include <binding/aax/wrapper/JuceAAX_Processor.h>
#include <processor/OrvaneAudioProcessor.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
// Shared by the hosted instance, the direct processor and the time base of testBlock, so both
// sides work at the same rate.
constexpr double sampleRate = 48000.0;
// Component indices follow registration order: mono first, then stereo.
constexpr size_t monoComponent = 0;
constexpr size_t stereoComponent = 1;

/** The effect as registered once for every instance test. */
const MockCollection& describedEffect()
{
    // A function-local static, so registration runs once on first use and the collection lives for
    // the whole run; its result is not checked here, SetUp checks the effect instead.
    static const auto collection = []
    {
        auto described = std::make_unique<MockCollection> (MockCollection::Options {});
        IACFPluginDefinition* definition = nullptr;
        AAXModule::get().registerPlugin (described.get(), &definition);
        return described;
    }();

    return *collection;
}

/** A block of a low tone with a little deterministic noise, per channel. */
HostedEffect::Channels testBlock (size_t numChannels, size_t numSamples, size_t blockIndex)
{
    HostedEffect::Channels channels (numChannels, std::vector<float> (numSamples));
    // Seeded by the block index, so the same arguments always give the same noise and two
    // separately built blocks compare equal.
    juce::Random random (static_cast<juce::int64> (blockIndex + 1));

    for (size_t channel = 0; channel < numChannels; ++channel)
    {
        for (size_t i = 0; i < numSamples; ++i)
        {
            // Time runs on across blocks: block 1 of 512 samples starts at sample 512, t = 512 /
            // 48000 ≈ 0.0107 s.
            const auto t = static_cast<double> (blockIndex * numSamples + i) / sampleRate;
            // Amplitude 0.6 at 55 Hz on channel 0 and 75 Hz on channel 1, plus noise within
            // ±0.025.
            const auto tone = 0.6 * std::sin (juce::MathConstants<double>::twoPi * (55.0 + 20.0 * static_cast<double> (channel)) * t);
            channels[channel][i] = static_cast<float> (tone) + 0.05f * (random.nextFloat() - 0.5f);
        }
    }

    return channels;
}

/** The processor run directly, the way the instance runs it. */
class DirectProcessor
{
public:
    explicit DirectProcessor (size_t numChannels)
    {
        // Any count other than 1 gets stereo; input and output buses share the layout.
        const auto set = numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        processor.setBusesLayout ({ { set }, { set } });
    }

    void prepare (int maximumBlockSize)
    {
        // The tests pass the same maximum block size the hosted instance starts with, or the
        // longer one it must re-prepare for.
        processor.setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);
        processor.prepareToPlay (sampleRate, maximumBlockSize);
    }

    void setParameter (int index, float value)
    {
        // index is the parameter's position in the processor's list; setValueNotifyingHost takes a
        // normalized value.
        processor.getParameters()[index]->setValueNotifyingHost (value);
    }

    // Takes the block by value, so the caller's input stays as it was and the processed copy is
    // returned.
    HostedEffect::Channels process (HostedEffect::Channels block)
    {
        std::vector<float*> pointers;

        for (auto& channel : block)
            pointers.push_back (channel.data());

        // This AudioBuffer constructor refers to the vectors' memory, so processBlock writes
        // straight into block; the sample count comes from the first channel.
        juce::AudioBuffer<float> buffer (pointers.data(), static_cast<int> (pointers.size()), static_cast<int> (block.front().size()));
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        return block;
    }

    OrvaneAudioProcessor processor;
};

/** Settings under which the effect changes the sound: Level low, Bass
    Boost on.
*/
const std::pair<const char*, double> audibleSettings[] { { "1", 0.3 }, { "4", 1.0 } };

class AAXInstance : public testing::Test
{
protected:
    void SetUp() override
    {
        // Every instance test needs a loaded module and an effect with exactly the mono and stereo
        // components.
        ASSERT_TRUE (AAXModule::get().error.empty()) << AAXModule::get().error;
        ASSERT_NE (describedEffect().effect(), nullptr);
        ASSERT_EQ (describedEffect().effect()->components.size(), 2u);
    }

    static std::unique_ptr<HostedEffect> host (size_t componentIndex)
    {
        const auto& effect = *describedEffect().effect();
        // A new instance on each call, built from the shared registration.
        return std::make_unique<HostedEffect> (effect, *effect.components[componentIndex], sampleRate);
    }

    static double valueOf (const HostedEffect& hosted, const char* id)
    {
        // -1 lies outside 0..1, so a failed read shows both in the EXPECT message and in any later
        // value comparison.
        double value = -1.0;
        EXPECT_EQ (hosted.parameters()->GetParameterNormalizedValue (id, &value), AAX_SUCCESS) << id;
        return value;
    }

    static std::vector<char> chunkOf (HostedEffect& hosted)
    {
        uint32_t size = 0;
        // GetChunk refuses any size but the reported one, so the size is asked for first.
        EXPECT_EQ (hosted.parameters()->GetChunkSize (AAX_FourCharCode ("juce"), &size), AAX_SUCCESS);
        std::vector<char> chunk (size);
        EXPECT_EQ (hosted.parameters()->GetChunk (AAX_FourCharCode ("juce"), chunk.data(), size), AAX_SUCCESS);
        return chunk;
    }

    static void applyAudibleSettings (HostedEffect& hosted, DirectProcessor& direct)
    {
        for (const auto& [id, value] : audibleSettings)
        {
            ASSERT_EQ (hosted.parameters()->SetParameterNormalizedValue (id, value), AAX_SUCCESS);
            // The AAX ID is the decimal parameter index, so getIntValue turns "4" into index 4 for
            // the direct processor.
            direct.setParameter (juce::String (id).getIntValue(), static_cast<float> (value));
        }
    }
};
}

//==============================================================================
TEST_F (AAXInstance, IsMadeAndInitialisedForEachComponent)
{
    for (const auto component : { monoComponent, stereoComponent })
    {
        const auto hosted = host (component);
        ASSERT_NE (hosted->parameters(), nullptr);
        EXPECT_EQ (hosted->initializeResult, AAX_SUCCESS);
        // Private field 7 holds four bytes, which read 1, 0, 0, 0 after initialisation.
        EXPECT_EQ (hosted->privateData (7), std::vector<std::byte> ({ std::byte { 1 }, std::byte {}, std::byte {}, std::byte {} }));
    }
}

TEST_F (AAXInstance, ShowsTheParametersInTheStandardForm)
{
    struct ExpectedParameter
    {
        const char* id;
        const char* name;
        const char* shortName;
        double defaultValue;
        int32_t numberOfSteps;
        AAX_EParameterType type;
    };

    // Level is continuous: the framework reports its default step count,
    // which the standard form caps at 2048.
    const ExpectedParameter expected[] {
        { "0", "Enable", "Enab", 1.0, 2, AAX_eParameterType_Discrete },
        { "1", "Level", "Leve", 1.0, 2048, AAX_eParameterType_Continuous },
        { "2", "Bass Off", "Bass", 0.0, 2, AAX_eParameterType_Discrete },
        { "3", "Bass On", "Bass", 1.0, 2, AAX_eParameterType_Discrete },
        { "4", "Bass Boost", "Bass", 0.0, 2, AAX_eParameterType_Discrete },
        { "MasterBypassID", "Master Bypass", "Mast", 0.0, 2, AAX_eParameterType_Discrete },
    };

    const auto hosted = host (stereoComponent);
    int32_t count = 0;
    ASSERT_EQ (hosted->parameters()->GetNumberOfParameters (&count), AAX_SUCCESS);
    // Exactly six parameters: the five processor ones in index order, then the master bypass.
    ASSERT_EQ (count, static_cast<int32_t> (std::size (expected)));

    for (int32_t i = 0; i < count; ++i)
    {
        AAX_SParameterInfo info {};
        ASSERT_EQ (hosted->parameters()->GetParameterInfo (i, &info), AAX_SUCCESS);
        const auto& want = expected[i];

        EXPECT_STREQ (info.id, want.id);
        EXPECT_STREQ (info.name, want.name);
        EXPECT_STREQ (info.shortName, want.shortName);
        EXPECT_EQ (info.defaultValue, want.defaultValue) << want.id;
        EXPECT_EQ (info.minimumValue, 0.0);
        EXPECT_EQ (info.maximumValue, 1.0);
        EXPECT_EQ (info.taper, AAX_eTaperType_Linear);
        EXPECT_EQ (info.numberOfSteps, want.numberOfSteps) << want.id;
        EXPECT_EQ (info.type, want.type) << want.id;
        // Each parameter's current value starts at its default.
        EXPECT_EQ (valueOf (*hosted, want.id), want.defaultValue) << want.id;
    }

    AAX_SParameterInfo info {};
    // An index equal to the count is one past the end and is refused.
    EXPECT_EQ (hosted->parameters()->GetParameterInfo (count, &info), AAX_ERROR_INVALID_PARAMETER_ID);
}

TEST_F (AAXInstance, SetsParametersClampedAndRefusesUnknownIDs)
{
    const auto hosted = host (stereoComponent);
    auto& parameters = *hosted->parameters();

    // Values are clamped into 0..1: 1.7 reads back 1.0, -0.5 reads 0.0, and NaN also reads 0.0.
    EXPECT_EQ (parameters.SetParameterNormalizedValue ("1", 1.7), AAX_SUCCESS);
    EXPECT_EQ (valueOf (*hosted, "1"), 1.0);
    EXPECT_EQ (parameters.SetParameterNormalizedValue ("1", -0.5), AAX_SUCCESS);
    EXPECT_EQ (valueOf (*hosted, "1"), 0.0);
    EXPECT_EQ (parameters.SetParameterNormalizedValue ("1", std::nan ("")), AAX_SUCCESS);
    EXPECT_EQ (valueOf (*hosted, "1"), 0.0);

    double value = 0.0;
    // A state attribute name is not an AAX ID, "5" is past the last index, and a null ID is
    // refused the same way.
    EXPECT_EQ (parameters.SetParameterNormalizedValue ("zkMain", 0.5), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ (parameters.GetParameterNormalizedValue ("5", &value), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ (parameters.GetParameterNormalizedValue (nullptr, &value), AAX_ERROR_INVALID_PARAMETER_ID);
}

//==============================================================================
TEST_F (AAXInstance, HasTheSingleChunkJuce)
{
    const auto hosted = host (stereoComponent);
    int32_t count = 0;
    AAX_CTypeID chunkID = 0;

    ASSERT_EQ (hosted->parameters()->GetNumberOfChunks (&count), AAX_SUCCESS);
    EXPECT_EQ (count, 1);
    ASSERT_EQ (hosted->parameters()->GetChunkIDFromIndex (0, &chunkID), AAX_SUCCESS);
    EXPECT_EQ (chunkID, AAX_FourCharCode ("juce"));
    // Only index 0 exists.
    EXPECT_EQ (hosted->parameters()->GetChunkIDFromIndex (1, &chunkID), AAX_ERROR_INVALID_CHUNK_INDEX);
}

TEST_F (AAXInstance, ChunkHoldsExactlyTheProcessorsBlob)
{
    const auto hosted = host (stereoComponent);
    DirectProcessor direct (2);
    applyAudibleSettings (*hosted, direct);
    // Enable is turned off on both sides as well, so the compared state differs from the defaults
    // in three parameters.
    ASSERT_EQ (hosted->parameters()->SetParameterNormalizedValue ("0", 0.0), AAX_SUCCESS);
    direct.setParameter (0, 0.0f);

    juce::MemoryBlock blob;
    direct.processor.getStateInformation (blob);

    const auto chunk = chunkOf (*hosted);
    ASSERT_EQ (chunk.size(), blob.getSize());
    // The chunk must be byte for byte the blob getStateInformation writes, with nothing around it.
    EXPECT_EQ (std::memcmp (chunk.data(), blob.getData(), blob.getSize()), 0);
}

TEST_F (AAXInstance, ChunkSavedAndLoadedAgainRestoresTheValues)
{
    const auto source = host (stereoComponent);
    const std::pair<const char*, double> settings[] { { "0", 0.0 }, { "1", 0.25 }, { "2", 1.0 }, { "3", 0.0 }, { "4", 1.0 } };

    for (const auto& [id, value] : settings)
        ASSERT_EQ (source->parameters()->SetParameterNormalizedValue (id, value), AAX_SUCCESS);

    const auto chunk = chunkOf (*source);

    // Loaded into the mono component, so the chunk moves between components.
    const auto target = host (monoComponent);
    // A bypass set before loading must survive the load.
    ASSERT_EQ (target->parameters()->SetParameterNormalizedValue ("MasterBypassID", 1.0), AAX_SUCCESS);
    ASSERT_EQ (target->parameters()->SetChunk (AAX_FourCharCode ("juce"), chunk.data(), static_cast<uint32_t> (chunk.size())), AAX_SUCCESS);

    for (const auto& [id, value] : settings)
        EXPECT_DOUBLE_EQ (valueOf (*target, id), value) << id;

    EXPECT_EQ (valueOf (*target, "MasterBypassID"), 1.0) << "the bypass is no part of the chunk";
    // Saving again after the load gives the very same bytes.
    EXPECT_EQ (chunkOf (*target), chunk);
}

TEST_F (AAXInstance, ChunkWithNumbersOutOfRangeShowsTheHostValuesWithinZeroToOne)
{
    struct Case
    {
        const char* attribute;
        const char* text;
        const char* id;
        double shown;
    };

    // The processor's switches keep such numbers as they stand; an exponent
    // too long for the framework's reader stands for an infinity.
    const Case cases[] {
        { "zkEnable", "5", "0", 1.0 },
        { "zkBassOff", "-3", "2", 0.0 },
        { "zkBassOn", "1e99999999999", "3", 1.0 },
        { "zkBoost", "-1e99999999999", "4", 0.0 },
        { "zkBoost", "1e99999999999", "4", 1.0 },
        { "zkMain", "7", "1", 1.0 },
        { "zkMain", "-1e99999999999", "1", 0.0 },
    };

    for (const auto& c : cases)
    {
        // A state tree with a single attribute, packed with copyXmlToBinary.
        juce::XmlElement xml ("MYPLUGINSETTINGS");
        xml.setAttribute (c.attribute, c.text);
        juce::MemoryBlock chunk;
        juce::AudioProcessor::copyXmlToBinary (xml, chunk);

        // A fresh instance per case, so earlier loads cannot leak into the values read.
        const auto hosted = host (stereoComponent);
        ASSERT_EQ (hosted->parameters()->SetChunk (AAX_FourCharCode ("juce"), chunk.getData(), static_cast<uint32_t> (chunk.getSize())), AAX_SUCCESS);

        for (const auto* id : { "0", "1", "2", "3", "4" })
        {
            const auto value = valueOf (*hosted, id);
            // Every parameter must show a value within 0..1, not only the one the case sets.
            EXPECT_TRUE (value >= 0.0 && value <= 1.0) << c.attribute << "=" << c.text << ": " << id << " shows " << value;
        }

        // The set parameter shows its clamped value, e.g. zkEnable=5 shows 1.0 and zkBassOff=-3
        // shows 0.0.
        EXPECT_EQ (valueOf (*hosted, c.id), c.shown) << c.attribute << "=" << c.text;
    }
}

TEST_F (AAXInstance, ChunkMatchesTheSizeReportedEvenWhenTheStateChangesBetween)
{
    const auto hosted = host (stereoComponent);
    const auto before = chunkOf (*hosted);

    uint32_t size = 0;
    ASSERT_EQ (hosted->parameters()->GetChunkSize (AAX_FourCharCode ("juce"), &size), AAX_SUCCESS);
    ASSERT_EQ (hosted->parameters()->SetParameterNormalizedValue ("1", 0.123), AAX_SUCCESS);

    std::vector<char> chunk (size);
    ASSERT_EQ (hosted->parameters()->GetChunk (AAX_FourCharCode ("juce"), chunk.data(), size), AAX_SUCCESS);
    // GetChunk gives the state as it was when GetChunkSize was called, so its bytes equal those
    // taken before Level changed; a fresh query afterwards does differ.
    EXPECT_EQ (chunk, before);
    EXPECT_NE (chunkOf (*hosted), before);
}

TEST_F (AAXInstance, RefusesOtherChunksAndWrongSizes)
{
    const auto hosted = host (stereoComponent);
    auto& parameters = *hosted->parameters();
    const auto other = AAX_FourCharCode ("elck");
    uint32_t size = 0;
    std::vector<char> buffer (4096, 'x');

    // An unknown chunk ID is refused by all three calls.
    EXPECT_EQ (parameters.GetChunkSize (other, &size), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ (parameters.GetChunk (other, buffer.data(), 16), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ (parameters.SetChunk (other, buffer.data(), 16), AAX_ERROR_INVALID_CHUNK_ID);

    ASSERT_EQ (parameters.GetChunkSize (AAX_FourCharCode ("juce"), &size), AAX_SUCCESS);
    // One byte more than the reported size is refused, and the count below shows nothing was
    // written into the buffer.
    EXPECT_EQ (parameters.GetChunk (AAX_FourCharCode ("juce"), buffer.data(), size + 1), AAX_ERROR_INCORRECT_CHUNK_SIZE);
    EXPECT_EQ (std::count (buffer.begin(), buffer.end(), 'x'), static_cast<long> (buffer.size()));
}

//==============================================================================
namespace
{
class AAXRendering : public AAXInstance
    , public testing::WithParamInterface<size_t>
{
protected:
    // The parameter is the component index; mono has one channel, stereo two.
    size_t numChannels() const { return GetParam() == monoComponent ? 1 : 2; }
};
}

TEST_P (AAXRendering, EqualsTheProcessorRunDirectly)
{
    constexpr size_t blockSize = 512;
    const auto hosted = host (GetParam());
    DirectProcessor direct (numChannels());
    // Prepared with the instance's initial maximum block size so both sides start from the same
    // preparation.
    direct.prepare (JuceAAX_Processor::initialMaximumBlockSize);
    applyAudibleSettings (*hosted, direct);

    // Six consecutive 512-sample blocks must match sample for sample, so any state carried between
    // blocks must evolve the same way on both sides.
    for (size_t block = 0; block < 6; ++block)
    {
        const auto input = testBlock (numChannels(), blockSize, block);
        ASSERT_EQ (hosted->render (input), direct.process (input)) << "block " << block;
    }
}

TEST_P (AAXRendering, PassesAudioUnchangedWhileBypassed)
{
    const auto hosted = host (GetParam());
    DirectProcessor direct (numChannels());
    // Only the settings are mirrored; the direct processor is not run here.
    applyAudibleSettings (*hosted, direct);
    const auto input = testBlock (numChannels(), 256, 0);

    ASSERT_EQ (hosted->parameters()->SetParameterNormalizedValue ("MasterBypassID", 1.0), AAX_SUCCESS);
    // While bypassed the output is exactly the input, even with audible settings.
    EXPECT_EQ (hosted->render (input), input);

    ASSERT_EQ (hosted->parameters()->SetParameterNormalizedValue ("MasterBypassID", 0.0), AAX_SUCCESS);
    // Once bypass is off the audible settings must change the block.
    EXPECT_NE (hosted->render (testBlock (numChannels(), 256, 1)), testBlock (numChannels(), 256, 1));
}

TEST_P (AAXRendering, PreparesAgainForALongerBlock)
{
    // Twice the instance's initial maximum block size, so the instance must prepare again before
    // processing it.
    const auto longBlock = static_cast<size_t> (2 * JuceAAX_Processor::initialMaximumBlockSize);
    const auto hosted = host (GetParam());
    DirectProcessor direct (numChannels());
    direct.prepare (JuceAAX_Processor::initialMaximumBlockSize);
    applyAudibleSettings (*hosted, direct);

    const auto first = testBlock (numChannels(), 512, 0);
    ASSERT_EQ (hosted->render (first), direct.process (first));

    const auto second = testBlock (numChannels(), longBlock, 1);
    // The direct processor is prepared for the long block too, so equality shows the instance
    // re-prepared with the same size.
    direct.prepare (static_cast<int> (longBlock));
    EXPECT_EQ (hosted->render (second), direct.process (second));
}

// Names the rendering cases Mono and Stereo.
INSTANTIATE_TEST_SUITE_P (Components,
                          AAXRendering,
                          testing::Values (monoComponent, stereoComponent),
                          [] (const auto& paramInfo)
                          { return paramInfo.param == monoComponent ? std::string ("Mono") : std::string ("Stereo"); });

//==============================================================================
TEST_F (AAXInstance, GUIShowsTheInstancesEditorOnce)
{
    const auto hosted = host (stereoComponent);
    auto* gui = hosted->createGUI();
    ASSERT_NE (gui, nullptr);

    ASSERT_EQ (gui->CreateViewContents(), AAX_SUCCESS);
    float width = 0.0f, height = 0.0f;
    ASSERT_EQ (gui->GetViewSize (&width, &height), AAX_SUCCESS);
    EXPECT_GT (width, 0.0f);
    EXPECT_GT (height, 0.0f);

    auto* second = hosted->createGUI();
    ASSERT_NE (second, nullptr);
    // While the first interface shows the editor, a second one cannot create its view.
    EXPECT_NE (second->CreateViewContents(), AAX_SUCCESS) << "one editor must not be shown by two interfaces";
    second->Release();

    EXPECT_EQ (gui->DeleteViewContents(), AAX_SUCCESS);
    // After the view is deleted the size query finds no object.
    EXPECT_EQ (gui->GetViewSize (&width, &height), AAX_ERROR_NULL_OBJECT);
    gui->Release();
}

TEST_F (AAXInstance, ModuleCountsWhatTheHostHolds)
{
    auto& module = AAXModule::get();
    // canUnloadNow returns the count of objects the host holds; it is zero here even though
    // describedEffect's registration stays alive.
    ASSERT_EQ (module.canUnloadNow (nullptr), 0);

    auto hosted = host (stereoComponent);
    // One instance counts 1; showing its view adds the GUI for 2.
    EXPECT_EQ (module.canUnloadNow (nullptr), 1);

    auto* gui = hosted->createGUI();
    ASSERT_NE (gui, nullptr);
    ASSERT_EQ (gui->CreateViewContents(), AAX_SUCCESS);
    EXPECT_EQ (module.canUnloadNow (nullptr), 2);

    hosted.reset();
    EXPECT_EQ (module.canUnloadNow (nullptr), 2) << "the interface still holds its instance";

    // Releasing the GUI drops both it and the instance it kept, back to 0.
    gui->Release();
    EXPECT_EQ (module.canUnloadNow (nullptr), 0);
}
