/*
 * Keeps the stream's bytes in a vector with a signed position that may lie past the end. The
 * switches in failures make write, seek and tell fail before doing any work, and offersSize hides
 * the sizing interface from queryInterface.
 */
#include "HostMemoryStream.h"

#include <algorithm>
#include <cstring>

HostMemoryStream::HostMemoryStream (std::vector<uint8_t> initialContent)
    : data (std::move (initialContent))
{
}

Steinberg::uint32 HostMemoryStream::countReferences()
{
    // addRef returns the count that includes this call's own reference, so one is subtracted; the
    // release afterwards restores the count.
    const auto count = addRef() - 1;
    release();
    return count;
}

Steinberg::tresult PLUGIN_API HostMemoryStream::queryInterface (const Steinberg::TUID iid, void** obj)
{
    // Without sizing, ISizeableStream is refused here, and every other interface goes to the base.
    if (! offersSize && Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::ISizeableStream::iid))
    {
        *obj = nullptr;
        return Steinberg::kNoInterface;
    }

    return Base::queryInterface (iid, obj);
}

Steinberg::tresult PLUGIN_API HostMemoryStream::read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead)
{
    // Zeroed first, so every failing call also reports zero bytes read.
    if (numBytesRead != nullptr)
        *numBytesRead = 0;

    if (buffer == nullptr || numBytes < 0)
        return Steinberg::kResultFalse;

    // A position past the end, which seek allows, gives zero bytes available rather than a
    // negative count.
    const auto available = std::max<int64_t> (0, static_cast<int64_t> (data.size()) - position);
    const auto count = static_cast<Steinberg::int32> (std::min<int64_t> (numBytes, available));

    if (count > 0)
        std::memcpy (buffer, data.data() + position, static_cast<size_t> (count));

    // With 10 bytes and position 8, a read of 4 copies 2 bytes, moves to 10 and succeeds; a
    // further read gives 0 bytes and still succeeds.
    position += count;

    if (numBytesRead != nullptr)
        *numBytesRead = count;

    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostMemoryStream::write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten)
{
    // Every call is counted, including calls that fail.
    ++numWrites;

    if (numBytesWritten != nullptr)
        *numBytesWritten = 0;

    const auto end = static_cast<size_t> (position) + static_cast<size_t> (numBytes);

    // The capacity limit applies to the end of the write, not to the number of bytes written.
    if (failures.write || buffer == nullptr || numBytes < 0 || end > failures.capacity)
        return Steinberg::kResultFalse;

    // Writing past the end grows the vector, and resize fills any gap with zeros: a 3-byte write
    // at position 12 of a 10-byte stream leaves bytes 10 and 11 zero.
    if (end > data.size())
        data.resize (end);

    std::memcpy (data.data() + position, buffer, static_cast<size_t> (numBytes));
    position = static_cast<int64_t> (end);

    if (numBytesWritten != nullptr)
        *numBytesWritten = numBytes;

    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostMemoryStream::seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result)
{
    if (failures.seek)
        return Steinberg::kResultFalse;

    // An unknown mode gives an origin of -1, which is rejected below.
    const auto origin = mode == kIBSeekSet   ? 0
                        : mode == kIBSeekCur ? position
                        : mode == kIBSeekEnd ? static_cast<int64_t> (data.size())
                                             : -1;

    // Positions before the start are rejected; positions past the end are allowed.
    if (origin < 0 || origin + pos < 0)
        return Steinberg::kInvalidArgument;

    position = origin + pos;

    if (result != nullptr)
        *result = position;

    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostMemoryStream::tell (Steinberg::int64* pos)
{
    if (failures.tell || pos == nullptr)
        return Steinberg::kResultFalse;

    *pos = position;
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostMemoryStream::getStreamSize (Steinberg::int64& size)
{
    size = static_cast<Steinberg::int64> (data.size());
    return Steinberg::kResultTrue;
}

Steinberg::tresult PLUGIN_API HostMemoryStream::setStreamSize (Steinberg::int64 size)
{
    if (size < 0)
        return Steinberg::kInvalidArgument;

    // Shrinking leaves the position unchanged, so later reads may find nothing left.
    data.resize (static_cast<size_t> (size));
    return Steinberg::kResultTrue;
}
