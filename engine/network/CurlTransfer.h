#pragma once
// What every libcurl transfer of the client shares: the global set-up, the limits
// on what a server may make the client do (how many redirects, to which schemes,
// how large a reply), the body written to its destination up to its limit, and
// the text that tells why a transfer failed. The engine's HTTP client, the long
// poll's client and the resource download all use it, each on its own worker.

#include <curl/curl.h>

#include <cstddef>
#include <string>

namespace engine {

class HttpResponse;

namespace curl {

// The largest reply of a game command or a poll that the clients take, unless set
// otherwise: honest replies are some kilobytes.
constexpr size_t kDefaultReplyLimit = size_t(4) << 20;
// The largest resource package a download takes, unless its caller says otherwise;
// such a body streams to its file and is never held in memory.
constexpr size_t kDefaultDownloadLimit = size_t(512) << 20;
// Redirects followed at most, to http and https only.
constexpr long kMaxRedirects = 5;

// libcurl's global set-up, once, on the thread that calls first (the GL thread,
// before any worker runs: it must not race with other threads' first use). Never
// undone: a detached worker may still be using libcurl at exit.
void initOnce();

// Only web addresses, also where a redirect points; redirects followed only when
// `follow`, and then at most kMaxRedirects of them.
CURLcode limitToWeb(CURL* easy, bool follow);

// The body of one transfer, handed to a destination up to a byte limit. A reply
// that announces a larger length fails before its first byte; one that grows past
// the limit (a chunked body) fails when it does, and what came stays with the
// destination. Subclasses are the destinations: a response's buffer, a file.
class ReplyBody {
public:
    explicit ReplyBody(size_t limit) : limit_(limit) {}
    virtual ~ReplyBody() = default;
    ReplyBody(const ReplyBody&) = delete;
    ReplyBody& operator=(const ReplyBody&) = delete;

    // Sets the transfer's write callback to this body and its size limit.
    CURLcode attach(CURL* easy);

    size_t limit() const { return limit_; }
    bool exceeded() const { return exceeded_; }
    size_t received() const { return received_; }

protected:
    // The length that the reply announced (at most the limit), before its first
    // bytes; not called for a reply without one.
    virtual void expect(size_t length) {}
    // Takes the next bytes; false ends the transfer as failed.
    virtual bool take(const char* bytes, size_t length) = 0;

private:
    static size_t onWrite(char* bytes, size_t size, size_t count, void* body);

    CURL* easy_ = nullptr;
    size_t limit_;
    size_t received_ = 0;
    bool started_ = false;
    bool exceeded_ = false;
};

// Into a response's data, in one buffer that is sized once when the reply says
// how long it is.
class ResponseBody : public ReplyBody {
public:
    ResponseBody(HttpResponse* response, size_t limit) : ReplyBody(limit), response_(response) {}

private:
    void expect(size_t length) override;
    bool take(const char* bytes, size_t length) override;

    HttpResponse* response_;
};

// Why a finished transfer failed, for the response's error text; "" when it did
// not (completed with status 200). An HTTP status other than 200 is named, a
// reply over its limit says so, anything else is libcurl's message.
std::string failureText(CURLcode code, long status, const char* curlMessage, const ReplyBody& body);
// Its two parts that are not libcurl's: a reply over `limit` bytes, and a status
// other than 200 ("" for 200).
std::string overLimitText(size_t limit);
std::string statusText(long status);

}  // namespace curl
}  // namespace engine
