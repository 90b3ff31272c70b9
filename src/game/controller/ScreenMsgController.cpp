#include "game/controller/ScreenMsgController.h"

#include "game/view/AchievementNotificationItem.h"
#include "platform/EngineUtil.h"

void ScreenMsgController::showAchievementMsg(AchievementNotificationItem* toast) {
    ScreenMsgView* view = getView();
    if (!toast || !view) return;
    // Under the top edge, centred, until the overlay's own queue joins.
    const engine::Size& size = view->getContentSize();
    EngineUtil::addChildToParent(toast, view, engine::Point(size.width / 2, size.height - 80),
                                 engine::Point(0.5f, 0.5f));
}

void ScreenMsgController::showFightFinishedMsg(engine::Array* lines, engine::Array* tiles) {
    fightFinishedLines_.set(lines);
    fightFinishedTiles_.set(tiles);
}
