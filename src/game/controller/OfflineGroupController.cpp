/*
 * Keeps the list of candidates and feeds both the table and the detail page from it. A plain
 * request and a paid one go out through requests_, and both replies pass through takeList, which
 * stores the record, copies its candidates and reloads the table. Whatever changes the list ends
 * in doRefreshView, which selects row 0 and passes its candidate to the cached detail controller.
 * The detail controller calls back into doRemoveActorByID once a candidate has joined the group.
 */
#include "game/controller/OfflineGroupController.h"

#include <string>

#include "Models/model/GameServiceVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/OfflineGroupDetailController.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr const char* kLogTag = "OfflineGroupController";
constexpr float kMessageSeconds = 1.0f;
constexpr float kNoReplySeconds = 1.5f;
// The status of a refused list that gets a message of its own; any other refusal shows the general
// one.
constexpr int kNoCandidates = 8020;

}  // namespace

bool OfflineGroupController::init() {
    if (!ScreenController::init()) return false;
    OfflineGroupView* view = getView();
    if (view && view->getGoldRefreshBtn()) {
        view->getGoldRefreshBtn()->setTarget(this, MENU_FN(OfflineGroupController::doGoldRefreshList));
    }
    return true;
}

void OfflineGroupController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getOfflineGroup();
}

// ---- the list

unsigned OfflineGroupController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* candidates = getRoleListArray();
    // Read from the list at each call, so a change to the list needs a reloadData before the table
    // is used again.
    return candidates ? candidates->count() : 0;
}

engine::Size OfflineGroupController::tableCellSizeForIndex(engine::TableView* table, unsigned) {
    return engine::Size(table ? table->getViewSize().width : 0, kRowHeight);
}

engine::TableViewCell* OfflineGroupController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // A reused row still carries the texts and images of another candidate, so all five are set
    // again below.
    auto* row = dynamic_cast<PlayerInfoCell*>(table ? table->dequeueCell() : nullptr);
    if (!row) row = PlayerInfoCell::createWithTitles("", "", "");
    OfflineGroupActorBean* candidate = candidateAt(static_cast<int>(idx));
    if (!row || !candidate) return row;
    row->getNameTL()->setString(candidate->getName());
    row->getLevelTL()->setString(std::to_string(candidate->getLevel()) + LOC_TEXT("S_LEVEL"));
    row->getProfeTL()->setString(GameUtil::getProfessionNameById(candidate->getProfession()));
    row->getSpiritItem()->setContentImage(GameUtil::getActorSF(candidate->getImage()));
    row->getSpiritItem()->setBorderImage(GameUtil::getDefaultBorderSP());
    return row;
}

void OfflineGroupController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (cell) doSetTableCellTouched(static_cast<int>(cell->getIdx()));
}

OfflineGroupActorBean* OfflineGroupController::candidateAt(int row) const {
    engine::Array* candidates = getRoleListArray();
    // A negative row is turned away before the cast to unsigned. With 5 candidates, rows 0 to 4
    // pass, while -1 and 5 give null.
    if (!candidates || row < 0 || static_cast<unsigned>(row) >= candidates->count()) return nullptr;
    return dynamic_cast<OfflineGroupActorBean*>(candidates->objectAtIndex(static_cast<unsigned>(row)));
}

void OfflineGroupController::doSetTableCellTouched(int row) {
    OfflineGroupActorBean* candidate = candidateAt(row);
    if (!candidate) return;
    if (OfflineGroupDetailController* detail = ViewManager::getInstance()->cachedOfflineGroupDetailController()) {
        detail->doSetOfflineGroupActorInfo(candidate);
    }
}

void OfflineGroupController::doRefreshView() {
    // An empty list selects nothing; the detail keeps what it shows.
    setTouchedIdx(candidateAt(0) ? 0 : -1, false);
    doSetTableCellTouched(0);
}

void OfflineGroupController::doRemoveActorByID(int actorId) {
    engine::Array* candidates = getRoleListArray();
    if (!candidates) return;
    for (unsigned i = 0; i < candidates->count(); ++i) {
        auto* candidate = dynamic_cast<OfflineGroupActorBean*>(candidates->objectAtIndex(i));
        if (candidate && candidate->getActorId() == actorId) {
            // Removal moves the later candidates down by one, so the loop must not go on with the
            // same index. At most one candidate goes: for ids 5, 8, 9 and actorId 8 the list
            // becomes 5, 9.
            candidates->removeObjectAtIndex(i);
            break;
        }
    }
    // This also runs when no id matched: the selection goes back to row 0 either way.
    if (ce::CETableView* table = pageTable()) table->reloadData();
    doRefreshView();
}

// ---- the requests

void OfflineGroupController::getOfflineGroup() {
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { offlineGroupResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->getOfflineGroupActorList();
}

void OfflineGroupController::doGoldRefreshList(engine::Object*) {
    const OfflineGroupRefreshBean* bean = getOfflineGroupBean();
    if (!bean) return;
    // Gold equal to the cost is enough: 50 gold at a cost of 50 sends the refresh.
    if (LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyGold) >= bean->getCost()) {
        alertGoldRefreshList();
    } else {
        GameUtil::getInstance()->alertViewForGoldNotEnough();
    }
}

void OfflineGroupController::alertGoldRefreshList() {
    const OfflineGroupRefreshBean* bean = getOfflineGroupBean();
    if (!bean) return;
    // Copied now, because takeList puts the reply's bean in place of this one before the payment
    // is made. With a cost of 20 here and 30 in the new list, 20 is paid and the label changes to
    // 30.
    const long long price = bean->getCost();
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this, price](engine::Object*, engine::Object* reply) { goleOfflineGroupResult(reply, price); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->refreshGroupActorList(true);
}

// Serves the plain and the paid reply alike. True means that the reply was accepted, not that a
// list came: an accepted reply without its record keeps the old list and still returns true. That
// is why goleOfflineGroupResult looks for the record itself before it takes the gold.
bool OfflineGroupController::takeList(engine::Object* reply) {
    // Done first, so that the loading message is gone on each way out below.
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!envelope) {
        ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kNoReplySeconds);
        return false;
    }
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        const bool none = envelope->getStatus() == kNoCandidates;
        ce::showInfoMsg(LOC_TEXT(none ? "VC_OFFLINEGROUP_002" : "VC_OFFLINEGROUP_003"), kMessageSeconds);
        return false;
    }
    if (auto* bean = dynamic_cast<OfflineGroupRefreshBean*>(envelope->getResultData())) {
        setOfflineGroupBean(bean);
        // The screen's own list: taking candidates off it leaves the reply as it came.
        setRoleListArray(bean->getActors() ? engine::Array::createWithArray(bean->getActors())
                                           : engine::Array::create());
        if (OfflineGroupView* view = getView(); view && view->getGoldCountTL()) {
            view->getGoldCountTL()->setString(std::to_string(bean->getCost()));
        }
    } else {
        engine::androidLog(engine::kLogInfo, kLogTag, "a candidate list without its record: the list stays");
    }
    if (ce::CETableView* table = pageTable()) table->reloadData();
    return true;
}

void OfflineGroupController::offlineGroupResult(engine::Object* reply) {
    if (takeList(reply)) doRefreshView();
}

void OfflineGroupController::goleOfflineGroupResult(engine::Object* reply, long long paid) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    const bool listed = envelope && dynamic_cast<OfflineGroupRefreshBean*>(envelope->getResultData());
    if (!takeList(reply)) return;
    // The player paid for a new list: one that did not come is not paid for here.
    if (listed) LeadingActorUtil::consumeCurrency(paid, LeadingActorUtil::kCurrencyGold);
    doRefreshView();
}

// Called when the request itself failed, for both kinds of request. The list, the price and the
// gold stay as they were, so the player can ask again.
void OfflineGroupController::invokeServerFalut(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}
