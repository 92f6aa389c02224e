/*
 * Logs and keeps properties in the order they arrive. valueOf returns the first value added for a
 * property, so a repeated property reads as its earliest value; it returns the fallback when the
 * property was never added.
 */
#include "MockPropertyMap.h"

MockPropertyMap::MockPropertyMap (CallLog& logToUse)
    : log (logToUse)
{
}

AAX_Result MockPropertyMap::AddProperty (AAX_EProperty property, AAX_CPropertyValue value)
{
    log.add (CallLog::line ("AddProperty", static_cast<int32_t> (property), value));
    properties.emplace_back (property, value);
    return AAX_SUCCESS;
}

AAX_CPropertyValue MockPropertyMap::valueOf (AAX_EProperty property, AAX_CPropertyValue fallback) const
{
    for (const auto& [added, value] : properties)
        if (added == property)
            return value;

    return fallback;
}
