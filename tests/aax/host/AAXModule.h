#pragma once

#include <binding/aax/sdk/ACFExports.h>

#include <string>

//==============================================================================
/**
    The built AAX module, loaded the way a host loads it: opened once for the
    whole test run and never closed, with its exports looked up by name.
*/
class AAXModule
{
public:
    /** The module, loaded on first use; a test fails if it cannot be loaded. */
    static AAXModule& get();

    /** The exports, or null where the module lacks one. */
    ACFRegisterPluginProc registerPlugin = nullptr;
    ACFRegisterComponentProc registerComponent = nullptr;
    ACFGetClassFactoryProc getClassFactory = nullptr;
    ACFCanUnloadNowProc canUnloadNow = nullptr;
    ACFStartupProc startup = nullptr;
    ACFShutdownProc shutdown = nullptr;
    ACFGetSDKVersionProc getSDKVersion = nullptr;

    /** Why loading failed, or empty. */
    std::string error;

    /** The library's handle. */
    void* handle = nullptr;

private:
    AAXModule();
};
