#pragma once

#include "AAX.h"
#include "AAX_IDescriptionHost.h"
#include "AAX_IEffectDescriptor.h"

//==============================================================================
/**
    The host's collection of the effects that a module describes, with the
    package's identity.
*/
class AAX_ICollection
{
public:
    /** The host's description interface, or null when the host offers none. */
    virtual AAX_IDescriptionHost* DescriptionHost() = 0;

    /** Makes an empty effect descriptor owned by the collection, or returns
        null.
    */
    virtual AAX_IEffectDescriptor* NewDescriptor() = 0;

    /** Adds a filled effect descriptor under its effect identifier. */
    virtual AAX_Result AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor) = 0;

    /** Sets the manufacturer's name. */
    virtual AAX_Result SetManufacturerName (const char* name) = 0;

    /** Adds a name of the package; hosts show the first one that fits. */
    virtual AAX_Result AddPackageName (const char* name) = 0;

    /** Sets the package's version code. */
    virtual AAX_Result SetPackageVersion (uint32_t version) = 0;

protected:
    ~AAX_ICollection() = default;
};
