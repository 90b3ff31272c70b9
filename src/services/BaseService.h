#pragma once
// The road every request travels. A caller registers itself and its two handlers
// with `addCurrentListener` right before a request method of the service; the
// method posts through `submitData`, which parks the registration under the
// request's tag (the request object's own address); the reply, back on the GL
// thread, finds its registration by that tag, is converted by the service's
// convertor and reaches the result handler, or the error text reaches the fault
// handler. Several requests may be in flight at once, also from one listener.
//
// GL thread only. A listener is not retained: one that goes away first must be
// forgotten (`removeListenerEverywhere`), and its replies are then dropped.

#include <string>

#include "engine/base/Object.h"
#include "services/RequestInfo.h"

namespace engine {
class Dictionary;
class HttpClient;
class HttpResponse;
}  // namespace engine

class BaseService : public engine::Object {
public:
    // Registers `listener` for the next request of this service. Either handler may
    // be empty; with both empty the reply is still converted but nobody is called.
    // A second call before the request replaces the first.
    void addCurrentListener(engine::Object* listener, ServiceFn resultHandler, ServiceFn faultHandler);

    // Sends one request: GET when `body` is null, else POST of the body's bytes. The
    // reply is converted by `convertor` on `convertDelegate`; with either missing the
    // result handler gets the body as a text object.
    void submitData(const std::string& url, const char* body, engine::Object* convertDelegate,
                    DataConvertFn convertor);

    // The completion callback of the HTTP clients, on the GL thread.
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // Withholds every reply not yet dispatched, and the pending registration, from
    // `listener`: on this service, or on every service alive.
    void removeListener(engine::Object* listener);
    static void removeListenerEverywhere(engine::Object* listener);

    // Requests sent whose reply has not been dispatched yet.
    unsigned getParkedCount() const;

protected:
    BaseService();
    ~BaseService() override;

private:
    void dispatch(const RequestInfo& info, bool success, engine::Object* payload);

    engine::Dictionary* parked_;       // tag text -> RequestInfo, retained
    RequestInfo* pending_ = nullptr;   // owned; taken by the next submitData
};
