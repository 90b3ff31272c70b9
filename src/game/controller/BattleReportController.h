#pragma once
// The battle-result dialog, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/BattleReportView.h"

class BattleReportController : public ScreenController<BattleReportController, BattleReportView> {
public:
    using ScreenController::ScreenController;
};
