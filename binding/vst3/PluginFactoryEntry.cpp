#include "CheckedPluginFactory.h"

// The framework's entry point. The module's build compiles the framework's VST3
// wrapper with GetPluginFactory renamed to this, so that the module's own
// entry can put the framework's factory behind a CheckedPluginFactory.
extern "C" Steinberg::IPluginFactory* PLUGIN_API juceGetPluginFactory();

extern "C" SMTG_EXPORT_SYMBOL Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory()
{
    return CheckedPluginFactory::wrap (juceGetPluginFactory());
}
