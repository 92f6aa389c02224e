#pragma once

#include <cstdint>

//==============================================================================
/**
    Tells well-formed UTF-8 from anything else before text reaches the
    framework's readers, which step over the bytes that a lead byte announces
    without looking at them and compare texts by code point.
*/
class Utf8Check
{
public:
    /** True when the bytes from begin up to end are whole, shortest-form UTF-8
        sequences of code points up to U+10FFFF outside the surrogates.
    */
    static bool isWellFormed (const std::uint8_t* begin, const std::uint8_t* end) noexcept;
};
