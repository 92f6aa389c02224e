#pragma once

#include "AAX_ICollection.h"

//==============================================================================
/**
    The module's view of the host's collection: the collection interface that
    the host's object offers, reached through that object's IACFUnknown. When
    the host's object offers no collection, the view describes into nothing:
    it has no description host and makes no descriptors.
*/
class AAX_VCollection final : public AAX_ICollection
{
public:
    /** Asks hostObject (which may be null) for its collection interface. */
    explicit AAX_VCollection (IACFUnknown* hostObject);

    /** Drops the reference that the interface query added. */
    ~AAX_VCollection();

    AAX_VCollection (const AAX_VCollection&) = delete;
    AAX_VCollection& operator= (const AAX_VCollection&) = delete;

    /** The host's description interface, or null. */
    AAX_IDescriptionHost* DescriptionHost() override;

    /** A new effect descriptor owned by the host's collection, or null. */
    AAX_IEffectDescriptor* NewDescriptor() override;

    /** Adds an effect to the host's collection. */
    AAX_Result AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor) override;

    /** Sets the manufacturer's name. */
    AAX_Result SetManufacturerName (const char* name) override;

    /** Adds a package name. */
    AAX_Result AddPackageName (const char* name) override;

    /** Sets the package's version code. */
    AAX_Result SetPackageVersion (uint32_t version) override;

    /** The host's object that this view wraps. */
    IACFUnknown* GetIUnknown() const noexcept;

private:
    IACFUnknown* hostObject;
    AAX_ICollection* collection = nullptr;
};
