#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/base/ibstream.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

//==============================================================================
/**
    The stream a host hands to a plug-in to save or restore a state: a block of
    memory with a position.

    Reads that run past the end deliver what is left and still succeed, as the
    memory streams of the SDK and of most hosts do. Writes, seeks and tells can
    be switched to fail, and the stream counts its writes.
*/
class HostMemoryStream : public Steinberg::U::Implements<Steinberg::U::Directly<Steinberg::IBStream, Steinberg::ISizeableStream>>
{
public:
    //==============================================================================
    /** An empty stream, positioned at its start. */
    HostMemoryStream() = default;

    /** A stream holding the given bytes, positioned at its start. */
    explicit HostMemoryStream (std::vector<uint8_t> initialContent);

    //==============================================================================
    /** Operations that answer with a failure instead of doing their work. */
    struct Failures
    {
        bool write = false;
        bool seek = false;
        bool tell = false;

        /** Writes that would make the stream longer than this fail, as in a
            host whose buffer or disk is full.
        */
        size_t capacity = std::numeric_limits<size_t>::max();
    };

    Failures failures;

    /** Whether the stream offers ISizeableStream; streams of some hosts do not. */
    bool offersSize = true;

    //==============================================================================
    /** The bytes the stream holds. */
    const std::vector<uint8_t>& getData() const noexcept { return data; }

    /** How many write calls the stream received. */
    int getNumWrites() const noexcept { return numWrites; }

    /** The number of references held on the stream, its creator's included. */
    Steinberg::uint32 countReferences();

    //==============================================================================
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) override;

    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* pos) override;

    Steinberg::tresult PLUGIN_API getStreamSize (Steinberg::int64& size) override;
    Steinberg::tresult PLUGIN_API setStreamSize (Steinberg::int64 size) override;

private:
    //==============================================================================
    std::vector<uint8_t> data;
    int64_t position = 0;
    int numWrites = 0;
};
