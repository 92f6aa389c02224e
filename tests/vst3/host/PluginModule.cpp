/*
 * Loads a VST3 shared library with dlopen, calls its ModuleEntry in the constructor, and calls its
 * ModuleExit in the destructor only when the entry succeeded. Other exports are reached through
 * findSymbol. A load failure leaves isLoaded false and a reason in loadError.
 */
#include "PluginModule.h"

#include <dlfcn.h>

namespace
{
using ModuleEntryFunction = bool (*) (void*);
using ModuleExitFunction = bool (*)();
}

PluginModule::PluginModule (const std::string& libraryPath)
{
    // RTLD_NOW resolves every undefined symbol at open, so a missing dependency fails here;
    // RTLD_LOCAL keeps the library's symbols out of the global namespace.
    library = dlopen (libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);

    if (library == nullptr)
    {
        const auto* error = dlerror();
        loadError = error != nullptr ? error : "dlopen failed";
        return;
    }

    entered = callModuleEntry();

    if (! entered)
        loadError = "ModuleEntry is missing or answered false";
}

PluginModule::~PluginModule()
{
    // ModuleExit runs before dlclose.
    if (entered)
        callModuleExit();

    if (library != nullptr)
        dlclose (library);
}

void* PluginModule::findSymbol (const char* name) const
{
    return library != nullptr ? dlsym (library, name) : nullptr;
}

Steinberg::IPluginFactory* PluginModule::callGetPluginFactory() const
{
    if (auto* getPluginFactory = reinterpret_cast<GetFactoryProc> (findSymbol ("GetPluginFactory")))
        return getPluginFactory();

    return nullptr;
}

Steinberg::IPtr<Steinberg::IPluginFactory> PluginModule::getFactory() const
{
    return Steinberg::owned (callGetPluginFactory());
}

bool PluginModule::callModuleEntry() const
{
    auto* moduleEntry = reinterpret_cast<ModuleEntryFunction> (findSymbol ("ModuleEntry"));
    return moduleEntry != nullptr && moduleEntry (library);
}

bool PluginModule::callModuleExit() const
{
    auto* moduleExit = reinterpret_cast<ModuleExitFunction> (findSymbol ("ModuleExit"));
    return moduleExit != nullptr && moduleExit();
}
