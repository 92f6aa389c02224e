#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

//==============================================================================
/**
    Builds and reads the bytes of component states: the VST2 bank layout with
    its optional 'VstW' header, the processor's XML blob, and the framework's
    private data behind the blob.
*/
namespace vst3test
{
using Bytes = std::vector<uint8_t>;

/** The value of a four-character code, its first character most significant. */
constexpr uint32_t fourCC (const char (&code)[5])
{
    return (uint32_t (uint8_t (code[0])) << 24) | (uint32_t (uint8_t (code[1])) << 16)
           | (uint32_t (uint8_t (code[2])) << 8) | uint32_t (uint8_t (code[3]));
}

constexpr uint32_t pluginCode = fourCC ("Mzae");
constexpr uint32_t versionCode = 0x20505;

//==============================================================================
/** The five parameter values as the processor's XML writes them. */
struct ParameterTexts
{
    std::string enable = "1";
    std::string level = "1.0";
    std::string bassOff = "0";
    std::string bassOn = "1";
    std::string boost = "0";

    bool operator== (const ParameterTexts& other) const;
};

/** The processor's XML text for the given values. */
std::string settingsXml (const ParameterTexts& values);

/** The processor's state blob around an XML text: magic, length, text, a zero. */
Bytes processorBlob (std::string_view xmlText);

/** The framework's private data: eight zeros, the tree holding Bypass, the
    tree's length and the identifier.
*/
Bytes privateData (bool bypassed);

//==============================================================================
/** The parts of a VST2 bank, with the values this plug-in writes by default. */
struct BankLayout
{
    bool withHeader = true;
    uint32_t headerBypass = 0;
    uint32_t kind = fourCC ("FBCh");
    uint32_t pluginCode = vst3test::pluginCode;
    uint32_t pluginVersion = versionCode;
    Bytes chunk;
};

/** The bank's bytes; the sizes are computed from the chunk. */
Bytes bank (const BankLayout& layout);

/** An 'FxBk' bank of this plug-in holding the given number of program
    records, each an 'FxCk' program without parameters; declaredPrograms
    is the count the bank header names.
*/
Bytes programBank (int32_t declaredPrograms, int numRecords);

/** A complete state: this plug-in's bank around a blob and private data. */
Bytes componentState (const ParameterTexts& values, bool bypassed);

//==============================================================================
/** What a saved state holds, read back from its bytes. */
struct SavedState
{
    uint32_t headerSize = 0, headerVersion = 0, headerBypass = 0;
    uint32_t byteSize = 0, kind = 0, formatVersion = 0, pluginCode = 0, pluginVersion = 0;
    uint32_t numPrograms = 0, currentProgram = 0;
    bool reservedIsZero = false;
    Bytes chunk;
    Bytes blob;
    uint64_t treeLength = 0;
    int treeBypassMarker = -1;
    std::string xmlText;
    ParameterTexts parameters;
};

/** Reads a state written as 'VstW' header, 'FBCh' bank, blob and private
    data; nothing when the bytes do not have that layout.
*/
std::optional<SavedState> readSavedState (const Bytes& bytes);

/** The values of the five attributes of an XML text. */
ParameterTexts parameterTextsOf (const std::string& xmlText);

/** A big-endian 32-bit value at the offset. */
uint32_t bigEndianAt (const Bytes& bytes, size_t offset);
}
