#pragma once

#include "AAX.h"
#include "AAX_UIDs.h"
#include "ACFObjectCount.h"

#include <atomic>

//==============================================================================
/**
    A reference-counted object of the module that offers one interface besides
    IACFUnknown. It is made with one reference, counts itself among the
    module's live objects, and deletes itself at its last Release.
*/
template <typename Interface, const acfIID& interfaceID>
class ACFObject : public Interface
{
public:
    ACFObject() noexcept { ACFObjectCount::increment(); }

    virtual ~ACFObject() { ACFObjectCount::decrement(); }

    ACFObject (const ACFObject&) = delete;
    ACFObject& operator= (const ACFObject&) = delete;

    /** Offers Interface and IACFUnknown. */
    ACFRESULT QueryInterface (const acfIID& iid, void** out) override
    {
        if (out == nullptr)
            return AAX_ERROR_NULL_OBJECT;

        if (iid != interfaceID && iid != IID_IACFUnknown)
        {
            *out = nullptr;
            return AAX_ERROR_UNIMPLEMENTED;
        }

        *out = static_cast<Interface*> (this);
        AddRef();
        return ACF_OK;
    }

    /** Adds a reference. */
    uint32_t AddRef() override { return ++references; }

    /** Drops a reference and deletes the object at the last one. */
    uint32_t Release() override
    {
        const auto remaining = --references;

        if (remaining == 0)
            delete this;

        return remaining;
    }

private:
    std::atomic<uint32_t> references { 1 };
};
