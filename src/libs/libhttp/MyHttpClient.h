#pragma once
// The second HTTP client: it carries only the long poll of the push channel, a
// request that the game server may hold open for a long time, so that the poll
// never stands in front of the ordinary requests on the engine's client.
//
// It takes the engine's request objects, transfers them one at a time on a
// detached worker thread of its own with libcurl, and hands each response to the
// request's target and selector on the GL thread: at most one per frame, in the
// order the transfers finished, with no client pointer. The response reports
// success only for a completed transfer with status 200; the response code is
// the status received, -1 when none arrived. Every request sent gets exactly one
// call. A GET follows at most a few redirects, to web addresses only; a reply's
// size is bounded by a setting.
//
// Threads: everything public is for the GL thread. The worker touches only the
// queues it shares with the client (behind their mutexes) and the request and
// response it works on; it never calls the engine and never destroys an object,
// since an object's destruction reaches engine state.
//
// Destruction: `destroyInstance` tells the worker to stop and fails, at once,
// every request not yet delivered (finished, in transfer, queued): each one's
// callback is called with a failed response without a status whose error text
// says the client was shut down. The running transfer is cut short and its own
// response is delivered to nobody. Nothing is delivered after `destroyInstance`,
// and the next `getInstance` makes a new client.

#include <cstddef>
#include <memory>

#include "engine/base/Object.h"

namespace engine {
class HttpRequest;
class Scheduler;
}  // namespace engine

namespace libhttp {
class Channel;
}

class MyHttpClient : public engine::Object {
public:
    // Made on first use, with its per-frame tick scheduled and paused.
    static MyHttpClient* getInstance();
    // Reports a programming error when there is no client.
    static void destroyInstance();
    // The client when one exists, without making one.
    static MyHttpClient* existingInstance() { return instance_; }

    // Queues `request`; the client holds it until its response has been delivered
    // or dropped. Change nothing on a request after sending it. A null request only
    // makes sure the worker runs.
    void send(engine::HttpRequest* request);

    // The per-frame tick: delivers one finished response, and pauses itself when
    // nothing is pending.
    void dispatchResponseCallbacks(float dt);

    // Limits of the transfers that start from now on, in whole seconds: connecting
    // (30 by default) and the whole transfer (60). 0 would mean no limit at all
    // and is refused.
    void setConnectTimeout(unsigned seconds);
    unsigned getConnectTimeout() const;
    void setTotalTimeout(unsigned seconds);
    unsigned getTotalTimeout() const;
    // The largest reply body taken, in bytes (by default a few megabytes, as for
    // every game command). A larger reply fails with an error text saying so and no
    // body; 0 is refused.
    void setMaxResponseSize(size_t bytes);
    size_t getMaxResponseSize() const;

    // Requests sent and not yet delivered.
    unsigned getPendingCount() const { return pending_; }

    // Worker threads still running, also the worker of a destroyed client that is
    // ending its transfer: whoever tears the process down can wait for none.
    static unsigned getRunningWorkerCount();

private:
    MyHttpClient();
    ~MyHttpClient() override;

    // Starts the worker on the first send; later calls do nothing.
    void lazyInitThreadSemphore();
    // Keeps the tick on the scheduler that the director steps now, resumed or not.
    void attachToScheduler(bool paused);
    void shutdown();

    static MyHttpClient* instance_;

    // Shared with the worker, which keeps it alive after the client is gone.
    std::shared_ptr<libhttp::Channel> channel_;
    engine::Scheduler* scheduler_ = nullptr;  // retained while the tick is on it
    unsigned pending_ = 0;
    bool workerStarted_ = false;
};
