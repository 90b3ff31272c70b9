/*
 * Keeps the request alive as long as its response and can turn a partly filled response into a
 * failed one.
 */
#include "engine/network/HttpResponse.h"

#include "engine/network/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    safeRelease(request_);
}

void HttpResponse::setUnanswered(const char* why) {
    success_ = false;
    responseCode_ = -1;
    // Swapping frees the body's memory as well, where clear() would keep the capacity.
    std::vector<char>().swap(data_);
    headers_.clear();
    setErrorBuffer(why);
}

}  // namespace engine
