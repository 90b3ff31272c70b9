/*
 * Shows the graduates held in the controller's apprenticeship list, with their count above the
 * rows, and opens an option menu for the one touched. The code here sends no request: refreshView
 * and the table callbacks read the list as it stands, so it has to be set before refreshView is
 * called.
 */
#include "game/controller/GraduateController.h"

#include "Models/model/ActorApprenticesVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "game/controller/ApprenticeshipList.h"
#include "game/util/ActorOptionUtil.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"

void GraduateController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Without the list the table counts 0 rows, and graduateAt gives none for any index.
    setActorApprenticeships(nullptr);
    setTouchedIdx(-1, false);
}

void GraduateController::refreshView() {
    ce::CETableView* table = shownTable();
    if (!table) return;
    engine::Array* graduates = getActorApprenticeships();
    if (ce::CELabelTTFStroke* info = getView()->getInfoTL()) {
        info->setString(LOC_FORMAT("VC_GRADUATE_002", static_cast<int>(graduates ? graduates->count() : 0)));
    }
    table->reloadDataAndFix();
    // The rows were just rebuilt, so an index touched earlier may now mean another graduate.
    setTouchedIdx(-1, false);
}

ActorApprenticeship* GraduateController::graduateAt(unsigned idx) const {
    engine::Array* graduates = getActorApprenticeships();
    // Guards against an index from a cell made for a longer list: with three graduates, index 3
    // gives none.
    if (!graduates || idx >= graduates->count()) return nullptr;
    return dynamic_cast<ActorApprenticeship*>(graduates->objectAtIndex(idx));
}

unsigned GraduateController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* graduates = getActorApprenticeships();
    return graduates ? graduates->count() : 0;
}

engine::Size GraduateController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(ApprenticeshipList::kRowWidth, ApprenticeshipList::kRowHeight);
}

engine::TableViewCell* GraduateController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* row = dynamic_cast<PlayerInfoCell*>(table ? table->dequeueCell() : nullptr);
    if (!row) row = PlayerInfoCell::createWithTitles("", "", "");
    if (!row) return nullptr;
    apprenticeship_rows::fill(row, graduateAt(idx), "VC_GRADUATE_001");
    return row;
}

void GraduateController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    ActorApprenticeship* graduate = cell ? graduateAt(cell->getIdx()) : nullptr;
    // An entry of another type comes back from graduateAt as null, so touching its row opens no
    // menu.
    if (graduate) ActorOptionUtil::getInstance()->showRoleOptionWithType(ActorOptionUtil::kGraduates, graduate);
}
