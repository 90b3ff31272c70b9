#pragma once
// The engine's asynchronous HTTP client.
//
// One worker thread transfers the sent requests one at a time, in send order,
// with libcurl over one reused easy handle (so connections to a server are kept
// and reused). Completions come back on the GL thread: the client's own timer on
// the director's scheduler delivers at most one response per frame step, in
// completion order, by calling the request's target and selector; after the call
// the response, and with it the request and its target, is dropped. Every request
// sent gets exactly one call, also when the client is destroyed first. The timer
// is paused while nothing is pending, so an idle client costs no frame time.
//
// What a server can make the client do is bounded: redirects (of GET requests
// only) at most curl::kMaxRedirects and to web addresses only, a reply's size by
// a setting.
//
// Threads: `send`, delivery, the settings and `destroyInstance` are GL-thread
// calls. The worker touches only the request and response it works on and the
// client's queues (each behind its mutex); it never releases an object, so no
// destructor of a game object runs off the GL thread.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Object.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

class Scheduler;

class HttpClient : public Object {
public:
    static HttpClient* getInstance();
    // Aborts a running transfer, unschedules the timer and fails every request not
    // yet delivered: each one's callback is called once, at once, with a failed
    // response (no status, an error text saying the client was shut down). Nothing
    // is delivered afterwards. Safe without an instance, between tests and at
    // process end.
    static void destroyInstance();

    // Queues `request`; the client holds it until its response has been delivered.
    void send(HttpRequest* request);

    // Limits for the next transfers, in seconds: connecting (default 30) and the
    // whole transfer (default 60). A limit that is not positive is refused.
    void setConnectTimeout(float seconds);
    float getConnectTimeout() const;
    void setTotalTimeout(float seconds);
    float getTotalTimeout() const;

    // The largest reply body taken, in bytes (default curl::kDefaultReplyLimit, a
    // few megabytes: game commands answer in kilobytes). A larger reply fails, with
    // an error text saying so and no body; 0 is refused.
    void setMaxResponseSize(size_t bytes);
    size_t getMaxResponseSize() const;

    // Requests sent and not yet delivered.
    unsigned getPendingCount() const { return pending_; }

    // A server in the client's own process, for harnesses that serve a world
    // without sockets (the fuzz targets of the screens): while one is set, `send`
    // hands each request to it at once, on the GL thread, and no transfer is made.
    // Its reply is delivered as a transfer's would be: by the timer, one a frame, in
    // send order. Status 200 with a body within the reply limit is a success;
    // another status fails with that status and the error text a transfer gives;
    // a status below 0 is a request the server never answered (no status, no body).
    // An empty function makes the client transfer again.
    struct LocalReply {
        long status = 200;
        std::string body;
    };
    using LocalServer = std::function<LocalReply(const HttpRequest& request)>;
    void setLocalServer(LocalServer server) { localServer_ = std::move(server); }

private:
    HttpClient();
    ~HttpClient() override;

    // GL thread.
    void attachToScheduler();
    void deliverNext(float dt);
    HttpResponse* takeFinished();
    void shutdown();
    // Fills `response` from the local server.
    void answerLocally(HttpResponse* response);

    // Worker thread.
    void runWorker();
    HttpResponse* takeWaiting();

    static HttpClient* instance_;

    // GL thread only.
    Scheduler* scheduler_ = nullptr;  // retained while the timer is on it
    LocalServer localServer_;
    unsigned pending_ = 0;
    std::thread worker_;              // started by the first send

    std::atomic<long> connectTimeoutMs_;
    std::atomic<long> totalTimeoutMs_;
    std::atomic<size_t> maxResponseSize_;
    // Set once by the GL thread; the worker's progress callback reads it to abort.
    std::atomic<bool> quit_{false};

    std::mutex waitingMutex_;
    std::condition_variable waitingChanged_;
    std::deque<HttpResponse*> waiting_;   // sent, transfer not started (owned)

    std::mutex finishedMutex_;
    std::deque<HttpResponse*> finished_;  // transferred, not yet delivered (owned)
};

}  // namespace engine
