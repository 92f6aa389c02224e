// A system that cannot start another thread. This executable replaces
// pthread_create, which the standard thread class calls, with one that fails
// on request for the calling thread only and otherwise hands over to the
// next definition (the C library's, or a sanitizer's); no other test runs
// with the replacement.
#include <processor/OrvaneAudioProcessor.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <pthread.h>

#include <cerrno>
#include <system_error>

namespace
{
thread_local bool failThreadStarts = false;

using ThreadCreate = int (*) (pthread_t*, const pthread_attr_t*, void* (*) (void*), void*);
} // namespace

extern "C" int pthread_create (pthread_t* thread, const pthread_attr_t* attributes, void* (*start) (void*), void* argument)
{
    static const auto nextCreate = reinterpret_cast<ThreadCreate> (dlsym (RTLD_NEXT, "pthread_create"));

    if (failThreadStarts)
        return EAGAIN;

    return nextCreate (thread, attributes, start, argument);
}

TEST (ThreadStartFailure, TheConstructorFailsWithTheSystemError)
{
    failThreadStarts = true;

    try
    {
        OrvaneAudioProcessor processor;
        failThreadStarts = false;
        ADD_FAILURE() << "the processor was created without its update thread";
    }
    catch (const std::system_error& error)
    {
        failThreadStarts = false;
        EXPECT_EQ (error.code(), std::errc::resource_unavailable_try_again) << error.what();
    }

    // Nothing is left behind: the next processor starts its check as usual.
    OrvaneAudioProcessor processor;
    EXPECT_TRUE (processor.updateThread.joinable());
}
