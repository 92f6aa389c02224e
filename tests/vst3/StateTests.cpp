/*
 * Tests how a plug-in instance saves and restores its component state through a host memory
 * stream. The bytes are compared with what StateBytes builds and read back with readSavedState.
 * Saving tests pin the exact layout and the fields after parameter changes. They also pin the
 * number of writes and the result when the stream refuses to tell, seek, write or grow. Restore
 * tests feed each stored form on two kinds of stream and check which of parameters and bypass
 * change. The damaged and hostile suites start from non-default settings and require that bad
 * input leaves them untouched.
 */
#include "HostMemoryStream.h"
#include "InstanceSettings.h"
#include "InstanceTest.h"
#include "StateBytes.h"

#include <functional>
#include <optional>
#include <random>

namespace
{
// The cases below use ids 0 to 4 for the five ParameterTexts in order; 5 is the bypass parameter.
constexpr Steinberg::Vst::ParamID bypassId = 5;

using vst3test::InstanceSettings;
using vst3test::savedValues;
using vst3test::settingsOf;

// The chunk that componentState puts inside the bank, without the bank: the blob followed by the
// 60-byte private data.
vst3test::Bytes blobAndPrivateData (const vst3test::ParameterTexts& values, bool bypassed)
{
    auto bytes = vst3test::processorBlob (vst3test::settingsXml (values));
    const auto trailer = vst3test::privateData (bypassed);
    bytes.insert (bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}

/** The saved values' XML text with the given content inside its element. */
std::string withElementContent (const std::string& content)
{
    auto text = vst3test::settingsXml (savedValues());
    // Replaces the closing "/>" so the element gets an opening tag, the content and a closing tag;
    // its attributes stay, so the saved values remain readable.
    text.replace (text.size() - 2, 2, ">" + content + "</MYPLUGINSETTINGS>");
    return text;
}

/** Elements nested the given number of levels deep. */
std::string nested (int depth)
{
    std::string text;

    // Each pass wraps the previous text, so depth 2 gives <a><a></a></a> and depth 0 an empty
    // string.
    for (int i = 0; i < depth; ++i)
        text = "<a>" + text + "</a>";

    return text;
}

vst3test::Bytes withoutHeader (vst3test::Bytes bytes)
{
    // The 16 bytes are the 'VstW' header, so the result starts at the bank's 'CcnK' magic.
    bytes.erase (bytes.begin(), bytes.begin() + 16);
    return bytes;
}

// Same as the helper inside StateBytes.cpp's unnamed namespace, which this file cannot reach.
void appendText (vst3test::Bytes& bytes, std::string_view text)
{
    bytes.insert (bytes.end(), text.begin(), text.end());
}

using vst3test::privateDataAround;

/** A bank of two 'FxCk' programs, the first holding two parameter values
    and the second none, so the second starts beyond the space that the
    smallest records of both would take.
*/
vst3test::Bytes bankOfTwoPrograms()
{
    auto bytes = vst3test::programBankHeader (2);
    const auto first = vst3test::programRecord (vst3test::fourCC ("FxCk"), 2);
    bytes.insert (bytes.end(), first.begin(), first.end());
    // Two four-byte values filled with 0x3f, after which the second record begins.
    bytes.insert (bytes.end(), 2 * sizeof (float), 0x3f);
    const auto second = vst3test::programRecord (vst3test::fourCC ("FxCk"), 0);
    bytes.insert (bytes.end(), second.begin(), second.end());
    return bytes;
}

/** A bank of one 'FPCh' program holding a chunk of four bytes. */
vst3test::Bytes bankOfAProgramChunk()
{
    auto bytes = vst3test::programBankHeader (1);
    const auto record = vst3test::programRecord (vst3test::fourCC ("FPCh"), 0);
    bytes.insert (bytes.end(), record.begin(), record.end());
    // Chunk size 4, big-endian like the record fields; the whole bank is 156 + 56 + 4 + 4 = 220
    // bytes.
    vst3test::appendBigEndian (bytes, 4);
    bytes.insert (bytes.end(), 4, 0x3f);
    return bytes;
}
}

//==============================================================================
TEST_F (InstanceTest, DefaultStateIsThe368BytesOfTheBankLayout)
{
    auto instance = createInstance();
    const auto state = instance->saveState();

    // 368 = 16 header + 8 for magic and byte size + 152 bank fields + 192 chunk.
    ASSERT_EQ (state.size(), 368u);
    EXPECT_EQ (state, vst3test::componentState (vst3test::ParameterTexts {}, false));

    EXPECT_EQ (vst3test::bigEndianAt (state, 0), vst3test::fourCC ("VstW"));
    EXPECT_EQ (vst3test::bigEndianAt (state, 4), 8u);
    // Everything after the byte size field: 368 - 24.
    EXPECT_EQ (vst3test::bigEndianAt (state, 20), 344u);
    // A 132-byte blob plus 60 bytes of private data.
    EXPECT_EQ (vst3test::bigEndianAt (state, 172), 192u);
    // Low byte of the tree length, at chunk offset 132 + 8 padding + 29 tree bytes = 169.
    EXPECT_EQ (state[176 + 169], 29);
    EXPECT_EQ (std::string (state.end() - 15, state.end()), "JUCEPrivateData");

    // 132 bytes = 123 text bytes + magic, length and the trailing zero.
    const auto blob = vst3test::Bytes (state.begin() + 176, state.begin() + 176 + 132);
    EXPECT_EQ (blob, vst3test::processorBlob (R"(<?xml version="1.0" encoding="UTF-8"?> <MYPLUGINSETTINGS zkEnable="1" zkMain="1.0" zkBassOff="0" zkBassOn="1" zkBoost="0"/>)"));
}

//==============================================================================
struct SavedFieldsCase
{
    const char* name;
    // Applied one pair at a time in this order, so a later pair can undo an earlier one.
    std::vector<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>> values;
    vst3test::ParameterTexts expectedTexts;
    bool expectedBypass;
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<< (std::ostream& out, const SavedFieldsCase& testCase)
{
    return out << testCase.name;
}

class SavedFieldsTest : public InstanceTest
    , public testing::WithParamInterface<SavedFieldsCase>
{
};

TEST_P (SavedFieldsTest, HoldTheValuesAtTheMomentOfSaving)
{
    const auto& testCase = GetParam();
    auto instance = createInstance();

    // One setParameters call per pair, in listed order.
    for (const auto& [id, value] : testCase.values)
        ASSERT_EQ (instance->setParameters ({ { id, value } }), Steinberg::kResultTrue);

    const auto bytes = instance->saveState();
    const auto state = vst3test::readSavedState (bytes);
    ASSERT_TRUE (state.has_value());

    EXPECT_EQ (state->headerSize, 8u);
    EXPECT_EQ (state->headerVersion, 1u);
    EXPECT_EQ (state->headerBypass, testCase.expectedBypass ? 1u : 0u);
    // The byte size excludes the header, the magic and the byte size field itself: 16 + 4 + 4 = 24
    // bytes.
    EXPECT_EQ (state->byteSize, bytes.size() - 24);
    EXPECT_EQ (state->kind, vst3test::fourCC ("FBCh"));
    EXPECT_EQ (state->formatVersion, 2u);
    EXPECT_EQ (state->pluginCode, vst3test::pluginCode);
    EXPECT_EQ (state->pluginVersion, vst3test::versionCode);
    EXPECT_EQ (state->numPrograms, 1u);
    EXPECT_EQ (state->currentProgram, 0u);
    EXPECT_TRUE (state->reservedIsZero);
    // The chunk is the blob plus the fixed 60-byte private data.
    EXPECT_EQ (state->chunk.size(), state->blob.size() + 60);
    EXPECT_EQ (state->treeLength, 29u);
    // Same markers as privateData: 0x02 bypassed, 0x03 not.
    EXPECT_EQ (state->treeBypassMarker, testCase.expectedBypass ? 0x02 : 0x03);
    EXPECT_EQ (state->parameters, testCase.expectedTexts);

    // Besides the single fields, the whole state must match what componentState builds, byte for
    // byte.
    EXPECT_EQ (bytes, vst3test::componentState (testCase.expectedTexts, testCase.expectedBypass));
}

// LevelHeldAsFloat shows that 0.53 passes through a 32-bit float and is written at double
// precision. BypassedAgainAndBassOff turns bypass on and off again around bass off, so only bass
// off remains.
INSTANTIATE_TEST_SUITE_P (Values,
                          SavedFieldsTest,
                          testing::Values (SavedFieldsCase { "Defaults", {}, {}, false },
                                           SavedFieldsCase { "LevelAndBoost", { { 1, 0.25 }, { 4, 1.0 } }, { "1", "0.25", "0", "1", "1" }, false },
                                           SavedFieldsCase { "AllOff", { { 0, 0.0 }, { 1, 0.0 }, { 3, 0.0 } }, { "0", "0.0", "0", "0", "0" }, false },
                                           SavedFieldsCase { "LevelHeldAsFloat", { { 1, 0.53 } }, { "1", "0.5300000309944153", "0", "1", "0" }, false },
                                           SavedFieldsCase { "Bypassed", { { bypassId, 1.0 } }, {}, true },
                                           SavedFieldsCase { "BypassedAgainAndBassOff", { { bypassId, 1.0 }, { 2, 1.0 }, { bypassId, 0.0 } }, { "1", "1.0", "1", "1", "0" }, false }),
                          [] (const auto& info)
                          { return std::string (info.param.name); });

//==============================================================================
TEST_F (InstanceTest, SavingWritesEachHeaderFieldAndTheChunkInOneWrite)
{
    auto instance = createInstance();
    HostMemoryStream stream;

    ASSERT_EQ (instance->getComponent().getState (&stream), Steinberg::kResultOk);

    // 'VstW' header: 4 fields and the patched size; bank: 8 fields, 124
    // reserved bytes, the chunk size, the chunk and the patched byte size.
    EXPECT_EQ (stream.getNumWrites(), 5 + 8 + 124 + 1 + 1 + 1);
    // getState must leave the stream's reference count as it found it.
    EXPECT_EQ (stream.countReferences(), 1u);
}

TEST_F (InstanceTest, SavingIntoNoStreamIsRefused)
{
    auto instance = createInstance();
    EXPECT_EQ (instance->getComponent().getState (nullptr), Steinberg::kInvalidArgument);
}

struct StreamFailureCase
{
    const char* name;
    // The cases set write, seek and tell failure flags in that order, and one case also sets a
    // capacity in bytes.
    HostMemoryStream::Failures failures;
    // How many bytes the stream holds after the failed call.
    size_t expectedBytesWritten;
};

std::ostream& operator<< (std::ostream& out, const StreamFailureCase& testCase)
{
    return out << testCase.name;
}

class SavingFailureTest : public InstanceTest
    , public testing::WithParamInterface<StreamFailureCase>
{
};

TEST_P (SavingFailureTest, StopsAndReportsTheFailure)
{
    const auto& testCase = GetParam();
    auto instance = createInstance();
    HostMemoryStream stream;
    stream.failures = testCase.failures;

    // A partial save also reports kResultFalse, not success.
    EXPECT_EQ (instance->getComponent().getState (&stream), Steinberg::kResultFalse);
    EXPECT_EQ (stream.getData().size(), testCase.expectedBytesWritten);
}

// A failing tell stops the header right after 'VstW'; a failing seek stops it
// when the header size is to be patched, after the four header fields. A host
// stream that runs out of room for the chunk fails the whole call, although
// the SDK's bank writer does not check that write itself.
INSTANTIATE_TEST_SUITE_P (Failures,
                          SavingFailureTest,
                          testing::Values (StreamFailureCase { "Tell", { false, false, true }, 4 },
                                           StreamFailureCase { "Seek", { false, true, false }, 16 },
                                           StreamFailureCase { "Write", { true, false, false }, 0 },
                                           StreamFailureCase { "NoRoomForTheChunk", { false, false, false, 200 }, 176 }),
                          [] (const auto& info)
                          { return std::string (info.param.name); });

//==============================================================================
struct RestoreCase
{
    const char* name;
    // A builder rather than bytes, so each parameter combination gets fresh bytes.
    std::function<vst3test::Bytes()> bytes;
    // Bypass set before restoring; when bypassAfter is empty it must still hold afterwards.
    bool initialBypass;
    Steinberg::tresult expectedResult;
    // True when the restore must give savedValues(); false when the parameters must stay at the
    // fresh instance's defaults.
    bool restoresParameters;
    // Bypass expected afterwards; empty means unchanged from initialBypass.
    std::optional<bool> bypassAfter;
};

std::ostream& operator<< (std::ostream& out, const RestoreCase& testCase)
{
    return out << testCase.name;
}

class RestoreTest : public InstanceTest
    , public testing::WithParamInterface<std::tuple<RestoreCase, bool>>
{
};

TEST_P (RestoreTest, RestoresWhatTheStoredFormCarries)
{
    // testing::Bool() runs every case twice, with offersSize true and false.
    const auto& [testCase, streamOffersSize] = GetParam();
    auto instance = createInstance();
    ASSERT_EQ (instance->setParameters ({ { bypassId, testCase.initialBypass ? 1.0 : 0.0 } }), Steinberg::kResultTrue);

    HostMemoryStream stream (testCase.bytes());
    stream.offersSize = streamOffersSize;
    EXPECT_EQ (instance->getComponent().setState (&stream), testCase.expectedResult);
    EXPECT_EQ (stream.countReferences(), 1u);

    // Only bypass was set before the restore, so parameters that are not restored must equal the
    // defaults.
    const InstanceSettings expected { testCase.restoresParameters ? savedValues() : vst3test::ParameterTexts {},
                                      testCase.bypassAfter.value_or (testCase.initialBypass) };
    EXPECT_EQ (settingsOf (*instance), expected);
}

// A bare blob never changes bypass, while private data sets it, even alone or without a bank.
// HeaderBypassAgainstTreeFalse shows the tree's marker outweighs the header's bypass field.
// ProgramBank and ChunkOfSizeZero return kResultTrue yet change nothing, and only the empty stream
// gives kResultFalse.
INSTANTIATE_TEST_SUITE_P (
    Forms,
    RestoreTest,
    testing::Combine (
        testing::Values (
            RestoreCase { "OwnBytes", []
                          { return vst3test::componentState (savedValues(), true); },
                          false,
                          Steinberg::kResultTrue,
                          true,
                          true },
            RestoreCase { "BankWithoutHeader", []
                          { return withoutHeader (vst3test::componentState (savedValues(), true)); },
                          false,
                          Steinberg::kResultTrue,
                          true,
                          true },
            RestoreCase { "OtherPluginCodeAndVersion", []
                          {
                // The case expects a full restore despite a foreign plug-in code and version.
                vst3test::BankLayout layout;
                layout.pluginCode = vst3test::fourCC ("Abcd");
                layout.pluginVersion = 0x10000;
                layout.chunk = blobAndPrivateData (savedValues(), true);
                return vst3test::bank (layout); },
                          false,
                          Steinberg::kResultTrue,
                          true,
                          true },
            RestoreCase { "BareProcessorBlob", []
                          { return vst3test::processorBlob (vst3test::settingsXml (savedValues())); },
                          true,
                          Steinberg::kResultTrue,
                          true,
                          std::nullopt },
            RestoreCase { "BareBlobWithNonAsciiText", []
                          {
                auto text = vst3test::settingsXml (savedValues());
                // An attribute whose value holds bytes above 0x7f, placed before the closing "/>".
                text.insert (text.size() - 2, " note=\"\xe3\x83\x99\xc3\xa9\"");
                return vst3test::processorBlob (text); },
                          false,
                          Steinberg::kResultTrue,
                          true,
                          std::nullopt },
            RestoreCase { "BareBlobWithAnInstructionBeforeTheElement", []
                          {
                auto text = vst3test::settingsXml (savedValues());
                // A processing instruction in front of the element.
                text.insert (text.find ("<MYPLUGINSETTINGS"), "<?note?> ");
                return vst3test::processorBlob (text); },
                          false,
                          Steinberg::kResultTrue,
                          true,
                          std::nullopt },
            RestoreCase { "BareBlobWithChildrenCommentsAndReferences", []
                          { return vst3test::processorBlob (withElementContent ("<!-- note --><child a=\"&amp;&#233;&#x1F600;\"/>text<![CDATA[<x>]]>")); },
                          false,
                          Steinberg::kResultTrue,
                          true,
                          std::nullopt },
            RestoreCase { "BareBlobWithAnInstructionInsideTheElement", []
                          { return vst3test::processorBlob (withElementContent ("<?x?>text")); },
                          false,
                          Steinberg::kResultTrue,
                          true,
                          std::nullopt },
            RestoreCase { "BareBlobNestedDeeply", []
                          { return vst3test::processorBlob (withElementContent (nested (1000) + "&#X")); },
                          false,
                          Steinberg::kResultTrue,
                          true,
                          std::nullopt },
            RestoreCase { "BareBlobEndingInACutOffCharacter", []
                          { return vst3test::processorBlob (vst3test::settingsXml (savedValues()) + "\xcd"); },
                          true,
                          Steinberg::kResultTrue,
                          false,
                          std::nullopt },
            RestoreCase { "StateWhoseBlobEndsInACutOffCharacter", []
                          {
                             vst3test::BankLayout layout;
                             // The text ends in an incomplete character, so parameters stay at
                             // defaults, while the private data behind the blob still restores
                             // bypass.
                             layout.chunk = vst3test::processorBlob (vst3test::settingsXml (savedValues()) + "\xe2\x82");
                             const auto trailer = vst3test::privateData (true);
                             layout.chunk.insert (layout.chunk.end(), trailer.begin(), trailer.end());
                             return vst3test::bank (layout); },
                          false,
                          Steinberg::kResultTrue,
                          false,
                          true },
            RestoreCase { "BlobAndPrivateDataWithoutBank", []
                          { return blobAndPrivateData (savedValues(), true); },
                          false,
                          Steinberg::kResultTrue,
                          true,
                          true },
            RestoreCase { "PrivateDataAlone", []
                          { return vst3test::privateData (true); },
                          false,
                          Steinberg::kResultTrue,
                          false,
                          true },
            RestoreCase { "ProgramBank", []
                          { return vst3test::programBank (1, 1); },
                          true,
                          Steinberg::kResultTrue,
                          false,
                          std::nullopt },
            RestoreCase { "ProgramBankWithoutPrograms", []
                          { return vst3test::programBank (0, 0); },
                          false,
                          Steinberg::kResultTrue,
                          false,
                          std::nullopt },
            RestoreCase { "ChunkOfSizeZero", []
                          { return vst3test::bank (vst3test::BankLayout {}); },
                          true,
                          Steinberg::kResultTrue,
                          false,
                          std::nullopt },
            RestoreCase { "HeaderBypassAgainstTreeFalse", []
                          {
                vst3test::BankLayout layout;
                layout.headerBypass = 1;
                // Header says bypassed and tree says not; the starting bypass of true must end as
                // false.
                layout.chunk = blobAndPrivateData (savedValues(), false);
                return vst3test::bank (layout); },
                          true,
                          Steinberg::kResultTrue,
                          true,
                          false },
            RestoreCase { "EmptyStream", []
                          { return vst3test::Bytes {}; },
                          true,
                          Steinberg::kResultFalse,
                          false,
                          std::nullopt }),
        testing::Bool()),
    [] (const auto& info)
    { return std::string (std::get<0> (info.param).name) + (std::get<1> (info.param) ? "_SizedStream" : "_PlainStream"); });

TEST_F (InstanceTest, RestoringFromNoStreamIsRefused)
{
    auto instance = createInstance();
    EXPECT_EQ (instance->getComponent().setState (nullptr), Steinberg::kInvalidArgument);
}

TEST_F (InstanceTest, RestoringWhatWasSavedGivesTheSameBytesAgain)
{
    auto source = createInstance();
    // Level, bass off and bypass all differ from defaults, so the round trip covers them.
    ASSERT_EQ (source->setParameters ({ { 1, 0.75 }, { 2, 1.0 }, { bypassId, 1.0 } }), Steinberg::kResultTrue);
    const auto saved = source->saveState();

    auto destination = createInstance();
    ASSERT_EQ (destination->restoreState (saved), Steinberg::kResultTrue);
    // Saving the restored instance must reproduce every byte, header bypass and tree marker
    // included.
    EXPECT_EQ (destination->saveState(), saved);
}

//==============================================================================
class DamagedStateTest : public InstanceTest
{
protected:
    // Level 0.5 and bypass on make the starting settings differ from defaults, so a restore that
    // resets anything shows in the comparison.
    void SetUp() override
    {
        InstanceTest::SetUp();
        instance = createInstance();
        ASSERT_EQ (instance->setParameters ({ { 1, 0.5 }, { bypassId, 1.0 } }), Steinberg::kResultTrue);
        before = settingsOf (*instance);
    }

    /** Hands the bytes to setState and checks that nothing changed. */
    void expectRefusedWithoutChange (const vst3test::Bytes& bytes, const std::string& what)
    {
        HostMemoryStream stream (bytes);
        const auto result = instance->getComponent().setState (&stream);

        // Either result is accepted; only the settings must stay as they were.
        EXPECT_TRUE (result == Steinberg::kResultTrue || result == Steinberg::kResultFalse) << what << ": result " << result;
        EXPECT_EQ (settingsOf (*instance), before) << what;
    }

    std::unique_ptr<PluginInstance> instance;
    InstanceSettings before;
};

// A proper prefix cuts off a field of the bank, a program record, or a chunk
// that its size names: the SDK's reader would take bytes the stream never
// delivered. The empty prefix is no state at all.
TEST_F (DamagedStateTest, EveryProperPrefixOfABankIsRefused)
{
    const std::pair<const char*, vst3test::Bytes> banks[] {
        { "chunk bank", vst3test::componentState (savedValues(), false) },
        { "bank of programs", bankOfTwoPrograms() },
        { "bank of a program chunk", bankOfAProgramChunk() }
    };

    for (const auto& [what, bank] : banks)
    {
        // Lengths 0 to size - 1, each a proper prefix; the complete bank is never tried.
        for (size_t length = 0; length < bank.size(); ++length)
        {
            HostMemoryStream stream (vst3test::Bytes (bank.begin(), bank.begin() + long (length)));
            // Unlike expectRefusedWithoutChange, a prefix must give kResultFalse.
            EXPECT_EQ (instance->getComponent().setState (&stream), Steinberg::kResultFalse) << what << " cut to " << length;
            EXPECT_EQ (settingsOf (*instance), before) << what << " cut to " << length;
        }
    }
}

TEST_F (DamagedStateTest, RandomBytesChangeNothing)
{
    // A fixed seed repeats the same 200 blocks in every run.
    std::mt19937 random (20250505);
    std::uniform_int_distribution<int> byte (0, 255);
    // 0 to 1024 bytes, so an empty block can occur.
    std::uniform_int_distribution<size_t> length (0, 1024);

    for (int i = 0; i < 200; ++i)
    {
        vst3test::Bytes bytes (length (random));
        std::generate (bytes.begin(), bytes.end(), [&]
                       { return uint8_t (byte (random)); });
        expectRefusedWithoutChange (bytes, "random block " + std::to_string (i));
    }
}

TEST_F (DamagedStateTest, MangledStatesLeaveAWorkingInstance)
{
    const auto state = vst3test::componentState (savedValues(), true);
    std::mt19937 random (5052025);
    std::uniform_int_distribution<int> byte (0, 255);
    // Positions over all 368 bytes of the state, header included.
    std::uniform_int_distribution<size_t> position (0, state.size() - 1);

    for (int i = 0; i < 300; ++i)
    {
        auto bytes = state;

        // 1 to 4 bytes are overwritten, cycling with i; a new byte may equal the old one.
        for (int n = 0; n < 1 + i % 4; ++n)
            bytes[position (random)] = uint8_t (byte (random));

        HostMemoryStream stream (bytes);
        const auto result = instance->getComponent().setState (&stream);
        ASSERT_TRUE (result == Steinberg::kResultTrue || result == Steinberg::kResultFalse) << "mangled state " << i;
        // Whatever the restore did, the instance must still save a state that readSavedState
        // accepts; ASSERT stops at the first mangled state that breaks this.
        ASSERT_TRUE (vst3test::readSavedState (instance->saveState()).has_value()) << "mangled state " << i;
    }
}

//==============================================================================
struct HostileCase
{
    const char* name;
    std::function<vst3test::Bytes()> bytes;
};

std::ostream& operator<< (std::ostream& out, const HostileCase& testCase)
{
    return out << testCase.name;
}

class HostileStateTest : public DamagedStateTest
    , public testing::WithParamInterface<HostileCase>
{
};

TEST_P (HostileStateTest, IsRefusedWithoutReservingWhatItDeclares)
{
    const auto bytes = GetParam().bytes();
    HostMemoryStream stream (bytes);

    // Stricter than expectRefusedWithoutChange: these states must be refused outright.
    EXPECT_EQ (instance->getComponent().setState (&stream), Steinberg::kResultFalse);
    EXPECT_EQ (settingsOf (*instance), before);
}

namespace
{
vst3test::Bytes chunkBankDeclaring (uint32_t chunkSize)
{
    // Without the header, the chunk size field sits at 172 - 16 = 156. It is overwritten
    // big-endian while the chunk keeps its 192 bytes.
    auto bytes = withoutHeader (vst3test::componentState (savedValues(), false));
    for (size_t i = 0; i < 4; ++i)
        bytes[156 + i] = uint8_t (chunkSize >> (24 - 8 * i));
    return bytes;
}

vst3test::Bytes programBankWithParameters (uint32_t numParameters)
{
    auto bytes = vst3test::programBank (1, 1);
    // The only record is the last 56 bytes; its parameter count is the 4 bytes just before the
    // 28-byte name.
    const auto numParamsOffset = bytes.size() - 28 - 4;
    for (size_t i = 0; i < 4; ++i)
        bytes[numParamsOffset + i] = uint8_t (numParameters >> (24 - 8 * i));
    return bytes;
}

// The identifier and a zero byte, the same opening privateData's tree has; tree ({ 0x01, 0x01 })
// then continues just as privateData does.
vst3test::Bytes tree (std::initializer_list<uint8_t> afterType)
{
    vst3test::Bytes bytes;
    appendText (bytes, "JUCEPrivateData");
    bytes.push_back (0);
    bytes.insert (bytes.end(), afterType);
    return bytes;
}
}

// The first five cases change big-endian bank fields, and the rest change the private data. The
// two tree-count cases declare lengths 21 and 22, their trees' own sizes (15 + 1 + 5 and 15 + 1 +
// 6). So the length check passes and the count itself must be refused.
INSTANTIATE_TEST_SUITE_P (
    Cases,
    HostileStateTest,
    testing::Values (
        HostileCase { "ProgramBankDeclaringTwoBillionPrograms", []
                      { return vst3test::programBank (0x7fffffff, 1); } },
        HostileCase { "ProgramBankDeclaringMoreProgramsThanItHolds", []
                      { return vst3test::programBank (100000, 2); } },
        HostileCase { "ProgramWithTwoBillionParameters", []
                      { return programBankWithParameters (0x7fffffff); } },
        HostileCase { "ChunkBankDeclaringFourGigabytes", []
                      { return chunkBankDeclaring (0xffffffff); } },
        HostileCase { "ChunkBankDeclaringMoreThanItHolds", []
                      { return chunkBankDeclaring (100000); } },
        HostileCase { "PrivateDataLongerThanTheBlock", []
                      { return privateDataAround ({}, 1000); } },
        HostileCase { "PrivateDataLongerThanTheBlockByOne", []
                      {
            auto bytes = vst3test::processorBlob (vst3test::settingsXml (savedValues()));
            // The trailer's tree is empty while its length field names one byte more than the
            // blob's size.
            const auto trailer = privateDataAround ({}, bytes.size() + 1);
            bytes.insert (bytes.end(), trailer.begin(), trailer.end());
            return bytes; } },
        HostileCase { "TreeDeclaringTwoBillionProperties", []
                      { return privateDataAround (tree ({ 0x04, 0xff, 0xff, 0xff, 0x7f }), 21); } },
        HostileCase { "TreeDeclaringTwoBillionChildren", []
                      { return privateDataAround (tree ({ 0x00, 0x04, 0xff, 0xff, 0xff, 0x7f }), 22); } },
        HostileCase { "TreeWithAStringValueCutOffInACharacter", []
                      {
            // The opening matches privateData's tree, and only the bytes after "Bypass" differ.
            // The declared length is the tree's own size, so the value bytes alone must cause the
            // refusal.
            auto bytes = tree ({ 0x01, 0x01 });
            appendText (bytes, "Bypass");
            bytes.insert (bytes.end(), { 0x00, 0x01, 0x02, 0x05, 0xe2, 0x00 });
            return privateDataAround (bytes, bytes.size()); } },
        HostileCase { "TreeWithTwoEmptyBlocksOfTheSameName", []
                      {
            // Two properties both named "Bypass", each followed by the same four bytes; one
            // closing zero follows both.
            auto bytes = tree ({ 0x01, 0x02 });
            for (int i = 0; i < 2; ++i)
            {
                appendText (bytes, "Bypass");
                bytes.insert (bytes.end(), { 0x00, 0x01, 0x01, 0x08 });
            }
            bytes.push_back (0x00);
            return privateDataAround (bytes, bytes.size()); } },
        HostileCase { "TreeWithTheSamePropertyTwice", []
                      {
                          auto bytes = tree ({ 0x01, 0x02 });

                          // The two markers privateData uses, 0x02 and 0x03, under one name, so
                          // the tree contradicts itself.
                          for (const uint8_t marker : { 0x02, 0x03 })
                          {
                              appendText (bytes, "Bypass");
                              bytes.insert (bytes.end(), { 0x00, 0x01, 0x01, marker });
                          }

                          bytes.push_back (0x00);
                          return privateDataAround (bytes, bytes.size()); } },
        HostileCase { "TreeValueDeclaringTwoGigabytes", []
                      {
            auto bytes = tree ({ 0x01, 0x01 });
            appendText (bytes, "Bypass");
            // Read little-endian, 0xff 0xff 0xff 0x7f is 0x7fffffff, far beyond the few bytes the
            // tree holds.
            bytes.insert (bytes.end(), { 0x00, 0x04, 0xff, 0xff, 0xff, 0x7f, 0x08, 0x00 });
            return privateDataAround (bytes, bytes.size()); } }),
    [] (const auto& info)
    { return std::string (info.param.name); });
