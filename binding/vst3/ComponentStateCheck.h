#pragma once

#include <cstddef>
#include <cstdint>

//==============================================================================
/**
    Decides whether the framework's VST3 component may be handed a stored state.

    The framework reads a state in two steps: the SDK's reader of VST2 banks,
    which reserves memory for every size a bank declares before it reads, and
    the framework's reader of its private data behind the processor's blob,
    which trusts the lengths and counts it finds, hands the texts it finds to
    text functions that read past a cut-off UTF-8 sequence, and compares the
    values of a repeated property in ways that are undefined for some values
    (a not-a-number, an empty block). Both hold up for every state this plug-in
    writes, but a damaged or hostile state can make them reserve gigabytes,
    read outside the block, loop for billions of rounds or read values the
    stream never delivered.

    This check walks the same fields with bounds: a state is refused when a
    reader would reserve or read more than the state holds, or meet a text or
    a repeated property that it cannot handle. Every other state, including
    those the framework merely rejects, is let through; the processor's blob
    is the processor's to check.
*/
class ComponentStateCheck
{
public:
    /** True when the framework can read the given state without harm. */
    static bool isSafeToRestore (const uint8_t* data, size_t size) noexcept;

private:
    struct Block
    {
        const uint8_t* data;
        size_t size;
    };

    /** Finds the block that the framework restores: the chunk of a bank it
        reads, or the whole state. False when reading the bank is not safe.
    */
    static bool findBlockToRestore (const uint8_t* data, size_t size, Block& block) noexcept;

    /** Checks the private data at the end of a block, if it has any. */
    static bool isPrivateDataSafe (const Block& block) noexcept;
};
