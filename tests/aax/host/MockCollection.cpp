/*
 * Stands in for the host collection that ACFRegisterPlugin receives. Every call the module makes
 * is logged into the shared CallLog in order, and what it describes is stored in public fields.
 * QueryInterface hands out either this object or the embedded plug-in definition, as the options
 * allow. Descriptors are owned here and share the same log. Reference counts are only counted and
 * never free anything.
 */
#include "MockCollection.h"

#include <binding/aax/sdk/AAX_UIDs.h>

MockCollection::MockCollection (Options optionsToUse)
    : options (std::move (optionsToUse))
    , descriptionHost (log)
{
}

MockCollection::~MockCollection() = default;

ACFRESULT MockCollection::QueryInterface (const acfIID& iid, void** out)
{
    *out = nullptr;

    if (iid == IID_IAAXCollection)
    {
        // The collection query is counted but not logged, whereas the plug-in definition query
        // below is logged.
        AddRef();
        *out = static_cast<AAX_ICollection*> (this);
        return ACF_OK;
    }

    if (iid == IID_IACFPluginDefinition)
    {
        log.add ("QueryInterface PluginDefinition");

        // The refusal comes after the log line, so a refused query still appears in the log.
        if (! options.offersPluginDefinition)
            return AAX_ERROR_UNIMPLEMENTED;

        pluginDefinition.AddRef();
        *out = &pluginDefinition;
        return ACF_OK;
    }

    return AAX_ERROR_UNIMPLEMENTED;
}

uint32_t MockCollection::AddRef() { return ++references; }

uint32_t MockCollection::Release() { return --references; }

AAX_IDescriptionHost* MockCollection::DescriptionHost()
{
    log.add ("DescriptionHost");
    return options.hasDescriptionHost ? &descriptionHost : nullptr;
}

AAX_IEffectDescriptor* MockCollection::NewDescriptor()
{
    log.add ("NewDescriptor");

    // The hook runs before the givesDescriptor check, so a hook that throws does so even when
    // descriptors are disabled.
    if (options.onNewDescriptor)
        options.onNewDescriptor();

    if (! options.givesDescriptor)
        return nullptr;

    descriptors.push_back (std::make_unique<MockEffectDescriptor> (log, options.descriptorFaults));
    return descriptors.back().get();
}

AAX_Result MockCollection::AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor)
{
    log.add (CallLog::line ("AddEffect", effectID));
    // The ID is always recorded. effects gains an entry only when the descriptor is one this
    // collection made.
    effectIDs.emplace_back (effectID);

    for (const auto& made : descriptors)
        if (made.get() == descriptor)
            effects.push_back (made.get());

    return AAX_SUCCESS;
}

AAX_Result MockCollection::SetManufacturerName (const char* name)
{
    log.add (CallLog::line ("SetManufacturerName", name));
    manufacturerName = name;
    return AAX_SUCCESS;
}

AAX_Result MockCollection::AddPackageName (const char* name)
{
    log.add (CallLog::line ("AddPackageName", name));
    packageNames.emplace_back (name);
    return AAX_SUCCESS;
}

AAX_Result MockCollection::SetPackageVersion (uint32_t version)
{
    log.add (CallLog::line ("SetPackageVersion", version));
    packageVersion = version;
    return AAX_SUCCESS;
}

const MockEffectDescriptor* MockCollection::effect() const
{
    // Both zero effects and two or more effects give null, so a test can assert that exactly one
    // was added.
    return effects.size() == 1 ? effects.front() : nullptr;
}

ACFRESULT MockCollection::PluginDefinition::QueryInterface (const acfIID&, void** out)
{
    *out = nullptr;
    // The definition offers no interfaces, so every query sets out to null and fails.
    return AAX_ERROR_UNIMPLEMENTED;
}

uint32_t MockCollection::PluginDefinition::AddRef() { return ++references; }

uint32_t MockCollection::PluginDefinition::Release() { return --references; }
