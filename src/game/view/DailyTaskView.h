#pragma once
// The view of the daily-activity dashboard: one row per activity.

#include "game/view/control/TablePageView.h"

class DailyTaskView : public TablePageView {
public:
    ENGINE_CREATE_FUNC(DailyTaskView)
};
