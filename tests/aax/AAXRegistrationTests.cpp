/*
 * Drives the module's exported entry points directly: startup with mock host services,
 * registration into a mock collection, shutdown and the fixed-result exports. Success tests check
 * that the handed-back definition is the collection's own, that references taken during
 * registration are released and that nothing stays alive. The failure suite injects one fault per
 * case through MockCollection options and checks the result code, the single trace line sent to
 * the kept services and that nothing leaks. It also checks that no trace is sent once shutdown has
 * dropped the services.
 */
#include "host/AAXModule.h"
#include "host/MockCollection.h"
#include "host/MockHostServices.h"

#include <binding/aax/sdk/AAX_Exception_ResultError.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <stdexcept>

namespace
{
// Every failure trace begins with this text; the case's description follows it.
constexpr auto tracePrefix = "AAXRegisterPlugin exception caught: ";

class AAXRegistration : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (module.error.empty()) << module.error;
        // Each test starts with the module holding the mock services, which failure traces are
        // sent to.
        ASSERT_EQ (module.startup (&services), ACF_OK);
    }

    void TearDown() override
    {
        // Only called when the module exports shutdown.
        if (module.shutdown != nullptr)
            module.shutdown (nullptr);
    }

    /** Registers into the collection; the plug-in definition handed back
        lands in pluginDefinition.
    */
    ACFRESULT registerInto (MockCollection& collection)
    {
        return module.registerPlugin (&collection, &pluginDefinition);
    }

    AAXModule& module = AAXModule::get();
    MockHostServices services;
    IACFPluginDefinition* pluginDefinition = nullptr;
};
}

TEST_F (AAXRegistration, SucceedsAndHandsBackTheHostsPluginDefinition)
{
    MockCollection collection ({});

    EXPECT_EQ (registerInto (collection), AAX_SUCCESS);
    // The definition handed back is the collection's own object, holding one reference for the
    // caller.
    EXPECT_EQ (pluginDefinition, &collection.pluginDefinition);
    EXPECT_EQ (collection.pluginDefinition.references, 1u);
    EXPECT_EQ (collection.references, 0u) << "the collection's view must release the collection";
    EXPECT_TRUE (services.traces.empty());
}

TEST_F (AAXRegistration, StartupKeepsTheHostServicesUntilShutdown)
{
    // startup takes one reference on the services and shutdown gives it back.
    EXPECT_EQ (services.references, 1u);
    EXPECT_EQ (module.shutdown (nullptr), ACF_OK);
    EXPECT_EQ (services.references, 0u);
}

TEST_F (AAXRegistration, LeavesNothingAliveThatWouldKeepTheModuleLoaded)
{
    MockCollection collection ({});
    ASSERT_EQ (registerInto (collection), AAX_SUCCESS);

    EXPECT_EQ (module.canUnloadNow (nullptr), 0);
}

TEST_F (AAXRegistration, OtherExportsGiveTheirFixedResults)
{
    uint64_t version = 0;
    EXPECT_EQ (module.getSDKVersion (&version), ACF_OK);
    EXPECT_EQ (version, 0x0000020901345D68ull);

    int dummy = 0;
    // Set beforehand to something non-null, so the checks below prove the calls clear their
    // outputs.
    void* factory = &dummy;
    EXPECT_EQ (module.getClassFactory (nullptr, nullptr, nullptr, &factory), -20009);
    EXPECT_EQ (factory, nullptr);

    auto* component = reinterpret_cast<IACFComponentDefinition*> (&dummy);
    EXPECT_EQ (module.registerComponent (nullptr, 0, &component), ACF_OK);
    EXPECT_EQ (component, nullptr);
}

TEST_F (AAXRegistration, ExportsNothingButTheEntryPoints)
{
    // C++-mangled names of internal functions; none may be found in the module's dynamic symbol
    // table.
    for (const auto* internalSymbol : { "_Z18createPluginFilterv",
                                        "_Z21GetEffectDescriptionsP15AAX_ICollection",
                                        "_Z17AAXRegisterPluginP11IACFUnknownPP20IACFPluginDefinition" })
        EXPECT_EQ (dlsym (module.handle, internalSymbol), nullptr) << internalSymbol;
}

//==============================================================================
namespace
{
struct RegistrationFailure
{
    const char* name;
    // Adjusts the collection options to provoke this case's fault.
    std::function<void (MockCollection::Options&)> arrange;
    ACFRESULT result;
    // Trace text expected after tracePrefix.
    std::string description;
};

void PrintTo (const RegistrationFailure& failure, std::ostream* stream) { *stream << failure.name; }

void throwFromAddName (MockCollection::Options& options, std::function<void()> thrower)
{
    options.descriptorFaults.onAddName = std::move (thrower);
}

// Null objects give -20004, a thrown AAX ResultError passes its own code through, and every other
// thrown exception, standard, AAX or of any type, gives -20042 with its message or "unknown".
const RegistrationFailure registrationFailures[] {
    { "NoEffectDescriptor",
      [] (auto& options)
      { options.givesDescriptor = false; },
      -20004,
      "AAX_ERROR_NULL_OBJECT (-20004)" },
    { "NoPluginDefinition",
      [] (auto& options)
      { options.offersPluginDefinition = false; },
      -20004,
      "AAX_ERROR_NULL_OBJECT (-20004)" },
    { "StandardExceptionFromNewDescriptor",
      [] (auto& options)
      { options.onNewDescriptor = []
        { throw std::runtime_error ("no descriptors left"); }; },
      -20042,
      "no descriptors left" },
    { "StandardExceptionFromAddName",
      [] (auto& options)
      { throwFromAddName (options, []
                          { throw std::runtime_error ("name refused"); }); },
      -20042,
      "name refused" },
    { "AAXExceptionFromAddName",
      [] (auto& options)
      { throwFromAddName (options, []
                          { throw AAX::Exception::Any ("host gave up"); }); },
      -20042,
      "host gave up" },
    { "AAXResultErrorFromAddName",
      [] (auto& options)
      { throwFromAddName (options, []
                          { throw AAX::Exception::ResultError (-20001); }); },
      -20001,
      "AAX_ERROR_INVALID_PARAMETER_ID (-20001)" },
    { "AnythingElseFromAddName",
      [] (auto& options)
      { throwFromAddName (options, []
                          { throw 42; }); },
      -20042,
      "unknown" },
};

class AAXRegistrationFailure : public AAXRegistration
    , public testing::WithParamInterface<RegistrationFailure>
{
};
}

TEST_P (AAXRegistrationFailure, GivesTheResultAndOneTraceLineOfItsKind)
{
    MockCollection::Options options;
    GetParam().arrange (options);
    MockCollection collection (options);

    EXPECT_EQ (registerInto (collection), GetParam().result);
    // On failure no plug-in definition is handed back.
    EXPECT_EQ (pluginDefinition, nullptr);

    ASSERT_EQ (services.traces.size(), 1u);
    EXPECT_EQ (services.traces[0].priority, 0x8000000);
    EXPECT_EQ (services.traces[0].message, tracePrefix + GetParam().description);
    // The references taken before the fault are all released.
    EXPECT_EQ (collection.references, 0u);
    EXPECT_EQ (module.canUnloadNow (nullptr), 0);
}

TEST_P (AAXRegistrationFailure, TracesNothingWithoutKeptServices)
{
    // Shutdown first drops the services, so the same failure still returns its code but has
    // nowhere to trace to.
    module.shutdown (nullptr);

    MockCollection::Options options;
    GetParam().arrange (options);
    MockCollection collection (options);

    EXPECT_EQ (registerInto (collection), GetParam().result);
    EXPECT_TRUE (services.traces.empty());
}

INSTANTIATE_TEST_SUITE_P (Failures,
                          AAXRegistrationFailure,
                          testing::ValuesIn (registrationFailures),
                          [] (const auto& paramInfo)
                          { return std::string (paramInfo.param.name); });
