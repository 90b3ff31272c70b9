/*
 * Prices the remake of one piece of equipment and books the outcome when a reply arrives. The
 * button runs two cost checks against the player's currencies, and a pass ends in a log line. The
 * reply path stands apart from it: the new record takes the old one's place, both costs are taken,
 * the day's count rises and the equipment page is redrawn. The piece and both costs have to be set
 * before the view enters, because entering draws from them; leaving drops the piece and keeps the
 * costs.
 */
#include "game/controller/RemakeController.h"

#include "Models/model/ActivityRecordCount.h"
#include "Models/model/ActorActivityRecordCounts.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "utils/ZQUtils.h"

namespace {

constexpr float kMessageSeconds = 1.0f;
constexpr int kMoneyShort = 8022;
constexpr float kRowFont = 11;
const engine::Rgb kRowColour(0, 255, 0);
constexpr const char* kRemakeSound = "reapprasial";

// Null while no character is loaded or it carries no counts. The dialog then shows 0, and a reply
// leaves the count alone.
ActivityRecordCount* dailyRemakes() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ActorActivityRecordCounts* counts = actor ? actor->getActivityCounts() : nullptr;
    return counts ? counts->getDailyReappraisalCount() : nullptr;
}

}  // namespace

bool RemakeController::init() {
    if (!ScreenController::init()) return false;
    RemakeView* view = getView();
    if (!view) return true;
    view->getTableView()->setDataSource(this);
    view->getRemakeBtn()->setTarget(this, MENU_FN(RemakeController::onRemakeButtonTouched));
    return true;
}

void RemakeController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

// Once the piece is dropped, refreshView returns early, so the next entry needs a piece set again
// first.
void RemakeController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setActorEquipment(nullptr);
}

void RemakeController::onClose(CEEvent*) {
    if (RemakeView* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
}

// Without an appraisal cost the price is 0, which the display, the check and the deduction all
// share.
int64_t RemakeController::moneyCost() const {
    const AppraisalCost* cost = getAppraisalCost();
    return cost ? cost->getReappraisalMoneyCost() : 0;
}

void RemakeController::refreshView() {
    RemakeView* view = getView();
    if (!view || !view->isRunning() || !getActorEquipment()) return;
    view->getMoneyIL()->setString(std::to_string(moneyCost()));
    view->getGTIL()->setString(std::to_string(gtCost_));
    const ActivityRecordCount* remakes = dailyRemakes();
    view->getRemakeTimesTL()->setString(LOC_FORMAT("VC_REMAKE_001", remakes ? remakes->getCount() : 0));
    view->getTableView()->reloadData();
}

void RemakeController::onRemakeButtonTouched(engine::Object*) { remake(); }

// Money is checked first, so a player short of both sees only the money text. The comparison is
// strict: a cost of 500 against a balance of 500 passes, 501 does not.
bool RemakeController::remake() {
    if (moneyCost() > LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyMoney)) {
        ce::showFailMsg(LOC_TEXT("S_NOTENOUGH_MONEY"), kMessageSeconds);
        return false;
    }
    if (gtCost_ > LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyGoldAndToken)) {
        ce::showFailMsg(LOC_TEXT("S_NOTENOUGH_GT"), kMessageSeconds);
        return false;
    }
    engine::androidLog(engine::kLogInfo, "RemakeController", "the game server has no command for remaking");
    return true;
}

void RemakeController::remakeResult(engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // This status is picked out before the general check so that it gets its own text.
    if (envelope && envelope->getStatus() == kMoneyShort) {
        ce::removeMsg();
        ce::showFailMsg(LOC_TEXT("S_NOTENOUGH_MONEY"), kMessageSeconds);
        return;
    }
    auto* item = ScreenCommand::acceptedResult<ActorEquipmentVO>(reply, "RemakeController", "its piece");
    // Without an accepted piece nothing is charged, counted or replaced.
    if (!item) return;
    ce::showSucMsg(LOC_TEXT("VC_REMAKE_002"), kMessageSeconds);
    if (ActivityRecordCount* remakes = dailyRemakes()) remakes->setCount(remakes->getCount() + 1);
    // The costs are read when the reply is handled, so they must still be the ones the player
    // agreed to.
    LeadingActorUtil::consumeCurrency(moneyCost(), LeadingActorUtil::kCurrencyMoney);
    LeadingActorUtil::consumeCurrency(gtCost_, LeadingActorUtil::kCurrencyGoldAndToken);
    // The wearer is looked up by the id in the reply. A piece somebody wears is swapped on that
    // figure, any other one among the player's articles.
    if (FigureVO* wearer = GameUtil::getActorEquipmentMaster(item->getId())) {
        LeadingActorUtil::replaceMountedEquipment(item, wearer);
    } else {
        LeadingActorUtil::replaceActorArticle(item, item->getId());
    }
    setActorEquipment(item);
    ZQUtils::doPlayEffectMusic(kRemakeSound);
    if (EquipmentController* equipment = ViewManager::getInstance()->cachedEquipmentController()) {
        equipment->refreshView();
    }
}

void RemakeController::invokeServerFalut(engine::Object* error) {
    ce::removeMsg();
    ScreenCommand::showNetworkError(error);
}

// ---- the table

unsigned RemakeController::numberOfCellsInTableView(engine::TableView*) { return 0; }

engine::Size RemakeController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(RemakeView::kRowWidth, RemakeView::kRowHeight);
}

engine::TableViewCell* RemakeController::tableCellAtIndex(engine::TableView* table, unsigned) {
    // The cast also turns an empty queue or a cell of another type into null, and a new cell is
    // made then. Font and colour are set on both kinds.
    auto* cell = dynamic_cast<LabelCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = LabelCell::create(engine::Size(RemakeView::kRowWidth, RemakeView::kRowHeight));
    if (cell) {
        cell->getLabel()->setFontSize(kRowFont);
        cell->getLabel()->setColor(kRowColour);
    }
    return cell;
}
