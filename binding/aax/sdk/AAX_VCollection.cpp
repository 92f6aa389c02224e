/*
 * Wraps the host's object as an AAX_ICollection: the constructor queries it for the host's
 * collection interface, and each method forwards there when it was found. Without it, lookups
 * return null and the other calls AAX_ERROR_NULL_OBJECT, so describing code needs no null checks
 * of its own.
 */
#include "AAX_VCollection.h"
#include "AAX_UIDs.h"

AAX_VCollection::AAX_VCollection (IACFUnknown* hostObjectToWrap)
    : hostObject (hostObjectToWrap)
{
    void* hostCollection = nullptr;

    if (hostObject != nullptr && hostObject->QueryInterface (IID_IAAXCollection, &hostCollection) == ACF_OK)
        collection = static_cast<AAX_ICollection*> (hostCollection);
}

AAX_VCollection::~AAX_VCollection()
{
    // Only a successful query added a reference, so only then is one dropped, through the same
    // object that was queried.
    if (collection != nullptr)
        hostObject->Release();
}

AAX_IDescriptionHost* AAX_VCollection::DescriptionHost()
{
    return collection != nullptr ? collection->DescriptionHost() : nullptr;
}

AAX_IEffectDescriptor* AAX_VCollection::NewDescriptor()
{
    return collection != nullptr ? collection->NewDescriptor() : nullptr;
}

AAX_Result AAX_VCollection::AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor)
{
    return collection != nullptr ? collection->AddEffect (effectID, descriptor) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::SetManufacturerName (const char* name)
{
    return collection != nullptr ? collection->SetManufacturerName (name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::AddPackageName (const char* name)
{
    return collection != nullptr ? collection->AddPackageName (name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::SetPackageVersion (uint32_t version)
{
    return collection != nullptr ? collection->SetPackageVersion (version) : AAX_ERROR_NULL_OBJECT;
}

IACFUnknown* AAX_VCollection::GetIUnknown() const noexcept { return hostObject; }
