#pragma once

#include "AAX.h"
#include "AAX_Callbacks.h"
#include "AAX_IPropertyMap.h"

//==============================================================================
/**
    One component of an effect: the algorithm for one pair of main input and
    output stem formats, described by the fields of its algorithm context, its
    properties and its process procedure. Owned by the effect descriptor that
    made it.

    The algorithm context is an array of pointers, one slot per field index.
    For each instance the host fills the slot of every registered field: audio
    inputs and outputs with an array of channel pointers, the buffer length
    with a pointer to an int32_t, a data-in port with a pointer to the latest
    packet posted to it, and private data with a pointer to a block of the
    registered size that the instance initialises (AAX_IEffectParameters::
    ResetFieldData). Slots of unregistered fields are null.
*/
class AAX_IComponentDescriptor
{
public:
    /** Registers the field that receives the input channels. */
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex field) = 0;

    /** Registers the field that receives the output channels. */
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex field) = 0;

    /** Registers the field that receives the block length in samples. */
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) = 0;

    /** Registers a field that receives packets of packetSize bytes posted
        through AAX_IController::PostPacket.
    */
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t packetSize, AAX_EDataInPortType type) = 0;

    /** Registers a block of dataSize bytes that each instance keeps for its
        algorithm.
    */
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex field, int32_t dataSize, uint32_t options) = 0;

    /** Makes an empty property map owned by this descriptor, or returns null. */
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;

    /** Registers the native process procedure with the component's properties
        and its optional instance-initialisation and background procedures.
    */
    virtual AAX_Result AddProcessProc_Native (AAX_CProcessProc processProc,
                                              AAX_IPropertyMap* properties,
                                              AAX_CInstanceInitProc instanceInitProc,
                                              AAX_CBackgroundProc backgroundProc) = 0;

protected:
    ~AAX_IComponentDescriptor() = default;
};
