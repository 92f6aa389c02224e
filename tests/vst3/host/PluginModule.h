#pragma once

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>

#include <string>

//==============================================================================
/**
    A VST3 module loaded the way a Linux host loads it: the bundle's shared
    library is opened, its ModuleEntry is called with the library handle, and
    its factory is reached through GetPluginFactory. Destruction calls
    ModuleExit and unloads the library.
*/
class PluginModule
{
public:
    //==============================================================================
    /** Opens the shared library at the given path and enters the module. */
    explicit PluginModule (const std::string& libraryPath);

    /** Leaves the module and closes the library. */
    ~PluginModule();

    PluginModule (const PluginModule&) = delete;
    PluginModule& operator= (const PluginModule&) = delete;

    //==============================================================================
    /** True when the library opened and its entry answered true. */
    bool isLoaded() const noexcept { return entered; }

    /** Why loading failed, or empty. */
    const std::string& getLoadError() const noexcept { return loadError; }

    /** An exported symbol of the library, or null. */
    void* findSymbol (const char* name) const;

    //==============================================================================
    /** Calls GetPluginFactory; the caller owns the reference it returns. */
    Steinberg::IPluginFactory* callGetPluginFactory() const;

    /** A factory from GetPluginFactory, released when the pointer goes. */
    Steinberg::IPtr<Steinberg::IPluginFactory> getFactory() const;

    /** Calls the module's ModuleEntry once more, as a second host component might. */
    bool callModuleEntry() const;

    /** Calls the module's ModuleExit once more. */
    bool callModuleExit() const;

private:
    //==============================================================================
    void* library = nullptr;
    bool entered = false;
    std::string loadError;
};
