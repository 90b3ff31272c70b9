#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/network/CurlTransfer.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {

const long kDefaultConnectTimeoutMs = 30 * 1000;
const long kDefaultTotalTimeoutMs = 60 * 1000;

const char* const kShutDown = "the request was cut short: the HTTP client was shut down";

// The settings a transfer starts with.
struct Limits {
    long connectTimeoutMs;
    long totalTimeoutMs;
    size_t maxResponseSize;
};

// The worker's side of libcurl: one easy handle for all transfers, so that its
// connection cache keeps connections to a server open between requests.
class Transfer {
public:
    explicit Transfer(const std::atomic<bool>& abort) : easy_(curl_easy_init()), abort_(abort) {}
    ~Transfer() {
        if (easy_) curl_easy_cleanup(easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Runs the request of `response` and fills the response.
    void perform(HttpResponse* response, const Limits& limits);

private:
    CURLcode configure(HttpResponse* response, curl_slist* headers, const Limits& limits, curl::ReplyBody& body);

    static size_t onHeader(char* bytes, size_t size, size_t count, void* filled);
    static int onProgress(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    CURL* easy_;
    const std::atomic<bool>& abort_;
    char error_[CURL_ERROR_SIZE];
};

// Owns a libcurl header list for the length of one transfer.
class HeaderList {
public:
    explicit HeaderList(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) list_ = curl_slist_append(list_, line.c_str());
    }
    ~HeaderList() { curl_slist_free_all(list_); }
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;
    curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

void Transfer::perform(HttpResponse* response, const Limits& limits) {
    if (!easy_) {
        response->setErrorBuffer("could not make a libcurl handle");
        return;
    }
    // A reset clears the previous request's options but keeps open connections.
    curl_easy_reset(easy_);
    error_[0] = '\0';
    HeaderList headers(response->getHttpRequest()->getHeaders());
    curl::ResponseBody body(response, limits.maxResponseSize);
    CURLcode code = configure(response, headers.get(), limits, body);
    if (code == CURLE_OK) code = curl_easy_perform(easy_);

    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response->setResponseCode(status > 0 ? status : -1);
    const std::string failure = curl::failureText(code, status, error_, body);
    response->setSuccess(failure.empty());
    response->setErrorBuffer(failure.c_str());
    // What came of a reply over the limit is no use to anyone: it goes at once.
    if (body.exceeded()) std::vector<char>().swap(*response->getResponseData());
}

CURLcode Transfer::configure(HttpResponse* response, curl_slist* headers, const Limits& limits,
                             curl::ReplyBody& body) {
    const HttpRequest* request = response->getHttpRequest();
    CURLcode result = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(easy_, option, value);
    };
    set(CURLOPT_URL, request->getUrl());
    // Only web addresses: a URL from a server's reply must not reach local files.
    // Redirects are followed for GET only.
    if (result == CURLE_OK) result = curl::limitToWeb(easy_, request->getRequestType() == HttpRequest::kGet);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, error_);
    set(CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    set(CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    if (result == CURLE_OK) result = body.attach(easy_);
    set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(response));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    if (headers) set(CURLOPT_HTTPHEADER, headers);

    auto setBody = [&] {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->getRequestDataSize()));
        set(CURLOPT_POSTFIELDS, request->getRequestData());
    };
    switch (request->getRequestType()) {
        case HttpRequest::kGet:
            break;
        case HttpRequest::kPost:
            set(CURLOPT_POST, 1L);
            setBody();
            break;
        case HttpRequest::kPut:
            setBody();
            set(CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpRequest::kDelete:
            if (request->getRequestDataSize() > 0) setBody();
            set(CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }
    return result;
}

size_t Transfer::onHeader(char* bytes, size_t size, size_t count, void* filled) {
    HttpResponse* response = static_cast<HttpResponse*>(filled);
    std::string line(bytes, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Each status line starts a new block (an interim "100 Continue", a redirect):
    // only the final response's headers are kept.
    if (line.compare(0, 5, "HTTP/") == 0) {
        response->setResponseHeaders({});
    } else if (!line.empty()) {
        response->addResponseHeader(std::move(line));
    }
    return size * count;
}

// Called at least once a second, also while a server holds its reply, so an abort
// never waits for the network.
int Transfer::onProgress(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const Transfer*>(transfer)->abort_.load() ? 1 : 0;
}

long toMilliseconds(float seconds) {
    return std::lround(static_cast<double>(seconds) * 1000.0);
}

// Sets a time-out unless it is not positive (libcurl reads 0 as "never").
void setTimeout(std::atomic<long>& slot, float seconds, const char* name) {
    if (!(seconds > 0) || toMilliseconds(seconds) < 1) {
        warn("HttpClient: %s time-out of %g s refused; it stays %g s", name, seconds,
             slot.load() / 1000.0);
        return;
    }
    slot = toMilliseconds(seconds);
}

}  // namespace

HttpClient* HttpClient::instance_ = nullptr;

HttpClient::HttpClient()
    : connectTimeoutMs_(kDefaultConnectTimeoutMs),
      totalTimeoutMs_(kDefaultTotalTimeoutMs),
      maxResponseSize_(curl::kDefaultReplyLimit) {
    curl::initOnce();
}

HttpClient::~HttpClient() {
    shutdown();
}

HttpClient* HttpClient::getInstance() {
    if (!instance_) instance_ = new HttpClient();
    return instance_;
}

void HttpClient::destroyInstance() {
    HttpClient* client = instance_;
    if (!client) return;
    instance_ = nullptr;
    client->shutdown();
    client->release();
}

void HttpClient::setConnectTimeout(float seconds) {
    setTimeout(connectTimeoutMs_, seconds, "connect");
}

float HttpClient::getConnectTimeout() const {
    return connectTimeoutMs_.load() / 1000.0f;
}

void HttpClient::setTotalTimeout(float seconds) {
    setTimeout(totalTimeoutMs_, seconds, "total");
}

float HttpClient::getTotalTimeout() const {
    return totalTimeoutMs_.load() / 1000.0f;
}

void HttpClient::setMaxResponseSize(size_t bytes) {
    if (bytes == 0) {
        warn("HttpClient: a reply limit of 0 bytes refused; it stays %zu bytes", maxResponseSize_.load());
        return;
    }
    maxResponseSize_ = bytes;
}

size_t HttpClient::getMaxResponseSize() const {
    return maxResponseSize_.load();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        warn("HttpClient::send without a request");
        return;
    }
    if (!isGlThread()) {
        warn("HttpClient::send called off the GL thread; request \"%s\" dropped", request->getTag());
        return;
    }
    if (quit_) {
        warn("HttpClient::send after shut-down; request \"%s\" dropped", request->getTag());
        return;
    }
    attachToScheduler();
    ++pending_;
    if (localServer_) {
        HttpResponse* response = new HttpResponse(request);
        answerLocally(response);
        std::lock_guard<std::mutex> lock(finishedMutex_);
        finished_.push_back(response);
        return;
    }
    if (!worker_.joinable()) worker_ = std::thread(&HttpClient::runWorker, this);
    {
        std::lock_guard<std::mutex> lock(waitingMutex_);
        waiting_.push_back(new HttpResponse(request));
    }
    waitingChanged_.notify_one();
}

void HttpClient::answerLocally(HttpResponse* response) {
    const LocalReply reply = localServer_(*response->getHttpRequest());
    if (reply.status < 0) {
        response->setUnanswered("the local server gave no answer");
        return;
    }
    response->setResponseCode(reply.status);
    const size_t limit = maxResponseSize_.load();
    std::string failure;
    if (reply.body.size() > limit) {
        failure = curl::overLimitText(limit);
    } else {
        response->appendResponseData(reply.body.data(), reply.body.size());
        failure = curl::statusText(reply.status);
    }
    response->setSuccess(failure.empty());
    response->setErrorBuffer(failure.c_str());
}

void HttpClient::attachToScheduler() {
    Scheduler* current = Director::getInstance()->getScheduler();
    if (current == scheduler_) {
        scheduler_->resumeTarget(this);
        return;
    }
    // First send, or the director was made anew since: the timer moves to the
    // scheduler that frames now step.
    if (scheduler_) scheduler_->unscheduleSelector(SCHEDULE_FN(HttpClient::deliverNext), this);
    assignRetained(scheduler_, current);
    scheduler_->scheduleSelector(SCHEDULE_FN(HttpClient::deliverNext), this, 0, kRepeatForever, 0, false);
}

HttpResponse* HttpClient::takeFinished() {
    std::lock_guard<std::mutex> lock(finishedMutex_);
    if (finished_.empty()) return nullptr;
    HttpResponse* response = finished_.front();
    finished_.pop_front();
    return response;
}

void HttpClient::deliverNext(float) {
    // The callback may destroy the instance; keep this object until the tick ends.
    retain();
    if (HttpResponse* response = takeFinished()) {
        --pending_;
        response->getHttpRequest()->respond(this, response);
        response->release();
    }
    if (pending_ == 0 && scheduler_) scheduler_->pauseTarget(this);
    release();
}

void HttpClient::shutdown() {
    if (scheduler_) {
        scheduler_->unscheduleSelector(SCHEDULE_FN(HttpClient::deliverNext), this);
        safeRelease(scheduler_);
    }
    {
        std::lock_guard<std::mutex> lock(waitingMutex_);
        quit_ = true;
    }
    waitingChanged_.notify_one();
    // The running transfer sees the flag in its progress callback and stops.
    if (worker_.joinable()) worker_.join();
    // The worker is gone. Every request not yet delivered still gets its one call,
    // as failed, so that whoever waits for it (a service's parked listener) is not
    // kept waiting for ever; finished ones first, in completion order, then the
    // queued ones in send order. What a callback sends goes to a new client.
    std::vector<HttpResponse*> undelivered(finished_.begin(), finished_.end());
    undelivered.insert(undelivered.end(), waiting_.begin(), waiting_.end());
    finished_.clear();
    waiting_.clear();
    pending_ = 0;
    if (!undelivered.empty()) {
        log("HttpClient: shut down with %zu requests undelivered; each is told it failed", undelivered.size());
    }
    for (HttpResponse* response : undelivered) {
        response->setUnanswered(kShutDown);
        response->getHttpRequest()->respond(this, response);
        response->release();
    }
}

void HttpClient::runWorker() {
    Transfer transfer(quit_);
    while (HttpResponse* response = takeWaiting()) {
        transfer.perform(response, Limits{connectTimeoutMs_.load(), totalTimeoutMs_.load(), maxResponseSize_.load()});
        std::lock_guard<std::mutex> lock(finishedMutex_);
        finished_.push_back(response);
    }
}

HttpResponse* HttpClient::takeWaiting() {
    std::unique_lock<std::mutex> lock(waitingMutex_);
    waitingChanged_.wait(lock, [this] { return quit_ || !waiting_.empty(); });
    if (quit_) return nullptr;
    HttpResponse* response = waiting_.front();
    waiting_.pop_front();
    return response;
}

}  // namespace engine
