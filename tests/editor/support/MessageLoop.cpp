#include "MessageLoop.h"

#include <juce_events/juce_events.h>

namespace juce::detail
{
// The platform message loop's dispatch step (juce_Messaging_linux.cpp and
// juce_Messaging_windows.cpp): dispatches one message and returns true, or
// returns false at once when none is pending.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail

namespace
{
void dispatchAllPending()
{
    while (juce::detail::dispatchNextMessageOnSystemQueue (true))
    {
    }
}
} // namespace

bool MessageLoop::runUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    for (;;)
    {
        dispatchAllPending();

        if (condition())
            return true;

        if (juce::Time::getMillisecondCounter() >= deadline)
            return false;

        juce::Thread::sleep (1);
    }
}

void MessageLoop::runPending()
{
    dispatchAllPending();
}
