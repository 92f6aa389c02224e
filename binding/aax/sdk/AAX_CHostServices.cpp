/*
 * Keeps one reference to the host's services in a file-level pointer, so Trace reaches the host
 * after Set.
 */
#include "AAX_CHostServices.h"
#include "AAX_UIDs.h"

namespace
{
AAX_IHostServices* keptServices = nullptr;
}

void AAX_CHostServices::Set (IACFUnknown* host)
{
    // Releasing first keeps a repeated Set from leaking a reference.
    if (keptServices != nullptr)
        keptServices->Release();

    keptServices = nullptr;

    void* services = nullptr;

    if (host != nullptr && host->QueryInterface (IID_IAAXHostServices, &services) == ACF_OK)
        keptServices = static_cast<AAX_IHostServices*> (services);
}

void AAX_CHostServices::Trace (AAX_ETracePriority priority, const char* message)
{
    if (keptServices != nullptr)
        keptServices->Trace (priority, message);
}
