/*
 * Gives one instance a fixed sample rate and fixed stem formats, and holds its data-in ports keyed
 * by field index. addPort creates each buffer zero-filled. PostPacket overwrites a buffer only
 * when the packet has exactly the port's size.
 */
#include "MockController.h"

#include <cstring>

MockController::MockController (double rate, AAX_EStemFormat input, AAX_EStemFormat output)
    : sampleRate (rate)
    , inputFormat (input)
    , outputFormat (output)
{
}

AAX_Result MockController::GetSampleRate (double* rate) const
{
    *rate = sampleRate;
    return AAX_SUCCESS;
}

AAX_Result MockController::GetInputStemFormat (AAX_EStemFormat* format) const
{
    *format = inputFormat;
    return AAX_SUCCESS;
}

AAX_Result MockController::GetOutputStemFormat (AAX_EStemFormat* format) const
{
    *format = outputFormat;
    return AAX_SUCCESS;
}

AAX_Result MockController::PostPacket (AAX_CFieldIndex field, const void* data, uint32_t size)
{
    const auto port = ports.find (field);

    // An unknown field or a size mismatch fails and leaves the buffer untouched. For example, an
    // 8-byte packet sent to a 4-byte port is refused.
    if (port == ports.end() || port->second.size() != size)
        return AAX_ERROR_NULL_OBJECT;

    std::memcpy (port->second.data(), data, size);
    return AAX_SUCCESS;
}

std::byte* MockController::addPort (AAX_CFieldIndex field, std::size_t size)
{
    // Adding a field that already exists resets its buffer to zeros, and any pointer returned
    // earlier may no longer be valid.
    auto& buffer = ports[field];
    buffer.assign (size, std::byte {});
    return buffer.data();
}
