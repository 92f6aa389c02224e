#include "StateMemoryStream.h"

#include <algorithm>
#include <cstring>

using namespace Steinberg;

StateMemoryStream::StateMemoryStream (std::vector<uint8_t> bytes)
    : data (std::move (bytes))
{
}

tresult PLUGIN_API StateMemoryStream::read (void* buffer, int32 numBytes, int32* numBytesRead)
{
    if (numBytesRead != nullptr)
        *numBytesRead = 0;

    if (buffer == nullptr || numBytes < 0)
        return kInvalidArgument;

    const auto available = std::max<int64_t> (0, static_cast<int64_t> (data.size()) - position);
    const auto count = static_cast<int32> (std::min<int64_t> (numBytes, available));

    if (count > 0)
        std::memcpy (buffer, data.data() + position, static_cast<size_t> (count));

    position += count;

    if (numBytesRead != nullptr)
        *numBytesRead = count;

    return kResultTrue;
}

tresult PLUGIN_API StateMemoryStream::write (void*, int32, int32* numBytesWritten)
{
    if (numBytesWritten != nullptr)
        *numBytesWritten = 0;

    return kResultFalse;
}

tresult PLUGIN_API StateMemoryStream::seek (int64 pos, int32 mode, int64* result)
{
    const auto origin = mode == kIBSeekSet   ? 0
                        : mode == kIBSeekCur ? position
                        : mode == kIBSeekEnd ? static_cast<int64_t> (data.size())
                                             : -1;

    if (origin < 0 || pos < -origin)
        return kInvalidArgument;

    position = origin + pos;

    if (result != nullptr)
        *result = position;

    return kResultTrue;
}

tresult PLUGIN_API StateMemoryStream::tell (int64* pos)
{
    if (pos == nullptr)
        return kInvalidArgument;

    *pos = position;
    return kResultTrue;
}

tresult PLUGIN_API StateMemoryStream::getStreamSize (int64& size)
{
    size = static_cast<int64> (data.size());
    return kResultTrue;
}

tresult PLUGIN_API StateMemoryStream::setStreamSize (int64)
{
    return kResultFalse;
}
