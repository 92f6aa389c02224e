/*
 * Counts the references that the module holds on a test-owned answer, and logs when the count
 * falls back to zero so a test can check that all were released.
 */
#include "MockFeatureInfo.h"

MockFeatureInfo::MockFeatureInfo (CallLog& logToUse)
    : log (logToUse)
{
}

ACFRESULT MockFeatureInfo::QueryInterface (const acfIID&, void** out)
{
    *out = nullptr;
    return AAX_ERROR_UNIMPLEMENTED;
}

uint32_t MockFeatureInfo::AddRef() { return ++references; }

uint32_t MockFeatureInfo::Release()
{
    if (--references == 0)
        log.add ("FeatureInfo::Release");

    return references;
}
