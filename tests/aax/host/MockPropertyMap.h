#pragma once

#include "CallLog.h"

#include <binding/aax/sdk/AAX_IPropertyMap.h>

#include <utility>
#include <vector>

//==============================================================================
/** The host's property map: keeps the properties in the order they came. */
class MockPropertyMap final : public AAX_IPropertyMap
{
public:
    /** A map that logs into log. */
    explicit MockPropertyMap (CallLog& log);

    /** Logs and keeps the property. */
    AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) override;

    /** The properties, in order. */
    std::vector<std::pair<AAX_EProperty, AAX_CPropertyValue>> properties;

    /** The value of a property, or fallback when it was not added. */
    AAX_CPropertyValue valueOf (AAX_EProperty property, AAX_CPropertyValue fallback) const;

private:
    CallLog& log;
};
