#pragma once
// The view of the monster-hunt list: one row per hunting entry.

#include "game/view/control/TablePageView.h"

class BaiYaoView : public TablePageView {
public:
    ENGINE_CREATE_FUNC(BaiYaoView)
};
