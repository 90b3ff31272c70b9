#pragma once
// The screen-message overlay, in its smallest form: the controller that the screen
// cache makes with its view and keeps. Operations with an empty body are those whose
// requests and effects join with the screen.

#include <string>

#include "game/controller/ScreenController.h"
#include "game/view/ScreenMsgView.h"

namespace engine {
class Array;
}
class AchievementNotificationItem;

class ScreenMsgController : public ScreenController<ScreenMsgController, ScreenMsgView, CEController> {
public:
    using ScreenController::ScreenController;

    void showScrollInfo(const std::string& /*text*/) {}
    void showSendFlowerMsg(int /*kind*/) {}
    void showAchievementMsg(AchievementNotificationItem* /*toast*/) {}
    void showFightFinishedMsg(engine::Array* /*lines*/, engine::Array* /*tiles*/) {}
    // Messages are switched off while a battle layer runs and on again after it;
    // until the queue joins the screen only the switch is kept.
    void closeScreenMsg() { open_ = false; }
    void openScreenMsg() { open_ = true; }
    bool isScreenMsgOpen() const { return open_; }

private:
    bool open_ = true;
};
