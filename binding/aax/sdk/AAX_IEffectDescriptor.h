#pragma once

#include "AAX.h"
#include "AAX_Callbacks.h"
#include "AAX_IComponentDescriptor.h"

//==============================================================================
/**
    The description of one effect: its names, category, creation procedures
    and components. Owned by the collection that made it.
*/
class AAX_IEffectDescriptor
{
public:
    /** Adds a name; hosts show the first one that fits. */
    virtual AAX_Result AddName (const char* name) = 0;

    /** Adds a category (AAX_EPlugInCategory). */
    virtual AAX_Result AddCategory (uint32_t category) = 0;

    /** Registers a creation procedure for the kind of object procID names. */
    virtual AAX_Result AddProcPtr (AAX_CreateObjectProc proc, AAX_CProcPtrID procID) = 0;

    /** Makes an empty component descriptor owned by this descriptor, or
        returns null.
    */
    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;

    /** Adds a filled component descriptor to the effect. */
    virtual AAX_Result AddComponent (AAX_IComponentDescriptor* component) = 0;

protected:
    ~AAX_IEffectDescriptor() = default;
};
