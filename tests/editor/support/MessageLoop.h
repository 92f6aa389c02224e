#pragma once

#include <functional>

/** Running the framework's message loop for a while, on the message thread.

    With modal loops off (the framework's default) juce::MessageManager offers
    no public way to run its loop for a bounded time; these functions dispatch
    the pending messages one by one through the platform loop's own dispatch
    function, as juce::MessageManager::runDispatchLoopUntil does.
*/
namespace MessageLoop
{
/** Dispatches messages until the condition holds or the time is up;
    returns whether the condition held.
*/
bool runUntil (const std::function<bool()>& condition, int timeoutMs = 5000);

/** Dispatches every message that is pending now, and those they post. */
void runPending();
} // namespace MessageLoop
