#pragma once
// The outcome of one HTTP request. The engine's client makes it on the GL thread
// and its worker fills it; the game's long-poll client builds its own, so every
// field is settable. Until it is handed over for delivery, only the one thread
// working on it touches it.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class HttpRequest;

class HttpResponse : public Object {
public:
    // Retains `request` (which may be none).
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }

    // True only for a completed transfer that received status 200.
    bool isSuccess() const { return success_; }
    void setSuccess(bool success) { success_ = success; }

    // The HTTP status received, -1 when none arrived.
    long getResponseCode() const { return responseCode_; }
    void setResponseCode(long code) { responseCode_ = code; }

    // The body as received, any bytes.
    std::vector<char>* getResponseData() { return &data_; }
    const std::vector<char>* getResponseData() const { return &data_; }
    void setResponseData(const std::vector<char>& data) { data_ = data; }
    void appendResponseData(const char* bytes, size_t length) { data_.insert(data_.end(), bytes, bytes + length); }

    // The final response's header lines, without line ends.
    const std::vector<std::string>& getResponseHeaders() const { return headers_; }
    void setResponseHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    void addResponseHeader(std::string line) { headers_.push_back(std::move(line)); }

    // What went wrong with the transfer; empty when nothing was reported.
    const char* getErrorBuffer() const { return error_.c_str(); }
    void setErrorBuffer(const char* text) { error_ = text ? text : ""; }

    // Makes this the response of a request that was never answered, or whose answer
    // was never delivered (its client was shut down): failed, no status, no body or
    // headers, `why` as the error text.
    void setUnanswered(const char* why);

private:
    HttpRequest* request_;
    bool success_ = false;
    long responseCode_ = -1;
    std::vector<char> data_;
    std::vector<std::string> headers_;
    std::string error_;
};

}  // namespace engine
