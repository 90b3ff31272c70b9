/*
 * Requests the reward list each time the view enters, turns the reply into a sorted array and
 * fills a table of recycled cells from it. The cell index ties the parts together: it is set as
 * the tag of the draw button, and a touch maps that tag back to a record in the current array. A
 * claim is sent straight from the touch or from the alert's answer, and a granted one starts the
 * cycle again with a new list request. The table points back at this controller as data source and
 * delegate, so those pointers are cleared in unload and again in the destructor.
 */
#include "game/controller/TopupBonusController.h"

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/RewardVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/util/RewardClaim.h"
#include "game/util/SortUtil.h"
#include "game/view/TopupBonusViewCell.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"
#include "services/BaseService.h"

namespace {

const engine::Size kRowSize(392, 72);
constexpr int kGridGap = 4;

RewardVO* rewardOf(const ActorRewardVO* entry) { return entry ? entry->getReward() : nullptr; }

// A missing entry or a missing record array counts as 0, which leaves the row's button disabled
// and its badge number at 0.
unsigned recordCount(const ActorRewardVO* entry) {
    engine::Array* records = entry ? entry->getRecords() : nullptr;
    return records ? records->count() : 0;
}

}  // namespace

TopupBonusController::~TopupBonusController() {
    // A purge may take the list while a request is out: its reply is dropped.
    BaseService::removeListenerEverywhere(this);
    // Covers a controller that is destroyed without unload having run.
    detachTable();
}

ce::CETableView* TopupBonusController::table() const {
    TopupBonusView* view = getView();
    return view ? view->getTableView() : nullptr;
}

void TopupBonusController::detachTable() {
    if (ce::CETableView* list = table()) {
        list->setDataSource(nullptr);
        list->setDelegate(nullptr);
    }
}

bool TopupBonusController::init() {
    if (!ScreenController::init()) return false;
    if (ce::CETableView* list = table()) {
        list->setDataSource(this);
        list->setDelegate(this);
    }
    return true;
}

void TopupBonusController::unload() {
    // The table is reached through the view, so it is detached before the base class unloads.
    detachTable();
    ScreenController::unload();
}

void TopupBonusController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getMyActorRewards();
}

void TopupBonusController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Drops the reply's dictionary only; the sorted array the table reads stays until the next
    // reply replaces it.
    setActorRewards(nullptr);
    refreshView();
}

void TopupBonusController::getMyActorRewards() {
    reward_claim::requestRewards(this, SERVICE_FN(TopupBonusController::actorRewardsResult),
                                 SERVICE_FN(TopupBonusController::invokeServerFalut));
}

void TopupBonusController::actorRewardsResult(engine::Object* reply) {
    engine::Dictionary* rewards = reward_claim::rewardsOf(reply);
    // Without a reward dictionary the rows received earlier stay as they are.
    if (!rewards) return;
    setActorRewards(rewards);
    engine::Array* rows = engine::Array::create();
    // Taken out before the loop, so that no row is built for this entry.
    rewards->removeObjectForKey(reward_claim::kFirstTopupCode);
    // Values of another type are skipped, so there can be fewer rows than dictionary entries.
    for (const auto& entry : *rewards) {
        if (auto* reward = dynamic_cast<ActorRewardVO*>(entry.object)) rows->addObject(reward);
    }
    // The order of this array defines the cell indices, and with them the button tags.
    sortObjects(rows, sortActorReward);
    setRewardData(rows);
    refreshView();
}

void TopupBonusController::refreshView() {
    TopupBonusView* view = getView();
    // A view without a parent is not repainted; the request made at the next entry brings it up to
    // date.
    if (!view || !view->getParent()) return;
    ce::CETableView* list = table();
    if (!list) return;
    list->reloadData();
    // A new list shows its head, also after a shorter one.
    list->scrollToTop(false);
}

// Answers null for an index past the end, a missing array or an entry of another type. Callers can
// pass the result straight to rewardOf and recordCount, which both accept null.
ActorRewardVO* TopupBonusController::rewardAt(unsigned idx) const {
    engine::Array* rows = getRewardData();
    return rows && idx < rows->count() ? dynamic_cast<ActorRewardVO*>(rows->objectAtIndex(idx)) : nullptr;
}

unsigned TopupBonusController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* rows = getRewardData();
    return rows ? rows->count() : 0;
}

engine::Size TopupBonusController::tableCellSizeForIndex(engine::TableView*, unsigned) { return kRowSize; }

engine::TableViewCell* TopupBonusController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // A recycled cell keeps the target and touch priority its button got at creation. Everything
    // that depends on the index is written again below on each call, since such a cell still
    // carries its former row.
    auto* cell = dynamic_cast<TopupBonusViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) {
        cell = TopupBonusViewCell::create();
        if (!cell) return nullptr;
        ce::CEButton* draw = cell->getDrawBtn();
        if (table) draw->setTouchPriority(table->getTouchPriority());
        draw->setTarget(this, MENU_FN(TopupBonusController::onCellItemButtonTouched));
    }
    ActorRewardVO* entry = rewardAt(idx);
    RewardVO* reward = rewardOf(entry);
    cell->getInfoRTL()->setString("<font>" + RTLabel::escape(reward ? reward->getDescription() : std::string()) +
                                  "</font>");
    engine::Array* prizes = reward ? reward->getPrizes() : nullptr;
    // Stays null when there are no prizes and is handed to the cell all the same, so that the grid
    // of a former row is replaced too.
    GridTile* grid = nullptr;
    if (prizes && prizes->count() > 0) {
        grid = GridTile::create(this, 1, static_cast<int>(prizes->count()), kGridGap, kGridGap);
        if (grid) {
            grid->setTag(static_cast<int>(idx));
            grid->setGridData(prizes);
        }
    }
    cell->setArticleGT(grid);
    ce::CEButton* draw = cell->getDrawBtn();
    const unsigned records = recordCount(entry);
    draw->setTag(static_cast<int>(idx));
    // With 0 records the button is disabled; with 1 it is enabled and the badge number is 0; with
    // 3 it is enabled and the badge number is 3.
    draw->setEnabled(records >= 1);
    draw->setBadgeNumber(records >= 2 ? records : 0);
    return cell;
}

void TopupBonusController::onCellItemButtonTouched(engine::Object* sender) {
    auto* button = dynamic_cast<ce::CEButton*>(sender);
    // The sign is checked before the cast, because a tag of -1 would turn into a huge unsigned
    // index.
    ActorRewardVO* entry = button && button->getTag() >= 0 ? rewardAt(static_cast<unsigned>(button->getTag())) : nullptr;
    RewardVO* reward = rewardOf(entry);
    if (!reward) return;
    if (reward->getConfirmation().empty()) {
        pickReward(entry);
        return;
    }
    // The alert's handler receives only the prompt and an index, so the record has to be stored
    // before the alert opens.
    pendingReward_.set(entry);
    ce::showAlert(reward->getConfirmation(), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(TopupBonusController::pickRewardConfirmHandler));
}

void TopupBonusController::pickRewardConfirmHandler(ce::CEAlertPrompt*, int index) {
    if (index != 1) return;
    // The claim reads the record from the field, so the field is cleared after the call.
    pickReward(getPendingReward());
    pendingReward_.set(nullptr);
}

void TopupBonusController::pickReward(ActorRewardVO* entry) {
    reward_claim::requestClaim(entry, this, SERVICE_FN(TopupBonusController::pickRewardResult),
                               SERVICE_FN(TopupBonusController::invokeServerFalut));
}

void TopupBonusController::pickRewardResult(engine::Object* reply) {
    ActorAcquisitionVO* gain = nullptr;
    // A claim that is not granted ends here: no gain is applied and the list is not requested
    // again.
    if (!reward_claim::claimGranted(reply, "VC_TOPUPBONUS_001", gain)) return;
    getMyActorRewards();
    reward_claim::applyGain(gain);
}

void TopupBonusController::invokeServerFalut(engine::Object* error) { reward_claim::showFault(error); }
