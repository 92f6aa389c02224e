/*
 * Builds component-state bytes the way the plug-in is expected to write them, and parses saved
 * states back into a SavedState for the tests to check. The writers build in one direction.
 * settingsXml gives the XML text. processorBlob wraps it in magic, length and a zero. privateData
 * supplies the 60-byte trailer holding the bypass marker. bank wraps the chunk in the optional
 * 'VstW' header and the bank fields. readSavedState undoes these steps at fixed offsets and
 * returns nothing on any mismatch. Header and bank integers are big-endian, while those inside the
 * blob and trailer are little-endian.
 */
#include "StateBytes.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <regex>

namespace vst3test
{
namespace
{
    constexpr std::string_view xmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    constexpr std::string_view privateDataIdentifier = "JUCEPrivateData";
    constexpr uint32_t blobMagic = 0x21324356;
    // The four 32-bit fields of the 'VstW' header.
    constexpr size_t bankHeaderSize = 16;
    constexpr size_t reservedSize = 124;
    // The bytes from the bank's magic up to the chunk: magic, byte size, five fields, current
    // program, 124 reserved bytes and the chunk size (4+4+20+4+124+4).
    constexpr size_t chunkOffsetInBank = 160;
    // 8 padding zeros + 29-byte tree + 8-byte length + 15-byte identifier, exactly what
    // privateData writes.
    constexpr size_t privateDataSize = 60;

    // Lowest byte first, for example 29 with numBytes 8 gives 0x1d and seven zeros; bits above
    // numBytes bytes are dropped.
    void appendLittleEndian (Bytes& bytes, uint64_t value, int numBytes)
    {
        for (int i = 0; i < numBytes; ++i)
            bytes.push_back (uint8_t (value >> (8 * i)));
    }

    void appendBytes (Bytes& bytes, std::initializer_list<uint8_t> values)
    {
        for (const auto value : values)
            bytes.push_back (value);
    }

    void appendText (Bytes& bytes, std::string_view text)
    {
        bytes.insert (bytes.end(), text.begin(), text.end());
    }

    // Walks from the last byte down, so the byte at offset ends least significant; the range
    // offset..offset+numBytes must lie inside bytes.
    uint64_t littleEndianAt (const Bytes& bytes, size_t offset, int numBytes)
    {
        uint64_t value = 0;

        for (int i = numBytes; --i >= 0;)
            value = (value << 8) | bytes[offset + size_t (i)];

        return value;
    }

    // Accepts only the exact trailer privateData writes: identifier at the end, tree length 29
    // before it, and eight zero padding bytes in front of the tree. It fills treeLength and
    // treeBypassMarker in state and returns the bytes before the trailer.
    std::optional<Bytes> readPrivateData (const Bytes& chunk, SavedState& state)
    {
        if (chunk.size() < privateDataSize)
            return {};

        const auto identifierStart = chunk.end() - long (privateDataIdentifier.size());

        if (! std::equal (identifierStart, chunk.end(), privateDataIdentifier.begin()))
            return {};

        // For a 192-byte chunk the length sits at 192-15-8 = 169, the blob ends at 132 and the
        // tree starts at 140.
        state.treeLength = littleEndianAt (chunk, chunk.size() - privateDataIdentifier.size() - 8, 8);
        const auto blobSize = chunk.size() - privateDataSize;
        const auto treeStart = blobSize + 8;

        // Only the 29-byte tree of privateData has its marker at the fixed index used below.
        if (state.treeLength != 29 || littleEndianAt (chunk, blobSize, 8) != 0)
            return {};

        // Index 27 of the tree: 15 identifier bytes, 3 bytes, 6 of "Bypass", then 0x00 0x01 0x01
        // before the marker.
        state.treeBypassMarker = chunk[treeStart + 27];
        return Bytes (chunk.begin(), chunk.begin() + long (blobSize));
    }
}

bool ParameterTexts::operator== (const ParameterTexts& other) const
{
    return enable == other.enable && level == other.level && bassOff == other.bassOff
           && bassOn == other.bassOn && boost == other.boost;
}

ParameterTexts savedValues()
{
    return { "0", "0.25", "1", "0", "1" };
}

std::string settingsXml (const ParameterTexts& values)
{
    // Values go in unescaped; the default values give a 123-character text and so a 132-byte blob.
    return std::string (xmlDeclaration) + " <MYPLUGINSETTINGS zkEnable=\"" + values.enable + "\" zkMain=\"" + values.level
           + "\" zkBassOff=\"" + values.bassOff + "\" zkBassOn=\"" + values.bassOn + "\" zkBoost=\"" + values.boost + "\"/>";
}

// The blob is always text size + 9 bytes; the length field counts the text but not the trailing
// zero.
Bytes processorBlob (std::string_view xmlText)
{
    Bytes blob;
    appendLittleEndian (blob, blobMagic, 4);
    appendLittleEndian (blob, xmlText.size(), 4);
    appendText (blob, xmlText);
    blob.push_back (0);
    return blob;
}

// A 29-byte tree whose byte 27 is the marker, 0x02 when bypassed and 0x03 otherwise;
// readPrivateData relies on this exact shape.
Bytes privateData (bool bypassed)
{
    Bytes tree;
    appendText (tree, "JUCEPrivateData");
    appendBytes (tree, { 0x00, 0x01, 0x01 });
    appendText (tree, "Bypass");
    appendBytes (tree, { 0x00, 0x01, 0x01, uint8_t (bypassed ? 0x02 : 0x03), 0x00 });
    return privateDataAround (tree, tree.size());
}

// declaredLength is written as given, so a test can make it disagree with tree.size().
Bytes privateDataAround (const Bytes& tree, uint64_t declaredLength, size_t paddingBytes)
{
    Bytes data (paddingBytes, 0);
    std::copy (tree.begin(), tree.end(), std::back_inserter (data));
    appendLittleEndian (data, declaredLength, 8);
    appendText (data, privateDataIdentifier);
    return data;
}

void appendBigEndian (Bytes& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back (uint8_t (value >> shift));
}

// The bank fields go into a separate buffer first, because the byte size written after the magic
// is that buffer's length.
Bytes bank (const BankLayout& layout)
{
    Bytes bytes;

    // Tag, header size 8, version 1, then the bypass flag.
    if (layout.withHeader)
    {
        appendBigEndian (bytes, fourCC ("VstW"));
        appendBigEndian (bytes, 8);
        appendBigEndian (bytes, 1);
        appendBigEndian (bytes, layout.headerBypass);
    }

    // The byte size counts everything after its own field.
    Bytes rest;
    appendBigEndian (rest, layout.kind);
    appendBigEndian (rest, layout.formatVersion);
    appendBigEndian (rest, layout.pluginCode);
    appendBigEndian (rest, layout.pluginVersion);
    appendBigEndian (rest, layout.numPrograms);

    // Compared as signed, so any formatVersion of 0x80000000 or more also counts as below 1 and
    // drops these fields.
    if (static_cast<int32_t> (layout.formatVersion) >= 1)
    {
        appendBigEndian (rest, 0);
        rest.insert (rest.end(), reservedSize, 0);
    }

    // Without an override the size names the chunk exactly, which readSavedState requires.
    appendBigEndian (rest, layout.declaredChunkSize.value_or (uint32_t (layout.chunk.size())));
    rest.insert (rest.end(), layout.chunk.begin(), layout.chunk.end());

    appendBigEndian (bytes, layout.magic);
    appendBigEndian (bytes, uint32_t (rest.size()));
    bytes.insert (bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// The byte size field stays 0. The header is 156 bytes: eight 32-bit fields and 124 reserved
// bytes.
Bytes programBankHeader (int32_t declaredPrograms, int32_t currentProgram)
{
    Bytes bytes;
    appendBigEndian (bytes, fourCC ("CcnK"));
    appendBigEndian (bytes, 0);
    appendBigEndian (bytes, fourCC ("FxBk"));
    appendBigEndian (bytes, 2);
    appendBigEndian (bytes, pluginCode);
    appendBigEndian (bytes, versionCode);
    appendBigEndian (bytes, uint32_t (declaredPrograms));
    appendBigEndian (bytes, uint32_t (currentProgram));
    bytes.insert (bytes.end(), reservedSize, 0);
    return bytes;
}

// The byte size stays 48 whatever kind and numParameters are. It counts the bytes after that field
// to the end of the 28-byte name, so the record is 56 bytes.
Bytes programRecord (uint32_t kind, uint32_t numParameters)
{
    constexpr size_t programNameSize = 28;

    Bytes bytes;
    appendBigEndian (bytes, fourCC ("CcnK"));
    appendBigEndian (bytes, 48);
    appendBigEndian (bytes, kind);
    appendBigEndian (bytes, 1);
    appendBigEndian (bytes, pluginCode);
    appendBigEndian (bytes, versionCode);
    appendBigEndian (bytes, numParameters);
    bytes.insert (bytes.end(), programNameSize, 0);
    return bytes;
}

// Every record has zero parameters, so programBank (1, 1) is 156 + 56 = 212 bytes.
Bytes programBank (int32_t declaredPrograms, int numRecords)
{
    auto bytes = programBankHeader (declaredPrograms);

    for (int i = 0; i < numRecords; ++i)
    {
        const auto record = programRecord (fourCC ("FxCk"), 0);
        bytes.insert (bytes.end(), record.begin(), record.end());
    }

    return bytes;
}

// One flag sets both the header's bypass field and the tree's marker.
Bytes componentState (const ParameterTexts& values, bool bypassed)
{
    BankLayout layout;
    layout.headerBypass = bypassed ? 1 : 0;
    layout.chunk = processorBlob (settingsXml (values));
    const auto trailer = privateData (bypassed);
    layout.chunk.insert (layout.chunk.end(), trailer.begin(), trailer.end());
    return bank (layout);
}

uint32_t bigEndianAt (const Bytes& bytes, size_t offset)
{
    uint32_t value = 0;

    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | bytes[offset + i];

    return value;
}

// Offsets assume the 'VstW' header and a bank with current program and reserved bytes.
std::optional<SavedState> readSavedState (const Bytes& bytes)
{
    // 176 = 16 header bytes + 160 bank bytes before the chunk.
    if (bytes.size() < bankHeaderSize + chunkOffsetInBank
        || bigEndianAt (bytes, 0) != fourCC ("VstW") || bigEndianAt (bytes, 16) != fourCC ("CcnK"))
        return {};

    SavedState state;
    state.headerSize = bigEndianAt (bytes, 4);
    state.headerVersion = bigEndianAt (bytes, 8);
    state.headerBypass = bigEndianAt (bytes, 12);
    state.byteSize = bigEndianAt (bytes, 20);
    state.kind = bigEndianAt (bytes, 24);
    state.formatVersion = bigEndianAt (bytes, 28);
    state.pluginCode = bigEndianAt (bytes, 32);
    state.pluginVersion = bigEndianAt (bytes, 36);
    state.numPrograms = bigEndianAt (bytes, 40);
    state.currentProgram = bigEndianAt (bytes, 44);
    // Bytes 48 to 171, between current program and the chunk size.
    state.reservedIsZero = std::all_of (bytes.begin() + 48, bytes.begin() + 48 + long (reservedSize), [] (uint8_t b)
                                        { return b == 0; });

    const auto chunkSize = bigEndianAt (bytes, 172);

    // Any missing or extra byte after the named chunk rejects the state.
    if (bytes.size() != 176 + size_t (chunkSize))
        return {};

    state.chunk.assign (bytes.begin() + 176, bytes.end());

    auto blob = readPrivateData (state.chunk, state);

    // 9 is the smallest blob: magic, length and the zero around an empty text.
    if (! blob.has_value() || blob->size() < 9 || littleEndianAt (*blob, 0, 4) != blobMagic)
        return {};

    state.blob = *blob;
    state.xmlText.assign (blob->begin() + 8, blob->begin() + 8 + long (littleEndianAt (*blob, 4, 4)));
    state.parameters = parameterTextsOf (state.xmlText);
    return state;
}

// The leading space in the pattern demands a separator before each name. The first match wins, and
// an absent attribute yields "<missing>", which equals no value the writers produce.
ParameterTexts parameterTextsOf (const std::string& xmlText)
{
    const auto attribute = [&] (const char* name)
    {
        std::smatch match;
        const std::regex pattern (std::string (" ") + name + "=\"([^\"]*)\"");
        return std::regex_search (xmlText, match, pattern) ? match[1].str() : std::string ("<missing>");
    };

    return { attribute ("zkEnable"), attribute ("zkMain"), attribute ("zkBassOff"), attribute ("zkBassOn"), attribute ("zkBoost") };
}
}
