#pragma once

#include "AAX_ICollection.h"

//==============================================================================
/** Describes the module's effects into the collection: the plug-in supplies
    it. Returns AAX_SUCCESS, or a failure that registration raises.
*/
AAX_Result GetEffectDescriptions (AAX_ICollection* collection);

/** The registration behind ACFRegisterPlugin: describes the effects through
    GetEffectDescriptions and hands back the host's plug-in definition. Every
    exception is caught here and reported to the host's trace as
    "AAXRegisterPlugin exception caught: " and its description; the result is
    then the exception's result, or AAX_ERROR_UNKNOWN_EXCEPTION.
*/
ACFRESULT AAXRegisterPlugin (IACFUnknown* host, IACFPluginDefinition** pluginDefinition);
