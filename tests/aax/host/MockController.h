#pragma once

#include <binding/aax/sdk/AAX_IController.h>

#include <cstddef>
#include <map>
#include <vector>

//==============================================================================
/** The host's side of one instance: a fixed sample rate and stem formats, and
    the data-in ports of the instance's algorithm context.
*/
class MockController final : public AAX_IController
{
public:
    /** A controller for a stream of the given rate and formats. */
    MockController (double sampleRate, AAX_EStemFormat input, AAX_EStemFormat output);

    /** The stream's fixed rate and formats. */
    AAX_Result GetSampleRate (double* sampleRate) const override;
    AAX_Result GetInputStemFormat (AAX_EStemFormat* format) const override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* format) const override;

    /** Copies the packet into the port's buffer; fails for an unknown port or
        a packet of another size.
    */
    AAX_Result PostPacket (AAX_CFieldIndex field, const void* data, uint32_t size) override;

    /** Adds a data-in port of size bytes, zero until a packet arrives, and
        returns its buffer.
    */
    std::byte* addPort (AAX_CFieldIndex field, std::size_t size);

private:
    double sampleRate;
    AAX_EStemFormat inputFormat;
    AAX_EStemFormat outputFormat;
    std::map<AAX_CFieldIndex, std::vector<std::byte>> ports;
};
