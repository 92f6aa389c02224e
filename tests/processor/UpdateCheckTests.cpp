// The update check against a stand-in for the maker's site on the test
// build's loopback address. These tests share the port, so CTest runs them
// one at a time (resource lock "updatePort").
#include <LoopbackUpdateServer.h>
#include <UpdateCheck.h>

#include <processor/OrvaneAudioProcessor.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

#if JUCE_LINUX || JUCE_BSD
    #include <pthread.h>
    #include <signal.h>
#endif

namespace
{
// Path and query the client must request; the headers test compares the request line against it.
constexpr const char* updateTarget = "/orvane_update.php?v=2.5.5";
// Targets that start with this prefix are redirect hops, numbered from 1.
constexpr const char* hopPrefix = "/hop/";
// The client's redirect limit as these tests observe it: after six redirects the final reply is
// never fetched.
constexpr int maxRedirectsFollowed = 5;

// Long enough for a processor that does not wait for its request to have
// been destroyed meanwhile.
constexpr int answerDelayMs = 300;

using Reply = LoopbackUpdateServer::Reply;
using Request = LoopbackUpdateServer::Request;

/** The update page, and the pages it redirects through: the update page
    redirects to /hop/1, each hop to the next, and the last one answers.
*/
LoopbackUpdateServer::Responder redirectChain (int numRedirects, Reply finalReply)
{
    // The hop is worked out from the target, with the update page as hop 0 and /hop/n as n. With
    // numRedirects 2 the pages asked are the update page, /hop/1 and /hop/2, and /hop/2 sends the
    // final reply. The lambda captures by value, so it outlives the call.
    return [=] (const Request& request)
    {
        const auto hop = request.target.startsWith (hopPrefix) ? request.target.fromFirstOccurrenceOf (hopPrefix, false, false).getIntValue() : 0;
        return hop < numRedirects ? LoopbackUpdateServer::redirectTo (hopPrefix + juce::String (hop + 1)) : finalReply;
    };
}

LoopbackUpdateServer::Responder always (Reply reply)
{
    // Zero redirects, so the update page answers directly.
    return redirectChain (0, std::move (reply));
}

Reply withBody (int status, const juce::String& body)
{
    // Starts from the server's plain status reply and adds a body to it.
    auto reply = LoopbackUpdateServer::status (status);
    reply.body = body;
    return reply;
}

template <typename Predicate>
bool waitUntil (Predicate predicate, int timeoutMs = 10000)
{
    // Polls every millisecond until the predicate holds, and returns false once the timeout has
    // passed so callers can assert on the result.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (! predicate())
    {
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;

        juce::Thread::sleep (1);
    }

    return true;
}
} // namespace

//==============================================================================
struct SiteAnswer
{
    const char* name;
    // Redirects the server sends before the final reply.
    int numRedirects;
    Reply reply;
    // Value the flag must have once the check has ended.
    bool updateAvailable;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo (const SiteAnswer& answer, std::ostream* stream)
{
    *stream << answer.name;
}

class UpdateCheckAnswer : public testing::TestWithParam<SiteAnswer>
{
};

TEST_P (UpdateCheckAnswer, SetsTheFlagExactlyFor202)
{
    const auto& answer = GetParam();
    LoopbackUpdateServer server (redirectChain (answer.numRedirects, answer.reply));
    ASSERT_TRUE (server.isListening());

    OrvaneAudioProcessor processor;
    waitForUpdateCheck (processor);

    EXPECT_EQ (processor.updateAvailable.load(), answer.updateAvailable);

    // The client follows five redirects, and asks no page beyond the sixth.
    const auto pagesAsked = (size_t) std::min (answer.numRedirects, maxRedirectsFollowed) + 1;
    // For six redirects, min(6, 5) + 1 gives 6 requests: the update page and hops 1 to 5. Hop 6
    // and its 202 are never fetched, so the flag stays clear.
    EXPECT_EQ (server.getRequests().size(), pagesAsked);
}

// Only a 202 sets the flag, with or without a body and behind up to five redirects; 200, 204 and
// 404 leave it clear whatever their body says.
INSTANTIATE_TEST_SUITE_P (Answers,
                          UpdateCheckAnswer,
                          testing::Values (SiteAnswer { "AcceptedWithoutBody", 0, LoopbackUpdateServer::status (202), true },
                                           SiteAnswer { "AcceptedWithBody", 0, withBody (202, "2.6.0"), true },
                                           SiteAnswer { "Ok", 0, withBody (200, "2.5.5"), false },
                                           SiteAnswer { "NoContent", 0, LoopbackUpdateServer::status (204), false },
                                           SiteAnswer { "NotFound", 0, withBody (404, "not found"), false },
                                           SiteAnswer { "AcceptedBehindOneRedirect", 1, LoopbackUpdateServer::status (202), true },
                                           SiteAnswer { "AcceptedBehindFiveRedirects", 5, LoopbackUpdateServer::status (202), true },
                                           SiteAnswer { "AcceptedBehindSixRedirects", 6, LoopbackUpdateServer::status (202), false },
                                           SiteAnswer { "OkBehindRedirects", 2, withBody (200, "2.5.5"), false }),
                          [] (const auto& paramInfo)
                          { return std::string (paramInfo.param.name); });

//==============================================================================
TEST (UpdateCheck, AClosedPortLeavesTheFlagClear)
{
    juce::StreamingSocket probe;
    // Connecting first shows that nothing is listening, so the case under test is a refused
    // connection.
    ASSERT_FALSE (probe.connect ("127.0.0.1", LoopbackUpdateServer::port, 1000)) << "the port must be closed";

    OrvaneAudioProcessor processor;
    waitForUpdateCheck (processor);

    EXPECT_FALSE (processor.updateAvailable.load());
}

TEST (UpdateCheck, AsksTheUpdatePageForTheVersionWithTheClientsOwnHeadersOnly)
{
    LoopbackUpdateServer server (always (LoopbackUpdateServer::status (202)));
    ASSERT_TRUE (server.isListening());

    OrvaneAudioProcessor processor;
    waitForUpdateCheck (processor);

    const auto requests = server.getRequests();
    ASSERT_EQ (requests.size(), 1u);
    // The version travels in the query string of a plain GET.
    EXPECT_EQ (requests[0].requestLine, juce::String ("GET ") + updateTarget + " HTTP/1.1");
    EXPECT_EQ (requests[0].headers["Host"], "127.0.0.1:" + juce::String (LoopbackUpdateServer::port));

    // Host, User-Agent and Accept are what the URL client (libcurl) sends by itself.
    auto names = requests[0].headerNames;
    // A case-sensitive sort gives a fixed order to compare against.
    names.sort (false);
    EXPECT_EQ (names, juce::StringArray ({ "Accept", "Host", "User-Agent" }));
}

TEST (UpdateCheck, ConstructionReturnsBeforeTheAnswerWithTheFlagClear)
{
    std::atomic<bool> constructed { false };
    std::atomic<bool> constructedBeforeAnswer { false };

    auto reply = LoopbackUpdateServer::status (202);
    // The server holds its answer until the constructor has returned. A constructor that waited
    // for the answer would block both sides until waitUntil gave up after ten seconds, leaving
    // constructedBeforeAnswer false.
    reply.beforeAnswering = [&]
    { constructedBeforeAnswer = waitUntil ([&]
                                           { return constructed.load(); }); };

    LoopbackUpdateServer server (always (reply));
    ASSERT_TRUE (server.isListening());

    OrvaneAudioProcessor processor;
    constructed = true;
    // Read right after construction, while the server is still holding its answer.
    EXPECT_FALSE (processor.updateAvailable.load());

    waitForUpdateCheck (processor);
    EXPECT_TRUE (constructedBeforeAnswer.load());
    EXPECT_TRUE (processor.updateAvailable.load());
}

TEST (UpdateCheck, DestroyingAProcessorWaitsForItsPendingRequest)
{
    std::atomic<bool> destroyed { false };
    std::atomic<bool> destroyedBeforeAnswer { false };

    auto reply = LoopbackUpdateServer::status (202);
    // The server sleeps before answering, then records whether the processor was already gone.
    reply.beforeAnswering = [&]
    {
        juce::Thread::sleep (answerDelayMs);
        destroyedBeforeAnswer = destroyed.load();
    };

    LoopbackUpdateServer server (always (reply));
    ASSERT_TRUE (server.isListening());

    auto processor = std::make_unique<OrvaneAudioProcessor>();
    // Waits until the request has reached the server, so the reset below happens while it is
    // pending.
    ASSERT_TRUE (server.waitForRequests (1));

    // If the destructor returned before the reply, destroyed would be set during the server's 300
    // ms sleep and the check below would fail.
    processor.reset();
    destroyed = true;

    ASSERT_TRUE (server.waitForFinishedReplies (1));
    EXPECT_FALSE (destroyedBeforeAnswer.load());
}

TEST (UpdateCheck, NeverReadsTheBody)
{
    auto reply = LoopbackUpdateServer::status (202);
    reply.endlessBody = true;

    LoopbackUpdateServer server (always (reply));
    ASSERT_TRUE (server.isListening());

    auto processor = std::make_unique<OrvaneAudioProcessor>();
    // The flag is set from the status alone while the body is still streaming.
    ASSERT_TRUE (waitUntil ([&]
                            { return processor->updateAvailable.load(); }));

    // The destructor waits for the update check, which would never end if it
    // read the body; it closes the connection instead.
    processor.reset();
    EXPECT_TRUE (server.waitForFinishedReplies (1));
}

TEST (UpdateCheck, EachProcessorAsksForItselfAndKeepsItsOwnAnswer)
{
    std::atomic<int> answered { 0 };

    // The first request is answered 202 and every later one 200. Which processor gets which
    // depends on timing, so the test only requires the two flags to differ.
    LoopbackUpdateServer server ([&] (const Request&)
                                 { return LoopbackUpdateServer::status (answered++ == 0 ? 202 : 200); });
    ASSERT_TRUE (server.isListening());

    OrvaneAudioProcessor first, second;
    waitForUpdateCheck (first);
    waitForUpdateCheck (second);

    EXPECT_EQ (server.getRequests().size(), 2u);
    EXPECT_NE (first.updateAvailable.load(), second.updateAvailable.load());
}

TEST (UpdateCheck, ASecondStartStartsNothing)
{
    LoopbackUpdateServer server (always (LoopbackUpdateServer::status (202)));
    ASSERT_TRUE (server.isListening());

    OrvaneAudioProcessor processor;
    waitForUpdateCheck (processor);
    // A second start after the first check leaves the started flag set, leaves no thread joinable
    // and sends no second request.
    processor.startBackgroundThreads();

    EXPECT_TRUE (processor.backgroundTasksStarted.load());
    EXPECT_FALSE (processor.updateThread.joinable());
    EXPECT_EQ (server.getRequests().size(), 1u);
}

#if JUCE_LINUX || JUCE_BSD
TEST (UpdateCheck, ABrokenPipeOnItsThreadLeavesTheHostRunning)
{
    std::atomic<bool> brokenPipeRaised { false };

    auto reply = LoopbackUpdateServer::status (202);
    // Holds the reply until the signal has been sent, so the update thread is still inside its
    // request when SIGPIPE arrives.
    reply.beforeAnswering = [&]
    { waitUntil ([&]
                 { return brokenPipeRaised.load(); }); };

    LoopbackUpdateServer server (always (reply));
    ASSERT_TRUE (server.isListening());

    OrvaneAudioProcessor processor;
    ASSERT_TRUE (server.waitForRequests (1));

    // A write on a closed connection raises SIGPIPE in the writing thread, as
    // this does; where the thread lets it through, it ends the process.
    ASSERT_EQ (pthread_kill (processor.updateThread.native_handle(), SIGPIPE), 0);
    brokenPipeRaised = true;

    waitForUpdateCheck (processor);
    // The process survived the signal, and the check still ended with the 202.
    EXPECT_TRUE (processor.updateAvailable.load());
}
#endif
