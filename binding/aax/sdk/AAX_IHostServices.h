#pragma once

#include "AAX.h"

//==============================================================================
/**
    Services that the host offers a loaded module for its whole session.
*/
class AAX_IHostServices : public IACFUnknown
{
public:
    /** Writes one line to the host's trace log. */
    virtual AAX_Result Trace (AAX_ETracePriority priority, const char* message) = 0;

protected:
    ~AAX_IHostServices() = default;
};
