/*
 * Gives ACFStartup the host-services interface when asked for it, only counting references because
 * the test owns the object. It records each trace line with its priority.
 */
#include "MockHostServices.h"

#include <binding/aax/sdk/AAX_UIDs.h>

ACFRESULT MockHostServices::QueryInterface (const acfIID& iid, void** out)
{
    *out = nullptr;

    // Any other interface id sets out to null and returns an error, with no reference taken.
    if (iid != IID_IAAXHostServices)
        return AAX_ERROR_UNIMPLEMENTED;

    AddRef();
    *out = static_cast<AAX_IHostServices*> (this);
    return ACF_OK;
}

uint32_t MockHostServices::AddRef() { return ++references; }

uint32_t MockHostServices::Release() { return --references; }

AAX_Result MockHostServices::Trace (AAX_ETracePriority priority, const char* message)
{
    traces.push_back ({ priority, message });
    return AAX_SUCCESS;
}
