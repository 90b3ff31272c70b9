/*
 * Drives the result dialog: it fills the suggestions on entering, then turns a touch or the
 * auto-play timer into a close, a delayed screen or a replay. Closing goes through one event on
 * the view, which ends in onClose and the battle manager. Screens are opened by scheduled calls on
 * the controller, after the dialog has been closed. The battle manager is fetched anew at every
 * use and must exist whenever the dialog is shown.
 */
#include "game/controller/BattleReportController.h"

#include <map>

#include "Models/model/FightGroupVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "game/controller/MercenaryDetailController.h"
#include "game/controller/MyMercenaryController.h"
#include "game/controller/OfflineGroupController.h"
#include "game/controller/OfflineGroupDetailController.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/battle/BattleManager.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace {

// Map type of the fields where the offline group is offered.
constexpr int kOfflineGroupMapType = 5;
// The tab handed to createTabbar along with the mercenary tab bar when the evolve suggestion opens
// its screen.
constexpr int kEvolveTab = 1002;
constexpr float kNoEquipmentSeconds = 1.5f;
// The mounting positions looked at for strengthening, in order.
const char* const kStrengthPositions[] = {"1", "2", "3", "4"};

BattleManager* battleManager() { return ViewManager::getInstance()->getBattleManager(); }

}  // namespace

// A missing view, refill button or replay button does not make init fail; the handler concerned is
// simply not attached.
bool BattleReportController::init() {
    if (!ScreenController::init()) return false;
    BattleReportView* view = getView();
    if (!view) return true;
    view->addEventListener(this, CEEVENT_FN(BattleReportController::viewItemButtonTouchedEvent),
                           BattleReportView::EVENT_ITEM_TOUCHED);
    if (ce::CEButton* refill = view->getRefillButton()) {
        refill->setTarget(this, MENU_FN(BattleReportController::onRefillButtonTouched));
    }
    if (ce::CEButton* replay = view->getReplayButton()) {
        replay->setTarget(this, MENU_FN(BattleReportController::onReplayButtonTouched));
    }
    return true;
}

void BattleReportController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // The battle's outcome is passed in, so whether the dialog closes by itself can depend on it.
    // The delayed call targets this controller, the same pair of selector and target that
    // onViewExit withdraws.
    if (ZQAI::getAI()->ai_isAutoFight(battleManager()->isWin())) {
        EngineUtil::delayCall(kAutoCloseDelay, this, SCHEDULE_FN(BattleReportController::delayClose));
    }
    refreshView();
}

void BattleReportController::onViewExit(CEEvent* event) {
    // Only delayClose is withdrawn. The delayOpen calls have to outlive the exit, because a
    // suggestion closes the dialog first and its screen opens 0.2 s afterwards.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        SCHEDULE_FN(BattleReportController::delayClose), this);
    ScreenController::onViewExit(event);
}

void BattleReportController::refreshView() {
    BattleReportView* view = getView();
    if (!view) return;
    // The values are the kinds that viewItemButtonTouchedEvent switches on. The keys only order
    // them: a std::map runs in ascending key order, so 1001 comes ahead of 1002 whenever it is
    // present.
    std::map<int, int> items;
    const FightGroupVO* group = GameData::getInstance()->getFightGroup();
    // Having no group counts the same as having an offline one. Example: no group on a map of type
    // 5 gives all four suggestions, on another type the last three.
    if (!group || group->getOffline()) {
        const MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
        if (map && map->getType() == kOfflineGroupMapType) items[1001] = BattleReportView::kOfflineGroup;
        items[1002] = BattleReportView::kStrengthen;
        items[1003] = BattleReportView::kRecruit;
        items[1004] = BattleReportView::kEvolve;
    }
    // Called with an empty map as well, since the same view serves later battles and must be given
    // the current set each time.
    view->setItemData(items);
    if (ce::CEButton* replay = view->getReplayButton()) {
        replay->setTitleForState(LOC_TEXT(battleManager()->isGroupBattle() ? "BTN_072" : "BTN_073"),
                                 ce::kCEItemStateAll);
    }
}

// Dispatches the event instead of calling the battle manager, so that closes made here take the
// same way as the frame's own button.
void BattleReportController::closeView() {
    if (BattleReportView* view = getView()) view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
}

void BattleReportController::viewItemButtonTouchedEvent(CEEvent* event) {
    // Closes before the kind is looked at. A touch without a kind, or with one the switch does not
    // know, therefore still ends the battle but opens nothing.
    closeView();
    auto* kind = event ? dynamic_cast<engine::Integer*>(event->getData()) : nullptr;
    if (!kind) return;
    engine::ScheduleFn open = nullptr;
    switch (kind->getValue()) {
    case BattleReportView::kOfflineGroup:
        open = SCHEDULE_FN(BattleReportController::delayOpenOfflineGroupView);
        break;
    case BattleReportView::kStrengthen: {
        const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
        const engine::Dictionary* mounted = actor ? actor->getMountedEquipments() : nullptr;
        bool any = false;
        // One mounted piece is enough. Example: with only position "3" filled, the loop passes "1"
        // and "2" and stops at "3"; a null actor or dictionary finds nothing.
        for (const char* position : kStrengthPositions) {
            if (mounted && mounted->objectForKey(position)) {
                any = true;
                break;
            }
        }
        if (!any) {
            // The dialog is already closed here, so the player gets this message for 1.5 s in
            // place of the strengthening screen.
            ce::showInfoMsg(LOC_TEXT("VC_BATTLEREPORT_015"), kNoEquipmentSeconds);
            return;
        }
        open = SCHEDULE_FN(BattleReportController::delayOpenStrengthView);
        break;
    }
    case BattleReportView::kRecruit:
        open = SCHEDULE_FN(BattleReportController::delayOpenMercenaryRecruitView);
        break;
    case BattleReportView::kEvolve:
        open = SCHEDULE_FN(BattleReportController::delayOpenEvolveMercenaryView);
        break;
    default:
        return;
    }
    // The scheduler calls a member function that takes only the elapsed time, which is why each
    // screen has its own delayOpen method instead of one method with a kind.
    EngineUtil::delayCall(kOpenDelay, this, open);
}

void BattleReportController::onRefillButtonTouched(engine::Object*) {
    if (RoleInfoController* character = ViewManager::getInstance()->getRoleInfoController()) character->refill();
}

// A group battle is not replayed from here; its button just closes. For other battles the view is
// removed directly, which also makes it leave the stage, so onViewExit withdraws a pending
// auto-play close that would otherwise end the battle during the replay.
void BattleReportController::onReplayButtonTouched(engine::Object*) {
    if (battleManager()->isGroupBattle()) {
        closeView();
        return;
    }
    // No close event: the battle scene stays for the replay.
    if (BattleReportView* view = getView()) view->removeFromParent();
    battleManager()->replay();
}

void BattleReportController::delayClose(float) { closeView(); }

// Shows the offline group list and its detail as two pages under one tab bar.
void BattleReportController::delayOpenOfflineGroupView(float) {
    ViewManager* screens = ViewManager::getInstance();
    TMView::getInstance()->showView(screens->createTabbar(kTabbarOfflineGroup),
                                    viewOf(screens->getOfflineGroupController()),
                                    viewOf(screens->getOfflineGroupDetailController()));
}

void BattleReportController::delayOpenStrengthView(float) { ViewManager::getInstance()->openStrengthenEquipmentView(); }

void BattleReportController::delayOpenMercenaryRecruitView(float) { ViewManager::getInstance()->openMercenaryInnView(); }

void BattleReportController::delayOpenEvolveMercenaryView(float) {
    ViewManager* screens = ViewManager::getInstance();
    TMView::getInstance()->showView(screens->createTabbar(kTabbarMercenaryManage, kEvolveTab),
                                    viewOf(screens->getMyMercenaryController()),
                                    viewOf(screens->getMercenaryDetailController()));
}

// The battle manager removes the dialog itself, so the view is not taken off its parent here.
void BattleReportController::onClose(CEEvent*) { battleManager()->removeBattleView(); }
