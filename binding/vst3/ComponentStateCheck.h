#pragma once

#include <cstddef>
#include <cstdint>

//==============================================================================
/**
    Decides whether the framework's VST3 component may be handed a stored state.

    The framework reads a state in three steps: the SDK's reader of VST2 banks,
    which reserves memory for every size a bank declares before it reads; the
    framework's reader of its private data behind the processor's blob, which
    trusts the lengths and counts it finds; and the framework's reader of the
    binary XML form of the processor's blob, whose parser goes astray on some
    malformed texts (XmlTextCheck). All of them hold up for every state this
    plug-in writes, but a damaged or hostile state can make them reserve
    gigabytes, read outside the block, loop for billions of rounds or forever,
    or read values the stream never delivered.

    This check walks the same fields with bounds: a state is refused when a
    reader would reserve or read more than the state holds, or would not
    return. Every other state, including those the framework merely rejects,
    is let through.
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

    /** Checks the private data at the end of a block, if it has any, and gives
        the part of the block that the processor receives.
    */
    static bool splitPrivateData (const Block& block, Block& processorPart) noexcept;

    /** Checks the text of the framework's binary XML form, which the
        processor's state blob uses, when the processor's part has that form:
        the text the framework's reader would parse must be well-formed.
    */
    static bool isXmlTextSafe (const Block& processorPart) noexcept;
};
