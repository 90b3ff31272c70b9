#include "services/SimpleService.h"

SimpleService* SimpleService::instance_ = nullptr;

SimpleService* SimpleService::getInstance() {
    if (!instance_) instance_ = new SimpleService();
    return instance_;
}

void SimpleService::destroyInstance() {
    engine::safeRelease(instance_);
}

void SimpleService::GET(const std::string& url) {
    submitData(url, nullptr, nullptr, nullptr);
}

void SimpleService::POST(const std::string& url, const char* body) {
    submitData(url, body, nullptr, nullptr);
}
