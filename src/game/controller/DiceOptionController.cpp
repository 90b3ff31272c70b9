/*
 * Fills the five-row list of dice games and turns a chosen row into the contents of the detail
 * panel. Entering the page writes the purse labels and requests the dashboard; an accepted reply
 * is kept, the table reloaded and game "1" selected. Later touches look their game up in that kept
 * dashboard and send no request of their own. The controller is also the table's data source and
 * delegate, so it detaches itself both on unload and on destruction.
 */
#include "game/controller/DiceOptionController.h"

#include <string>

#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/controller/DiceDetailController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/DiceOptionViewCell.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

const char* const kTag = "DiceOptionController";
constexpr float kMessageSeconds = 1.5f;
constexpr float kRowHeight = 32;
// Indexed by table row, so the order must follow the game keys: entry 0 names game "1" and entry 4
// the auto-dice row. Raising kRows without adding a name would leave a null pointer at the end.
const char* const kRowNames[DiceOptionController::kRows] = {"VC_DICEOPTION_002", "VC_DICEOPTION_003",
                                                             "VC_DICEOPTION_004", "VC_DICEOPTION_005",
                                                             "VC_DICEOPTION_006"};
const char* const kRounds[] = {"1", "2", "3"};

// A null label is skipped, so one missing label does not keep the other amounts from being
// written.
void showAmount(ItemLabel* label, long long amount) {
    if (label) label->setString(MyUtilities::int2string(amount));
}

}  // namespace

DiceOptionController::~DiceOptionController() { detachTable(); }

// Clears both of the table's references to this controller, so a table that outlives it has
// nothing left to call. Running it twice, from unload and then the destructor, only sets null
// again.
void DiceOptionController::detachTable() {
    DiceOptionView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool DiceOptionController::init() {
    if (!ScreenController::init()) return false;
    DiceOptionView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    return true;
}

void DiceOptionController::unload() {
    // Comes before the base unload, while getView() can still reach the table.
    detachTable();
    ScreenController::unload();
}

void DiceOptionController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    onSetGold();
    getActorDiceGameDashboard();
}

void DiceOptionController::onSetGold() {
    DiceOptionView* view = getView();
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (!view || !actor) return;
    showAmount(view->getMoneyIL(), actor->getMoney());
    showAmount(view->getGoldIL(), actor->getGold());
    showAmount(view->getTokenIL(), actor->getToken());
    showAmount(view->getBrewIL(), actor->getBrew());
    showAmount(view->getNectarIL(), actor->getNectar());
}

// ---- the dashboard

void DiceOptionController::getActorDiceGameDashboard() {
    // Both the reply and the fault handler begin by removing this loading message, so neither
    // outcome leaves it standing.
    ce::showLoading();
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(DiceOptionController::getActorDiceGameDashboardResult),
                                SERVICE_FN(DiceOptionController::getActorDiceGameDashboardFault));
    service->actorDiceGameDashboard();
}

void DiceOptionController::getActorDiceGameDashboardResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // A refused status and a result of another type both end as a null dashboard and share the
    // failure path below. The dashboard kept from an earlier reply is not replaced then, so
    // touched rows still select from it.
    auto* dashboard =
        GameUtil::getInstance()->checkStatus(envelope) ? dynamic_cast<ActorDiceGameDashboard*>(envelope->getResultData())
                                                       : nullptr;
    if (!dashboard) {
        engine::androidLog(engine::kLogWarn, kTag, "the dashboard was refused or holds none (status %d)",
                           envelope ? envelope->getStatus() : -1);
        ce::showFailMsg(LOC_TEXT("VC_DICEOPTION_001"), kMessageSeconds);
        return;
    }
    // Must precede the selection at the end, which reads the dashboard through its getter and not
    // from this reply.
    setDiceGameDashboard(dashboard);
    DiceOptionView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->reloadData();
        view->getTableView()->setTouchedIdx(0, false);
    }
    getSelectDiceGame("1");
}

void DiceOptionController::getActorDiceGameDashboardFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

// Each lookup yields null when the one before it did, so testing the first round alone covers a
// missing dashboard, game, or rounds dictionary. Past that test all of them are non-null.
bool DiceOptionController::getSelectDiceGame(const std::string& key) {
    ActorDiceGameDashboard* dashboard = getDiceGameDashboard();
    engine::Dictionary* games = dashboard ? dashboard->getDiceGame() : nullptr;
    auto* config = games ? dynamic_cast<DiceGameConfig*>(games->objectForKey(key)) : nullptr;
    engine::Dictionary* rounds = config ? config->getRounds() : nullptr;
    auto* first = rounds ? dynamic_cast<DiceGameRound*>(rounds->objectForKey("1")) : nullptr;
    DiceDetailController* detail = ViewManager::getInstance()->cachedDiceDetailController();
    if (!first) {
        engine::androidLog(engine::kLogWarn, kTag,
                           config ? "dice game \"%s\" has no first round" : "the dashboard holds no dice game \"%s\"",
                           key.c_str());
        // The row stays lit: the panel beside it shows no game, and start plays none.
        if (detail) detail->doClearDetail();
        ce::showFailMsg(LOC_TEXT("VC_DICEOPTION_001"), kMessageSeconds);
        return false;
    }
    // The sum counts only when all three rounds exist. Rewards of 10, 20 and 30 give 60; with
    // round "3" missing the loop stops at 30 and the total is put back to 0, so no partial sum is
    // shown.
    int rewardSum = 0;
    bool allRounds = rounds != nullptr;
    for (const char* round : kRounds) {
        auto* record = rounds ? dynamic_cast<DiceGameRound*>(rounds->objectForKey(round)) : nullptr;
        if (!record) {
            allRounds = false;
            break;
        }
        rewardSum += record->getRewardAmount();
    }
    if (!allRounds) rewardSum = 0;
    // The first round's currency picks the icon for the whole sum, and every currency other than
    // nectar gets the brew icon.
    const char* icon =
        first->getRewardCurrency() == LeadingActorUtil::kCurrencyNectar ? "icon_nectar.png" : "icon_brew.png";

    engine::Dictionary* counts = dashboard->getCounts();
    const auto* count = counts ? dynamic_cast<const engine::String*>(counts->objectForKey(key)) : nullptr;
    // The used count is written into the config record itself, and a game without an entry is set
    // to 0, overwriting any count the record held before.
    config->setCount(count ? MyUtilities::string2int(count->str()) : 0);
    games->setObject(config, key);

    // Without a detail panel the game counts as not selected, although its used count has already
    // been updated.
    if (!detail) return false;
    detail->doSetFreeBoyi(config->getFreeTimes(), config->getCount(), config->getCostCurrency());
    detail->doSetDiceDetail(config->getCost(), rewardSum, config->getCostCurrency(), icon, config);
    return true;
}

// ---- the table

unsigned DiceOptionController::numberOfCellsInTableView(engine::TableView*) { return kRows; }

engine::Size DiceOptionController::tableCellSizeForIndex(engine::TableView* table, unsigned) {
    return engine::Size(table ? table->getViewSize().width : 0, kRowHeight);
}

engine::TableViewCell* DiceOptionController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<DiceOptionViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = DiceOptionViewCell::create();
    // Set on every call, because a dequeued cell may still carry the name of another row.
    if (cell && idx < kRows) cell->getDiceNameTL()->setString(LOC_TEXT(kRowNames[idx]));
    return cell;
}

void DiceOptionController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell || cell->getIdx() >= kRows) return;
    const unsigned row = cell->getIdx();
    // Rows 0 to 3 map to the key one higher, so row 2 selects "3". Row 4 fails this test and falls
    // through to the auto-dice game.
    if (row + 1 < kRows) {
        getSelectDiceGame(std::to_string(row + 1));
        return;
    }
    // Auto-dice is switched on only after the game has filled the panel; a failed selection
    // returns here and leaves the mode alone.
    if (!getSelectDiceGame(kAutoDiceGame)) return;
    if (DiceDetailController* detail = ViewManager::getInstance()->cachedDiceDetailController()) detail->doSetAutoDice();
}
