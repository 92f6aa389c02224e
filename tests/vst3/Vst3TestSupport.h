#pragma once

#include "PluginModule.h"

#include <pluginterfaces/base/funknown.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

//==============================================================================
/**
    What the VST3 tests share: the module that this build made, the identity
    it must present, and helpers to read the SDK's fixed-width text fields.
*/
namespace vst3test
{
/** The module built by this build, loaded once for the whole test program. */
PluginModule& getModuleUnderTest();

//==============================================================================
/** Sixteen ID bytes. */
using ClassId = std::array<uint8_t, 16>;

/** The bytes of a TUID as the SDK stores it on this platform. */
ClassId toClassId (const Steinberg::TUID tuid);

/** The TUID layout on this platform of an ID given in text order (the
    order of the hexadecimal digits of its GUID string). On Linux the SDK
    keeps that order (COM_COMPATIBLE is 0); Windows builds store the first
    three groups of the GUID least significant byte first.
*/
ClassId storedLayout (const ClassId& textOrder);

/** The IDs in text order. */
constexpr ClassId componentClassIdText { 0x56, 0x53, 0x54, 0x4d, 0x7a, 0x61, 0x65, 0x6f, 0x72, 0x76, 0x61, 0x6e, 0x65, 0x00, 0x00, 0x00 };
constexpr ClassId controllerClassIdText { 0x56, 0x53, 0x45, 0x4d, 0x7a, 0x61, 0x65, 0x6f, 0x72, 0x76, 0x61, 0x6e, 0x65, 0x00, 0x00, 0x00 };
constexpr ClassId processorInterfaceIdText { 0x01, 0x01, 0xab, 0xab, 0xab, 0xcd, 0xef, 0x01, 0x4d, 0x61, 0x6e, 0x75, 0x4d, 0x7a, 0x61, 0x65 };

// The framework's IPluginCompatibility class: 0xABCDEF01, 0xC0DEF00D and the
// manufacturer and plug-in codes.
constexpr ClassId compatibilityClassIdText { 0xab, 0xcd, 0xef, 0x01, 0xc0, 0xde, 0xf0, 0x0d, 0x4d, 0x61, 0x6e, 0x75, 0x4d, 0x7a, 0x61, 0x65 };

/** Passes the ID as the TUID argument of an SDK call. */
inline const char* asTuid (const ClassId& id) { return reinterpret_cast<const char*> (id.data()); }

//==============================================================================
/** The maker's web site this build was configured with. */
std::string expectedWebsite();

/** The support address at the web site's host. */
std::string expectedSupportEmail();

//==============================================================================
/** The text of a zero-terminated 8-bit field, or the field whole. */
std::string textOf (const char* field, size_t width);

/** True when every byte after the text up to the field's width is zero. */
bool isZeroPadded (const char* field, size_t width);

/** The text of a zero-terminated UTF-16 field, each unit narrowed to a byte;
    units outside ASCII become 0xFF.
*/
std::string textOf (const char16_t* field, size_t width);

/** True when every unit after the text up to the field's width is zero. */
bool isZeroPadded (const char16_t* field, size_t width);
}
