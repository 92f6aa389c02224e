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

/** Values that differ from every default, as another instance saved them. */
ParameterTexts savedValues();

/** The processor's XML text for the given values. */
std::string settingsXml (const ParameterTexts& values);

/** The processor's state blob around an XML text: magic, length, text, a zero. */
Bytes processorBlob (std::string_view xmlText);

/** The framework's private data: eight zeros, the tree holding Bypass, the
    tree's length and the identifier.
*/
Bytes privateData (bool bypassed);

/** Private data around the given tree: the padding zeros, the tree, a length
    field holding declaredLength and the identifier.
*/
Bytes privateDataAround (const Bytes& tree, uint64_t declaredLength, size_t paddingBytes = 8);

/** Appends a 32-bit value, most significant byte first. */
void appendBigEndian (Bytes& bytes, uint32_t value);

//==============================================================================
/** The parts of a VST2 bank, with the values this plug-in writes by default. */
struct BankLayout
{
    bool withHeader = true;
    uint32_t headerBypass = 0;
    uint32_t magic = fourCC ("CcnK");
    uint32_t kind = fourCC ("FBCh");
    /** Below 1 (as a signed value) the bank has no current program and no reserved bytes. */
    uint32_t formatVersion = 2;
    uint32_t pluginCode = vst3test::pluginCode;
    uint32_t pluginVersion = versionCode;
    uint32_t numPrograms = 1;
    Bytes chunk;
    /** The chunk size the bank names, when it is not the chunk's own. */
    std::optional<uint32_t> declaredChunkSize;
};

/** The bank's bytes; the byte size is computed from them. */
Bytes bank (const BankLayout& layout);

/** The header of an 'FxBk' bank of this plug-in naming the given number of
    programs and current program, up to the first program record.
*/
Bytes programBankHeader (int32_t declaredPrograms, int32_t currentProgram = 0);

/** A program record of this plug-in up to and including its name: of kind
    'FxCk', followed by numParameters values, or 'FPCh', followed by a chunk
    size and a chunk.
*/
Bytes programRecord (uint32_t kind, uint32_t numParameters);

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
