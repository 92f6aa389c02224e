#include "WriteCheckingStream.h"

using namespace Steinberg;

WriteCheckingStream::WriteCheckingStream (IBStream& destinationToUse)
    : destination (destinationToUse)
{
}

tresult PLUGIN_API WriteCheckingStream::read (void* buffer, int32 numBytes, int32* numBytesRead)
{
    return destination.read (buffer, numBytes, numBytesRead);
}

tresult PLUGIN_API WriteCheckingStream::write (void* buffer, int32 numBytes, int32* numBytesWritten)
{
    // A stream that succeeds without reporting a count is taken at its word.
    auto written = numBytes;
    const auto result = destination.write (buffer, numBytes, &written);

    if (result != kResultTrue || written != numBytes)
        writeFailed = true;

    if (numBytesWritten != nullptr)
        *numBytesWritten = written;

    return result;
}

tresult PLUGIN_API WriteCheckingStream::seek (int64 pos, int32 mode, int64* result)
{
    return destination.seek (pos, mode, result);
}

tresult PLUGIN_API WriteCheckingStream::tell (int64* pos)
{
    return destination.tell (pos);
}
