#pragma once
// The game-server requests a screen has out, each with the record it was sent for
// (retained until its reply or fault has been handled), so that a reply acts on
// that record, whatever the player touched meanwhile. A screen that goes takes its
// requests with it: their replies then reach nobody.
//
//     requests_.listen(offer, [this](engine::Object* offer, engine::Object* reply) { ... },
//                      [this](engine::Object* offer, engine::Object* error) { ... });
//     GameService::getInstance()->buyTradeItemById(offer->getId());

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Object;
}

class KeptRequests {
public:
    using Handler = std::function<void(engine::Object* record, engine::Object* reply)>;

    KeptRequests() = default;
    KeptRequests(const KeptRequests&) = delete;
    KeptRequests& operator=(const KeptRequests&) = delete;
    ~KeptRequests();

    // Registers the next request's handlers with the game service; the command is
    // called right after.
    void listen(engine::Object* record, Handler onResult, Handler onFault);
    unsigned pending() const { return static_cast<unsigned>(requests_.size()); }

    // Expires when these requests (and the screen holding them) go. A handler whose
    // first steps may end the session, which purges the screens, looks at it before
    // it touches its screen again.
    std::weak_ptr<const void> lifetime() const { return life_; }

private:
    class Request;
    void finished(Request* request);

    std::vector<Request*> requests_;  // retained
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
