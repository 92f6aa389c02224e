// While the host collects the description, the module makes a temporary
// processor, which asks the maker's site like every instance does; its
// deletion waits for that request, and so does the host's registration call.
// This test serves the port of the test build's site, so CTest runs it apart
// from the other tests that do (resource lock "updatePort").
#include "host/AAXModule.h"
#include "host/MockCollection.h"
#include "host/MockHostServices.h"

#include <LoopbackUpdateServer.h>

#include <gtest/gtest.h>

#include <atomic>

namespace
{
// Long enough for a registration that does not wait for the request to have
// returned meanwhile.
constexpr int answerDelayMs = 300;
} // namespace

TEST (AAXRegistrationUpdateRequest, RegistrationWaitsForTheTemporaryProcessorsRequestToTheLateSite)
{
    auto& module = AAXModule::get();
    ASSERT_TRUE (module.error.empty()) << module.error;

    MockHostServices services;
    ASSERT_EQ (module.startup (&services), ACF_OK);

    std::atomic<bool> registered { false };
    std::atomic<bool> registeredBeforeAnswer { false };

    auto reply = LoopbackUpdateServer::status (202);
    reply.beforeAnswering = [&]
    {
        juce::Thread::sleep (answerDelayMs);
        registeredBeforeAnswer = registered.load();
    };

    LoopbackUpdateServer server ([&] (const LoopbackUpdateServer::Request&)
                                 { return reply; });
    ASSERT_TRUE (server.isListening());

    MockCollection collection ({});
    IACFPluginDefinition* pluginDefinition = nullptr;
    EXPECT_EQ (module.registerPlugin (&collection, &pluginDefinition), AAX_SUCCESS);
    registered = true;

    ASSERT_TRUE (server.waitForFinishedReplies (1));
    EXPECT_FALSE (registeredBeforeAnswer.load());

    const auto requests = server.getRequests();
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].target, "/orvane_update.php?v=2.5.5");

    module.shutdown (nullptr);
}
