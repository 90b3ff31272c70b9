#pragma once
// The view of the arena information list: one row, the arena.

#include "game/view/control/TablePageView.h"

class ArenaInfoView : public TablePageView {
public:
    ENGINE_CREATE_FUNC(ArenaInfoView)
};
