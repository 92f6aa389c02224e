#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

//==============================================================================
/**
    Stands in for the maker's web site at the test build's address,
    127.0.0.1:38517: an HTTP server on a thread of its own that records each
    request and answers it as the test says.

    Every processor of every test process asks this port, so the tests that
    serve it hold the CTest resource lock "updatePort" and run alone: only one
    of them listens at a time, and no other test's processor asks it
    meanwhile. The test scripts give each CTest run a loopback of its own, so
    another run's processes never ask it either.
*/
class LoopbackUpdateServer
{
public:
    /** A request as it arrived. */
    struct Request
    {
        juce::String requestLine; // such as "GET /orvane_update.php?v=2.5.5 HTTP/1.1"
        juce::String target; // the path and query of the request line
        juce::StringPairArray headers;
        juce::StringArray headerNames; // in the order they came
    };

    /** How to answer a request. */
    struct Reply
    {
        int status = 200;
        juce::StringPairArray headers;
        juce::String body;

        /** Sends body bytes after the headers without end, until the client
            closes the connection or the server stops.
        */
        bool endlessBody = false;

        /** Runs on the connection's thread before the reply is sent: a test
            can hold the answer back here.
        */
        std::function<void()> beforeAnswering;
    };

    using Responder = std::function<Reply (const Request&)>;

    /** The port that the test build's update check asks. */
    static constexpr int port = 38517;

    /** Starts listening; isListening tells whether the port could be bound. */
    explicit LoopbackUpdateServer (Responder responderToUse);

    /** Stops listening, closes every connection and waits for their threads. */
    ~LoopbackUpdateServer();

    bool isListening() const;

    /** The requests so far, in the order they arrived. */
    std::vector<Request> getRequests() const;

    /** Waits until this many requests have arrived; returns
        whether they did within the time.
    */
    bool waitForRequests (size_t count, int timeoutMs = 10000) const;

    /** Waits until this many replies have been sent in full; an endless body
        counts once the client has closed its connection.
    */
    bool waitForFinishedReplies (size_t count, int timeoutMs = 10000) const;

    /** A reply with a status, an empty body and no other headers. */
    static Reply status (int statusCode);

    /** A redirect to another path on this server. */
    static Reply redirectTo (const juce::String& target);

private:
    void acceptConnections();
    void serve (std::unique_ptr<juce::StreamingSocket> connection);
    bool readRequest (juce::StreamingSocket& connection, Request& request);
    bool send (juce::StreamingSocket& connection, const juce::String& text);
    bool sendEndlessBody (juce::StreamingSocket& connection);

    template <typename Predicate>
    bool waitFor (Predicate predicate, int timeoutMs) const;

    Responder responder;
    juce::StreamingSocket listener;
    std::atomic<bool> stopping { false };

    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::vector<Request> requests;
    size_t finishedReplies = 0;
    std::vector<std::thread> connectionThreads;
    std::thread acceptThread;

    JUCE_DECLARE_NON_COPYABLE (LoopbackUpdateServer)
};
