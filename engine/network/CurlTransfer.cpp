/*
 * Bounds the schemes, redirects and reply size of libcurl transfers and words their failures. A
 * ReplyBody is attached before the transfer runs; libcurl then hands each chunk to onWrite, which
 * counts it against the limit and passes it to the destination's take. Afterwards failureText
 * weighs libcurl's code, the HTTP status and the body's exceeded flag.
 */
#include "engine/network/CurlTransfer.h"

#include <algorithm>
#include <mutex>

#include "engine/network/HttpResponse.h"

namespace engine {
namespace curl {

void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLcode limitToWeb(CURL* easy, bool follow) {
    CURLcode code = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (code == CURLE_OK) code = curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (code == CURLE_OK) code = curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, follow ? 1L : 0L);
    if (code == CURLE_OK) code = curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    return code;
}

CURLcode ReplyBody::attach(CURL* easy) {
    easy_ = easy;
    CURLcode code = curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ReplyBody::onWrite);
    // libcurl keeps this raw pointer, so the body must stay alive and in place until the transfer
    // has ended.
    if (code == CURLE_OK) code = curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(this));
    // Refuses an announced length at once, before any byte is taken.
    if (code == CURLE_OK) {
        code = curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit_));
    }
    return code;
}

size_t ReplyBody::onWrite(char* bytes, size_t size, size_t count, void* opaque) {
    ReplyBody* body = static_cast<ReplyBody*>(opaque);
    const size_t length = size * count;
    if (!body->started_) {
        body->started_ = true;
        curl_off_t announced = -1;
        if (curl_easy_getinfo(body->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
            announced > 0) {
            body->expect(std::min(static_cast<size_t>(announced), body->limit_));
        }
    }
    // received_ never passes limit_, so the subtraction cannot wrap, whereas adding length to
    // received_ might. With a limit of 100 and 90 bytes taken, 10 more pass and 11 are refused.
    if (length > body->limit_ - body->received_) {
        body->exceeded_ = true;
        return 0;  // fewer bytes than given: libcurl ends the transfer
    }
    body->received_ += length;
    return body->take(bytes, length) ? length : 0;
}

void ResponseBody::expect(size_t length) { response_->getResponseData()->reserve(length); }

bool ResponseBody::take(const char* bytes, size_t length) {
    response_->appendResponseData(bytes, length);
    return true;
}

std::string failureText(CURLcode code, long status, const char* curlMessage, const ReplyBody& body) {
    // Tested first because a refused chunk comes back from libcurl as a mere write error; a
    // refused announced length has its own code and leaves exceeded() false.
    if (body.exceeded() || code == CURLE_FILESIZE_EXCEEDED) return overLimitText(body.limit());
    // A transfer can still break after a 200 status has arrived, so the code is judged before the
    // status.
    if (code != CURLE_OK) return curlMessage && *curlMessage ? curlMessage : curl_easy_strerror(code);
    return statusText(status);
}

std::string overLimitText(size_t limit) {
    return "the reply is larger than the limit of " + std::to_string(limit) + " bytes";
}

std::string statusText(long status) {
    return status == 200 ? std::string() : "the server answered with HTTP status " + std::to_string(status);
}

}  // namespace curl
}  // namespace engine
