/*
 * Loads the built module with dlopen and fetches each ACF export by name with dlsym. The load
 * happens once, in the constructor of a process-wide instance. RTLD_NOW makes any unresolved
 * symbol fail at open time. Every failure is appended to error, so a test can check that error is
 * empty before calling any export.
 */
#include "AAXModule.h"

#include <dlfcn.h>

namespace
{
template <typename Proc>
void lookUp (void* handle, const char* name, Proc& proc, std::string& error)
{
    proc = reinterpret_cast<Proc> (dlsym (handle, name));

    // A missing export leaves its pointer null and adds its name to error, and the remaining
    // lookups still run.
    if (proc == nullptr)
        error += std::string ("missing export ") + name + "; ";
}
}

AAXModule& AAXModule::get()
{
    // A function-local static is built on the first call and kept until exit, and nothing here
    // calls dlclose.
    static AAXModule module;
    return module;
}

AAXModule::AAXModule()
{
    handle = dlopen (ORVANE_AAX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);

    // If the open fails, dlerror's text becomes the error and no exports are looked up, so every
    // pointer stays null.
    if (handle == nullptr)
    {
        error = dlerror();
        return;
    }

    lookUp (handle, "ACFRegisterPlugin", registerPlugin, error);
    lookUp (handle, "ACFRegisterComponent", registerComponent, error);
    lookUp (handle, "ACFGetClassFactory", getClassFactory, error);
    lookUp (handle, "ACFCanUnloadNow", canUnloadNow, error);
    lookUp (handle, "ACFStartup", startup, error);
    lookUp (handle, "ACFShutdown", shutdown, error);
    lookUp (handle, "ACFGetSDKVersion", getSDKVersion, error);
}
