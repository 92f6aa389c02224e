#pragma once

#include "ACF.h"

#include <cstdint>

//==============================================================================
/*
    The AAX SDK's basic types, result codes and numbered constants, as far as
    the Orvane AAX module uses them.
*/

/** The result of an AAX call: AAX_SUCCESS or one of the AAX_ERROR codes. */
using AAX_Result = int32_t;

/** A four-character code or other 32-bit type ID. */
using AAX_CTypeID = uint32_t;

/** The position of a field in a component's algorithm context. */
using AAX_CFieldIndex = int32_t;

/** The value of a component property. */
using AAX_CPropertyValue = int32_t;

/** The ID of an AAX parameter: a zero-terminated text. */
using AAX_CParamID = const char*;

/** Which kind of object a creation procedure makes. */
using AAX_CProcPtrID = int32_t;

//==============================================================================
constexpr AAX_Result AAX_SUCCESS = 0;
constexpr AAX_Result AAX_ERROR_INVALID_PARAMETER_ID = -20001;
constexpr AAX_Result AAX_ERROR_NULL_OBJECT = -20004;
constexpr AAX_Result AAX_ERROR_INVALID_CHUNK_INDEX = -20006;
constexpr AAX_Result AAX_ERROR_INVALID_CHUNK_ID = -20007;
constexpr AAX_Result AAX_ERROR_INCORRECT_CHUNK_SIZE = -20008;
constexpr AAX_Result AAX_ERROR_UNIMPLEMENTED = -20009;
constexpr AAX_Result AAX_ERROR_UNKNOWN_EXCEPTION = -20042;

//==============================================================================
/** The 32-bit value of a four-character code: the first character is the most
    significant byte ('Mzae' is 0x4D7A6165).
*/
constexpr AAX_CTypeID AAX_FourCharCode (const char (&code)[5]) noexcept
{
    return (static_cast<AAX_CTypeID> (static_cast<unsigned char> (code[0])) << 24)
           | (static_cast<AAX_CTypeID> (static_cast<unsigned char> (code[1])) << 16)
           | (static_cast<AAX_CTypeID> (static_cast<unsigned char> (code[2])) << 8)
           | static_cast<AAX_CTypeID> (static_cast<unsigned char> (code[3]));
}

//==============================================================================
/** The version that ACFGetSDKVersion reports: 0x209 (SDK 2.9) in the upper 32
    bits, the SDK's revision number in the lower ones.
*/
constexpr uint64_t AAX_SDK_VERSION_VALUE = 0x0000020901345D68ull;

/** The two creation procedures of an effect. */
enum AAX_EProcPtrID : AAX_CProcPtrID
{
    kAAX_ProcPtrID_Create_EffectParameters = 0,
    kAAX_ProcPtrID_Create_EffectGUI = 1
};

/** Effect categories. */
enum AAX_EPlugInCategory : uint32_t
{
    AAX_ePlugInCategory_Dynamics = 2
};

/** Component property numbers. */
enum AAX_EProperty : int32_t
{
    AAX_eProperty_ManufacturerID = 11,
    AAX_eProperty_ProductID = 12,
    AAX_eProperty_PlugInID_Native = 13,
    AAX_eProperty_PlugInID_AudioSuite = 14,
    AAX_eProperty_InputStemFormat = 51,
    AAX_eProperty_OutputStemFormat = 52,
    AAX_eProperty_CanBypass = 60,
    AAX_eProperty_SupportsSideChainInput = 116,
    AAX_eProperty_UsesClientGUI = 151,
    AAX_eProperty_Constraint_MultiMonoSupport = 304,
    AAX_eProperty_ObservesTransportState = 309
};

/** How a data-in port delivers the packets posted to it: an unbuffered port
    holds the latest packet when the algorithm runs.
*/
enum AAX_EDataInPortType : int32_t
{
    AAX_eDataInPortType_Unbuffered = 1
};

/** Options of a private-data field. */
enum AAX_EPrivateDataOptions : uint32_t
{
    AAX_ePrivateDataOptions_DefaultOptions = 0
};

/** Trace priorities of the host services. */
enum AAX_ETracePriority : int32_t
{
    AAX_eTracePriority_Critical = 0x8000000
};

/** How a parameter maps its normalised value onto its range. */
enum AAX_ETaperType : int32_t
{
    AAX_eTaperType_Linear = 0
};

/** Whether a parameter has a small set of values or a continuous range. */
enum AAX_EParameterType : int32_t
{
    AAX_eParameterType_Discrete = 0,
    AAX_eParameterType_Continuous = 1
};
