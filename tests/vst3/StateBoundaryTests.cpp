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

// Private data ends in the tree's 8-byte length and the 15-byte identifier,
// and has 8 bytes of padding in front of the tree.
constexpr size_t lengthAndIdentifierBytes = 23;
constexpr size_t paddingBytes = 8;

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
    const auto roomForTheTree = stateBefore.size() - paddingBytes;
    return joined ({ stateBefore, vst3test::privateDataAround ({}, roomForTheTree + 1, 0) });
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

/** A tree of 128 bytes ending in the given bytes. The byte after it, the
    first of its length field, is then 0x80: no UTF-8 on its own, and the top
    byte of the most negative int. A reader that went past the tree's end
    would take it in.
*/
Bytes treeOf128BytesEndingIn (const Bytes& ending)
{
    constexpr size_t treeSize = 0x80;
    return joined ({ text (std::string (treeSize - 1 - ending.size(), 't')), ending });
}

// The check allows trees and arrays to nest this many levels below the root.
constexpr int nestingLimit = 16;

//==============================================================================
// The check follows the SDK's reader of VST2 banks to learn which block the
// framework restores: the chunk of a chunk bank, nothing for a program bank
// that reads completely, and the whole state for one that the reader gives
// up. Where that matters, a state ends in private data whose tree length
// runs into the padding: it is harmless unless the whole state is restored,
// and refused then.
std::vector<BoundaryCase> bankCases()
{
    const auto ownChunkSize = uint32_t (ownBank().chunk.size());

    const auto declaringChunkSize = [] (uint32_t size)
    {
        auto layout = ownBank();
        layout.declaredChunkSize = size;
        return vst3test::bank (layout);
    };

    const auto beforeAnOverlongTree = [] (const std::function<void (vst3test::BankLayout&)>& change)
    {
        auto layout = ownBank();
        change (layout);
        return withOverlongTreeLength (vst3test::bank (layout));
    };

    return {
        { "StateOfThreeBytes", []
          { return Bytes { 'a', 'b', 'c' }; },
          Outcome::refused },
        { "StateOfFourBytes", []
          { return Bytes { 'a', 'b', 'c', 'd' }; },
          Outcome::changesNothing },
        { "ChunkSizeExactlyTheBytesThatRemain", [=]
          { return declaringChunkSize (ownChunkSize); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "ChunkSizeOneMoreThanTheBytesThatRemain", [=]
          { return declaringChunkSize (ownChunkSize + 1); },
          Outcome::refused },
        // The chunk loses the last byte of the identifier, so the processor gets all of it.
        { "ChunkSizeOneLessThanTheBytesThatRemain", [=]
          { return declaringChunkSize (ownChunkSize - 1); },
          Outcome::restoresValues },
        { "ChunkBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto&) {}); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "ChunkOfOneByteBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto& layout)
                                         { layout.chunk = { 0x00 }; }); },
          Outcome::changesNothing },
        { "ChunkSizeZeroBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto& layout)
                                         { layout.declaredChunkSize = 0; }); },
          Outcome::refused },
        { "ChunkOf23BytesEndingInTheIdentifier", []
          {
              vst3test::BankLayout layout;
              layout.chunk = vst3test::privateDataAround ({}, 0, 0);
              return vst3test::bank (layout); },
          Outcome::refused },
        { "ChunkBankNamingNoProgramsBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto& layout)
                                         { layout.numPrograms = 0; }); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "FormatVersionOneBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto& layout)
                                         { layout.formatVersion = 1; }); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        // Below version 1 the bank has no current program and no reserved bytes.
        { "FormatVersionZeroBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto& layout)
                                         { layout.formatVersion = 0; }); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "FormatVersionMinusOneBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto& layout)
                                         { layout.formatVersion = 0xffffffff; }); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "BankWithoutHeaderBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto& layout)
                                         { layout.withHeader = false; }); },
          Outcome::restoresValuesAndSwitchesBypassOff },
        { "BankOfAnotherMagicBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto& layout)
                                         { layout.magic = fourCC ("ccnK"); }); },
          Outcome::refused },
        { "BankOfAnotherKindBeforeAnOverlongTree", [=]
          { return beforeAnOverlongTree ([] (auto& layout)
                                         { layout.kind = fourCC ("FBCk"); }); },
          Outcome::refused },
    };
}

// A program bank that the SDK's reader gives up is read whole by the
// framework, and its private data then counts. The smallest program record
// is 56 bytes.
std::vector<BoundaryCase> programBankCases()
{
    constexpr size_t smallestRecord = 56;
    const auto trailerSize = activeTrailer().size();
    // The overlong tree is private data without padding or tree.
    const auto overlongTreeSize = lengthAndIdentifierBytes;

    // Two records, then zeros and the private data up to the given size: no record.
    const auto twoRecordsAndRestOf = [=] (int32_t declaredPrograms, size_t restSize)
    {
        return programBank (declaredPrograms, 0, 2, joined ({ zeros (restSize - trailerSize), activeTrailer() }));
    };

    // An 'FxCk' program followed by the given zeros and the overlong tree:
    // with one zero, those are 24 bytes or six parameter values.
    const auto parameterValuesToTheEnd = [] (uint32_t numParameters, size_t numZeros)
    {
        return withOverlongTreeLength (oneProgram (fourCC ("FxCk"), numParameters, zeros (numZeros)));
    };

    // An 'FPCh' program whose chunk is the overlong tree at the end.
    const auto programChunkToTheEnd = [] (uint32_t declaredChunkSize)
    {
        return withOverlongTreeLength (oneProgram (fourCC ("FPCh"), 0, bigEndian (declaredChunkSize)));
    };

    const auto withAnotherMagic = []
    {
        auto record = vst3test::programRecord (fourCC ("FxCk"), 0);
        record.front() = 'c';
        return record;
    };

    return {
        { "ProgramCountAsTheRecordsThatFollow", []
          { return withOverlongTreeLength (programBank (2, 0, 2, {})); },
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
        { "ProgramCountOneBeforeAnOverlongTree", []
          { return withOverlongTreeLength (programBank (1, 0, 1, {})); },
          Outcome::changesNothing },
        { "ProgramCountZero", []
          { return programBank (0, 0, 0, activeTrailer()); },
          Outcome::switchesBypassOff },
        { "ProgramCountZeroBeforeAnOverlongTree", []
          { return withOverlongTreeLength (programBank (0, 0, 0, {})); },
          Outcome::refused },
        { "ProgramCountMinusOne", []
          { return programBank (-1, 0, 0, activeTrailer()); },
          Outcome::switchesBypassOff },
        { "CurrentProgramTheLastOfTheDeclared", []
          { return withOverlongTreeLength (programBank (2, 1, 2, {})); },
          Outcome::changesNothing },
        { "CurrentProgramOneBeyondTheDeclared", []
          { return programBank (2, 2, 2, activeTrailer()); },
          Outcome::refused },
        { "CurrentProgramMinusOne", []
          { return withOverlongTreeLength (programBank (2, -1, 2, {})); },
          Outcome::changesNothing },
        { "ParameterCountFillingTheRestExactly", [=]
          { return parameterValuesToTheEnd (uint32_t (overlongTreeSize + 1) / 4, 1); },
          Outcome::changesNothing },
        { "ParameterCountOneMoreThanTheRestHolds", [=]
          { return parameterValuesToTheEnd (uint32_t (overlongTreeSize + 1) / 4 + 1, 1); },
          Outcome::refused },
        { "ParameterCountWithTheRestOneByteShort", [=]
          { return parameterValuesToTheEnd (uint32_t (overlongTreeSize + 1) / 4, 0); },
          Outcome::refused },
        { "ParameterCountOneLessThanTheRestHolds", [=]
          { return parameterValuesToTheEnd (uint32_t (overlongTreeSize + 1) / 4 - 1, 1); },
          Outcome::changesNothing },
        { "ParameterCountMinusOne", []
          { return oneProgram (fourCC ("FxCk"), 0xffffffff, activeTrailer()); },
          Outcome::switchesBypassOff },
        { "ProgramChunkSizeExactlyTheBytesThatRemain", [=]
          { return programChunkToTheEnd (uint32_t (overlongTreeSize)); },
          Outcome::changesNothing },
        { "ProgramChunkSizeOneMoreThanTheBytesThatRemain", [=]
          { return programChunkToTheEnd (uint32_t (overlongTreeSize + 1)); },
          Outcome::refused },
        { "ProgramChunkSizeOneLessThanTheBytesThatRemain", [=]
          { return programChunkToTheEnd (uint32_t (overlongTreeSize - 1)); },
          Outcome::changesNothing },
        // The reader takes an empty program chunk, so the private data
        // behind it is not the framework's to read.
        { "ProgramChunkSizeZero", []
          { return oneProgram (fourCC ("FPCh"), 0, joined ({ bigEndian (0), activeTrailer() })); },
          Outcome::changesNothing },
        { "ProgramChunkSizeZeroBeforeAnOverlongTree", [=]
          { return programChunkToTheEnd (0); },
          Outcome::changesNothing },
        { "ProgramOfAnotherKind", []
          { return oneProgram (fourCC ("FxBk"), 0, activeTrailer()); },
          Outcome::switchesBypassOff },
        { "ProgramOfAnotherKindBeforeAnOverlongTree", []
          { return withOverlongTreeLength (oneProgram (fourCC ("FxBk"), 0, {})); },
          Outcome::refused },
        { "ProgramOfAnotherMagic", [=]
          { return joined ({ vst3test::programBankHeader (1), withAnotherMagic(), activeTrailer() }); },
          Outcome::switchesBypassOff },
        { "ProgramOfAnotherMagicBeforeAnOverlongTree", [=]
          { return withOverlongTreeLength (joined ({ vst3test::programBankHeader (1), withAnotherMagic() })); },
          Outcome::refused },
    };
}

// The framework takes a tree length from any block of 23 bytes or more that
// ends in the identifier; below 31 bytes there is no room for the padding.
std::vector<BoundaryCase> trailerCases()
{
    constexpr uint64_t treeLength = 29;
    const auto activeTree = []
    {
        auto tree = activeTrailer();
        return Bytes (tree.begin() + long (paddingBytes), tree.begin() + long (paddingBytes + treeLength));
    };

    std::vector<BoundaryCase> cases {
        { "BlockOf22BytesEndingInTheIdentifier", []
          {
              auto bytes = vst3test::privateDataAround ({}, 0, 0);
              bytes.erase (bytes.begin());
              return bytes; },
          Outcome::changesNothing }
    };

    for (auto size = lengthAndIdentifierBytes; size <= lengthAndIdentifierBytes + paddingBytes; ++size)
        cases.push_back ({ "BlockOf" + std::to_string (size) + "BytesEndingInTheIdentifier", [=]
                           { return vst3test::privateDataAround ({}, 0, size - lengthAndIdentifierBytes); },
                           size < lengthAndIdentifierBytes + paddingBytes ? Outcome::refused : Outcome::changesNothing });

    const std::vector<BoundaryCase> treeLengthCases {
        { "TreeWithSevenBytesBeforeIt", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength, paddingBytes - 1); },
          Outcome::refused },
        { "TreeWithEightBytesBeforeIt", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength, paddingBytes); },
          Outcome::switchesBypassOff },
        { "TreeWithNineBytesBeforeIt", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength, paddingBytes + 1); },
          Outcome::switchesBypassOff },
        { "TreeLengthReachingTheStartOfTheBlock", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength + paddingBytes, paddingBytes); },
          Outcome::refused },
        { "TreeLengthOneBeyondTheStartOfTheBlock", [=]
          { return vst3test::privateDataAround (activeTree(), treeLength + paddingBytes + 1, paddingBytes); },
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
        // A count or a name cut off by the end of the tree ends there; the
        // count reads as 0.
        { "CountCutOffByTheEndOfTheTree", []
          { return stateWithTree (treeOf128BytesEndingIn ({ 0x00, 0x84, 0x00, 0x00, 0x00 })); },
          readsTree },
        { "PropertyNameCutOffByTheEndOfTheTree", []
          { return stateWithTree (treeOf128BytesEndingIn ({ 0x01, 0x01, 'a' })); },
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
