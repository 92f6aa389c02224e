#include "InstanceSettings.h"
#include "InstanceTest.h"
#include "StateBytes.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// States built right at each limit that the component's state check draws
// before the framework reads a state: every size or count at exactly what the
// bytes after it can hold, one more and one less. A state over a limit is
// refused and changes nothing; one within it is read as the framework reads it.
namespace
{
using vst3test::Bytes;
using vst3test::fourCC;

constexpr Steinberg::Vst::ParamID levelId = 1;
constexpr Steinberg::Vst::ParamID bypassId = 5;

/** What setState answers and what it changes. A state whose private tree is
    read switches the bypass off: every tree here holds Bypass false or no
    Bypass at all, and the instance starts bypassed.
*/
enum class Outcome
{
    refused,
    changesNothing,
    restoresValues,
    switchesBypassOff,
    restoresValuesAndSwitchesBypassOff
};

struct BoundaryCase
{
    std::string name;
    std::function<Bytes()> bytes;
    Outcome expected;
};

std::ostream& operator<< (std::ostream& out, const BoundaryCase& testCase)
{
    return out << testCase.name;
}

//==============================================================================
Bytes joined (std::initializer_list<Bytes> parts)
{
    Bytes bytes;

    for (const auto& part : parts)
        bytes.insert (bytes.end(), part.begin(), part.end());

    return bytes;
}

Bytes zeros (size_t count)
{
    return Bytes (count, 0);
}

/** A text as the framework's streams write it: its characters and a zero. */
Bytes text (std::string_view characters)
{
    Bytes bytes (characters.begin(), characters.end());
    bytes.push_back (0);
    return bytes;
}

Bytes bigEndian (uint32_t value)
{
    Bytes bytes;
    vst3test::appendBigEndian (bytes, value);
    return bytes;
}

Bytes blob()
{
    return vst3test::processorBlob (vst3test::settingsXml (vst3test::savedValues()));
}

/** The private data this plug-in writes for an active instance. */
Bytes activeTrailer()
{
    return vst3test::privateData (false);
}

/** A chunk bank of this plug-in around the blob and the given trailer. */
vst3test::BankLayout ownBank (const Bytes& trailer = activeTrailer())
{
    vst3test::BankLayout layout;
    layout.chunk = joined ({ blob(), trailer });
    return layout;
}

/** The given bytes followed by a bare trailer, without padding or tree,
    whose length field names a tree one byte longer than the whole block has
    room for: such a tree would reach into the 8 bytes of padding.
*/
Bytes withOverlongTreeLength (const Bytes& stateBefore)
{
    constexpr size_t trailerBytes = 23;
    constexpr size_t paddingBytes = 8;
    const auto blockSize = stateBefore.size() + trailerBytes;
    return joined ({ stateBefore, vst3test::privateDataAround ({}, blockSize - trailerBytes - paddingBytes + 1, 0) });
}

//==============================================================================
/** An 'FxBk' bank naming the given programs and current program, then the records and the rest. */
Bytes programBank (int32_t declaredPrograms, int32_t currentProgram, int numRecords, const Bytes& rest)
{
    auto bytes = vst3test::programBankHeader (declaredPrograms, currentProgram);

    for (int i = 0; i < numRecords; ++i)
        bytes = joined ({ bytes, vst3test::programRecord (fourCC ("FxCk"), 0) });

    return joined ({ bytes, rest });
}

/** A bank of one program record with the given kind and parameter count, then the rest. */
Bytes oneProgram (uint32_t kind, uint32_t numParameters, const Bytes& rest)
{
    return joined ({ vst3test::programBankHeader (1), vst3test::programRecord (kind, numParameters), rest });
}

/** A bank of one 'FPCh' program whose chunk size names the given count and
    whose last bytes are the private data.
*/
Bytes chunkProgram (uint32_t declaredChunkSize)
{
    return oneProgram (fourCC ("FPCh"), 0, joined ({ bigEndian (declaredChunkSize), activeTrailer() }));
}

//==============================================================================
Bytes treeType()
{
    return text ("JUCEPrivateData");
}

/** The saved values' blob followed by private data around the given tree. */
Bytes stateWithTree (const Bytes& tree)
{
    return joined ({ blob(), vst3test::privateDataAround (tree, tree.size()) });
}

/** A tree holding one property "a" with the given value bytes and no children. */
Bytes treeWithValue (const Bytes& value)
{
    return joined ({ treeType(), { 0x01, 0x01 }, text ("a"), value, { 0x00 } });
}

/** A tree whose children nest the given number of levels below it, each
    holding the next and the last one holding none.
*/
Bytes childTreesNested (int levels)
{
    auto bytes = joined ({ treeType(), { 0x00 } });

    for (int level = 0; level < levels; ++level)
        bytes = joined ({ bytes, { 0x01, 0x01 }, text ("a"), { 0x00 } });

    return joined ({ bytes, { 0x00 } });
}

/** A tree whose one property is an array of arrays nested the given number
    of levels below the outermost, each holding the next and the last empty.
*/
Bytes arraysNested (int levels)
{
    constexpr uint8_t arrayMarker = 0x07;
    Bytes value { 0x01, 0x01, arrayMarker, 0x00 };

    for (int level = 0; level < levels; ++level)
        value = joined ({ { 0x01, 0x01, arrayMarker, 0x01, 0x01 }, value });

    return treeWithValue (value);
}

// The check allows trees and arrays to nest this many levels below the root.
constexpr int nestingLimit = 16;

//==============================================================================
std::vector<BoundaryCase> bankCases()
{
    const auto ownChunkSize = uint32_t (ownBank().chunk.size());

    const auto declaringChunkSize = [] (uint32_t size)
    {
        auto layout = ownBank();
        layout.declaredChunkSize = size;
        return layout;
    };

    const auto withFormatVersion = [] (uint32_t version)
    {
        auto layout = ownBank();
        layout.formatVersion = version;
        return vst3test::bank (layout);
    };

    return {
        { "StateOfThreeBytes", []
          { return Bytes { 'a', 'b', 'c' }; },
          Outcome::refused },
        { "StateOfFourBytes", []
          { return Bytes { 'a', 'b', 'c', 'd' }; },
          Outcome::changesNothing },
        { "ChunkSizeExactlyTheBytesThatRemain", []
          { return vst3test::bank (ownBank()); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "ChunkSizeOneMoreThanTheBytesThatRemain", [=]
          { return vst3test::bank (declaringChunkSize (ownChunkSize + 1)); },
          Outcome::refused },
        // The chunk loses the last byte of the identifier, so the processor gets all of it.
        { "ChunkSizeOneLessThanTheBytesThatRemain", [=]
          { return vst3test::bank (declaringChunkSize (ownChunkSize - 1)); },
          Outcome::restoresValues },
        // The SDK's reader gives a chunk of size 0 up, and the framework reads
        // the whole state, whose trailer is then the one that counts.
        { "ChunkSizeZeroBeforeAnOverlongTree", []
          {
              vst3test::BankLayout layout;
              layout.declaredChunkSize = 0;
              return withOverlongTreeLength (vst3test::bank (layout)); },
          Outcome::refused },
        { "ChunkOf23BytesEndingInTheIdentifier", []
          {
              vst3test::BankLayout layout;
              layout.chunk = vst3test::privateDataAround ({}, 0, 0);
              return vst3test::bank (layout); },
          Outcome::refused },
        // Only the chunk is restored, so what follows it is not checked.
        { "OverlongTreeAfterTheChunk", []
          { return withOverlongTreeLength (vst3test::bank (ownBank ({}))); },
          Outcome::restoresValues },
        { "ChunkBankNamingNoPrograms", []
          {
              auto layout = ownBank();
              layout.numPrograms = 0;
              return vst3test::bank (layout); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "FormatVersionOne", [=]
          { return withFormatVersion (1); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "FormatVersionZeroWithoutReservedBytes", [=]
          { return withFormatVersion (0); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "FormatVersionMinusOneWithoutReservedBytes", [=]
          { return withFormatVersion (0xffffffff); },
          Outcome::restoresValuesAndSwitchesBypassOff },
    };
}

// Program banks end in private data, which counts only when the SDK's reader
// gives the bank up and the framework reads the whole state instead. The
// smallest program record is 56 bytes.
std::vector<BoundaryCase> programBankCases()
{
    constexpr size_t smallestRecord = 56;
    const auto trailerSize = activeTrailer().size();

    // Two records, then zeros and the private data up to the given size: no record.
    const auto twoRecordsAndRestOf = [=] (int32_t declaredPrograms, size_t restSize)
    {
        return programBank (declaredPrograms, 0, 2, joined ({ zeros (restSize - trailerSize), activeTrailer() }));
    };

    return {
        { "ProgramCountAsTheRecordsThatFollow", []
          { return programBank (2, 0, 2, activeTrailer()); },
          Outcome::changesNothing },
        { "ProgramCountFillingTheRestExactly", [=]
          { return twoRecordsAndRestOf (4, 2 * smallestRecord); },
          Outcome::switchesBypassOff },
        { "ProgramCountOneMoreThanTheRestHolds", [=]
          { return twoRecordsAndRestOf (5, 2 * smallestRecord); },
          Outcome::refused },
        { "ProgramCountWithTheRestOneByteShort", [=]
          { return twoRecordsAndRestOf (4, 2 * smallestRecord - 1); },
          Outcome::refused },
        { "ProgramCountOne", []
          { return programBank (1, 0, 1, activeTrailer()); },
          Outcome::changesNothing },
        { "ProgramCountZero", []
          { return programBank (0, 0, 0, activeTrailer()); },
          Outcome::switchesBypassOff },
        { "ProgramCountMinusOne", []
          { return programBank (-1, 0, 0, activeTrailer()); },
          Outcome::switchesBypassOff },
        { "CurrentProgramTheLastOfTheDeclared", []
          { return programBank (2, 1, 2, activeTrailer()); },
          Outcome::changesNothing },
        { "CurrentProgramOneBeyondTheDeclared", []
          { return programBank (2, 2, 2, activeTrailer()); },
          Outcome::refused },
        { "CurrentProgramMinusOne", []
          { return programBank (2, -1, 2, activeTrailer()); },
          Outcome::changesNothing },
        // The 60 bytes of private data are 15 parameter values.
        { "ParameterCountFillingTheRestExactly", []
          { return oneProgram (fourCC ("FxCk"), 15, activeTrailer()); },
          Outcome::changesNothing },
        { "ParameterCountOneMoreThanTheRestHolds", []
          { return oneProgram (fourCC ("FxCk"), 16, activeTrailer()); },
          Outcome::refused },
        { "ParameterCountWithTheRestOneByteShort", []
          {
              auto rest = activeTrailer();
              rest.erase (rest.begin());
              return oneProgram (fourCC ("FxCk"), 15, rest); },
          Outcome::refused },
        { "ParameterCountOneLessThanTheRestHolds", []
          { return oneProgram (fourCC ("FxCk"), 14, activeTrailer()); },
          Outcome::changesNothing },
        { "ParameterCountMinusOne", []
          { return oneProgram (fourCC ("FxCk"), 0xffffffff, activeTrailer()); },
          Outcome::switchesBypassOff },
        { "ProgramOfAnotherKind", []
          { return oneProgram (fourCC ("FxBk"), 0, activeTrailer()); },
          Outcome::switchesBypassOff },
        { "ProgramChunkSizeExactlyTheBytesThatRemain", [=]
          { return chunkProgram (uint32_t (trailerSize)); },
          Outcome::changesNothing },
        { "ProgramChunkSizeOneMoreThanTheBytesThatRemain", [=]
          { return chunkProgram (uint32_t (trailerSize + 1)); },
          Outcome::refused },
        { "ProgramChunkSizeOneLessThanTheBytesThatRemain", [=]
          { return chunkProgram (uint32_t (trailerSize - 1)); },
          Outcome::changesNothing },
    };
}

// A block ending in the identifier holds the tree's length in the 8 bytes
// before it and needs 8 bytes of padding in front of the tree; the framework
// takes the length from any block of 23 bytes or more.
std::vector<BoundaryCase> trailerCases()
{
    constexpr uint64_t treeLength = 29;
    const auto activeTree = []
    {
        auto tree = activeTrailer();
        return Bytes (tree.begin() + 8, tree.begin() + 8 + long (treeLength));
    };

    std::vector<BoundaryCase> cases {
        { "BlockOf22BytesEndingInTheIdentifier", []
          {
              auto bytes = vst3test::privateDataAround ({}, 0, 0);
              bytes.erase (bytes.begin());
              return bytes; },
          Outcome::changesNothing }
    };

    for (size_t size = 23; size <= 31; ++size)
        cases.push_back ({ "BlockOf" + std::to_string (size) + "BytesEndingInTheIdentifier", [=]
                           { return vst3test::privateDataAround ({}, 0, size - 23); },
                           size < 31 ? Outcome::refused : Outcome::changesNothing });

    const std::vector<BoundaryCase> treeLengthCases {
        { "TreeWithSevenBytesBeforeIt", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength, 7); },
          Outcome::refused },
        { "TreeWithEightBytesBeforeIt", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength, 8); },
          Outcome::switchesBypassOff },
        { "TreeWithNineBytesBeforeIt", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength, 9); },
          Outcome::switchesBypassOff },
        { "TreeLengthReachingTheStartOfTheBlock", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength + 8, 8); },
          Outcome::refused },
        { "TreeLengthOneBeyondTheStartOfTheBlock", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength + 9, 8); },
          Outcome::refused },
        { "TreeLengthZero", []
          { return joined ({ blob(), vst3test::privateDataAround ({}, 0) }); },
          Outcome::restoresValues },
    };

    cases.insert (cases.end(), treeLengthCases.begin(), treeLengthCases.end());
    return cases;
}

// Counts and sizes are the framework's compressed integers: a byte giving the
// number of bytes of magnitude (bit 7 the sign), then the magnitude.
std::vector<BoundaryCase> treeCases()
{
    const auto tree = [] (std::initializer_list<Bytes> parts)
    {
        return stateWithTree (joined ({ treeType(), joined (parts) }));
    };

    const auto readsTree = Outcome::restoresValuesAndSwitchesBypassOff;

    return {
        { "TreeOfEmptyTypeBeforeTwoBillionProperties", []
          { return stateWithTree ({ 0x00, 0x04, 0xff, 0xff, 0xff, 0x7f }); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        // Each property of an empty name takes one byte.
        { "PropertyCountAsTheBytesThatRemain", [=]
          { return tree ({ { 0x01, 0x03 }, zeros (3) }); },
          readsTree },
        { "PropertyCountOneMoreThanTheBytesThatRemain", [=]
          { return tree ({ { 0x01, 0x04 }, zeros (3) }); },
          Outcome::refused },
        // The framework stops at a negative count and never reads the children.
        { "PropertyCountMinusOneBeforeTwoBillionChildren", [=]
          { return tree ({ { 0x81, 0x01 }, { 0x04, 0xff, 0xff, 0xff, 0x7f } }); },
          readsTree },
        // Each child of an empty type takes one byte and ends the children.
        { "ChildCountAsTheBytesThatRemain", [=]
          { return tree ({ { 0x00, 0x01, 0x03 }, zeros (3) }); },
          readsTree },
        { "ChildCountOneMoreThanTheBytesThatRemain", [=]
          { return tree ({ { 0x00, 0x01, 0x04 }, zeros (3) }); },
          Outcome::refused },
        // A child of an empty type is no tree, and the framework reads no
        // further children.
        { "ChildOfEmptyTypeEndsTheChildren", [=]
          { return tree ({ { 0x00, 0x01, 0x02, 0x00 }, { 0x04, 0xff, 0xff, 0xff, 0x7f } }); },
          readsTree },
        { "ChildCountMinusOne", [=]
          { return tree ({ { 0x00, 0x81, 0x01 } }); },
          readsTree },
        { "ChildTreesNestedToTheLimit", []
          { return stateWithTree (childTreesNested (nestingLimit)); },
          readsTree },
        { "ChildTreesNestedOneLevelPastTheLimit", []
          { return stateWithTree (childTreesNested (nestingLimit + 1)); },
          Outcome::refused },
        { "ArraysNestedToTheLimit", []
          { return stateWithTree (arraysNested (nestingLimit)); },
          readsTree },
        { "ArraysNestedOneLevelPastTheLimit", []
          { return stateWithTree (arraysNested (nestingLimit + 1)); },
          Outcome::refused },
        // Each element of size 0 takes one byte; the tree's child count is
        // then read at its end, as 0.
        { "ArrayElementCountAsTheBytesThatRemain", [=]
          { return tree ({ { 0x01, 0x01 }, text ("a"), { 0x01, 0x01, 0x07, 0x01, 0x03 }, zeros (3) }); },
          readsTree },
        { "ArrayElementCountOneMoreThanTheBytesThatRemain", [=]
          { return tree ({ { 0x01, 0x01 }, text ("a"), { 0x01, 0x01, 0x07, 0x01, 0x04 }, zeros (3) }); },
          Outcome::refused },
        { "ArrayElementCountMinusOne", []
          { return stateWithTree (treeWithValue ({ 0x01, 0x01, 0x07, 0x81, 0x01 })); },
          readsTree },
        // A value's size counts its marker byte.
        { "BinaryValueReachingTheEndOfTheTree", [=]
          { return tree ({ { 0x01, 0x01 }, text ("a"), { 0x01, 0x04, 0x08, 0xaa, 0xbb, 0xcc } }); },
          readsTree },
        { "BinaryValueOneByteBeyondTheEndOfTheTree", [=]
          { return tree ({ { 0x01, 0x01 }, text ("a"), { 0x01, 0x05, 0x08, 0xaa, 0xbb, 0xcc } }); },
          Outcome::refused },
        { "BinaryValueOneByteShortOfTheEndOfTheTree", [=]
          { return tree ({ { 0x01, 0x01 }, text ("a"), { 0x01, 0x03, 0x08, 0xaa, 0xbb, 0x00 } }); },
          readsTree },
        // The framework negates a negative count, which is undefined for the
        // most negative one; the count next to it negates to the largest.
        { "NegatedValueSizeOfTheMostNegativeInt", [=]
          { return tree ({ { 0x01, 0x01 }, text ("a"), { 0x84, 0x00, 0x00, 0x00, 0x80, 0x05, 'x' } }); },
          Outcome::refused },
        { "NegatedValueSizeNextToTheMostNegativeInt", [=]
          { return tree ({ { 0x01, 0x01 }, text ("a"), { 0x84, 0x01, 0x00, 0x00, 0x80, 0x05, 'x' } }); },
          readsTree },
        { "NegatedPropertyCountOfTheMostNegativeInt", [=]
          { return tree ({ { 0x84, 0x00, 0x00, 0x00, 0x80 } }); },
          Outcome::refused },
        { "NegatedChildCountOfTheMostNegativeInt", [=]
          { return tree ({ { 0x00, 0x84, 0x00, 0x00, 0x00, 0x80 } }); },
          Outcome::refused },
        { "NegatedArrayElementCountOfTheMostNegativeInt", []
          { return stateWithTree (treeWithValue ({ 0x01, 0x01, 0x07, 0x84, 0x00, 0x00, 0x00, 0x80 })); },
          Outcome::refused },
        // The byte after a value of size 0 is the next field, here a child
        // count whose size byte reads as 0, not a marker.
        { "ValueOfSizeZeroBeforeAByteOfEight", [=]
          { return tree ({ { 0x01, 0x01 }, text ("a"), { 0x00, 0x08 } }); },
          readsTree },
        // More than four bytes of magnitude read as 0 after the first byte.
        { "CountOfFiveBytesReadsAsZero", [=]
          { return tree ({ { 0x05, 0xff, 0xff, 0xff, 0x7f, 0x00 } }); },
          readsTree },
        // A count cut off by the end of the tree reads as 0.
        { "CountCutOffByTheEndOfTheTree", [=]
          { return tree ({ { 0x00, 0x04, 0xff, 0xff, 0xff } }); },
          readsTree },
        { "PropertyNameCutOffInACharacter", [=]
          { return tree ({ { 0x01, 0x01 }, text ("a\xe2"), { 0x01, 0x01, 0x03, 0x00 } }); },
          Outcome::refused },
        // The framework's text of a string value ends at its first zero.
        { "StringValueWithACutOffCharacterAfterItsZero", []
          { return stateWithTree (treeWithValue ({ 0x01, 0x04, 0x05, 'x', 0x00, 0xe2 })); },
          readsTree },
    };
}

std::vector<BoundaryCase> allCases()
{
    std::vector<BoundaryCase> cases;

    for (const auto& group : { bankCases(), programBankCases(), trailerCases(), treeCases() })
        cases.insert (cases.end(), group.begin(), group.end());

    return cases;
}
}

//==============================================================================
class StateBoundaryTest : public InstanceTest
    , public testing::WithParamInterface<BoundaryCase>
{
};

TEST_P (StateBoundaryTest, IsRefusedOrReadAsItsLimitRequires)
{
    const auto expected = GetParam().expected;
    auto instance = createInstance();
    ASSERT_EQ (instance->setParameters ({ { levelId, 0.5 }, { bypassId, 1.0 } }), Steinberg::kResultTrue);
    const auto before = vst3test::settingsOf (*instance);
    ASSERT_TRUE (before.bypassed);

    EXPECT_EQ (instance->restoreState (GetParam().bytes()),
               expected == Outcome::refused ? Steinberg::kResultFalse : Steinberg::kResultTrue);

    const auto restoresValues = expected == Outcome::restoresValues || expected == Outcome::restoresValuesAndSwitchesBypassOff;
    const auto switchesBypassOff = expected == Outcome::switchesBypassOff || expected == Outcome::restoresValuesAndSwitchesBypassOff;
    const vst3test::InstanceSettings after { restoresValues ? vst3test::savedValues() : before.parameters, ! switchesBypassOff };
    EXPECT_EQ (vst3test::settingsOf (*instance), after);
}

INSTANTIATE_TEST_SUITE_P (Limits,
                          StateBoundaryTest,
                          testing::ValuesIn (allCases()),
                          [] (const auto& info)
                          { return info.param.name; });
