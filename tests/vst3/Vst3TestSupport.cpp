/*
 * Provides the shared pieces of the VST3 tests: one loaded module, ID conversion between GUID text
 * order and this platform's TUID layout, the expected maker identity, and readers for fixed-width
 * text fields. The field readers stop at the first zero or at the width, whichever comes first.
 */
#include "Vst3TestSupport.h"

#include <algorithm>
#include <regex>

namespace vst3test
{
PluginModule& getModuleUnderTest()
{
    // A function-local static is built on the first call and kept until the program exits, so
    // every test uses the same loaded module.
    static PluginModule module (ORVANE_VST3_MODULE_PATH);
    return module;
}

ClassId toClassId (const Steinberg::TUID tuid)
{
    ClassId id {};
    std::copy_n (reinterpret_cast<const uint8_t*> (tuid), id.size(), id.begin());
    return id;
}

ClassId storedLayout (const ClassId& textOrder)
{
    auto stored = textOrder;

#if COM_COMPATIBLE
    // Each of the first three GUID groups is reversed; for example, stored bytes 00 01 02 03
    // become 03 02 01 00.
    std::reverse (stored.begin(), stored.begin() + 4);
    std::reverse (stored.begin() + 4, stored.begin() + 6);
    std::reverse (stored.begin() + 6, stored.begin() + 8);
#endif

    return stored;
}

std::string expectedWebsite()
{
    return ORVANE_EXPECTED_WEBSITE;
}

std::string expectedSupportEmail()
{
    static const std::regex hostPattern ("^[a-zA-Z][a-zA-Z0-9+.-]*://([^/:]+)");
    std::smatch match;
    const auto website = expectedWebsite();

    if (! std::regex_search (website, match, hostPattern))
        return {};

    return "support@" + match[1].str();
}

std::string textOf (const char* field, size_t width)
{
    // A field that holds no zero yields all width characters.
    return { field, std::find (field, field + width, '\0') };
}

bool isZeroPadded (const char* field, size_t width)
{
    const auto* end = field + width;
    // A field holding no zero gives an empty range, so it counts as padded.
    return std::all_of (std::find (field, end, '\0'), end, [] (char c)
                        { return c == 0; });
}

std::string textOf (const char16_t* field, size_t width)
{
    std::string text;

    // Non-ASCII units become the byte 0xFF, so they can never match ASCII text by accident.
    for (const auto* unit = field; unit != field + width && *unit != 0; ++unit)
        text += *unit < 0x80 ? static_cast<char> (*unit) : static_cast<char> (-1);

    return text;
}

bool isZeroPadded (const char16_t* field, size_t width)
{
    const auto* end = field + width;
    return std::all_of (std::find (field, end, u'\0'), end, [] (char16_t c)
                        { return c == 0; });
}
}
