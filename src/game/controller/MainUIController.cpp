#include "game/controller/MainUIController.h"

#include "game/util/GameData.h"

void MainUIController::refreshView() { ++viewRefreshCount_; }

void MainUIController::refreshSuggestionButtonState(engine::Array* codes) {
    GameData* data = GameData::getInstance();
    data->updateSuggestions(codes);
    suggestionButtonShown_ = !data->getSuggestionData().empty();
}

void MainUIController::doReLoadTeamInfo(engine::Object* /*sender*/) { ++teamInfoReloadCount_; }
