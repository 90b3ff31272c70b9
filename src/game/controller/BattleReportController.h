#pragma once
// The battle-result dialog, in its smallest form: the controller that the screen cache
// makes with its view and keeps. Closing it ends the battle (the playback manager
// takes the dialog off and removes the battle view); its advice, refill and replay
// buttons and the suggestions join it with the screen.

#include "game/controller/ScreenController.h"
#include "game/view/BattleReportView.h"

class BattleReportController : public ScreenController<BattleReportController, BattleReportView> {
public:
    using ScreenController::ScreenController;

    void onClose(CEEvent* event) override;
};
