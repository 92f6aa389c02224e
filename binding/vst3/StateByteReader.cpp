/*
 * Walks a byte block with a single position that no read moves past the end. Each read either
 * reports a shortfall or clips to what remains, so callers can bound their loops by getRemaining.
 */
#include "StateByteReader.h"

#include <algorithm>
#include <limits>

StateByteReader::StateByteReader (const uint8_t* dataToRead, size_t sizeInBytes) noexcept
    : data (dataToRead), size (sizeInBytes)
{
}

// With fewer than four bytes left nothing is consumed; otherwise the first byte becomes the top
// one.
bool StateByteReader::readBigEndian (uint32_t& value) noexcept
{
    if (getRemaining() < 4)
        return false;

    value = 0;

    for (int i = 0; i < 4; ++i)
        value = (value << 8) | data[position++];

    return true;
}

bool StateByteReader::readByte (uint8_t& value) noexcept
{
    if (getRemaining() == 0)
    {
        value = 0;
        return false;
    }

    value = data[position++];
    return true;
}

bool StateByteReader::skip (size_t numBytes) noexcept
{
    const auto available = std::min (numBytes, getRemaining());
    position += available;
    return available == numBytes;
}

void StateByteReader::readText (const uint8_t*& text, size_t& length) noexcept
{
    text = data + position;
    length = 0;
    uint8_t character = 0;

    // Consumes the terminating zero without counting it; without a terminator it consumes the rest
    // of the data.
    while (readByte (character) && character != 0)
        ++length;
}

void StateByteReader::readBytes (size_t numBytes, const uint8_t*& bytes, size_t& length) noexcept
{
    bytes = data + position;
    length = std::min (numBytes, getRemaining());
    position += length;
}

// The size byte's low seven bits give 1 to 4 little-endian bytes, and its top bit gives the sign,
// so 0x82 0x2C 0x01 gives -300. A count of 0 or above 4 yields 0 and true, as does a cut-off
// value, which also consumes the rest.
bool StateByteReader::readCompressedInt (int64_t& value) noexcept
{
    constexpr uint8_t negativeFlag = 0x80;
    constexpr int maximumBytes = 4;

    value = 0;
    uint8_t sizeByte = 0;
    readByte (sizeByte);

    const auto numBytes = sizeByte & ~negativeFlag;

    if (numBytes == 0 || numBytes > maximumBytes)
        return true;

    if (getRemaining() < size_t (numBytes))
    {
        position = size;
        return true;
    }

    uint32_t magnitude = 0;

    for (int i = 0; i < numBytes; ++i)
        magnitude |= uint32_t (data[position++]) << (8 * i);

    // The bytes are taken as a signed 32-bit value, so 0xFF four times with no sign flag gives -1.
    const auto stored = static_cast<int32_t> (magnitude);

    if ((sizeByte & negativeFlag) == 0)
    {
        value = stored;
        return true;
    }

    // The most negative 32-bit value with the sign flag set is the one case that returns false.
    if (stored == std::numeric_limits<int32_t>::min())
        return false;

    value = -int64_t (stored);
    return true;
}
