#pragma once

#include "AAX.h"
#include "AAX_StemFormats.h"

//==============================================================================
/**
    The host's side of one instance: the stream it renders and the packets
    the instance posts to its algorithm.
*/
class AAX_IController
{
public:
    /** The sample rate of the instance's stream. */
    virtual AAX_Result GetSampleRate (double* sampleRate) const = 0;

    /** The stem format of the instance's main input. */
    virtual AAX_Result GetInputStemFormat (AAX_EStemFormat* format) const = 0;

    /** The stem format of the instance's main output. */
    virtual AAX_Result GetOutputStemFormat (AAX_EStemFormat* format) const = 0;

    /** Delivers size bytes to the data-in port registered on field, where the
        algorithm finds them from its next render on.
    */
    virtual AAX_Result PostPacket (AAX_CFieldIndex field, const void* data, uint32_t size) = 0;

protected:
    ~AAX_IController() = default;
};
