#include "libs/libhttp/MyHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/network/CurlTransfer.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace libhttp {

// What the GL thread and the worker share: the request queue in sending order,
// the response queue in completion order, the quit flag and the time-outs. The
// client and its worker each hold it, so the worker of a destroyed client still
// finds it while it ends its transfer.
//
// The idle worker waits on the sleep condition under the request-queue mutex, and
// the queue and the quit flag change only under that mutex, so a wake-up cannot
// be lost. The worker's hand-over of a finished transfer and the GL thread's
// closing both hold both mutexes: a response is either queued before the close,
// which drops it, or kept by the worker after it.
class Channel {
public:
    // ---- GL thread

    // Takes over the caller's reference.
    void push(engine::HttpRequest* request) {
        {
            std::lock_guard<std::mutex> lock(requestMutex_);
            requests_.push_back(request);
        }
        sleepCondition_.notify_one();
    }

    // The oldest finished transfer (the caller's reference), none when there is none.
    engine::HttpResponse* popResponse() {
        std::lock_guard<std::mutex> lock(responseMutex_);
        if (responses_.empty()) return nullptr;
        engine::HttpResponse* response = responses_.front();
        responses_.pop_front();
        return response;
    }

    // What `close` takes out of the channel: the caller owns a reference to each
    // request and response, and to the target of the request in transfer.
    struct Undelivered {
        std::vector<engine::HttpResponse*> finished;  // in completion order
        std::vector<engine::HttpRequest*> queued;     // in sending order
        engine::HttpRequest* inFlight = nullptr;
        engine::Object* inFlightTarget = nullptr;
        engine::HttpFn inFlightSelector = nullptr;
    };

    // Sets the quit flag, wakes the worker and gives back everything not yet
    // delivered. The request in transfer loses its callback, which the caller now
    // holds: the worker lets go of that request when it ends, on a thread where its
    // target must not be released, and its response is delivered to nobody.
    Undelivered close() {
        Undelivered undelivered;
        {
            std::scoped_lock lock(requestMutex_, responseMutex_);
            quit_ = true;
            undelivered.queued.assign(requests_.begin(), requests_.end());
            requests_.clear();
            undelivered.finished.assign(responses_.begin(), responses_.end());
            responses_.clear();
            // The worker reads the request's address and body, never its callback.
            if (inFlight_) {
                inFlight_->retain();
                undelivered.inFlight = inFlight_;
                undelivered.inFlightSelector = inFlight_->getSelector();
                if (engine::Object* target = inFlight_->getTarget()) {
                    target->retain();
                    undelivered.inFlightTarget = target;
                }
                inFlight_->setResponseCallback(nullptr, nullptr);
            }
        }
        sleepCondition_.notify_one();
        return undelivered;
    }

    // ---- worker

    // The next request, then in transfer, with the reference that `send` took;
    // waits while there is none. None once closed.
    engine::HttpRequest* waitForRequest() {
        std::unique_lock<std::mutex> lock(requestMutex_);
        sleepCondition_.wait(lock, [this] { return quit_ || !requests_.empty(); });
        if (quit_) return nullptr;
        inFlight_ = requests_.front();
        requests_.pop_front();
        return inFlight_;
    }

    // Queues a finished transfer for delivery. False once closed: the caller
    // keeps the response.
    bool finish(engine::HttpResponse* response) {
        std::scoped_lock lock(requestMutex_, responseMutex_);
        inFlight_ = nullptr;
        if (quit_) return false;
        responses_.push_back(response);
        return true;
    }

    // Also read by a running transfer, which stops when it turns true.
    bool isClosed() const { return quit_; }

    // For the transfers that start next: whole seconds, and bytes.
    std::atomic<unsigned> connectTimeout{30};
    std::atomic<unsigned> totalTimeout{60};
    std::atomic<size_t> maxResponseSize{engine::curl::kDefaultReplyLimit};

private:
    std::mutex requestMutex_;
    std::condition_variable sleepCondition_;
    std::deque<engine::HttpRequest*> requests_;   // owned
    engine::HttpRequest* inFlight_ = nullptr;     // the worker's

    std::mutex responseMutex_;
    std::deque<engine::HttpResponse*> responses_;  // owned

    std::atomic<bool> quit_{false};
};

}  // namespace libhttp

namespace {

using libhttp::Channel;

// What outlives the clients: the count of running workers, and the responses of
// transfers that ended after their client was destroyed, which the worker may
// not destroy itself; they wait here for the GL thread. Made once and never
// destroyed, since a detached worker may still reach it while the process exits.
class Afterlife {
public:
    static Afterlife& get() {
        static Afterlife* const instance = new Afterlife();
        return *instance;
    }

    void workerStarted() { ++workers_; }
    void workerEnded() { --workers_; }
    unsigned runningWorkers() const { return workers_; }

    // Worker thread.
    void keep(engine::HttpResponse* response) {
        std::lock_guard<std::mutex> lock(mutex_);
        kept_.push_back(response);
    }

    // GL thread.
    void releaseKept() {
        std::vector<engine::HttpResponse*> taken;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            taken.swap(kept_);
        }
        for (engine::HttpResponse* response : taken) response->release();
    }

private:
    std::atomic<unsigned> workers_{0};
    std::mutex mutex_;
    std::vector<engine::HttpResponse*> kept_;
};

// libcurl calls it at least once a second, also while a server holds its reply,
// so a closed client's transfer ends soon instead of when the server answers.
int abortWhenClosed(void* channel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const Channel*>(channel)->isClosed() ? 1 : 0;
}

// The options every transfer shares.
CURLcode configureCURL(CURL* easy, char* errorBuffer, Channel& channel) {
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_ERRORBUFFER, errorBuffer);
    set(CURLOPT_TIMEOUT, static_cast<long>(channel.totalTimeout.load()));
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(channel.connectTimeout.load()));
    // Signals cannot serve time-outs on a thread other than the main one.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &abortWhenClosed);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(&channel));
    return code;
}

// One transfer of a response's request on the worker: a libcurl easy handle with
// the common options, the request's header lines, its URL and the write callback
// into the response; the handle and the header list go with the transfer.
class Transfer {
public:
    Transfer(engine::HttpResponse* response, char* errorBuffer, Channel& channel)
        : easy_(curl_easy_init()),
          response_(response),
          errorBuffer_(errorBuffer),
          body_(response, channel.maxResponseSize.load()) {
        errorBuffer_[0] = '\0';
        if (!easy_) {
            code_ = CURLE_FAILED_INIT;
            return;
        }
        code_ = configureCURL(easy_, errorBuffer_, channel);
        for (const std::string& line : request().getHeaders()) {
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        if (headers_) set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_URL, request().getUrl());
        if (code_ == CURLE_OK) code_ = body_.attach(easy_);
    }

    ~Transfer() {
        if (easy_) curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const engine::HttpRequest& request() const { return *response_->getHttpRequest(); }

    // Sets an option unless an earlier step failed.
    template <class Value>
    void set(CURLoption option, Value value) {
        if (code_ == CURLE_OK) code_ = curl_easy_setopt(easy_, option, value);
    }

    // Only web addresses, also when a redirect points elsewhere; redirects
    // followed (a few at most) when `follow`.
    void limitToWeb(bool follow) {
        if (code_ == CURLE_OK) code_ = engine::curl::limitToWeb(easy_, follow);
    }

    // Runs the transfer and keeps the status received; 0 when it completed with
    // status 200, else 1 with the error buffer telling why (libcurl's message, the
    // status received, the reply's limit).
    int perform() {
        if (code_ == CURLE_OK) code_ = curl_easy_perform(easy_);
        long status = 0;
        if (easy_) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_->setResponseCode(status > 0 ? status : -1);
        const std::string failure = engine::curl::failureText(code_, status, errorBuffer_, body_);
        std::snprintf(errorBuffer_, CURL_ERROR_SIZE, "%s", failure.c_str());
        // What came of a reply over the limit is no use to anyone: it goes at once.
        if (body_.exceeded()) std::vector<char>().swap(*response_->getResponseData());
        return failure.empty() ? 0 : 1;
    }

    // Fails the transfer without running it.
    int refuse(const char* why) {
        std::snprintf(errorBuffer_, CURL_ERROR_SIZE, "%s", why);
        return 1;
    }

private:
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    CURLcode code_ = CURLE_OK;
    engine::HttpResponse* response_;
    char* errorBuffer_;
    engine::curl::ResponseBody body_;
};

int processGetTask(Transfer& transfer) {
    transfer.limitToWeb(true);
    return transfer.perform();
}

int processPostTask(Transfer& transfer) {
    const engine::HttpRequest& request = transfer.request();
    transfer.limitToWeb(false);
    transfer.set(CURLOPT_POST, 1L);
    // With its exact length: a body may hold any byte, NUL too.
    transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.getRequestDataSize()));
    transfer.set(CURLOPT_POSTFIELDS, request.getRequestData());
    return transfer.perform();
}

int process(Transfer& transfer) {
    switch (transfer.request().getRequestType()) {
        case engine::HttpRequest::kGet:
            return processGetTask(transfer);
        case engine::HttpRequest::kPost:
            return processPostTask(transfer);
        default:
            return transfer.refuse("MyHttpClient sends GET and POST requests only");
    }
}

// The worker: one transfer at a time in sending order, until the client closes.
// It holds no last reference to anything: the response it makes retains its
// request, and a response that its client no longer takes waits in the afterlife.
void thread_main(std::shared_ptr<Channel> channel) {
    char errorBuffer[CURL_ERROR_SIZE];  // 256 bytes: libcurl's message of a failed transfer
    while (engine::HttpRequest* request = channel->waitForRequest()) {
        engine::HttpResponse* response = new engine::HttpResponse(request);
        request->release();  // the response holds the request now
        int failed;
        {
            Transfer transfer(response, errorBuffer, *channel);
            failed = process(transfer);
        }
        response->setSuccess(failed == 0);
        if (failed) response->setErrorBuffer(errorBuffer);
        if (!channel->finish(response)) Afterlife::get().keep(response);
    }
    channel.reset();
    Afterlife::get().workerEnded();
}

const char* const kShutDown = "the request was cut short: the HTTP client was shut down";

// Tells the target of a request that the client was destroyed before its answer
// was delivered, with a failed response made for it; takes over `response`.
void respondUnanswered(engine::HttpRequest* request, engine::HttpResponse* response) {
    response->setUnanswered(kShutDown);
    request->respond(nullptr, response);
    response->release();
}

void setTimeout(std::atomic<unsigned>& slot, unsigned seconds, const char* name) {
    if (seconds == 0) {
        engine::warn("MyHttpClient: a %s time-out of 0 s would mean none; it stays %u s", name, slot.load());
        return;
    }
    slot = seconds;
}

}  // namespace

MyHttpClient* MyHttpClient::instance_ = nullptr;

MyHttpClient::MyHttpClient() : channel_(std::make_shared<Channel>()) {
    attachToScheduler(true);
}

MyHttpClient::~MyHttpClient() = default;

MyHttpClient* MyHttpClient::getInstance() {
    if (!instance_) {
        // What the worker of an earlier client left goes now, on the GL thread.
        Afterlife::get().releaseKept();
        instance_ = new MyHttpClient();
    }
    return instance_;
}

void MyHttpClient::destroyInstance() {
    MyHttpClient* client = instance_;
    ENGINE_ASSERT(client, "MyHttpClient::destroyInstance without an instance");
    if (!client) return;
    instance_ = nullptr;
    client->shutdown();
    client->release();
}

unsigned MyHttpClient::getRunningWorkerCount() {
    return Afterlife::get().runningWorkers();
}

void MyHttpClient::setConnectTimeout(unsigned seconds) {
    setTimeout(channel_->connectTimeout, seconds, "connect");
}

unsigned MyHttpClient::getConnectTimeout() const {
    return channel_->connectTimeout;
}

void MyHttpClient::setTotalTimeout(unsigned seconds) {
    setTimeout(channel_->totalTimeout, seconds, "total");
}

unsigned MyHttpClient::getTotalTimeout() const {
    return channel_->totalTimeout;
}

void MyHttpClient::setMaxResponseSize(size_t bytes) {
    if (bytes == 0) {
        engine::warn("MyHttpClient: a reply limit of 0 bytes refused; it stays %zu bytes",
                     channel_->maxResponseSize.load());
        return;
    }
    channel_->maxResponseSize = bytes;
}

size_t MyHttpClient::getMaxResponseSize() const {
    return channel_->maxResponseSize;
}

void MyHttpClient::send(engine::HttpRequest* request) {
    if (!engine::isGlThread()) {
        engine::warn("MyHttpClient::send called off the GL thread; the request is dropped");
        return;
    }
    lazyInitThreadSemphore();
    if (!request) return;
    ++pending_;
    request->retain();
    channel_->push(request);
    attachToScheduler(false);
}

void MyHttpClient::lazyInitThreadSemphore() {
    if (workerStarted_) return;
    workerStarted_ = true;
    engine::curl::initOnce();
    Afterlife::get().workerStarted();
    std::thread(thread_main, channel_).detach();
}

void MyHttpClient::attachToScheduler(bool paused) {
    const engine::ScheduleFn tick = SCHEDULE_FN(MyHttpClient::dispatchResponseCallbacks);
    engine::Scheduler* current = engine::Director::getInstance()->getScheduler();
    if (current == scheduler_ && current->isScheduled(tick, this)) {
        if (!paused) current->resumeTarget(this);
        return;
    }
    // First use, or the director was made anew since: the tick moves to the
    // scheduler that frames step now.
    if (scheduler_) scheduler_->unscheduleSelector(tick, this);
    engine::assignRetained(scheduler_, current);
    scheduler_->scheduleSelector(tick, this, 0, paused);
}

void MyHttpClient::dispatchResponseCallbacks(float) {
    // A callback may destroy the client; it stays until the tick is over.
    retain();
    if (engine::HttpResponse* response = channel_->popResponse()) {
        --pending_;
        response->getHttpRequest()->respond(nullptr, response);
        response->release();
    }
    if (pending_ == 0 && scheduler_) scheduler_->pauseTarget(this);
    release();
}

void MyHttpClient::shutdown() {
    if (scheduler_) {
        scheduler_->unscheduleSelector(SCHEDULE_FN(MyHttpClient::dispatchResponseCallbacks), this);
        engine::safeRelease(scheduler_);
    }
    pending_ = 0;
    // Every request not yet delivered gets its one call, as failed, so that its
    // listener is not left waiting for ever: finished ones first, then the one in
    // transfer, then the queued ones. What a callback sends goes to a new client.
    Channel::Undelivered undelivered = channel_->close();
    const size_t count = undelivered.finished.size() + undelivered.queued.size() + (undelivered.inFlight ? 1 : 0);
    if (count > 0) engine::log("MyHttpClient: shut down with %zu requests undelivered; each is told it failed", count);
    for (engine::HttpResponse* response : undelivered.finished) {
        respondUnanswered(response->getHttpRequest(), response);
    }
    if (engine::HttpRequest* request = undelivered.inFlight) {
        engine::HttpResponse* response = new engine::HttpResponse(request);
        response->setUnanswered(kShutDown);
        if (undelivered.inFlightTarget && undelivered.inFlightSelector) {
            (undelivered.inFlightTarget->*undelivered.inFlightSelector)(nullptr, response);
        }
        response->release();
        engine::safeRelease(undelivered.inFlightTarget);
        request->release();
    }
    for (engine::HttpRequest* request : undelivered.queued) {
        respondUnanswered(request, new engine::HttpResponse(request));
        request->release();  // the response held it through the call
    }
}
