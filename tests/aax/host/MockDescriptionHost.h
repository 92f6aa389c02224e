#pragma once

#include "CallLog.h"
#include "MockFeatureInfo.h"

#include <binding/aax/sdk/AAX_IDescriptionHost.h>

//==============================================================================
/** The host's description interface: answers every feature with one
    MockFeatureInfo.
*/
class MockDescriptionHost final : public AAX_IDescriptionHost
{
public:
    /** A description host that logs into log. */
    explicit MockDescriptionHost (CallLog& log);

    /** Hands out featureInfo with one more reference. */
    AAX_Result AcquireFeatureProperties (const acfUID& featureID, AAX_IFeatureInfo** out) override;

    /** The answer handed out. */
    MockFeatureInfo featureInfo;

private:
    CallLog& log;
};
