/*
 * Decides whether a stored component state can go to the framework by replaying its two readers
 * over the bytes with bounds. readBank walks the VST2 bank header and then its programs or its
 * chunk, and each step reports read, rejected or unsafe. findBlockToRestore turns that outcome
 * into the block the framework would restore: the bank's chunk, or the whole state.
 * isPrivateDataSafe then looks for the identifier trailer at that block's end and walks the tree
 * before it with isTreeSafe and isValueSafe, which call each other up to a fixed depth. Each walk
 * uses one StateByteReader, so its position carries from field to field.
 */
#include "ComponentStateCheck.h"
#include "StateByteReader.h"

#include <processor/Utf8Check.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string_view>

namespace
{
// Packs four characters with the first in the top byte, so each constant equals those four bytes
// as readBigEndian returns them.
constexpr uint32_t fourCC (const char (&code)[5]) noexcept
{
    return (uint32_t (uint8_t (code[0])) << 24) | (uint32_t (uint8_t (code[1])) << 16)
           | (uint32_t (uint8_t (code[2])) << 8) | uint32_t (uint8_t (code[3]));
}

constexpr auto headerTag = fourCC ("VstW");
constexpr auto chunkMagic = fourCC ("CcnK");
constexpr auto programBankKind = fourCC ("FxBk");
constexpr auto chunkBankKind = fourCC ("FBCh");
constexpr auto programKind = fourCC ("FxCk");
constexpr auto chunkProgramKind = fourCC ("FPCh");

constexpr size_t reservedBankBytes = 124;
constexpr size_t programNameBytes = 28;
// Seven 32-bit fields, from magic to numParameters, plus the 28-byte name come to 56 bytes. That
// is the least any program record takes before its parameters or chunk.
constexpr size_t smallestProgramRecord = 7 * 4 + programNameBytes;
constexpr size_t bytesPerParameter = 4;

constexpr const char* privateDataIdentifier = "JUCEPrivateData";
constexpr size_t identifierBytes = 15;
constexpr size_t lengthFieldBytes = 8;
constexpr size_t paddingBytes = 8;

// The framework's own private tree is flat; deeper nesting only serves to
// exhaust the stack of its recursive reader.
constexpr int maximumNesting = 16;

enum class Outcome
{
    read, // the reader takes the bank
    rejected, // the reader gives up within the data; the framework reads the state raw
    unsafe // the reader would run past the data or reserve more than it holds
};

// A field cut off by the end of the data counts as unsafe rather than rejected, since that is
// where the reader would run past the data.
Outcome readField (StateByteReader& reader, uint32_t& value) noexcept
{
    return reader.readBigEndian (value) ? Outcome::read : Outcome::unsafe;
}

/** One program record of an 'FxBk' bank, as the SDK's reader takes it. */
Outcome readProgram (StateByteReader& reader) noexcept
{
    uint32_t magic = 0, byteSize = 0, kind = 0, formatVersion = 0, id = 0, version = 0, numParameters = 0;

    if (readField (reader, magic) != Outcome::read)
        return Outcome::unsafe;

    if (magic != chunkMagic)
        return Outcome::rejected;

    for (auto* field : { &byteSize, &kind })
        if (readField (reader, *field) != Outcome::read)
            return Outcome::unsafe;

    if (kind != programKind && kind != chunkProgramKind)
        return Outcome::rejected;

    for (auto* field : { &formatVersion, &id, &version, &numParameters })
        if (readField (reader, *field) != Outcome::read)
            return Outcome::unsafe;

    // The count is taken as signed, so a set top bit makes it negative, and such a record is
    // rejected rather than walked.
    if (static_cast<int32_t> (numParameters) < 0)
        return Outcome::rejected;

    if (! reader.skip (programNameBytes))
        return Outcome::unsafe;

    if (kind == chunkProgramKind)
    {
        uint32_t chunkSize = 0;

        if (readField (reader, chunkSize) != Outcome::read || chunkSize > reader.getRemaining())
            return Outcome::unsafe;

        // This skip cannot fall short, because the chunk size was bounded against the remaining
        // bytes just above.
        reader.skip (chunkSize);
        return Outcome::read;
    }

    // Dividing the remaining bytes, rather than multiplying the count, keeps this check from
    // overflowing. With 100 bytes left, at most 25 parameters pass, and the product below stays
    // within the data.
    if (numParameters > reader.getRemaining() / bytesPerParameter)
        return Outcome::unsafe;

    reader.skip (numParameters * bytesPerParameter);
    return Outcome::read;
}

/** The SDK's reader of VST2 banks, walked with bounds. When it reads the bank,
    chunk and chunkSize give the chunk it hands on (empty for a program bank).
*/
Outcome readBank (const uint8_t* data, size_t size, const uint8_t*& chunk, size_t& chunkSize) noexcept
{
    StateByteReader reader (data, size);
    uint32_t tag = 0;

    if (readField (reader, tag) != Outcome::read)
        return Outcome::unsafe;

    // An optional 'VstW' header of three fields is skipped, and the tag that follows it takes the
    // place of the first one.
    if (tag == headerTag)
    {
        uint32_t headerSize = 0, headerVersion = 0, bypass = 0;

        for (auto* field : { &headerSize, &headerVersion, &bypass, &tag })
            if (readField (reader, *field) != Outcome::read)
                return Outcome::unsafe;
    }

    if (tag != chunkMagic)
        return Outcome::rejected;

    uint32_t byteSize = 0, kind = 0;

    for (auto* field : { &byteSize, &kind })
        if (readField (reader, *field) != Outcome::read)
            return Outcome::unsafe;

    if (kind != programBankKind && kind != chunkBankKind)
        return Outcome::rejected;

    uint32_t formatVersion = 0, pluginCode = 0, pluginVersion = 0, numPrograms = 0, currentProgram = 0;

    for (auto* field : { &formatVersion, &pluginCode, &pluginVersion, &numPrograms })
        if (readField (reader, *field) != Outcome::read)
            return Outcome::unsafe;

    // The count is taken as signed. A program bank with fewer than one program is rejected; a
    // chunk bank ignores the count.
    const auto declaredPrograms = static_cast<int32_t> (numPrograms);

    if (kind == programBankKind && declaredPrograms < 1)
        return Outcome::rejected;

    // Only format version 1 and later carry the current program and 124 reserved bytes; with an
    // older version, currentProgram stays 0.
    if (static_cast<int32_t> (formatVersion) >= 1)
    {
        if (readField (reader, currentProgram) != Outcome::read || ! reader.skip (reservedBankBytes))
            return Outcome::unsafe;
    }

    // For a program bank the chunk is empty and points at the first program record.
    chunk = data + reader.getPosition();
    chunkSize = 0;

    // Example for the bound below: with 1000 bytes left, 1000 / 56 allows at most 17 declared
    // programs. A current program that, taken as signed, is at or above the count is unsafe; a
    // negative one passes.
    if (kind == programBankKind)
    {
        // The reader reserves every declared program before it reads one, and
        // its debug build asserts that the current program is among them.
        if (size_t (declaredPrograms) > reader.getRemaining() / smallestProgramRecord
            || static_cast<int32_t> (currentProgram) >= declaredPrograms)
            return Outcome::unsafe;

        // The first program that fails decides the outcome: a wrong magic or kind makes the bank
        // rejected, and a cut-off record makes it unsafe.
        for (int32_t i = 0; i < declaredPrograms; ++i)
        {
            const auto program = readProgram (reader);

            if (program != Outcome::read)
                return program;
        }

        return Outcome::read;
    }

    uint32_t declaredChunkSize = 0;

    if (readField (reader, declaredChunkSize) != Outcome::read)
        return Outcome::unsafe;

    // An empty chunk makes the bank rejected, so the whole state becomes the block; a chunk longer
    // than the remaining bytes is unsafe.
    if (declaredChunkSize == 0)
        return Outcome::rejected;

    if (declaredChunkSize > reader.getRemaining())
        return Outcome::unsafe;

    chunk = data + reader.getPosition();
    chunkSize = declaredChunkSize;
    return Outcome::read;
}

// Declared ahead because the tree walk and the value walk call each other.
bool isValueSafe (StateByteReader& reader, int depth) noexcept;

/** A tree's type or a property's name, which must be valid UTF-8. */
bool readName (StateByteReader& reader, std::string_view& name) noexcept
{
    const uint8_t* text = nullptr;
    size_t length = 0;
    // The text ends at a zero byte or at the end of the data. The name leaves out the terminator
    // and is checked as UTF-8 even when it is cut off.
    reader.readText (text, length);
    name = { reinterpret_cast<const char*> (text), length };
    return Utf8Check::isWellFormed (text, text + length);
}

/** The framework's reader of a ValueTree stream, walked with bounds. */
bool isTreeSafe (StateByteReader& reader, int depth, bool& isValid) noexcept
{
    std::string_view type;

    if (! readName (reader, type))
        return false;

    // An empty type marks an invalid tree, which ends the walk as safe; the caller stops reading
    // siblings after it.
    isValid = ! type.empty();

    if (! isValid)
        return true;

    int64_t numProperties = 0;

    if (! reader.readCompressedInt (numProperties))
        return false;

    // A negative property count ends this walk as safe, with no properties or children read.
    if (numProperties < 0)
        return true;

    // Bounding the count by the remaining bytes keeps a forged count from driving the loop through
    // billions of rounds.
    if (uint64_t (numProperties) > reader.getRemaining())
        return false;

    // The framework compares a repeated property's values, and comparing
    // values of some types runs into undefined behaviour in the framework.
    std::set<std::string_view> names;

    for (int64_t i = 0; i < numProperties; ++i)
    {
        std::string_view name;

        if (! readName (reader, name))
            return false;

        // A property with an empty name is passed over without walking a value; a second property
        // with the same name is refused.
        if (! name.empty() && (! names.insert (name).second || ! isValueSafe (reader, depth)))
            return false;
    }

    int64_t numChildren = 0;

    if (! reader.readCompressedInt (numChildren))
        return false;

    // Children are bounded like properties. A tree at depth 16 that declares children is refused,
    // which caps the recursion.
    if (numChildren > 0 && (uint64_t (numChildren) > reader.getRemaining() || depth >= maximumNesting))
        return false;

    for (int64_t i = 0; i < numChildren; ++i)
    {
        bool childIsValid = false;

        if (! isTreeSafe (reader, depth + 1, childIsValid))
            return false;

        // After an invalid child the walk stops, and the remaining declared children are not read.
        if (! childIsValid)
            break;
    }

    return true;
}

/** The framework's reader of a var stream, walked with bounds. */
bool isValueSafe (StateByteReader& reader, int depth) noexcept
{
    enum Marker : uint8_t
    {
        intMarker = 1,
        boolTrueMarker = 2,
        boolFalseMarker = 3,
        doubleMarker = 4,
        stringMarker = 5,
        int64Marker = 6,
        arrayMarker = 7,
        binaryMarker = 8
    };

    int64_t numBytes = 0;

    if (! reader.readCompressedInt (numBytes))
        return false;

    // A size of zero or less carries no marker, and the value is taken as safe.
    if (numBytes <= 0)
        return true;

    uint8_t marker = 0;
    reader.readByte (marker);

    // Fixed-size markers skip their own width whatever size was declared, and a skip that falls
    // short still returns true.
    switch (marker)
    {
        case intMarker:
            reader.skip (4);
            return true;

        case doubleMarker:
        case int64Marker:
            reader.skip (8);
            return true;

        case boolTrueMarker:
        case boolFalseMarker:
            return true;

        // The declared size counts the marker byte, so numBytes - 1 payload bytes follow. For
        // example, numBytes 5 bounds and skips 4 bytes.
        case binaryMarker:
            // The reader reserves the declared size before it reads.
            if (uint64_t (numBytes - 1) > reader.getRemaining())
                return false;

            reader.skip (size_t (numBytes - 1));
            return true;

        case stringMarker:
        {
            const uint8_t* text = nullptr;
            size_t length = 0;
            // A string shorter than declared is clipped at the end of the data, and only the part
            // before its first zero byte is checked as UTF-8.
            reader.readBytes (size_t (numBytes - 1), text, length);
            return Utf8Check::isWellFormed (text, std::find (text, text + length, uint8_t (0)));
        }

        case arrayMarker:
        {
            int64_t numElements = 0;

            if (! reader.readCompressedInt (numElements))
                return false;

            // Arrays are bounded and depth-capped like a tree's children, and each element is
            // walked one level deeper.
            if (numElements > 0 && (uint64_t (numElements) > reader.getRemaining() || depth >= maximumNesting))
                return false;

            for (int64_t i = 0; i < numElements; ++i)
                if (! isValueSafe (reader, depth + 1))
                    return false;

            return true;
        }

        // An unknown marker skips the rest of its declared size.
        default:
            reader.skip (size_t (numBytes - 1));
            return true;
    }
}

// Assembles the bytes from the last one down, so the first byte is the lowest: 0x10 followed by
// seven zero bytes gives 16.
uint64_t littleEndianAt (const uint8_t* bytes, size_t numBytes) noexcept
{
    uint64_t value = 0;

    for (auto i = numBytes; i > 0; --i)
        value = (value << 8) | bytes[i - 1];

    return value;
}
}

bool ComponentStateCheck::isSafeToRestore (const uint8_t* data, size_t size) noexcept
{
    // An empty state is let through without a walk.
    if (size == 0)
        return true;

    Block block {};
    // The private data is looked for at the end of whichever block the framework restores.
    return findBlockToRestore (data, size, block) && isPrivateDataSafe (block);
}

bool ComponentStateCheck::findBlockToRestore (const uint8_t* data, size_t size, Block& block) noexcept
{
    const uint8_t* chunk = nullptr;
    size_t chunkSize = 0;

    switch (readBank (data, size, chunk, chunkSize))
    {
        case Outcome::read:
            block = { chunk, chunkSize };
            return true;

        // When the bank is rejected the framework reads the state raw, so the whole state is the
        // block to check.
        case Outcome::rejected:
            block = { data, size };
            return true;

        case Outcome::unsafe:
        default:
            return false;
    }
}

bool ComponentStateCheck::isPrivateDataSafe (const Block& block) noexcept
{
    constexpr auto trailerBytes = lengthFieldBytes + identifierBytes;

    // Without the identifier in the last 15 bytes there is no private data to check. When it is
    // there, the block ends with 8 bytes of padding, the tree, an 8-byte little-endian length, and
    // then the identifier.
    if (block.size < trailerBytes
        || std::memcmp (block.data + block.size - identifierBytes, privateDataIdentifier, identifierBytes) != 0)
        return true;

    // The tree, the padding before it and the trailer must all lie within the block.
    if (block.size < trailerBytes + paddingBytes)
        return false;

    const auto treeLength = littleEndianAt (block.data + block.size - trailerBytes, lengthFieldBytes);

    // Example: a 100-byte block leaves 100 - 23 - 8 = 69 bytes for the tree. A tree of that length
    // starts at offset 8 and ends at 77, where the length field begins.
    if (treeLength > block.size - trailerBytes - paddingBytes)
        return false;

    if (treeLength == 0)
        return true;

    // The walk starts at depth 0 on exactly the tree's bytes, so no read can reach the trailer.
    StateByteReader reader (block.data + block.size - trailerBytes - treeLength, size_t (treeLength));
    bool isValid = false;
    return isTreeSafe (reader, 0, isValid);
}
