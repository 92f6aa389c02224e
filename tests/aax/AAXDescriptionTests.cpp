/*
 * Checks how the loaded AAX module describes its effect to a mock host collection. Each test
 * registers through describe(), then reads back either the collection's call log, compared line
 * for line with the lists that expectedRegistrationCalls builds, or the effect, components, fields
 * and properties the mock recorded. MockCollection options remove the description host or inject
 * descriptor faults, showing that one bad component is skipped while registration still succeeds.
 * The AAXComponent suite repeats the per-component checks once for each entry of
 * expectedComponents.
 */
#include "host/AAXModule.h"
#include "host/MockCollection.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <utility>

namespace
{
/** A component as the host must see it: its stem format on both sides and
    its two plug-in IDs.
*/
struct ExpectedComponent
{
    // Position of this component in the effect's component list; AAXComponent picks the recorded
    // descriptor by it, so the table order must match registration order.
    size_t index;
    // Used by PrintTo and as the test-name suffix, so it must stay a valid GoogleTest identifier.
    const char* name;
    // Expected on both the input and the output side, since each component maps a format onto
    // itself.
    AAX_EStemFormat stemFormat;
    AAX_CTypeID nativeID;
    AAX_CTypeID audioSuiteID;
};

const ExpectedComponent expectedComponents[] {
    { 0, "MonoToMono", AAX_eStemFormat_Mono, AAX_FourCharCode ("jcbb"), AAX_FourCharCode ("jybb") },
    { 1, "StereoToStereo", AAX_eStemFormat_Stereo, AAX_FourCharCode ("jccc"), AAX_FourCharCode ("jycc") },
};

// Lets GoogleTest print a failing parameter by its name instead of its raw bytes.
void PrintTo (const ExpectedComponent& component, std::ostream* stream) { *stream << component.name; }

// Order matters: CarriesThePropertiesInOrder compares the whole vector, and expectedComponentCalls
// logs these in the same order.
std::vector<std::pair<AAX_EProperty, AAX_CPropertyValue>> expectedProperties (const ExpectedComponent& component)
{
    return {
        { AAX_eProperty_ManufacturerID, static_cast<AAX_CPropertyValue> (AAX_FourCharCode ("Manu")) },
        { AAX_eProperty_ProductID, static_cast<AAX_CPropertyValue> (AAX_FourCharCode ("Mzae")) },
        { AAX_eProperty_CanBypass, 1 },
        { AAX_eProperty_InputStemFormat, component.stemFormat },
        { AAX_eProperty_OutputStemFormat, component.stemFormat },
        { AAX_eProperty_UsesClientGUI, 0 },
        { AAX_eProperty_PlugInID_Native, static_cast<AAX_CPropertyValue> (component.nativeID) },
        { AAX_eProperty_PlugInID_AudioSuite, static_cast<AAX_CPropertyValue> (component.audioSuiteID) },
        { AAX_eProperty_Constraint_MultiMonoSupport, 1 },
        { AAX_eProperty_ObservesTransportState, 1 },
    };
}

std::vector<std::string> expectedComponentCalls (const ExpectedComponent& component)
{
    // Fields come before the property map; in "AddPrivateData 6 8 0" the first two numbers are the
    // field index and byte size, as the fields test confirms for private field 6 of size 8.
    std::vector<std::string> calls {
        "NewComponentDescriptor",
        "AddAudioIn 0",
        "AddAudioOut 1",
        "AddAudioBufferLength 2",
        "AddDataInPort 3 4 1",
        "AddPrivateData 6 8 0",
        "AddPrivateData 7 4 0",
        "AddPrivateData 8 8 0",
        "NewPropertyMap",
    };

    for (const auto& [property, value] : expectedProperties (component))
        calls.push_back (CallLog::line ("AddProperty", static_cast<int32_t> (property), value));

    // Private field 9 and the process procedure follow the property map, and AddComponent closes
    // each component.
    calls.insert (calls.end(), { "AddPrivateData 9 8 0", "AddProcessProc_Native proc null null", "AddComponent" });
    return calls;
}

/** Every call that registration makes into the host, in order. */
std::vector<std::string> expectedRegistrationCalls (bool withDescriptionHost)
{
    // "DescriptionHost" is expected in both variants; only the feature-property lines depend on
    // the flag.
    std::vector<std::string> calls { "DescriptionHost" };

    // Acquired here and released by the matching "FeatureInfo::Release" after the package version,
    // so the feature info is held across the whole description.
    if (withDescriptionHost)
        calls.push_back ("AcquireFeatureProperties StemFormat");

    calls.insert (calls.end(), { "NewDescriptor", "AddName Orvane", "AddCategory 2", "AddProcPtr proc 1", "AddProcPtr proc 0" });

    for (const auto& component : expectedComponents)
        for (auto& call : expectedComponentCalls (component))
            calls.push_back (std::move (call));

    // The package name is expected twice, and 132357 is the decimal form of the 0x20505 that the
    // identity test checks on packageVersion.
    calls.insert (calls.end(),
                  { std::string ("AddEffect ") + ORVANE_AAX_IDENTIFIER,
                    "SetManufacturerName KALVE-AUDIO",
                    "AddPackageName Orvane",
                    "AddPackageName Orvane",
                    "SetPackageVersion 132357" });

    if (withDescriptionHost)
        calls.push_back ("FeatureInfo::Release");

    // The plug-in definition is requested last, after the effect is fully added.
    calls.push_back ("QueryInterface PluginDefinition");
    return calls;
}

class AAXDescription : public testing::Test
{
protected:
    // Stops each test at once if the module failed to load, showing the loader's message.
    void SetUp() override { ASSERT_TRUE (module.error.empty()) << module.error; }

    /** Registers into a new collection made with options and returns it. */
    std::unique_ptr<MockCollection> describe (MockCollection::Options options = {})
    {
        auto collection = std::make_unique<MockCollection> (std::move (options));
        IACFPluginDefinition* definition = nullptr;
        // The handed-back definition is discarded; result keeps the code for the test to check.
        result = module.registerPlugin (collection.get(), &definition);
        return collection;
    }

    AAXModule& module = AAXModule::get();
    // Starts at -1 so a test that never registers cannot read success.
    ACFRESULT result = -1;
};
}

TEST_F (AAXDescription, MakesExactlyTheExpectedCallsInOrder)
{
    const auto collection = describe();

    EXPECT_EQ (result, AAX_SUCCESS);
    // Any added, dropped or reordered host call fails this comparison.
    EXPECT_EQ (collection->log.lines(), expectedRegistrationCalls (true));
}

TEST_F (AAXDescription, WithoutDescriptionHostDescribesTheSame)
{
    MockCollection::Options options;
    // Without a description host only the feature-property acquire and release lines drop out;
    // everything else must match.
    options.hasDescriptionHost = false;
    const auto collection = describe (options);

    EXPECT_EQ (result, AAX_SUCCESS);
    EXPECT_EQ (collection->log.lines(), expectedRegistrationCalls (false));
}

TEST_F (AAXDescription, DescribesOneEffectUnderTheProjectsIdentity)
{
    const auto collection = describe();
    ASSERT_EQ (result, AAX_SUCCESS);

    const auto* effect = collection->effect();
    ASSERT_NE (effect, nullptr);
    EXPECT_EQ (collection->effectIDs, std::vector<std::string> { ORVANE_AAX_IDENTIFIER });
    EXPECT_EQ (collection->manufacturerName, "KALVE-AUDIO");
    EXPECT_EQ (collection->packageNames, (std::vector<std::string> { "Orvane", "Orvane" }));
    EXPECT_EQ (collection->packageVersion, 0x20505u);

    EXPECT_EQ (effect->names, std::vector<std::string> { "Orvane" });
    EXPECT_EQ (effect->categories, std::vector<uint32_t> { 2 });
    ASSERT_EQ (effect->procs.size(), 2u);
    // The GUI factory is registered before the parameters factory, and both must be non-null.
    EXPECT_EQ (effect->procs[0].id, kAAX_ProcPtrID_Create_EffectGUI);
    EXPECT_EQ (effect->procs[1].id, kAAX_ProcPtrID_Create_EffectParameters);
    EXPECT_NE (effect->procs[0].proc, nullptr);
    EXPECT_NE (effect->procs[1].proc, nullptr);
}

TEST_F (AAXDescription, EffectIdentifierIsTheSitesReversedDomainAndTheProductName)
{
    // Builds the expected ID from the website's domain: for a domain a.example.com the tokens
    // reversed give com.example.a, and the product name is appended.
    auto hostParts = juce::StringArray::fromTokens (juce::URL (ORVANE_WEBSITE).getDomain(), ".", {});
    std::reverse (hostParts.begin(), hostParts.end());
    const auto expected = hostParts.joinIntoString (".") + ".Orvane";

    const auto collection = describe();
    ASSERT_EQ (result, AAX_SUCCESS);

    EXPECT_EQ (collection->effectIDs, std::vector<std::string> { expected.toStdString() });
}

TEST_F (AAXDescription, OnlyMonoToMonoAndStereoToStereoBecomeComponents)
{
    const auto collection = describe();
    ASSERT_NE (collection->effect(), nullptr);

    std::vector<std::pair<AAX_EStemFormat, AAX_EStemFormat>> pairs;

    for (const auto* component : collection->effect()->components)
        pairs.emplace_back (component->inputStemFormat(), component->outputStemFormat());

    const std::vector<std::pair<AAX_EStemFormat, AAX_EStemFormat>> expected {
        { AAX_eStemFormat_Mono, AAX_eStemFormat_Mono },
        { AAX_eStemFormat_Stereo, AAX_eStemFormat_Stereo },
    };

    EXPECT_EQ (pairs, expected);
}

TEST_F (AAXDescription, NullComponentDescriptorSkipsOnlyThatPair)
{
    MockCollection::Options options;
    // One null component descriptor: the mono pair, described first, is skipped, the stereo one
    // still lands and registration still succeeds.
    options.descriptorFaults.nullComponents = 1;
    const auto collection = describe (options);

    EXPECT_EQ (result, AAX_SUCCESS);
    ASSERT_NE (collection->effect(), nullptr);
    ASSERT_EQ (collection->effect()->components.size(), 1u);
    EXPECT_EQ (collection->effect()->components[0]->inputStemFormat(), AAX_eStemFormat_Stereo);
}

TEST_F (AAXDescription, ComponentWithoutPropertyMapIsNotAdded)
{
    MockCollection::Options options;
    // The first component gets no property map, so it is not added; the stereo component is the
    // one left.
    options.descriptorFaults.componentsWithoutPropertyMap = 1;
    const auto collection = describe (options);

    EXPECT_EQ (result, AAX_SUCCESS);
    ASSERT_NE (collection->effect(), nullptr);
    ASSERT_EQ (collection->effect()->components.size(), 1u);
    EXPECT_EQ (collection->effect()->components[0]->outputStemFormat(), AAX_eStemFormat_Stereo);
}

//==============================================================================
namespace
{
class AAXComponent : public AAXDescription
    , public testing::WithParamInterface<ExpectedComponent>
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so a failed module load stops the test before describe is
        // called.
        AAXDescription::SetUp();
        collection = describe();
        ASSERT_NE (collection->effect(), nullptr);
        // Guards the index so component() never reads past the recorded list.
        ASSERT_GT (collection->effect()->components.size(), GetParam().index);
    }

    const MockComponentDescriptor& component() const
    {
        // Valid only after SetUp has registered into collection and checked the index.
        return *collection->effect()->components[GetParam().index];
    }

    std::unique_ptr<MockCollection> collection;
};
}

TEST_P (AAXComponent, CarriesThePropertiesInOrder)
{
    ASSERT_NE (component().processProperties, nullptr);
    EXPECT_EQ (component().processProperties->properties, expectedProperties (GetParam()));
}

TEST_P (AAXComponent, RegistersTheWrappersFieldsAndNoOthers)
{
    using Kind = MockComponentDescriptor::FieldKind;
    // Fields in the order the wrapper added them, as (kind, index, byte size) tuples.
    std::vector<std::tuple<Kind, AAX_CFieldIndex, int32_t>> fields;

    for (const auto& field : component().fields)
        fields.emplace_back (field.kind, field.index, field.size);

    // Private field 9 comes last because it is added after the property map, matching
    // expectedComponentCalls; field indices 4 and 5 are not registered.
    const std::vector<std::tuple<Kind, AAX_CFieldIndex, int32_t>> expected {
        { Kind::audioIn, 0, 0 },
        { Kind::audioOut, 1, 0 },
        { Kind::bufferLength, 2, 0 },
        { Kind::dataInPort, 3, 4 },
        { Kind::privateData, 6, 8 },
        { Kind::privateData, 7, 4 },
        { Kind::privateData, 8, 8 },
        { Kind::privateData, 9, 8 },
    };

    EXPECT_EQ (fields, expected);
    EXPECT_NE (component().processProc, nullptr);
}

// Runs each AAXComponent test once per expectedComponents entry, named MonoToMono and
// StereoToStereo.
INSTANTIATE_TEST_SUITE_P (Components,
                          AAXComponent,
                          testing::ValuesIn (expectedComponents),
                          [] (const auto& paramInfo)
                          { return std::string (paramInfo.param.name); });
