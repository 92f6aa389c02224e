#pragma once

#include <cstddef>
#include <cstdint>

//==============================================================================
/**
    Decides whether the framework's VST3 component may be handed a stored state.

    The framework reads a state in two steps: the SDK's reader of VST2 banks,
    which reserves memory for every size a bank declares before it reads, and
    the framework's reader of its private data behind the processor's blob,
    which trusts the lengths and counts it finds. Both hold up for every state
    this plug-in writes, but a damaged or hostile state can make them reserve
    gigabytes, read outside the block, loop for billions of rounds or read
    values the stream never delivered.

    This check walks the same fields with bounds: a state is refused when
    either reader would reserve or read more than the state holds. Every other
    state, including those the framework merely rejects, is let through.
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

    static bool findBlockToRestore (const uint8_t* data, size_t size, Block& block) noexcept;
    static bool isPrivateDataSafe (const Block& block) noexcept;
};
