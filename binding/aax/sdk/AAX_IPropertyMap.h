#pragma once

#include "AAX.h"

//==============================================================================
/**
    A component's properties, owned by the component descriptor that made it.
*/
class AAX_IPropertyMap
{
public:
    /** Sets one property; a later value for the same property replaces it. */
    virtual AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) = 0;

protected:
    ~AAX_IPropertyMap() = default;
};
