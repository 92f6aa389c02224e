#pragma once

#include "ACF.h"

#include <cstdint>

//==============================================================================
/*
    The procedures that a description hands to the host.
*/

/** Makes one object of an effect (its data model or its user interface) and
    returns it with one reference, or null when it cannot be made.
*/
using AAX_CreateObjectProc = IACFUnknown* (*) ();

/** Renders a batch of instances: each element of [instancesBegin,
    instancesEnd) points to one instance's algorithm context.
*/
using AAX_CProcessProc = void (*) (void* const instancesBegin[], const void* instancesEnd);

/** Prepares or tears down one instance's algorithm context. */
using AAX_CInstanceInitProc = int32_t (*) (const void* instanceContext, int32_t action);

/** Runs the algorithm's background work. */
using AAX_CBackgroundProc = int32_t (*)();
