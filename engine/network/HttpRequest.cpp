/*
 * Manages the reference a request holds on its target, from setResponseCallback to destruction,
 * and makes the completion call through it; a null body pointer empties the body whatever the
 * length.
 */
#include "engine/network/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() {
    safeRelease(target_);
}

void HttpRequest::setRequestData(const char* data, size_t length) {
    if (data) {
        data_.assign(data, length);
    } else {
        data_.clear();
    }
}

void HttpRequest::setResponseCallback(Object* target, HttpFn fn) {
    assignRetained(target_, target);
    selector_ = fn;
}

void HttpRequest::respond(HttpClient* client, HttpResponse* response) const {
    if (target_ && selector_) (target_->*selector_)(client, response);
}

}  // namespace engine
