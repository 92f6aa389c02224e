#pragma once

#include "AAX.h"
#include "AAX_IFeatureInfo.h"

//==============================================================================
/**
    The host's side of a description: what the host can do, asked while the
    plug-in describes itself. Owned by the collection.
*/
class AAX_IDescriptionHost
{
public:
    /** Stores the host's information on one feature in out, which the caller
        then holds and releases; or stores null and returns a failure.
    */
    virtual AAX_Result AcquireFeatureProperties (const acfUID& featureID, AAX_IFeatureInfo** out) = 0;

protected:
    ~AAX_IDescriptionHost() = default;
};
