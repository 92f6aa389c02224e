#pragma once

#include "AAX.h"
#include "AAX_IController.h"

//==============================================================================
/** How the host sees one parameter of an instance. */
struct AAX_SParameterInfo
{
    char id[32]; /**< The parameter's ID, zero-terminated. */
    char name[32]; /**< Its name, at most 31 characters. */
    char shortName[5]; /**< Its name for small displays, at most 4 characters. */
    double defaultValue; /**< Its default, normalised to 0 to 1. */
    double minimumValue; /**< The low end of its taper. */
    double maximumValue; /**< The high end of its taper. */
    AAX_ETaperType taper; /**< How normalised values map onto the taper. */
    int32_t numberOfSteps; /**< How many distinct values a control offers. */
    AAX_EParameterType type; /**< Discrete or continuous. */
};

//==============================================================================
/**
    The data model of one instance: its parameters, its saved state as chunks
    of bytes, and the private data of its algorithm.
*/
class AAX_IEffectParameters : public IACFUnknown
{
public:
    /** Connects the instance to the host's controller, which must outlive it,
        and sets it up for the controller's stem formats.
    */
    virtual AAX_Result Initialize (AAX_IController* controller) = 0;

    /** Initialises the instance's private-data block registered on field. */
    virtual AAX_Result ResetFieldData (AAX_CFieldIndex field, void* data, uint32_t size) = 0;

    /** The number of parameters. */
    virtual AAX_Result GetNumberOfParameters (int32_t* count) const = 0;

    /** Describes the parameter at index. */
    virtual AAX_Result GetParameterInfo (int32_t index, AAX_SParameterInfo* info) const = 0;

    /** The normalised value of the parameter with the given ID. */
    virtual AAX_Result GetParameterNormalizedValue (AAX_CParamID id, double* value) const = 0;

    /** Sets the normalised value, clamped to 0 to 1, of the parameter with the
        given ID.
    */
    virtual AAX_Result SetParameterNormalizedValue (AAX_CParamID id, double value) = 0;

    /** The number of chunks that make up the instance's saved state. */
    virtual AAX_Result GetNumberOfChunks (int32_t* count) const = 0;

    /** The ID of the chunk at index. */
    virtual AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const = 0;

    /** Takes a snapshot of the chunk for the calling thread and reports its
        size in bytes.
    */
    virtual AAX_Result GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) = 0;

    /** Copies the calling thread's snapshot of the chunk (a new one when there
        is none) into data, which must hold exactly its size.
    */
    virtual AAX_Result GetChunk (AAX_CTypeID chunkID, void* data, uint32_t size) = 0;

    /** Restores the instance's state from a chunk. */
    virtual AAX_Result SetChunk (AAX_CTypeID chunkID, const void* data, uint32_t size) = 0;

protected:
    ~AAX_IEffectParameters() = default;
};
