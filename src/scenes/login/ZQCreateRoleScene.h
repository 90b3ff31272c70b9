#pragma once
// The role-selection scene, where the player picks a server and a role or creates
// one. For now it only keeps the message it was opened with; the server and role
// lists join it with the role flow.

#include <string>

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class ZQCreateRoleScene : public engine::Layer {
public:
    // A new scene holding a new role-selection layer with the message it is to
    // show on entry (empty for none).
    static engine::Scene* ZQscene(const std::string& message);
    static ZQCreateRoleScene* ZQcreate(const std::string& message);
    virtual bool ZQinit(const std::string& message);

    const std::string& getMessage() const { return message_; }

private:
    ZQCreateRoleScene() = default;

    std::string message_;
};
