#pragma once
// The battle-playback manager, in its smallest form: the object that the screen
// cache makes once and keeps. Playback joins it with the battle scenes.

#include "engine/base/Create.h"
#include "engine/base/Object.h"

class BattleManager : public engine::Object {
public:
    ENGINE_CREATE_FUNC(BattleManager)
    bool init() { return true; }
};
