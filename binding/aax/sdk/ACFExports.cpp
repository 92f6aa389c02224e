/*
 * Implements the module's exported ACF entry points. Startup and shutdown set and clear the host's
 * services, plug-in registration passes to AAXRegisterPlugin, and the unload query reports the
 * live object count. Registration, startup and shutdown turn any exception into ACF_E_UNEXPECTED
 * so that it does not cross the C interface.
 */
#include "ACFExports.h"
#include "AAXRegisterPlugin.h"
#include "AAX_CHostServices.h"
#include "ACFObjectCount.h"

ACFRESULT ACFRegisterPlugin (IACFUnknown* host, IACFPluginDefinition** pluginDefinition)
{
    try
    {
        return AAXRegisterPlugin (host, pluginDefinition);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

ACFRESULT ACFRegisterComponent (IACFUnknown*, uint32_t, IACFComponentDefinition** componentDefinition)
{
    // The out pointer is cleared so that a caller who ignores the result still sees no component.
    if (componentDefinition != nullptr)
        *componentDefinition = nullptr;

    return ACF_OK;
}

ACFRESULT ACFGetClassFactory (IACFUnknown*, const acfCLSID*, const acfIID*, void** out)
{
    if (out != nullptr)
        *out = nullptr;

    return AAX_ERROR_UNIMPLEMENTED;
}

ACFRESULT ACFCanUnloadNow (IACFUnknown*)
{
    // The live count becomes the result code, so any object still alive gives a non-zero answer.
    return ACFObjectCount::get();
}

ACFRESULT ACFStartup (IACFUnknown* host)
{
    try
    {
        AAX_CHostServices::Set (host);
        return ACF_OK;
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

ACFRESULT ACFShutdown (IACFUnknown*)
{
    try
    {
        AAX_CHostServices::Set (nullptr);
        return ACF_OK;
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

ACFRESULT ACFGetSDKVersion (uint64_t* version)
{
    if (version == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    *version = AAX_SDK_VERSION_VALUE;
    return ACF_OK;
}
