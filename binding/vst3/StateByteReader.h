#pragma once

#include <cstddef>
#include <cstdint>

//==============================================================================
/**
    Reads the fields of a stored component state from a block of bytes without
    ever reading past its end: every read reports whether the bytes were there.
*/
class StateByteReader
{
public:
    //==============================================================================
    /** A reader at the start of the given bytes, which must outlive it. */
    StateByteReader (const uint8_t* data, size_t size) noexcept;

    /** The number of bytes not yet read. */
    size_t getRemaining() const noexcept { return size - position; }

    /** The position of the next read. */
    size_t getPosition() const noexcept { return position; }

    //==============================================================================
    /** Reads a 32-bit integer stored most significant byte first. */
    bool readBigEndian (uint32_t& value) noexcept;

    /** Reads one byte; at the end it gives 0 and reports false. */
    bool readByte (uint8_t& value) noexcept;

    /** Moves past the given number of bytes, or to the end if fewer remain;
        reports whether they were all there.
    */
    bool skip (size_t numBytes) noexcept;

    //==============================================================================
    /** Reads a zero-terminated text as the framework's streams do (the end of
        the data ends it too) and gives its characters, without the zero.
    */
    void readText (const uint8_t*& text, size_t& length) noexcept;

    /** Gives the next bytes, up to the given number or the end of the data,
        and moves past them.
    */
    void readBytes (size_t numBytes, const uint8_t*& bytes, size_t& length) noexcept;

    /** Reads the framework's compressed integer: a byte giving the number of
        bytes of magnitude (and the sign in bit 7), then those bytes, least
        significant first. Malformed or missing bytes read as 0, as the
        framework reads them; false only for a value the framework cannot
        negate safely.
    */
    bool readCompressedInt (int64_t& value) noexcept;

private:
    //==============================================================================
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};
