#include "FuzzTarget.h"
#include "HostApplication.h"
#include "HostMemoryStream.h"
#include "PluginInstance.h"
#include "PluginModule.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// Every input is a stored component state that a host hands to setState, once
// through a stream that reports its size and once through one that does not.
// The component must answer with a result code, release the stream and still
// save its state afterwards.
namespace
{
struct LoadedInstance
{
    PluginModule module { ORVANE_VST3_MODULE_PATH };
    HostApplication host;
    Steinberg::IPtr<Steinberg::IPluginFactory> factory;
    std::unique_ptr<PluginInstance> instance;
};

LoadedInstance* loaded = nullptr;

void unload()
{
    delete loaded;
    loaded = nullptr;
}

[[noreturn]] void stop (const char* reason)
{
    std::fprintf (stderr, "Vst3SetStateFuzzer: %s\n", reason);
    std::abort();
}
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    loaded = new LoadedInstance();

    if (! loaded->module.isLoaded())
        stop (loaded->module.getLoadError().c_str());

    loaded->factory = loaded->module.getFactory();
    Steinberg::FUnknownPtr<Steinberg::IPluginFactory3> factory3 (loaded->factory);

    if (factory3 == nullptr || factory3->setHostContext (&loaded->host) != Steinberg::kResultTrue)
        stop ("the factory does not take the host context");

    loaded->instance = std::make_unique<PluginInstance> (*loaded->factory, loaded->host);
    std::atexit (unload);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& component = loaded->instance->getComponent();

    for (const auto offersSize : { true, false })
    {
        HostMemoryStream stream (std::vector<uint8_t> (data, data + size));
        stream.offersSize = offersSize;
        const auto result = component.setState (&stream);

        if (result != Steinberg::kResultTrue && result != Steinberg::kResultFalse)
            stop ("setState answered with neither kResultTrue nor kResultFalse");

        if (stream.countReferences() != 1)
            stop ("setState kept a reference to the stream");
    }

    HostMemoryStream saved;

    if (component.getState (&saved) != Steinberg::kResultOk)
        stop ("getState failed after setState");

    return 0;
}
