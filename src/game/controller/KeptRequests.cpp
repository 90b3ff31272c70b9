/*
 * Wraps each outgoing request in a counted listener object that holds its record and handlers. The
 * service calls the listener, which runs one handler and then reports back to the owner, and the
 * owner drops it. Destroying the owner releases the listeners still pending.
 */
#include "game/controller/KeptRequests.h"

#include <algorithm>
#include <utility>

#include "engine/base/Object.h"
#include "services/BaseService.h"
#include "services/GameService.h"

class KeptRequests::Request : public engine::Object {
public:
    Request(KeptRequests* owner, engine::Object* record, Handler onResult, Handler onFault)
        : owner_(owner),
          ownerLife_(owner->lifetime()),
          record_(record),
          onResult_(std::move(onResult)),
          onFault_(std::move(onFault)) {
        // A request may have no record; the handlers then receive null.
        if (record_) record_->retain();
    }
    ~Request() override {
        BaseService::removeListenerEverywhere(this);
        engine::safeRelease(record_);
    }

    // The owner lets the request go only after its handler ran; a handler may also
    // have ended the session, and the owner with it.
    void result(engine::Object* reply) {
        // Holds the request through its own callback. finished() gives up the owner's reference,
        // taking the count from 2 to 1, and the release at the end may delete the object, so
        // nothing may follow it.
        retain();
        onResult_(record_, reply);
        if (!ownerLife_.expired()) owner_->finished(this);
        release();
    }
    void fault(engine::Object* error) {
        retain();
        onFault_(record_, error);
        if (!ownerLife_.expired()) owner_->finished(this);
        release();
    }

private:
    KeptRequests* owner_;  // releases its requests before it goes
    std::weak_ptr<const void> ownerLife_;
    engine::Object* record_;
    Handler onResult_;
    Handler onFault_;
};

KeptRequests::~KeptRequests() {
    for (Request* request : requests_) request->release();
}

void KeptRequests::listen(engine::Object* record, Handler onResult, Handler onFault) {
    auto* request = new Request(this, record, std::move(onResult), std::move(onFault));
    // The reference from new passes to the list, so no extra retain is made.
    requests_.push_back(request);
    GameService::getInstance()->addCurrentListener(request, SERVICE_FN(Request::result), SERVICE_FN(Request::fault));
}

void KeptRequests::finished(Request* request) {
    auto found = std::find(requests_.begin(), requests_.end(), request);
    if (found == requests_.end()) return;
    requests_.erase(found);
    request->release();
}
