#include "HostMemoryStream.h"

#include <algorithm>
#include <cstring>

using namespace Steinberg;

HostMemoryStream::HostMemoryStream (std::vector<uint8_t> initialContent)
    : data (std::move (initialContent))
{
}

uint32 HostMemoryStream::countReferences()
{
    const auto count = addRef() - 1;
    release();
    return count;
}

tresult PLUGIN_API HostMemoryStream::queryInterface (const TUID iid, void** obj)
{
    if (! offersSize && FUnknownPrivate::iidEqual (iid, ISizeableStream::iid))
    {
        *obj = nullptr;
        return kNoInterface;
    }

    return Base::queryInterface (iid, obj);
}

tresult PLUGIN_API HostMemoryStream::read (void* buffer, int32 numBytes, int32* numBytesRead)
{
    ++numReads;

    if (numBytesRead != nullptr)
        *numBytesRead = 0;

    if (failures.read || buffer == nullptr || numBytes < 0)
        return kResultFalse;

    const auto available = std::max<int64_t> (0, static_cast<int64_t> (data.size()) - position);
    const auto count = static_cast<int32> (std::min<int64_t> (numBytes, available));

    if (count > 0)
        std::memcpy (buffer, data.data() + position, static_cast<size_t> (count));

    position += count;

    if (numBytesRead != nullptr)
        *numBytesRead = count;

    return kResultTrue;
}

tresult PLUGIN_API HostMemoryStream::write (void* buffer, int32 numBytes, int32* numBytesWritten)
{
    ++numWrites;

    if (numBytesWritten != nullptr)
        *numBytesWritten = 0;

    const auto end = static_cast<size_t> (position) + static_cast<size_t> (numBytes);

    if (failures.write || buffer == nullptr || numBytes < 0 || end > failures.capacity)
        return kResultFalse;

    if (end > data.size())
        data.resize (end);

    std::memcpy (data.data() + position, buffer, static_cast<size_t> (numBytes));
    position = static_cast<int64_t> (end);

    if (numBytesWritten != nullptr)
        *numBytesWritten = numBytes;

    return kResultTrue;
}

tresult PLUGIN_API HostMemoryStream::seek (int64 pos, int32 mode, int64* result)
{
    if (failures.seek)
        return kResultFalse;

    const auto origin = mode == kIBSeekSet   ? 0
                        : mode == kIBSeekCur ? position
                        : mode == kIBSeekEnd ? static_cast<int64_t> (data.size())
                                             : -1;

    if (origin < 0 || origin + pos < 0)
        return kInvalidArgument;

    position = origin + pos;

    if (result != nullptr)
        *result = position;

    return kResultTrue;
}

tresult PLUGIN_API HostMemoryStream::tell (int64* pos)
{
    if (failures.tell || pos == nullptr)
        return kResultFalse;

    *pos = position;
    return kResultTrue;
}

tresult PLUGIN_API HostMemoryStream::getStreamSize (int64& size)
{
    size = static_cast<int64> (data.size());
    return kResultTrue;
}

tresult PLUGIN_API HostMemoryStream::setStreamSize (int64 size)
{
    if (size < 0)
        return kInvalidArgument;

    data.resize (static_cast<size_t> (size));
    return kResultTrue;
}
