#pragma once
// The participant list of one side of a battle, in its smallest form: it keeps
// the roles the scene gives it (one row each, in order, when the rows join it).
// The rows with head picture, name, HP and MP bars and state icons, the table
// that scrolls them and their refresh on the scene's "UpdataRoleHp" and
// "UpdataState" join it with the battle HUD's lists. GL thread only.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Array;
}

class BattleListView : public engine::Node {
public:
    // A list of that size; `mirrored` for the right-hand side. None when the node
    // cannot be made.
    static BattleListView* create(const engine::Size& size, bool mirrored);
    ~BattleListView() override;
    virtual bool initWithSize(const engine::Size& size, bool mirrored);

    // The roles (RoleVO) shown, retained; none until the first call.
    void setData(engine::Array* roles);
    engine::Array* getData() const { return data_; }
    bool isMirrored() const { return mirrored_; }

private:
    BattleListView() = default;

    engine::Array* data_ = nullptr;
    bool mirrored_ = false;
};
