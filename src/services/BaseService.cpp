#include "services/BaseService.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Models/JsonObject.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "game/util/GameData.h"
#include "libs/libhttp/MyHttpClient.h"

namespace {

const char* const kTag = "BaseService";
const char* const kNoEnvelope = "the reply carries no readable envelope";

// Every service alive, so that a listener that goes away is forgotten by all.
std::vector<BaseService*>& liveServices() {
    static std::vector<BaseService*> services;
    return services;
}

// A request's tag: its own address, unique while the request is in flight.
std::string tagOf(const engine::HttpRequest* request) {
    char tag[32] = {0};
    std::snprintf(tag, sizeof(tag), "%p", static_cast<const void*>(request));
    return tag;
}

// The long poll may be held open by the server: it has a client of its own, so
// that it never stands in front of ordinary requests. Only the exact address is
// the poll.
bool isLongPoll(const std::string& url) {
    return url == GameData::getInstance()->getGameServerUrl() + "/session/jsonPoll";
}

}  // namespace

BaseService::BaseService() : parked_(engine::Dictionary::create()) {
    parked_->retain();
    liveServices().push_back(this);
}

BaseService::~BaseService() {
    std::vector<BaseService*>& services = liveServices();
    services.erase(std::remove(services.begin(), services.end(), this), services.end());
    engine::safeRelease(pending_);
    engine::safeRelease(parked_);
}

void BaseService::addCurrentListener(engine::Object* listener, ServiceFn resultHandler, ServiceFn faultHandler) {
    if (!pending_) pending_ = new RequestInfo();
    pending_->setResultDelegate(listener);
    pending_->setResultHandler(resultHandler);
    pending_->setFaultHandler(faultHandler);
}

void BaseService::submitData(const std::string& url, const char* body, engine::Object* convertDelegate,
                             DataConvertFn convertor) {
    if (pending_) {
        pending_->setConvertDelegate(convertDelegate);
        pending_->setDataConvertor(convertor);
    } else {
        engine::warn("[BaseService::submitData] no listener registered: the reply from %s is dropped", url.c_str());
    }

    engine::HttpRequest* request = new engine::HttpRequest();
    const std::string tag = tagOf(request);
    request->setTag(tag.c_str());
    request->setUrl(url.c_str());
    request->setRequestType(body ? engine::HttpRequest::kPost : engine::HttpRequest::kGet);
    request->setResponseCallback(this, HTTP_FN(BaseService::onHttpRequestCompleted));
    if (body) request->setRequestData(body, std::char_traits<char>::length(body));
    if (isLongPoll(url)) {
        MyHttpClient::getInstance()->send(request);
    } else {
        engine::HttpClient::getInstance()->send(request);
    }
    request->release();

    if (!pending_) return;
    parked_->setObject(pending_, tag);
    engine::safeRelease(pending_);
}

void BaseService::onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response) {
    if (!response) {
        engine::androidLog(engine::kLogDebug, kTag, "[BaseService::onHttpRequestCompleted] - unknown error!");
        return;
    }
    engine::HttpRequest* request = response->getHttpRequest();
    const bool success = response->isSuccess();
    engine::String* payload;
    if (success) {
        // The body's one copy: the response's buffer goes at once.
        std::vector<char>* data = response->getResponseData();
        payload = engine::String::create(std::string(data->data(), data->size()));
        std::vector<char>().swap(*data);
    } else {
        engine::androidLog(engine::kLogDebug, kTag, "response failed![HttpStatusCode:%ld] - error buffer: %s\n",
                           response->getResponseCode(), response->getErrorBuffer());
        engine::androidLog(engine::kLogDebug, kTag, "url:  %s", request ? request->getUrl() : "");
        // The body carries the session token and passwords.
        engine::androidLog(engine::kLogDebug, kTag, "data: %s", "<redacted>");
        payload = engine::String::create(response->getErrorBuffer());
    }

    const std::string tag = tagOf(request);
    RequestInfo* parked = dynamic_cast<RequestInfo*>(parked_->objectForKey(tag));
    if (!parked) return;
    // Unparked before the call, so a handler may send again at once.
    parked->retain();
    parked_->removeObjectForKey(tag);
    dispatch(*parked, success, payload);
    parked->release();
}

void BaseService::dispatch(const RequestInfo& info, bool success, engine::Object* payload) {
    engine::Object* listener = info.getResultDelegate();
    if (!listener) return;
    if (success && info.getConvertDelegate() && info.getDataConvertor()) {
        const engine::String* body = static_cast<engine::String*>(payload);
        // The convertors read a NUL-terminated text: a body that holds a NUL would
        // reach them cut short, and what came before it could pass for the whole
        // reply. No JSON text holds a NUL byte, so such a body is no envelope.
        const bool whole = body->str().find('\0') == std::string::npos;
        JsonObject* envelope =
            whole ? (info.getConvertDelegate()->*info.getDataConvertor())(body->getCString()) : nullptr;
        if (envelope) {
            payload = envelope;
        } else {
            success = false;
            payload = engine::String::create(kNoEnvelope);
        }
    }
    const ServiceFn handler = success ? info.getResultHandler() : info.getFaultHandler();
    if (handler) (listener->*handler)(payload);
}

void BaseService::removeListener(engine::Object* listener) {
    if (!listener) return;
    if (pending_ && pending_->getResultDelegate() == listener) pending_->setResultDelegate(nullptr);
    for (const auto& entry : *parked_) {
        RequestInfo* info = dynamic_cast<RequestInfo*>(entry.object);
        if (info && info->getResultDelegate() == listener) info->setResultDelegate(nullptr);
    }
}

void BaseService::removeListenerEverywhere(engine::Object* listener) {
    for (BaseService* service : liveServices()) service->removeListener(listener);
}

unsigned BaseService::getParkedCount() const {
    return parked_->count();
}
