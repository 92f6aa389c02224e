/*
 * Runs a small HTTP/1.1 server on the loopback interface for tests. A background thread accepts
 * connections and gives each its own thread, which reads one request, records it, asks the
 * responder for a reply and writes it. The requests and finishedReplies fields are shared by these
 * threads and the test thread under lock, and changed is notified after each update so
 * waitForRequests and waitForFinishedReplies can block until a count is reached. Setting stopping
 * ends every loop; the destructor sets it and then joins all threads.
 */
#include "LoopbackUpdateServer.h"

#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace
{
// Listening only on the loopback address keeps the server reachable from the same machine alone.
constexpr const char* loopbackAddress = "127.0.0.1";
// Every wait is cut into 20 ms slices, so each loop notices stopping within about that time.
constexpr int pollIntervalMs = 20;
// A client has 10 seconds to send its whole request head.
constexpr int requestTimeoutMs = 10000;
constexpr size_t maxRequestBytes = 16384;
constexpr size_t endlessBodyChunkBytes = 16384;

// Gives the reason text of the status line. Any code not listed gets the word Status: 500 gives
// the line HTTP/1.1 500 Status.
juce::String reasonPhrase (int status)
{
    switch (status)
    {
        case 200:
            return "OK";
        case 202:
            return "Accepted";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}
} // namespace

//==============================================================================
LoopbackUpdateServer::LoopbackUpdateServer (Responder responderToUse)
    : responder (std::move (responderToUse))
{
    // The accept thread starts only when the listener was created, and isListening reports this
    // through the thread.
    if (listener.createListener (port, loopbackAddress))
        acceptThread = std::thread ([this]
                                    { acceptConnections(); });
}

LoopbackUpdateServer::~LoopbackUpdateServer()
{
    // Set before any join, because every thread leaves its loop only on seeing it; joining first
    // would never return.
    stopping = true;

    if (acceptThread.joinable())
        acceptThread.join();

    // Joined after the accept thread has stopped, so no thread is added to the vector while it is
    // walked.
    for (auto& thread : connectionThreads)
        thread.join();

    listener.close();
}

bool LoopbackUpdateServer::isListening() const
{
    // True only when the constructor started the accept thread.
    return acceptThread.joinable();
}

std::vector<LoopbackUpdateServer::Request> LoopbackUpdateServer::getRequests() const
{
    const std::lock_guard<std::mutex> guard (lock);
    // Returns a copy taken under the lock, so the caller can read it while connection threads go
    // on appending.
    return requests;
}

template <typename Predicate>
bool LoopbackUpdateServer::waitFor (Predicate predicate, int timeoutMs) const
{
    std::unique_lock<std::mutex> guard (lock);
    // The predicate is checked under the lock when called and after each wake, so a count already
    // reached returns at once; false means the time ran out first.
    return changed.wait_for (guard, std::chrono::milliseconds (timeoutMs), predicate);
}

bool LoopbackUpdateServer::waitForRequests (size_t count, int timeoutMs) const
{
    return waitFor ([&]
                    { return requests.size() >= count; },
                    timeoutMs);
}

bool LoopbackUpdateServer::waitForFinishedReplies (size_t count, int timeoutMs) const
{
    return waitFor ([&]
                    { return finishedReplies >= count; },
                    timeoutMs);
}

// A reply with only a status; headers and body keep their defaults.
LoopbackUpdateServer::Reply LoopbackUpdateServer::status (int statusCode)
{
    Reply reply;
    reply.status = statusCode;
    return reply;
}

LoopbackUpdateServer::Reply LoopbackUpdateServer::redirectTo (const juce::String& target)
{
    // A 302 carrying the target as its Location header: redirectTo with "/a/b" writes Location:
    // /a/b.
    auto reply = status (302);
    reply.headers.set ("Location", target);
    return reply;
}

//==============================================================================
void LoopbackUpdateServer::acceptConnections()
{
    while (! stopping)
    {
        // waitUntilReady returns 1 only when a connection is waiting; timeouts loop back to check
        // stopping.
        if (listener.waitUntilReady (true, pollIntervalMs) != 1)
            continue;

        std::unique_ptr<juce::StreamingSocket> connection (listener.waitForNextConnection());

        if (connection == nullptr)
            continue;

        // The socket is released into the thread's lambda, which wraps it again so the connection
        // thread owns it and closes it when serve returns.
        const std::lock_guard<std::mutex> guard (lock);
        connectionThreads.emplace_back ([this, c = connection.release()]
                                        { serve (std::unique_ptr<juce::StreamingSocket> (c)); });
    }
}

void LoopbackUpdateServer::serve (std::unique_ptr<juce::StreamingSocket> connection)
{
    Request request;

    // A request that times out, grows too large or is cut off by the client is neither recorded
    // nor answered.
    if (! readRequest (*connection, request))
        return;

    {
        const std::lock_guard<std::mutex> guard (lock);
        requests.push_back (request);
    }

    // Recorded before the responder runs, so a test waiting on requests sees it even while the
    // reply is held back.
    changed.notify_all();
    auto reply = responder (request);

    // Runs after the request is recorded but before any byte is sent, letting a test hold the
    // reply back.
    if (reply.beforeAnswering)
        reply.beforeAnswering();

    juce::String head;
    head << "HTTP/1.1 " << reply.status << " " << reasonPhrase (reply.status) << "\r\n";

    for (const auto& name : reply.headers.getAllKeys())
        head << name << ": " << reply.headers[name] << "\r\n";

    // No Content-Length for an endless body or a 204. Otherwise it counts UTF-8 bytes, not
    // characters: a body with one two-byte character among four plain ones gives 6.
    if (! reply.endlessBody && reply.status != 204)
        head << "Content-Length: " << (int) reply.body.getNumBytesAsUTF8() << "\r\n";

    // Connection: close tells the client this thread serves one request and then drops the
    // connection.
    head << "Connection: close\r\n\r\n";

    if (! send (*connection, head))
        return;

    // A failed send ends the thread without counting, so finishedReplies counts only replies
    // written in full.
    if (! (reply.endlessBody ? sendEndlessBody (*connection) : send (*connection, reply.body)))
        return;

    {
        const std::lock_guard<std::mutex> guard (lock);
        ++finishedReplies;
    }

    changed.notify_all();
}

bool LoopbackUpdateServer::readRequest (juce::StreamingSocket& connection, Request& request)
{
    std::string received;
    // The deadline covers the whole request head, not each read.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) requestTimeoutMs;

    // Reads until the blank line that ends the head; anything after it, such as a body, is
    // ignored.
    while (received.find ("\r\n\r\n") == std::string::npos)
    {
        // Gives up when the server is stopping, once more than 16384 bytes arrive without a blank
        // line, or after the deadline.
        if (stopping || received.size() > maxRequestBytes || juce::Time::getMillisecondCounter() > deadline)
            return false;

        if (connection.waitUntilReady (true, pollIntervalMs) != 1)
            continue;

        char buffer[1024];
        const auto bytes = connection.read (buffer, (int) sizeof (buffer), false);

        // 0 means the client closed the connection; a negative value is an error.
        if (bytes <= 0)
            return false;

        received.append (buffer, (size_t) bytes);
    }

    // Only the text before the blank line is parsed; its first line is the request line.
    const auto lines = juce::StringArray::fromLines (juce::String (received.substr (0, received.find ("\r\n\r\n"))));
    request.requestLine = lines[0];
    // The target is the text between the first two spaces: GET /a/b HTTP/1.1 gives /a/b.
    request.target = request.requestLine.fromFirstOccurrenceOf (" ", false, false).upToFirstOccurrenceOf (" ", false, false);

    for (int i = 1; i < lines.size(); ++i)
    {
        // headerNames keeps every name in arrival order, repeats included, while set leaves one
        // value per name in headers, the last one sent.
        const auto name = lines[i].upToFirstOccurrenceOf (":", false, false).trim();
        request.headerNames.add (name);
        request.headers.set (name, lines[i].fromFirstOccurrenceOf (":", false, false).trim());
    }

    return true;
}

bool LoopbackUpdateServer::send (juce::StreamingSocket& connection, const juce::String& text)
{
    const auto* data = text.toRawUTF8();
    auto remaining = text.getNumBytesAsUTF8();

    while (remaining > 0)
    {
        if (stopping)
            return false;

        // Waiting for writability; a timeout of 0 retries after checking stopping.
        if (connection.waitUntilReady (false, pollIntervalMs) == 0)
            continue;

        // MSG_NOSIGNAL: a client that has gone away makes the send fail
        // rather than raise SIGPIPE.
        const auto sent = ::send (connection.getRawSocketHandle(), data, remaining, MSG_NOSIGNAL | MSG_DONTWAIT);

        // With MSG_DONTWAIT a full socket buffer gives EAGAIN or EWOULDBLOCK, which waits again
        // instead of failing.
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            continue;

        if (sent <= 0)
            return false;

        // Partial sends move the pointer on: 100 bytes with 60 sent leave 40 for the next pass.
        data += sent;
        remaining -= (size_t) sent;
    }

    return true;
}

bool LoopbackUpdateServer::sendEndlessBody (juce::StreamingSocket& connection)
{
    // Each write offers 16384 characters of x.
    const auto chunk = juce::String::repeatedString ("x", (int) endlessBodyChunkBytes);

    // Sends until a write fails, which happens once the client closes or stopping is set; a body
    // ended by stopping counts as failed, one ended by the client as finished.
    while (send (connection, chunk))
    {
    }

    // Only the client's closing ends the body.
    return ! stopping;
}
