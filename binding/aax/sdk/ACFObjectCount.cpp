/*
 * Keeps one atomic, process-wide count of live ACF objects, which ACFObject raises in its
 * constructor and lowers in its destructor.
 */
#include "ACFObjectCount.h"

#include <atomic>

namespace
{
std::atomic<int32_t> liveObjects { 0 };
}

void ACFObjectCount::increment() noexcept { ++liveObjects; }

void ACFObjectCount::decrement() noexcept { --liveObjects; }

int32_t ACFObjectCount::get() noexcept { return liveObjects.load(); }
