/*
 * Fills the list of VIP levels and the summary above it. The level array is set once in init and
 * serves as the table's rows; the player's standing is not stored here but looked up through
 * GameData at each draw. On entry the next level is worked out first, because refreshView reads it
 * for the text about the missing top-up. A touched row hands its level to the detail page, which
 * redraws itself.
 */
#include "game/controller/VIPController.h"

#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/VIP.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/VIPDetailController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/VIPViewCell.h"
#include "platform/GameLocalize.h"

namespace {

const engine::Size kRowSize(178, 32);

const ActorVIPRecordVO* vipRecord() {
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    return actor ? actor->getVipRecord() : nullptr;
}

// The player's current level; a player without a VIP record stands at level 0.
const VIP* currentVip() {
    const ActorVIPRecordVO* record = vipRecord();
    return record ? record->getVip() : nullptr;
}

int currentLevel() {
    const VIP* vip = currentVip();
    return vip ? vip->getLevel() : 0;
}

}  // namespace

VIPController::~VIPController() { detachTable(); }

// The table calls back into this object through these two pointers, so both are cleared before the
// object goes. It runs from unload and again from the destructor; a missing view or table is
// skipped, and clearing twice does no harm.
void VIPController::detachTable() {
    VIPView* view = getView();
    if (ce::CETableView* table = view ? view->getTableView() : nullptr) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool VIPController::init() {
    if (!ScreenController::init()) return false;
    if (ce::CETableView* table = getView()->getTableView()) {
        table->setDataSource(this);
        table->setDelegate(this);
    }
    engine::Array* levels = engine::Array::create();
    // Without initial data the array stays empty, and the table then has no rows. The order is
    // kept as it comes, and getNextVIPInfo depends on it: the next level is simply the next entry.
    if (const InitialBean* bean = GameData::getInstance()->getInitialBean()) {
        for (VIP* vip : bean->vipLevels()) levels->addObject(vip);
    }
    setVIPs(levels);
    return true;
}

void VIPController::unload() {
    detachTable();
    ScreenController::unload();
}

void VIPController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    setNextVIP(getNextVIPInfo(currentLevel()));
    refreshView();
}

void VIPController::onViewExit(CEEvent* event) { ScreenController::onViewExit(event); }

// Answers none for an index past the end, so callers may ask for idx + 1 without checking it
// first.
VIP* VIPController::vipAt(unsigned idx) const {
    engine::Array* vips = getVIPs();
    return vips && idx < vips->count() ? dynamic_cast<VIP*>(vips->objectAtIndex(idx)) : nullptr;
}

// Matches on the level's number, not its index. With levels 0, 1, 2, level 1 is found at index 1
// and gives the entry at 2; level 2 asks for index 3, gets none, and refreshView then shows the
// text without a next level.
VIP* VIPController::getNextVIPInfo(int level) const {
    const unsigned count = getVIPs() ? getVIPs()->count() : 0;
    for (unsigned idx = 0; idx < count; ++idx) {
        const VIP* vip = vipAt(idx);
        if (vip && vip->getLevel() == level) return vipAt(idx + 1);
    }
    return vipAt(1);
}

void VIPController::refreshView() {
    VIPView* view = getView();
    if (!view || !view->getParent()) return;
    const VIP* vip = currentVip();
    view->getVipLevelTL()->setString(vip ? vip->getName() : std::string());
    const ActorVIPRecordVO* record = vipRecord();
    const int total = record ? record->getTotalTopup() : 0;
    const int upgrade = record ? record->getUpgradeTopup() : 0;
    // A negative need is the top level's: the bar is full. A need of 0 shows an
    // empty bar (the meter guards a zero maximum).
    const float maximum = static_cast<float>(upgrade < 0 ? total : upgrade);
    if (ce::CEProgress* progress = view->getVipProgress()) {
        progress->setProgressWithValue(static_cast<float>(total), maximum);
    }
    if (const VIP* next = getNextVIP()) {
        // With 300 topped up and 500 needed, the text names 200 as missing, while the bar stands
        // at 300 of 500.
        view->getNextVipInfoTL()->setString(LOC_FORMAT("VC_VIP_001", upgrade - total, next->getName()));
    } else {
        view->getNextVipInfoTL()->setString(LOC_TEXT("VC_VIP_002"));
    }
    // Reloading makes the rows compare themselves with the player's present level again, which
    // moves the star after a level change.
    if (ce::CETableView* table = view->getTableView()) table->reloadData();
}

unsigned VIPController::numberOfCellsInTableView(engine::TableView*) {
    return getVIPs() ? getVIPs()->count() : 0;
}

engine::Size VIPController::tableCellSizeForIndex(engine::TableView*, unsigned) { return kRowSize; }

engine::TableViewCell* VIPController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<VIPViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = VIPViewCell::create();
    const VIP* vip = vipAt(idx);
    if (!cell || !vip) return cell;
    cell->getVipTL()->setString(vip->getName());
    // Set to hidden as well as visible, since a reused cell may still carry the star of the row it
    // showed before.
    if (engine::Sprite* star = cell->getSymbolImg()) star->setVisible(vip->getLevel() == currentLevel());
    return cell;
}

void VIPController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    if (VIPDetailController* detail = ViewManager::getInstance()->getVIPDetailController()) {
        detail->setVIP(vipAt(cell->getIdx()));
    }
}
