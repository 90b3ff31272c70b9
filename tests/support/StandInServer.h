#pragma once
// A stand-in HTTP server for tests, in the test's own process on loopback.
//
// It listens on 127.0.0.1 on a free port from construction until destruction and
// answers on its own threads. A test says what to answer per path, and optionally
// per value of one form field (the "cmd" of a game command), and reads back the
// requests that arrived. Besides plain replies it can delay or hold a reply, give
// any status, an empty or broken body, or drop the connection without an answer.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct StandInReply {
    enum class Fault {
        kNone,
        kDropConnection,  // the connection closes before any answer
        kTruncatedBody,   // the body is sent, one byte more was announced, the connection closes
    };

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;  // besides the content type
    Fault fault = Fault::kNone;
    std::chrono::milliseconds delay{0};  // before answering; cut short when the server stops
    bool held = false;                   // answers only after `releaseHeld` or when the server stops
    // Bytes made up as they are sent, instead of `body`: a large reply costs the
    // server no memory. With `chunked` the length is not announced.
    size_t generatedSize = 0;
    bool chunked = false;
    // When above 0: the first `pauseAfter` bytes of `body` go out, the rest only
    // after `releaseHeld` (or when the server stops); the whole length is announced.
    size_t pauseAfter = 0;

    static StandInReply ok(std::string body, std::string contentType = "text/plain");
    static StandInReply withStatus(int status, std::string body = std::string());
    static StandInReply dropped();
    static StandInReply truncated(std::string body);
    // A redirect (status 302) to `location`, a path of this server or any URL.
    static StandInReply redirect(std::string location);
    // `size` bytes of "x", with their length announced or chunked.
    static StandInReply generated(size_t size, bool chunked);

    StandInReply& after(std::chrono::milliseconds wait);
    StandInReply& heldUntilReleased();
    StandInReply& pausedAfter(size_t bytes);
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    // Query and form fields (a form post's body is parsed), ordered by name.
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::pair<std::string, std::string>> headers;

    // The first value of a field or header (header names ignore case); "" when absent.
    std::string field(const std::string& name) const;
    std::string header(const std::string& name) const;
};

class StandInServer {
public:
    // Binds and starts listening before it returns.
    StandInServer();
    // Lets held and delayed replies go, then stops and joins the server's threads.
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = std::string()) const;

    // The reply to any request on `path` that no field rule matches. A path without
    // a reply answers 404 with an empty body. Setting a path again replaces its reply.
    void reply(const std::string& path, StandInReply reply);
    // The reply on `path` when the field `name` has `value`; rules are tried in the
    // order they were first given.
    void replyWhen(const std::string& path, const std::string& name, const std::string& value,
                   StandInReply reply);

    // Lets every reply held so far go out.
    void releaseHeld();
    // Requests received whose reply is still held or delayed: a test waits for its
    // request to reach the server this way.
    size_t unansweredCount() const;
    // Those of them on `path`: what waits there, whatever other requests are in flight.
    size_t unansweredCount(const std::string& path) const;

    // Requests in arrival order, recorded as they arrive (before any delay or hold).
    std::vector<ReceivedRequest> requests() const;
    size_t requestCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The game's configuration "data/cfg.plist" with every server at `server`: the
// master server under "/master", the user server under "/user", the resources
// under "/res" and the status page at "/status/servers_status.html"; game 1042 in
// version `gameVersion`, shown as "v1.4", channel "loopback".
std::string loopbackConfiguration(const StandInServer& server, const std::string& gameVersion);

// A loopback port bound without listening: connecting to it is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string url(const std::string& path) const;

private:
    int fd_;
    int port_ = 0;
};

}  // namespace testing_support
