/*
 * Holds a private copy of a state's bytes and serves them through the stream interface as
 * read-only. Reads and seeks move one signed position, and writes and resizes are refused. The
 * position may stand past the end after a seek. A read from there delivers zero bytes and still
 * succeeds, so a caller at the end sees only a short count, never an error.
 */
#include "StateMemoryStream.h"

#include <algorithm>
#include <cstring>

StateMemoryStream::StateMemoryStream (std::vector<uint8_t> bytes)
    : data (std::move (bytes))
{
}

Steinberg::tresult PLUGIN_API StateMemoryStream::read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead)
{
    if (numBytesRead != nullptr)
        *numBytesRead = 0;

    // The SDK's bank reader asks for an empty program chunk with the null
    // buffer of an empty vector; refusing that would make it give up a bank
    // that a host's own stream lets it read.
    if (numBytes < 0 || (buffer == nullptr && numBytes > 0))
        return Steinberg::kInvalidArgument;

    // Clamped at 0 for a position past the end: with 10 bytes and position 12, 10 - 12 gives -2,
    // which becomes 0, so count is 0.
    const auto available = std::max<int64_t> (0, static_cast<int64_t> (data.size()) - position);
    // Taking the smaller of the two keeps count within numBytes, so the cast back to int32 cannot
    // overflow.
    const auto count = static_cast<Steinberg::int32> (std::min<int64_t> (numBytes, available));

    // The guard keeps memcpy from being handed the null buffer that the empty-chunk case passes
    // with a count of 0.
    if (count > 0)
        std::memcpy (buffer, data.data() + position, static_cast<size_t> (count));

    position += count;

    if (numBytesRead != nullptr)
        *numBytesRead = count;

    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API StateMemoryStream::write (void*, Steinberg::int32, Steinberg::int32* numBytesWritten)
{
    if (numBytesWritten != nullptr)
        *numBytesWritten = 0;

    return Steinberg::kResultFalse;
}

Steinberg::tresult PLUGIN_API StateMemoryStream::seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result)
{
    // An unknown mode gives an origin of -1 and is refused. The second test refuses only a target
    // before the start: origin 4 with pos -5 fails, while a target past the end is accepted.
    const auto origin = mode == kIBSeekSet   ? 0
                        : mode == kIBSeekCur ? position
                        : mode == kIBSeekEnd ? static_cast<int64_t> (data.size())
                                             : -1;

    if (origin < 0 || pos < -origin)
        return Steinberg::kInvalidArgument;

    position = origin + pos;

    if (result != nullptr)
        *result = position;

    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API StateMemoryStream::tell (Steinberg::int64* pos)
{
    if (pos == nullptr)
        return Steinberg::kInvalidArgument;

    *pos = position;
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API StateMemoryStream::getStreamSize (Steinberg::int64& size)
{
    size = static_cast<Steinberg::int64> (data.size());
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API StateMemoryStream::setStreamSize (Steinberg::int64)
{
    return Steinberg::kResultFalse;
}
