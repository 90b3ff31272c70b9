/*
 * Both requests go out without a convertor; GET passes no body.
 */
#include "services/SimpleService.h"

void SimpleService::GET(const std::string& url) {
    submitData(url, nullptr, nullptr, nullptr);
}

void SimpleService::POST(const std::string& url, const char* body) {
    submitData(url, body, nullptr, nullptr);
}
