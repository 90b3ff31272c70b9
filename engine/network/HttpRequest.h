#pragma once
// One HTTP request for the engine's client: what to send and whom to tell.
//
// The request retains its response target, so a target cannot go away while a
// transfer for it is in flight. Once sent, a request belongs to the client's worker
// until its response is delivered: change nothing on it after `send`.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class HttpClient;
class HttpResponse;

// Completion callback, called on the GL thread on the request's target. `client`
// may be none when another client (the game's long poll) delivers the response.
typedef void (Object::*HttpFn)(HttpClient* client, HttpResponse* response);

class HttpRequest : public Object {
public:
    enum Type { kGet, kPost, kPut, kDelete };

    HttpRequest() = default;
    ~HttpRequest() override;

    void setUrl(const char* url) { url_ = url ? url : ""; }
    const char* getUrl() const { return url_.c_str(); }

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    // The body: any bytes, copied. `getRequestData` is NUL-terminated past its size,
    // so a text body can be logged as it stands.
    void setRequestData(const char* data, size_t length);
    const char* getRequestData() const { return data_.c_str(); }
    size_t getRequestDataSize() const { return data_.size(); }

    void setTag(const char* tag) { tag_ = tag ? tag : ""; }
    const char* getTag() const { return tag_.c_str(); }

    // A plain pointer for the caller; the request neither owns nor reads it.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // Whole header lines ("Name: value").
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // Retains `target` (and releases the previous one); either may be none.
    void setResponseCallback(Object* target, HttpFn fn);
    Object* getTarget() const { return target_; }
    HttpFn getSelector() const { return selector_; }
    // The completion call: the selector on the target with (client, response), when
    // both are set. GL thread.
    void respond(HttpClient* client, HttpResponse* response) const;

private:
    std::string url_;
    Type type_ = kGet;
    std::string data_;
    std::string tag_;
    void* userData_ = nullptr;
    std::vector<std::string> headers_;
    Object* target_ = nullptr;
    HttpFn selector_ = nullptr;
};

}  // namespace engine

#define HTTP_FN(f) static_cast<::engine::HttpFn>(&f)
