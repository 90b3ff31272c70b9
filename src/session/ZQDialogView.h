#pragma once
// The NPC and story dialog over the map (tag 999 of the game scene): in its
// smallest form the layer that the game scene hosts, holding its lines, its
// object and its mode (1 NPC, 2 monster group, 3 task, 4 the novice's story, 5 a
// dialog line, 99 no pages). Its pages, typewriter, portraits and buttons join it
// with the dialog's own work. GL thread only.

#include "engine/scene/Layer.h"
#include "game/controller/ScreenController.h"

namespace engine {
class Array;
}

class ZQDialogView : public engine::Layer {
public:
    // None when the layer cannot be made. `lines` and `object` may be none.
    static ZQDialogView* ZQcreate(engine::Array* lines, engine::Object* object, int mode);
    virtual bool ZQinit(engine::Array* lines, engine::Object* object, int mode);

    virtual int getObjType() const { return objType_; }
    virtual void setObjType(int mode) { objType_ = mode; }
    engine::Array* getLines() const { return lines_.get(); }
    engine::Object* getObject() const { return object_.get(); }

    // ---- the NPC's functions, for auto-play: runs function `action` as its button
    // would, and the button of a function (none without one). The buttons and what
    // they run join with the dialog's functions; until then the last action asked
    // is kept (0 for none).
    virtual void doAction(int action) { lastAction_ = action; }
    int getLastAction() const { return lastAction_; }
    virtual engine::Node* mask_getFunItemSpriteById(int /*action*/) { return nullptr; }

private:
    ZQDialogView() = default;

    int objType_ = 0;
    int lastAction_ = 0;
    KeptRecord<engine::Array> lines_;
    KeptRecord<engine::Object> object_;
};
