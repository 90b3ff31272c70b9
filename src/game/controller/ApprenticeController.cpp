/*
 * Supplies the masters' rows, info line and option kind to the shared list base, which loads and
 * reloads the table. A row is filled in two steps: the shared fill writes the player columns, then
 * country and clan, which only the wide rows here show, are added.
 */
#include "game/controller/ApprenticeController.h"

#include "Models/model/ActorApprenticesVO.h"
#include "Models/model/ActorBean.h"
#include "Models/model/Country.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

void ApprenticeController::sendRequest() { GameService::getInstance()->myMaster(); }

std::string ApprenticeController::infoLine(unsigned count) const {
    return LOC_FORMAT("VC_GRADUATE_003", static_cast<int>(count), LeadingActorUtil::getMasterLimit());
}

int ApprenticeController::optionType() const { return ActorOptionUtil::kMasters; }

engine::TableViewCell* ApprenticeController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* row = dynamic_cast<LongPlayerInfoCell*>(table ? table->dequeueCell() : nullptr);
    if (!row) row = LongPlayerInfoCell::createWithTitles("", "", "", "", "");
    if (!row) return nullptr;
    ActorApprenticeship* relation = relationAt(idx);
    apprenticeship_rows::fill(row, relation, "VC_APPRENTICE_001");
    ActorBean* master = relation ? relation->getActor() : nullptr;
    Country* country = master ? master->getCountry() : nullptr;
    // Rows are recycled, so a missing country or clan is written as an empty text; otherwise the
    // row would go on showing those of the player it held before.
    row->getCountryTL()->setString(country ? country->getName() : std::string());
    row->getClanTL()->setString(master ? master->getClan() : std::string());
    return row;
}
