#pragma once

#include <cstdint>

//==============================================================================
/**
    The number of the module's ACF objects that are alive: while it is above
    0, a host holds something of the module and must not unload it.
*/
class ACFObjectCount
{
public:
    /** Counts one more object. */
    static void increment() noexcept;

    /** Counts one object less. */
    static void decrement() noexcept;

    /** The number of objects alive now. */
    static int32_t get() noexcept;
};
