#pragma once
// The first scene: the login layer, which checks the network and the version,
// updates the resources and logs the player in. For now it holds the account panel,
// which it shows on request and takes off when a login is cancelled.
//
// The live login layer is known as instance() from the end of its init until it is
// destroyed. GL thread only.

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"
#include "scenes/login/LoginTile.h"

namespace engine {
class Scene;
}

class HelloViewScene : public engine::Layer, public LoginTileDelegate {
public:
    ENGINE_CREATE_FUNC(HelloViewScene)
    ~HelloViewScene() override;

    // A new scene holding a new login layer, for the director to run first.
    static engine::Scene* scene();
    // The live login layer, or none when no login scene exists.
    static HelloViewScene* instance();

    // Makes the account panel (kept, not yet shown) and becomes instance().
    bool init() override;

    // Takes the account panel off the layer; nothing when it is not shown.
    void Cancel() override;
    // Shows the account panel; nothing when it is up already.
    void menuChangeAccountCallback(engine::Object* sender);

private:
    LoginTile* loginTile_ = nullptr;  // retained

    static HelloViewScene* instance_;
};
