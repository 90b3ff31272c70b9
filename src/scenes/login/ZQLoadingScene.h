#pragma once
// The loading scene, which enters the chosen role's game. For now it only keeps
// what it was opened with; switching to the role, the game server's initial call
// and the map entry join it with the role flow.

#include <string>

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class ZQLoadingScene : public engine::Layer {
public:
    // A new scene holding a new loading layer of that type (0: the first entry
    // after the login) and name.
    static engine::Scene* ZQscene(int type, const std::string& name);
    static ZQLoadingScene* ZQcreate(int type, const std::string& name);
    virtual bool ZQinit(int type, const std::string& name);

    int getType() const { return type_; }
    const std::string& getName() const { return name_; }

private:
    ZQLoadingScene() = default;

    int type_ = 0;
    std::string name_;
};
