#pragma once

#include "CallLog.h"
#include "MockComponentDescriptor.h"

#include <binding/aax/sdk/AAX_IEffectDescriptor.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

//==============================================================================
/** The host's effect descriptor: keeps names, categories, creation procedures
    and the components added to it.
*/
class MockEffectDescriptor final : public AAX_IEffectDescriptor
{
public:
    /** How the descriptor misbehaves, to drive the module's failure paths. */
    struct Faults
    {
        /** How many component requests, from the first, get null. */
        int nullComponents = 0;

        /** How many components, from the first, give no property map. */
        int componentsWithoutPropertyMap = 0;

        /** Runs inside AddName, e.g. to throw. */
        std::function<void()> onAddName;
    };

    /** A descriptor that logs into log and misbehaves as faults says. */
    MockEffectDescriptor (CallLog& log, Faults faults);

    /** The descriptor's calls each log themselves and keep what they get. */
    AAX_Result AddName (const char* name) override;
    AAX_Result AddCategory (uint32_t category) override;
    AAX_Result AddProcPtr (AAX_CreateObjectProc proc, AAX_CProcPtrID procID) override;
    AAX_IComponentDescriptor* NewComponentDescriptor() override;
    AAX_Result AddComponent (AAX_IComponentDescriptor* component) override;

    /** The creation procedure registered for procID, or null. */
    AAX_CreateObjectProc procFor (AAX_CProcPtrID procID) const;

    /** A creation procedure as registered. */
    struct Proc
    {
        AAX_CreateObjectProc proc;
        AAX_CProcPtrID id;
    };

    /** What the module described, as it arrived. */
    std::vector<std::string> names;
    std::vector<uint32_t> categories;
    std::vector<Proc> procs;

    /** The components added, in order. */
    std::vector<const MockComponentDescriptor*> components;

private:
    CallLog& log;
    Faults faults;
    int componentRequests = 0;
    std::vector<std::unique_ptr<MockComponentDescriptor>> made;
};
