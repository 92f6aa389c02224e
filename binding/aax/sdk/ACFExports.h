#pragma once

#include "ACF.h"

#include <cstdint>

#if defined(_WIN32)
    #define ACF_EXPORT __declspec(dllexport)
#else
    #define ACF_EXPORT __attribute__ ((visibility ("default")))
#endif

//==============================================================================
/*
    The entry points that every AAX module exports. A host looks them up by
    name; the pointer types below are their signatures.
*/

extern "C"
{
    /** Describes the module's effects to the host's collection and hands back
        the host's plug-in definition.
    */
    ACF_EXPORT ACFRESULT ACFRegisterPlugin (IACFUnknown* host, IACFPluginDefinition** pluginDefinition);

    /** Registers the component at index; the module has none of its own. */
    ACF_EXPORT ACFRESULT ACFRegisterComponent (IACFUnknown* host, uint32_t index, IACFComponentDefinition** componentDefinition);

    /** Hands out a class factory; the module has none. */
    ACF_EXPORT ACFRESULT ACFGetClassFactory (IACFUnknown* host, const acfCLSID* classID, const acfIID* interfaceID, void** out);

    /** The number of the module's objects that the host still holds: 0 when
        the module may be unloaded.
    */
    ACF_EXPORT ACFRESULT ACFCanUnloadNow (IACFUnknown* host);

    /** Keeps the host's services for the session. */
    ACF_EXPORT ACFRESULT ACFStartup (IACFUnknown* host);

    /** Releases the services that ACFStartup kept. */
    ACF_EXPORT ACFRESULT ACFShutdown (IACFUnknown* host);

    /** Stores the SDK version that the module was built with. */
    ACF_EXPORT ACFRESULT ACFGetSDKVersion (uint64_t* version);
}

using ACFRegisterPluginProc = ACFRESULT (*) (IACFUnknown*, IACFPluginDefinition**);
using ACFRegisterComponentProc = ACFRESULT (*) (IACFUnknown*, uint32_t, IACFComponentDefinition**);
using ACFGetClassFactoryProc = ACFRESULT (*) (IACFUnknown*, const acfCLSID*, const acfIID*, void**);
using ACFCanUnloadNowProc = ACFRESULT (*) (IACFUnknown*);
using ACFStartupProc = ACFRESULT (*) (IACFUnknown*);
using ACFShutdownProc = ACFRESULT (*) (IACFUnknown*);
using ACFGetSDKVersionProc = ACFRESULT (*) (uint64_t*);
