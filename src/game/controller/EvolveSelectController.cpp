/*
 * Builds the rows of the candidate list, reusing a cell the table hands back where it has one and
 * filling it from the record at the row's index. The text of a row depends on state outside the
 * list: each fill asks the cached EvolveController whether it has an evolving mercenary, so the
 * same candidate can read as a growth or as a starred name.
 */
#include "game/controller/EvolveSelectController.h"

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "game/controller/EvolveController.h"
#include "game/model_addition/FigureAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/EvolveSelectTableViewCell.h"
#include "game/view/control/GridTileItem.h"
#include "platform/GameLocalize.h"

namespace {

std::string titleOf(ActorMercenaryVO* candidate) {
    const MercenaryVO* definition = candidate->getMercenary();
    EvolveController* evolve = ViewManager::getInstance()->cachedEvolveController();
    // Either test failing selects the name form, where a missing definition or monster gives an
    // empty name and the stars of grade 0.
    if (!evolve || !evolve->getEvolveMercenary()) {
        const MonsterVO* monster = definition ? definition->getMonster() : nullptr;
        return (monster ? monster->getName() : std::string()) + GameUtil::getStars(monster ? monster->getGrade() : 0);
    }
    const int base = definition ? definition->getBaseNeidan() : 0;
    const std::string growth = LOC_TEXT("VC_EVOLVESELECT_001") + " +" + std::to_string(base);
    // The factor is appended as text, not multiplied in: a base of 20 stays "+20" for a family
    // member too.
    return evolve->isSameFamily(candidate) ? growth + " x" + std::to_string(EvolveController::kSameFamilyFactor)
                                           : growth;
}

}  // namespace

engine::Size EvolveSelectController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::TableViewCell* EvolveSelectController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* row = table ? dynamic_cast<EvolveSelectTableViewCell*>(table->dequeueCell()) : nullptr;
    if (!row) row = EvolveSelectTableViewCell::create();
    if (!row) return nullptr;
    engine::Array* data = getData();
    // The index is checked before the access; without a mercenary at it, the row goes back
    // unfilled.
    auto* candidate = data && idx < data->count() ? dynamic_cast<ActorMercenaryVO*>(data->objectAtIndex(idx)) : nullptr;
    if (!candidate) return row;
    row->getGtItem()->setContentImage(addition::role::getImage(candidate));
    row->getGtItem()->setBorderImage(addition::role::getBorderImage(candidate));
    row->getTitleLabel()->setString(titleOf(candidate));
    row->setMarks(addition::role::hasCultivated(candidate), GameUtil::checkActorMercenaryEquipment(candidate).first);
    return row;
}
