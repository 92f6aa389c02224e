#pragma once

#include <cstdint>

//==============================================================================
/*
    The component-model base that the AAX SDK's host and plug-in objects share:
    128-bit interface IDs, result codes and the reference-counted unknown
    interface through which one side asks the other for an interface.

    This is our own stand-in for the part of the platform that the Orvane AAX
    module uses, written from the platform's documented behaviour: the module
    and the hosts that load it must be built with the same C++ compiler, since
    the interfaces are C++ abstract classes.
*/

/** The result of an ACF call: 0 for success, a negative value for a failure. */
using ACFRESULT = int32_t;

/** Success. */
constexpr ACFRESULT ACF_OK = 0;

/** The COM-style E_UNEXPECTED (0x8000FFFF) that an export returns when an
    exception would otherwise leave it.
*/
constexpr ACFRESULT ACF_E_UNEXPECTED = static_cast<ACFRESULT> (0x8000FFFFu);

//==============================================================================
/** A 128-bit ID in the GUID layout: {Data1-Data2-Data3-Data4[0..1]-Data4[2..7]}. */
struct acfUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};

/** Compares two IDs field by field. */
constexpr bool operator== (const acfUID& a, const acfUID& b) noexcept
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;

    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;

    return true;
}

/** True when the two IDs differ. */
constexpr bool operator!= (const acfUID& a, const acfUID& b) noexcept { return ! (a == b); }

/** The ID of an interface. */
using acfIID = acfUID;

/** The ID of a class. */
using acfCLSID = acfUID;

//==============================================================================
/**
    The root of every ACF object: one object may offer several interfaces,
    each reached through QueryInterface, and lives while references to it are
    held.

    Objects are never deleted through this interface; the last Release deletes
    the object inside the module that made it.
*/
class IACFUnknown
{
public:
    /** Stores the object's interface with the given ID in out, adding a
        reference to it, and returns ACF_OK; or stores null and returns a
        failure when the object does not offer that interface.
    */
    virtual ACFRESULT QueryInterface (const acfIID& iid, void** out) = 0;

    /** Adds a reference and returns the new count. */
    virtual uint32_t AddRef() = 0;

    /** Drops a reference and returns the new count; the object is gone at 0. */
    virtual uint32_t Release() = 0;

protected:
    ~IACFUnknown() = default;
};

/** The host's plug-in definition, which registration hands back to the host. */
class IACFPluginDefinition : public IACFUnknown
{
protected:
    ~IACFPluginDefinition() = default;
};

/** A component definition that the host could ask the module to register. */
class IACFComponentDefinition : public IACFUnknown
{
protected:
    ~IACFComponentDefinition() = default;
};
