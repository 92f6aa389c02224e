/*
 * Answers each feature-properties request with the one shared MockFeatureInfo, logging whether the
 * stem-format feature was asked for. Each answer adds a reference that the module must release.
 */
#include "MockDescriptionHost.h"

#include <binding/aax/sdk/AAX_UIDs.h>

MockDescriptionHost::MockDescriptionHost (CallLog& logToUse)
    : featureInfo (logToUse)
    , log (logToUse)
{
}

AAX_Result MockDescriptionHost::AcquireFeatureProperties (const acfUID& featureID, AAX_IFeatureInfo** out)
{
    // Only the stem-format feature is told apart in the log; every other feature is logged as
    // "other" and gets the same answer.
    log.add (CallLog::line ("AcquireFeatureProperties", featureID == AAXATTR_ClientFeature_StemFormat ? "StemFormat" : "other"));
    featureInfo.AddRef();
    *out = &featureInfo;
    return AAX_SUCCESS;
}
