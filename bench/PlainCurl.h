#pragma once
// Shared by the HTTP benchmarks: the baseline that a client's road is measured
// against, the same requests made with plain libcurl in a loop on one reused
// handle (so its connection is kept), the bodies discarded. A GET, or a POST of
// `body` when one is given.

#include <curl/curl.h>

#include <string>

namespace bench_support {

class PlainCurl {
public:
    explicit PlainCurl(const std::string& url, const std::string& body = std::string()) : body_(body) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        easy_ = curl_easy_init();
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        if (!body_.empty()) {
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.c_str());
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
        }
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &discard);
    }
    ~PlainCurl() { curl_easy_cleanup(easy_); }
    PlainCurl(const PlainCurl&) = delete;
    PlainCurl& operator=(const PlainCurl&) = delete;

    // `count` requests one after another; the failed ones (no transfer, or a
    // status other than 200).
    int batch(int count) {
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            long status = 0;
            if (curl_easy_perform(easy_) != CURLE_OK ||
                curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200) {
                ++failed;
            }
        }
        return failed;
    }

private:
    static size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

    std::string body_;  // kept: libcurl reads it during each transfer
    CURL* easy_;
};

}  // namespace bench_support
