#pragma once

#include "ACF.h"

//==============================================================================
/**
    What the host says about one of its features. Whoever acquired it
    releases it.
*/
class AAX_IFeatureInfo : public IACFUnknown
{
protected:
    ~AAX_IFeatureInfo() = default;
};
