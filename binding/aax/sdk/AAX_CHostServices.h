#pragma once

#include "AAX.h"
#include "AAX_IHostServices.h"

//==============================================================================
/**
    The host services that ACFStartup keeps for the module's session, used for
    tracing. The host calls the ACF exports on one thread at a time, so this
    keeper takes no lock.
*/
class AAX_CHostServices
{
public:
    /** Keeps the services that host offers (none when it offers none, or
        when host is null), releasing those kept before.
    */
    static void Set (IACFUnknown* host);

    /** Sends one line to the kept services; does nothing without them. */
    static void Trace (AAX_ETracePriority priority, const char* message);
};
