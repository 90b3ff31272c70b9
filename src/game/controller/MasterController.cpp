/*
 * Fills in what the shared list page leaves open for the master side: the request, the count line
 * against the apprentice limit, the menu type and the row cells. One reply serves two screens, as
 * the graduates it carries are handed to the graduate screen, which then redraws itself.
 */
#include "game/controller/MasterController.h"

#include "Models/model/ActorApprenticesVO.h"
#include "game/controller/GraduateController.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

void MasterController::sendRequest() { GameService::getInstance()->myApprentices(); }

std::string MasterController::infoLine(unsigned count) const {
    return LOC_FORMAT("VC_MASTER_001", static_cast<int>(count), LeadingActorUtil::getApprenticeLimit());
}

int MasterController::optionType() const { return ActorOptionUtil::kApprentices; }

void MasterController::listArrived(ActorApprenticesVO* lists) {
    if (GraduateController* graduates = ViewManager::getInstance()->getGraduateController()) {
        graduates->setActorApprenticeships(lists->getGraduates());
        graduates->refreshView();
    }
}

engine::TableViewCell* MasterController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* row = dynamic_cast<PlayerInfoCell*>(table ? table->dequeueCell() : nullptr);
    // A missing table, an empty queue or a cell of another class all end here with a blank row,
    // which fill then completes.
    if (!row) row = PlayerInfoCell::createWithTitles("", "", "");
    if (!row) return nullptr;
    apprenticeship_rows::fill(row, relationAt(idx), "VC_MASTER_002");
    return row;
}
