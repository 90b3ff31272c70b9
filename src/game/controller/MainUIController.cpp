#include "game/controller/MainUIController.h"

#include "game/util/GameData.h"
#include "session/ZQAI.h"

void MainUIController::setViewVisible(unsigned reasons, bool visible) {
    if (visible) {
        hideReasons_ &= ~reasons;
    } else {
        hideReasons_ |= reasons;
    }
    if (MainUIView* view = getView()) view->setVisible(hideReasons_ == 0);
}

void MainUIController::setTopMenuVisible(bool visible) {
    topMenuVisible_ = visible;
    if (!getMyTask() && !getTask()) {
        ZQAI::getAI()->MaskTaskID = -1;
        ZQAI::getAI()->MaskTaskType = -1;
    }
}

void MainUIController::refreshView() { ++viewRefreshCount_; }

void MainUIController::refreshSuggestionButtonState(engine::Array* codes) {
    GameData* data = GameData::getInstance();
    data->updateSuggestions(codes);
    suggestionButtonShown_ = !data->getSuggestionData().empty();
}

void MainUIController::doReLoadTeamInfo(engine::Object* /*sender*/) { ++teamInfoReloadCount_; }
