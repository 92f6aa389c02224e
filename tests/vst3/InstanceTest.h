#pragma once

#include "HostApplication.h"
#include "PluginInstance.h"
#include "Vst3TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

//==============================================================================
/**
    A fixture holding a factory of the module under test whose host context is
    this test's host application, ready to create instances.
*/
class InstanceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto& module = vst3test::getModuleUnderTest();
        ASSERT_TRUE (module.isLoaded()) << module.getLoadError();

        factory = module.getFactory();
        ASSERT_NE (factory, nullptr);

        Steinberg::FUnknownPtr<Steinberg::IPluginFactory3> factory3 (factory);
        ASSERT_NE (factory3, nullptr);
        ASSERT_EQ (factory3->setHostContext (&host), Steinberg::kResultTrue);
    }

    /** A new instance whose component and controller are connected as asked. */
    std::unique_ptr<PluginInstance> createInstance (PluginInstance::Connection connection = PluginInstance::Connection::direct)
    {
        return std::make_unique<PluginInstance> (*factory, host, connection);
    }

    // Declared first, so that it outlives the factory and the instances.
    HostApplication host;
    Steinberg::IPtr<Steinberg::IPluginFactory> factory;
};
