#pragma once
// A picture announcement over the running scene (level up, task accepted, task
// completed, battle won, check-in), which the hub adds under tag 7079 + its type.
// Playing it asks the screen messages for the announcement's picture; the view
// itself stays an empty node until a view of the same type replaces it. Its rising
// picture (doShow) grows, rises and fades over 2.3 s and then removes the view.
// GL thread only.

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class ZQTipsView : public engine::Node {
public:
    enum Type { kLevelUp = 1, kAcceptTask = 2, kTaskCompleted = 3, kBattleWin = 4, kCheckIn = 5 };

    // None when the node cannot be made.
    static ZQTipsView* createLS(int type);
    virtual bool LSinit(int type);

    int getType() const { return type_; }

    // The announcement of the view's type; nothing for another type.
    void doPlayTips();
    void doShowLevelUp();
    void doShowAcceptTask();
    void doShowTaskCompleted();
    void doShowBattleWin();
    void doShowCheckIn();
    // Belongs to the family; no type reaches it.
    void doShowRankUp();
    // The rising picture of a sprite frame ("blank.png" when there is none of that
    // name): from scale 0.1 below the centre up over it, fading out, then the view
    // goes.
    void doShow(const std::string& frameName);
    void doLevelUpEffectCall(engine::Node* sprite);

    // Stops its timers and removes its children.
    void onExit() override;

private:
    ZQTipsView() = default;
    int type_ = 0;
};
