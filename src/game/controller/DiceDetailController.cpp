/*
 * Shows one dice game, or the auto-dice row, and opens the table for it after checking purse and
 * VIP level. The doSet methods and doClearDetail() write the labels, and with them the two values
 * the start needs: the held config and autoDiceSelected_. doSetDiceDetail() clears the auto-dice
 * flag, so it has to run before doSetAutoDice(), which keeps the held config. The start button
 * then hands both values to the table.
 */
#include "game/controller/DiceDetailController.h"

#include <string>

#include "Models/model/LeadingActorVO.h"
#include "Models/model/VIP.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/DiceGameController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"

namespace {

const char* const kTag = "DiceDetailController";
constexpr float kMessageSeconds = 1.5f;
constexpr int kAutoDiceVipLevel = 1;
// Between the reward's caption, its currency icon and its amount.
const std::string kRewardGap(58, ' ');

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A missing actor, record or VIP counts as level 0, which is below kAutoDiceVipLevel.
int vipLevel(const LeadingActorVO* actor) {
    ActorVIPRecordVO* record = actor ? actor->getVipRecord() : nullptr;
    VIP* vip = record ? record->getVip() : nullptr;
    return vip ? vip->getLevel() : 0;
}

}  // namespace

bool DiceDetailController::init() {
    if (!ScreenController::init()) return false;
    autoDiceSelected_ = false;
    DiceDetailView* view = getView();
    if (view && view->getStartBtn()) {
        view->getStartBtn()->setTarget(this, MENU_FN(DiceDetailController::doStartDiceGame));
    }
    return true;
}

void DiceDetailController::showPrice(bool shown) {
    DiceDetailView* view = getView();
    if (!view) return;
    setVisible(view->getCostTL(), shown);
    setVisible(view->getCostIL(), shown);
    setVisible(view->getCostSp(), shown);
}

void DiceDetailController::doSetDiceDetail(int cost, int rewardSum, int costCurrency, const std::string& iconName,
                                           DiceGameConfig* config) {
    // State is set before the view is tested, so the next start uses the new game even when there
    // is nothing to draw on.
    setDGameConfig(config);
    autoDiceSelected_ = false;
    DiceDetailView* view = getView();
    if (!view) return;
    // Sets the text alone; doSetFreeBoyi() decides whether the price or the free plays are
    // visible.
    view->getCostIL()->setString(MyUtilities::int2string(cost));
    view->getRtLabel()->setString("<font size='11'>" + RTLabel::escape(LOC_TEXT("VC_DICEDETAIL_004")) + " </font>" +
                                  kRewardGap + "<img src='" + RTLabel::escape(iconName) + "' type='2' />" +
                                  kRewardGap + "<font size='11'>x" + std::to_string(rewardSum) + "</font> ");
    // Without a picture for the currency the sprite keeps the one it had.
    if (engine::SpriteFrame* frame = GameUtil::getCurrencySF(costCurrency)) view->getCostSp()->setDisplayFrame(frame);
}

void DiceDetailController::doSetFreeBoyi(int freeTimes, int count, int) {
    DiceDetailView* view = getView();
    if (!view) return;
    // With freeTimes 3, a count of 1 gives 2 free plays left and hides the price; a count of 3
    // shows the price again.
    const bool free = count < freeTimes;
    if (free) {
        view->getRemainInfoTL()->setString(LOC_TEXT("VC_DICEDETAIL_006") +
                                           LOC_FORMAT("VC_DICEDETAIL_005", freeTimes - count));
    }
    showPrice(!free);
    setVisible(view->getRemainInfoTL(), free);
}

void DiceDetailController::doSetAutoDice() {
    autoDiceSelected_ = true;
    DiceDetailView* view = getView();
    if (!view) return;
    view->getRtLabel()->setString("<font size='11'>" + RTLabel::escape(LOC_TEXT("VC_DICEDETAIL_007")) + "</font>");
    showPrice(false);
    setVisible(view->getRemainInfoTL(), false);
}

void DiceDetailController::doClearDetail() {
    setDGameConfig(nullptr);
    autoDiceSelected_ = false;
    DiceDetailView* view = getView();
    if (!view) return;
    view->getRtLabel()->setString("");
    showPrice(false);
    setVisible(view->getRemainInfoTL(), false);
}

void DiceDetailController::doStartDiceGame(engine::Object*) {
    DiceGameConfig* config = getDGameConfig();
    if (!config) {
        engine::androidLog(engine::kLogWarn, kTag, "no dice game is selected");
        return;
    }
    // While free plays remain the purse is not looked at. With none left, an amount equal to the
    // cost is enough: 50 against 50 passes, 49 stops here.
    if (config->getCount() >= config->getFreeTimes()) {
        const long long cost = config->getCost();
        const int currency = config->getCostCurrency();
        if (LeadingActorUtil::getCurrencyAmountByType(currency) < cost) {
            ce::showInfoMsg(LOC_TEXT(currency == LeadingActorUtil::kCurrencyMoney ? "VC_DICEDETAIL_001"
                                                                                  : "VC_DICEDETAIL_002"),
                            kMessageSeconds);
            return;
        }
    }
    // Tested after the purse, so a player who fails both checks is told of the price first.
    if (autoDiceSelected_ && vipLevel(GameData::getInstance()->getLeadingActor()) < kAutoDiceVipLevel) {
        ce::showInfoMsg(LOC_TEXT("VC_DICEDETAIL_003"), kMessageSeconds);
        return;
    }
    DiceGameController* table = ViewManager::getInstance()->getDiceGameController();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    DiceGameView* tableView = table ? table->getView() : nullptr;
    if (!tableView || !scene) {
        engine::androidLog(engine::kLogError, kTag, "the dice table cannot open");
        return;
    }
    // A table on the stage has a parent already; stopping here also keeps its running game's
    // config and auto flag unchanged.
    if (tableView->getParent()) {
        engine::androidLog(engine::kLogWarn, kTag, "the dice table is open already");
        return;
    }
    // Both values go in before addChild(): entering the stage runs the table's onViewEnter(),
    // which starts a game from them at once.
    table->setDiceGameConfig(config);
    table->setAutoDice(autoDiceSelected_);
    scene->addChild(tableView, kTableZOrder);
}
