/*
 * Forwards every call to the wrapped host stream unchanged, except that each write also checks its
 * result and count and latches writeFailed. The flag is never cleared, so the caller checks it
 * once after the whole save has been written.
 */
#include "WriteCheckingStream.h"

WriteCheckingStream::WriteCheckingStream (Steinberg::IBStream& destinationToUse)
    : destination (destinationToUse)
{
}

Steinberg::tresult PLUGIN_API WriteCheckingStream::read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead)
{
    return destination.read (buffer, numBytes, numBytesRead);
}

Steinberg::tresult PLUGIN_API WriteCheckingStream::write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten)
{
    // A stream that succeeds without reporting a count is taken at its word.
    auto written = numBytes;
    // Passing a local count, not the caller's pointer, lets the count be checked even when the
    // caller passes null; it is copied back afterwards.
    const auto result = destination.write (buffer, numBytes, &written);

    // A short count flags failure even under kResultTrue: 100 bytes asked and 60 written sets the
    // flag.
    if (result != Steinberg::kResultTrue || written != numBytes)
        writeFailed = true;

    if (numBytesWritten != nullptr)
        *numBytesWritten = written;

    return result;
}

Steinberg::tresult PLUGIN_API WriteCheckingStream::seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result)
{
    return destination.seek (pos, mode, result);
}

Steinberg::tresult PLUGIN_API WriteCheckingStream::tell (Steinberg::int64* pos)
{
    return destination.tell (pos);
}
