/*
 * Records what the module describes into public vectors and the shared call log, and hands out
 * component descriptors that it owns itself. The faults given at construction make the first
 * component requests return null or lack a property map, and can run code inside AddName.
 */
#include "MockEffectDescriptor.h"

MockEffectDescriptor::MockEffectDescriptor (CallLog& logToUse, Faults faultsToUse)
    : log (logToUse)
    , faults (std::move (faultsToUse))
{
}

AAX_Result MockEffectDescriptor::AddName (const char* name)
{
    log.add (CallLog::line ("AddName", name));

    // The hook runs before the name is kept, so a hook that throws leaves the name out of names
    // while the log still shows the call.
    if (faults.onAddName)
        faults.onAddName();

    names.emplace_back (name);
    return AAX_SUCCESS;
}

AAX_Result MockEffectDescriptor::AddCategory (uint32_t category)
{
    log.add (CallLog::line ("AddCategory", category));
    categories.push_back (category);
    return AAX_SUCCESS;
}

AAX_Result MockEffectDescriptor::AddProcPtr (AAX_CreateObjectProc proc, AAX_CProcPtrID procID)
{
    log.add (CallLog::line ("AddProcPtr", proc != nullptr ? "proc" : "null", procID));
    procs.push_back ({ proc, procID });
    return AAX_SUCCESS;
}

AAX_IComponentDescriptor* MockEffectDescriptor::NewComponentDescriptor()
{
    log.add ("NewComponentDescriptor");
    // Example: with nullComponents 1 and componentsWithoutPropertyMap 2, request 0 gets null,
    // requests 1 and 2 lack a property map, and later requests have one.
    const auto request = componentRequests++;

    if (request < faults.nullComponents)
        return nullptr;

    const auto withoutPropertyMap = request - faults.nullComponents < faults.componentsWithoutPropertyMap;
    made.push_back (std::make_unique<MockComponentDescriptor> (log, withoutPropertyMap));
    return made.back().get();
}

AAX_Result MockEffectDescriptor::AddComponent (AAX_IComponentDescriptor* component)
{
    log.add ("AddComponent");

    // Only descriptors made here are kept. A pointer from elsewhere is logged but not added to
    // components.
    for (const auto& descriptor : made)
        if (descriptor.get() == component)
            components.push_back (descriptor.get());

    return AAX_SUCCESS;
}

AAX_CreateObjectProc MockEffectDescriptor::procFor (AAX_CProcPtrID procID) const
{
    for (const auto& registered : procs)
        if (registered.id == procID)
            return registered.proc;

    return nullptr;
}
