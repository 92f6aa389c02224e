#pragma once

#include <binding/aax/sdk/AAX_IHostServices.h>

#include <string>
#include <vector>

//==============================================================================
/** The host object that ACFStartup receives: it offers the host services and
    records every trace line.
*/
class MockHostServices final : public AAX_IHostServices
{
public:
    /** One trace line as sent. */
    struct TraceLine
    {
        AAX_ETracePriority priority;
        std::string message;
    };

    /** Offers the host services; references are only counted. */
    ACFRESULT QueryInterface (const acfIID& iid, void** out) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    /** Records the line. */
    AAX_Result Trace (AAX_ETracePriority priority, const char* message) override;

    /** Every trace line, in order. */
    std::vector<TraceLine> traces;

    /** References held outside the test. */
    uint32_t references = 0;
};
