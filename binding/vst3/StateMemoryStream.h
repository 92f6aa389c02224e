#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/base/ibstream.h>

#include <cstdint>
#include <vector>

//==============================================================================
/**
    A read-only copy of a host's state stream, handed to the framework's
    component once the state has been checked. It reads like the SDK's memory
    stream: a read past the end delivers what is left and succeeds, and so
    does a read of nothing.
*/
class StateMemoryStream : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::IBStream, Steinberg::ISizeableStream>>
{
public:
    /** A stream over the given bytes, positioned at their start. */
    explicit StateMemoryStream (std::vector<uint8_t> bytes);

    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* pos) override;

    Steinberg::tresult PLUGIN_API getStreamSize (Steinberg::int64& size) override;
    Steinberg::tresult PLUGIN_API setStreamSize (Steinberg::int64 size) override;

private:
    std::vector<uint8_t> data;
    int64_t position = 0;
};
