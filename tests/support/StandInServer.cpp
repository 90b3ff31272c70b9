/*
 * Runs an HTTP server inside the test's process and answers requests from a table that the test
 * fills in. A request goes through `State::handle`, which records it, picks its reply and sits out
 * any hold or delay, and then through `answer`, which sends a plain, generated or paused body or
 * breaks the connection. The test's thread and the server's threads share `State` under one mutex,
 * and its condition variable wakes waiting requests on a release or at destruction. A reply must
 * be set before the request that should get it arrives.
 */
#include "StandInServer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace testing_support {

StandInReply StandInReply::ok(std::string body, std::string contentType) {
    StandInReply reply;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

StandInReply StandInReply::withStatus(int status, std::string body) {
    StandInReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

StandInReply StandInReply::dropped() {
    StandInReply reply;
    reply.fault = Fault::kDropConnection;
    return reply;
}

StandInReply StandInReply::truncated(std::string body) {
    StandInReply reply;
    reply.body = std::move(body);
    reply.fault = Fault::kTruncatedBody;
    return reply;
}

StandInReply StandInReply::redirect(std::string location) {
    StandInReply reply;
    reply.status = 302;
    reply.headers.emplace_back("Location", std::move(location));
    return reply;
}

StandInReply StandInReply::generated(size_t size, bool chunked) {
    StandInReply reply;
    reply.generatedSize = size;
    reply.chunked = chunked;
    return reply;
}

// These setters return the reply itself so that calls can be chained. On a temporary the reference
// lasts only until the end of the statement, so copy the reply within it.
StandInReply& StandInReply::after(std::chrono::milliseconds wait) {
    delay = wait;
    return *this;
}

StandInReply& StandInReply::heldUntilReleased() {
    held = true;
    return *this;
}

StandInReply& StandInReply::pausedAfter(size_t bytes) {
    pauseAfter = bytes;
    return *this;
}

namespace {

typedef std::vector<std::pair<std::string, std::string>> Pairs;

std::string firstValue(const Pairs& pairs, const std::string& name, bool ignoreCase) {
    for (const auto& pair : pairs) {
        bool same = ignoreCase ? strcasecmp(pair.first.c_str(), name.c_str()) == 0 : pair.first == name;
        if (same) return pair.second;
    }
    return std::string();
}

// Looks at every pair of that name, whereas `firstValue` stops at the first: with cmd=1&cmd=2 a
// rule for either value matches, but the field reads as "1".
bool hasPair(const Pairs& pairs, const std::string& name, const std::string& value) {
    for (const auto& pair : pairs) {
        if (pair.first == name && pair.second == value) return true;
    }
    return false;
}

// `query` is getsockname for the near end or getpeername for the far one. A descriptor that is no
// socket, a listening socket asked for its peer and a socket of another family give -1, which
// equals no port number.
int portOf(int fd, int (*query)(int, sockaddr*, socklen_t*)) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (query(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET) {
        return -1;
    }
    return ntohs(address.sin_port);
}

// The server library offers no way to hang up from a handler, so the handler finds
// its connection among the process's sockets by its two ports and shuts it down;
// the library's answer then fails to go out and the connection closes unanswered.
void shutDownConnection(const httplib::Request& request) {
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return;
    while (dirent* entry = readdir(fds)) {
        int fd = std::atoi(entry->d_name);
        if (fd <= 2 || fd == dirfd(fds)) continue;
        // A client in this process has a socket with the same two ports the other way round. With
        // server port 8080 and client port 50000, only the server's end reads 8080 near and 50000
        // far.
        if (portOf(fd, getsockname) == request.local_port && portOf(fd, getpeername) == request.remote_port) {
            // shutdown leaves the descriptor open for the library, which owns it; closing it here
            // could let its number be reused while the library still holds it.
            shutdown(fd, SHUT_RDWR);
            break;
        }
    }
    closedir(fds);
}

// Pieces of 64 KiB of "x" until the size is reached; a client that hangs up ends it.
void sendGenerated(httplib::Response& response, const StandInReply& reply) {
    // Copied out because the library calls the provider after the handler has returned, when
    // `reply` is gone.
    const size_t total = reply.generatedSize;
    auto piece = [total](size_t offset, httplib::DataSink& sink) {
        static const std::string block(64 * 1024, 'x');
        if (offset >= total) return false;
        // The last piece is cut to what is left: 100000 bytes go out as 65536 and then 34464.
        return sink.write(block.data(), std::min(block.size(), total - offset));
    };
    if (reply.chunked) {
        // Shared because the provider is stored as a std::function, whose copies must see the same
        // progress. As no length is announced, sink.done() has to end the body.
        auto sent = std::make_shared<size_t>(0);
        response.set_chunked_content_provider(reply.contentType, [total, sent, piece](size_t, httplib::DataSink& sink) {
            if (*sent >= total) {
                sink.done();
                return true;
            }
            const size_t before = *sent;
            *sent += std::min<size_t>(64 * 1024, total - before);
            return piece(before, sink);
        });
    } else {
        response.set_content_provider(total, reply.contentType,
                                      [piece](size_t offset, size_t, httplib::DataSink& sink) { return piece(offset, sink); });
    }
}

// Waits, with the server's mutex, until a release or the stop; given by the server.
using WaitForRelease = std::function<void()>;

// The body up to the pause, then the rest once `waitForRelease` returns.
void sendPaused(httplib::Response& response, const StandInReply& reply, WaitForRelease waitForRelease) {
    // Cut to the body's length so that the first write stays inside it. With 10 bytes and a pause
    // after 4, the call at offset 0 sends 4, and the call at offset 4 waits and then sends the
    // other 6.
    const size_t pause = std::min(reply.pauseAfter, reply.body.size());
    response.set_content_provider(
        reply.body.size(), reply.contentType,
        [body = reply.body, pause, waitForRelease](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset < pause) return sink.write(body.data() + offset, pause - offset);
            waitForRelease();
            return sink.write(body.data() + offset, body.size() - offset);
        });
}

void answer(const httplib::Request& request, httplib::Response& response, const StandInReply& reply,
            const WaitForRelease& waitForRelease) {
    switch (reply.fault) {
        case StandInReply::Fault::kDropConnection:
            shutDownConnection(request);
            return;
        case StandInReply::Fault::kTruncatedBody: {
            response.status = reply.status;
            // Announces one byte more than there is; after the body the provider
            // gives up, which closes the connection mid-body.
            response.set_content_provider(
                reply.body.size() + 1, reply.contentType,
                [body = reply.body](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset >= body.size()) return false;
                    return sink.write(body.data() + offset, body.size() - offset);
                });
            return;
        }
        case StandInReply::Fault::kNone:
            response.status = reply.status;
            for (const auto& header : reply.headers) response.set_header(header.first, header.second);
            if (reply.pauseAfter > 0) {
                sendPaused(response, reply, waitForRelease);
            } else if (reply.generatedSize == 0) {
                response.set_content(reply.body, reply.contentType);
            } else {
                sendGenerated(response, reply);
            }
            return;
    }
}

ReceivedRequest record(const httplib::Request& request) {
    ReceivedRequest received;
    received.method = request.method;
    received.path = request.path;
    received.body = request.body;
    received.fields.assign(request.params.begin(), request.params.end());
    received.headers.assign(request.headers.begin(), request.headers.end());
    return received;
}

}  // namespace

std::string ReceivedRequest::field(const std::string& name) const {
    return firstValue(fields, name, false);
}

std::string ReceivedRequest::header(const std::string& name) const {
    return firstValue(headers, name, true);
}

// What stands below the mutex is used only with it held. `port` is written before the thread
// starts and then stays fixed, and `listenEnded` is atomic, so both are read without it.
struct StandInServer::State {
    struct FieldRule {
        std::string path;
        std::string name;
        std::string value;
        StandInReply reply;
    };

    httplib::Server server;
    std::thread thread;
    // Set when the accept loop returns, so that the constructor's wait also ends if listening
    // fails straight away.
    std::atomic<bool> listenEnded{false};
    int port = -1;

    mutable std::mutex mutex;
    std::condition_variable changed;  // a release, or the server stopping
    bool stopping = false;
    // A count instead of a flag: a waiter remembers the number it saw and goes on once it differs,
    // so one release frees those waiting at that moment and none that come later.
    unsigned long releases = 0;
    size_t unanswered = 0;
    std::map<std::string, size_t> unansweredByPath;
    std::vector<ReceivedRequest> received;
    std::map<std::string, StandInReply> byPath;
    std::vector<FieldRule> rules;

    // With the mutex held.
    StandInReply choose(const ReceivedRequest& request) const {
        // Field rules win over the path's plain reply. The reply is returned by value, so a
        // waiting request keeps the one chosen on arrival even if the test sets another meanwhile.
        for (const FieldRule& rule : rules) {
            if (rule.path == request.path && hasPair(request.fields, rule.name, rule.value)) return rule.reply;
        }
        auto it = byPath.find(request.path);
        return it != byPath.end() ? it->second : StandInReply::withStatus(404);
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        StandInReply reply;
        unsigned long seen = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            received.push_back(record(request));
            reply = choose(received.back());
            // A copy, since the waits below give up the mutex and another request may then be
            // appended, which can move the elements and changes back().
            const std::string path = received.back().path;
            ++unanswered;
            ++unansweredByPath[path];
            if (reply.held) {
                unsigned long seen = releases;
                changed.wait(lock, [&] { return stopping || releases != seen; });
            }
            // A hold and a delay add up, the delay starting after the release. With a delay of 0
            // this returns at once.
            changed.wait_for(lock, reply.delay, [&] { return stopping; });
            --unanswered;
            --unansweredByPath[path];
            // Read after the hold, so a reply both held and paused needs two releases. Read before
            // the first bytes go out, so a release that comes before the provider starts to wait
            // still counts.
            seen = releases;
        }
        answer(request, response, reply, [this, seen] {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return stopping || releases != seen; });
        });
    }
};

StandInServer::StandInServer() : state_(new State) {
    // A reply written to a connection the client already closed must fail, not
    // end the test process.
    std::signal(SIGPIPE, SIG_IGN);

    State* state = state_.get();
    httplib::Server& server = state->server;
    // Without it every keep-alive reply waits for the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    // Connections stay open for as many requests as a test or benchmark makes, and
    // an idle one is let go soon so that stopping does not wait for it long.
    server.set_keep_alive_max_count(1000000);
    server.set_keep_alive_timeout(1);
    auto handler = [state](const httplib::Request& request, httplib::Response& response) {
        state->handle(request, response);
    };
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);

    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("stand-in server: cannot bind a loopback port");
    state->thread = std::thread([state] {
        state->server.listen_after_bind();
        state->listenEnded = true;
    });
    // `stop` has no effect until the accept loop runs, so wait for it.
    while (!server.is_running() && !state->listenEnded) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

StandInServer::~StandInServer() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Set before the server is stopped, so that requests in a hold, a delay or a pause finish;
        // otherwise the join could wait for them for ever. The mutex keeps a waiter from missing
        // the change between its check and its sleep.
        state_->stopping = true;
    }
    state_->changed.notify_all();
    state_->server.stop();
    state_->thread.join();
}

int StandInServer::port() const {
    return state_->port;
}

std::string StandInServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void StandInServer::reply(const std::string& path, StandInReply reply) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->byPath[path] = std::move(reply);
}

void StandInServer::replyWhen(const std::string& path, const std::string& name, const std::string& value,
                              StandInReply reply) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // A rule given again keeps its place in the order and only its reply changes.
    for (State::FieldRule& rule : state_->rules) {
        if (rule.path == path && rule.name == name && rule.value == value) {
            rule.reply = std::move(reply);
            return;
        }
    }
    state_->rules.push_back(State::FieldRule{path, name, value, std::move(reply)});
}

void StandInServer::releaseHeld() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        ++state_->releases;
    }
    state_->changed.notify_all();
}

// A request leaves this count just before its answer starts, so a reply paused in mid-body is no
// longer in it.
size_t StandInServer::unansweredCount() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->unanswered;
}

size_t StandInServer::unansweredCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    auto found = state_->unansweredByPath.find(path);
    return found == state_->unansweredByPath.end() ? 0 : found->second;
}

std::vector<ReceivedRequest> StandInServer::requests() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->received;
}

size_t StandInServer::requestCount() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->received.size();
}

// Port 0 in the zeroed address lets the system choose a free port, and getsockname then tells
// which. The socket stays open for the object's life to keep that port taken.
RefusingPort::RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port_ = ntohs(address.sin_port);
    }
}

RefusingPort::~RefusingPort() { close(fd_); }

std::string RefusingPort::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// The version goes into the XML unescaped, so it must not hold characters such as & or <.
std::string loopbackConfiguration(const StandInServer& server, const std::string& gameVersion) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>GAME_ID</key><string>1042</string>
    <key>GAME_NAME</key><string>Test Realm</string>
    <key>GAME_VERSION</key><string>)" +
           gameVersion + R"(</string>
    <key>SHOW_VERSION</key><string>v1.4</string>
    <key>CHANNEL_SOURCE</key><string>loopback</string>
    <key>MASTER_SERVER</key><string>)" +
           server.url("/master") + R"(</string>
    <key>USER_SERVER</key><string>)" +
           server.url("/user") + R"(</string>
    <key>RES_SERVER_URL</key><string>)" +
           server.url("/res") + R"(</string>
    <key>SERVER_STATUS_URL</key><string>)" +
           server.url("/status/servers_status.html") + R"(</string>
</dict>
</plist>
)";
}

}  // namespace testing_support
