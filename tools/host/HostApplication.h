#pragma once
// The application the host starts until the game's own entry points take over:
// the engine set up as on a device, running an empty first scene.

#include "engine/scene/Application.h"

namespace host {

class HostApplication : public engine::Application {
public:
    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

}  // namespace host
