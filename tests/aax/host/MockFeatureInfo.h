#pragma once

#include "CallLog.h"

#include <binding/aax/sdk/AAX.h>
#include <binding/aax/sdk/AAX_IFeatureInfo.h>

//==============================================================================
/** The host's answer on a feature. The test owns it; the module's references
    are counted so that the test can see them all released.
*/
class MockFeatureInfo final : public AAX_IFeatureInfo
{
public:
    /** An answer that logs its last release into log. */
    explicit MockFeatureInfo (CallLog& log);

    /** Offers nothing further; references are counted, the last release
        logged.
    */
    ACFRESULT QueryInterface (const acfIID& iid, void** out) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    /** The references held outside the test. */
    uint32_t references = 0;

private:
    CallLog& log;
};
