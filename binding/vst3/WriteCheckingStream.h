#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/base/ibstream.h>

//==============================================================================
/**
    Passes every call on to a host's stream and remembers whether a write
    failed or wrote less than it was given.

    The SDK's writer of VST2 banks checks the header fields it writes but not
    the write of the chunk itself, so a host stream that runs out of room
    there would otherwise be told that the state was saved.
*/
class WriteCheckingStream : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::IBStream>>
{
public:
    /** Wraps the host's stream, which must outlive this object. */
    explicit WriteCheckingStream (Steinberg::IBStream& destination);

    /** True once any write failed or fell short. */
    bool hasWriteFailed() const noexcept { return writeFailed; }

    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* pos) override;

private:
    Steinberg::IBStream& destination;
    bool writeFailed = false;
};
