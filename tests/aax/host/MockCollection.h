#pragma once

#include "CallLog.h"
#include "MockDescriptionHost.h"
#include "MockEffectDescriptor.h"

#include <binding/aax/sdk/AAX_ICollection.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

//==============================================================================
/**
    The host's object that ACFRegisterPlugin receives: it offers the
    collection and the plug-in definition, and records everything the module
    describes into it.
*/
class MockCollection final : public IACFUnknown
    , public AAX_ICollection
{
public:
    /** How the host behaves, to drive the module's paths. */
    struct Options
    {
        /** Whether the collection offers a description host. */
        bool hasDescriptionHost = true;

        /** Whether NewDescriptor gives a descriptor. */
        bool givesDescriptor = true;

        /** Whether the object offers the plug-in definition. */
        bool offersPluginDefinition = true;

        /** Runs inside NewDescriptor, e.g. to throw. */
        std::function<void()> onNewDescriptor;

        /** How the effect descriptors misbehave. */
        MockEffectDescriptor::Faults descriptorFaults;
    };

    /** A collection that behaves as options says. */
    explicit MockCollection (Options options);
    ~MockCollection();

    /** Offers the collection and, unless told otherwise, the plug-in
        definition.
    */
    ACFRESULT QueryInterface (const acfIID& iid, void** out) override;

    /** Counts references without owning the object. */
    uint32_t AddRef() override;

    /** Counts references without owning the object. */
    uint32_t Release() override;

    /** The collection's calls each log themselves and keep what they get. */
    AAX_IDescriptionHost* DescriptionHost() override;
    AAX_IEffectDescriptor* NewDescriptor() override;
    AAX_Result AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor) override;
    AAX_Result SetManufacturerName (const char* name) override;
    AAX_Result AddPackageName (const char* name) override;
    AAX_Result SetPackageVersion (uint32_t version) override;

    /** The one effect added, or null when none or several were. */
    const MockEffectDescriptor* effect() const;

    /** Every call that the module made into this host, in order. */
    CallLog log;

    /** What the module described, as it arrived. */
    std::vector<std::string> effectIDs;
    std::vector<const MockEffectDescriptor*> effects;
    std::string manufacturerName;
    std::vector<std::string> packageNames;
    std::optional<uint32_t> packageVersion;

    /** References to this object held outside the test. */
    uint32_t references = 0;

    /** The plug-in definition handed out, with its references. */
    struct PluginDefinition final : public IACFPluginDefinition
    {
        /** Offers nothing further; references are only counted. */
        ACFRESULT QueryInterface (const acfIID& iid, void** out) override;
        uint32_t AddRef() override;
        uint32_t Release() override;

        uint32_t references = 0;
    };

    /** The definition that registration hands back. */
    PluginDefinition pluginDefinition;

private:
    Options options;
    MockDescriptionHost descriptionHost;
    std::vector<std::unique_ptr<MockEffectDescriptor>> descriptors;
};
