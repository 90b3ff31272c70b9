// The main screen's display controller: creation, the wiring of every control, the
// navigation from its buttons and main menu, and the refresh of the header and
// the menu rows.

#include "game/controller/MainUIController.h"

#include <map>

#include "Models/model/ActorLevel.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/Realm.h"
#include "Models/model/VIP.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/MainMenu.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUISmallBtn.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/TextPattern.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr int kStatusFollowingAMember = 6003;
constexpr int kMeditationMapType = 2;
constexpr int kInstanceMapType = 5;
constexpr int kEliteInstanceMapType = 6;
constexpr int kFieldMapType = 3;
// Tab numbers handed to createTabbar, to open the activity screen on a chosen tab.
constexpr int kActivityTab = 1002;
constexpr int kInstanceTab = 1003;
// From this realm on, the social menu entry opens the group screens instead of followers and fans,
// and openActivity prefers the daily tasks.
constexpr int kDailyTaskRealm = 2;
constexpr int kMeditationRealm = 3;
// Both caps are exclusive: level 59 still gets the meditation entry and 60 does not; level 19 is
// still led to the instances and 20 is not.
constexpr int kMeditationLevelCap = 60;
constexpr int kInstanceLevelCap = 20;

// A missing actor or realm reads as 0, which is below both realm limits, so callers fall back to
// the choices for the lowest realm without a null check of their own.
int realmOf(LeadingActorVO* actor) {
    Realm* realm = actor ? actor->getRealm() : nullptr;
    return realm ? realm->getId() : 0;
}

// A missing level also reads as 0 and so passes both "below the cap" tests. In refreshView the
// realm test still keeps the meditation entry away when there is no actor.
int levelOf(LeadingActorVO* actor) {
    ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

LeadingActorVO* leadingActor() { return GameData::getInstance()->getLeadingActor(); }

MapInfoVO* currentMap() { return ZQPublicCtrl::getInstance()->getMapInfo(); }

void open(TabbarState state, DialogView* left, DialogView* right = nullptr) {
    MyTabbar* tabbar = ViewManager::getInstance()->createTabbar(state);
    // A right pane that is null, by default or because no view was found for it, selects the
    // showView overload with one pane.
    if (right) {
        TMView::getInstance()->showView(tabbar, left, right);
    } else {
        TMView::getInstance()->showView(tabbar, left);
    }
}

// The main activity screen with a tab selected without running its handler.
void openActivityTab(int tab, DialogView* left, DialogView* right) {
    TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarMainActivity, tab), left, right);
}

}  // namespace

MainUIController::~MainUIController() = default;

bool MainUIController::init() {
    panelMode_ = kPanelTasks;
    MainUIView* view = getView();
    if (!view) return true;
    wire(view);
    return true;
}

void MainUIController::wire(MainUIView* view) {
    struct Wiring {
        ce::CEMenu* control;
        engine::MenuFn handler;
    };
    if (MainUIBtn* mall = view->getMallBtn()) {
        mall->setBadgeBgWithFrameName("icon_cm.png");
        // The badge place is worked out from the button's own size: a button of 80 by 60 puts it
        // at (74, 50).
        const engine::Size& size = mall->getContentSize();
        mall->setBadgeBgWithPosition(engine::Point(size.width - 6, size.height - 10));
    }
    MainUIGroup* group = view->getGroupView();
    // Each row pairs a control with its handler, so a new button needs only a new row. Without a
    // group view the four group rows hold null, and the loop below passes over them like any other
    // missing control.
    const Wiring wiring[] = {
        {view->getHeaderBtn(), MENU_FN(MainUIController::onHeaderButtonTouched)},
        {view->getMercenaryBtn(), MENU_FN(MainUIController::onMercenaryButtonTouched)},
        {view->getChallengeBtn(), MENU_FN(MainUIController::onChallengeButtonTouched)},
        {view->getNoticeBtn(), MENU_FN(MainUIController::onNoticeButtonTouched)},
        {view->getCheckInBtn(), MENU_FN(MainUIController::onCheckInButtonTouched)},
        {view->getActivityBtn(), MENU_FN(MainUIController::onActivityButtonTouched)},
        {view->getWorldBtn(), MENU_FN(MainUIController::onShowWorldMap)},
        {view->getNearBtn(), MENU_FN(MainUIController::onShowNearby)},
        {view->getPayBtn(), MENU_FN(MainUIController::onPayBtnTouched)},
        {view->getMailSmallBtn(), MENU_FN(MainUIController::onMailSmallButtonTouched)},
        {view->getMallBtn(), MENU_FN(MainUIController::onMallButtonTouched)},
        {view->getBellSmallBtn(), MENU_FN(MainUIController::onBellSmallButtonTouched)},
        {view->getSuggestSmallBtn(), MENU_FN(MainUIController::onSuggestSmallButtonTOuched)},
        {group ? group->getGroupManageBtn() : nullptr, MENU_FN(MainUIController::doShowTeamManagerView)},
        {group ? group->getTogButton1() : nullptr, MENU_FN(MainUIController::doShowTaskList)},
        {group ? group->getTogButton2() : nullptr, MENU_FN(MainUIController::doShowTeamList)},
        {group ? group->getTaskMoreBtn() : nullptr, MENU_FN(MainUIController::onShowTaskView)},
    };
    for (const Wiring& entry : wiring) {
        if (entry.control) entry.control->setTarget(this, entry.handler);
    }
    if (MainMenu* menu = view->getMainMenu()) menu->setTarget(this, MENU_FN(MainUIController::onMainMenuItemTouched));
    if (ce::CETableView* table = group ? group->getTableView() : nullptr) {
        // From here on the table calls back into this controller for its rows and touches; unload
        // has to undo both links.
        table->setDataSource(this);
        table->setDelegate(this);
    }
}

void MainUIController::unload() {
    MainUIView* view = getView();
    MainUIGroup* group = view ? view->getGroupView() : nullptr;
    // Cut before the base class unloads, while the view and its table can still be reached through
    // getView.
    if (ce::CETableView* table = group ? group->getTableView() : nullptr) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    ScreenController::unload();
}

void MainUIController::onViewEnter(CEEvent*) {
    doSetBellSmallBtn(true);
    // Run on every entry, so that a level, map or mail count that changed while another screen was
    // open shows at once.
    refreshView();
    doGetTaskList();
    if (MainUIView* view = getView()) view->setBottomUI(true);
}

// ---- navigation

void MainUIController::onHeaderButtonTouched(engine::Object*) {
    ViewManager* screens = ViewManager::getInstance();
    EquipmentController* equipment = screens->actorEquipmentController(leadingActor(), 1);
    open(kTabbarActor, viewOf(equipment), viewOf(screens->getRolePackController()));
    ZQAI::getAI()->maskCall_PackArticle(0, false);
}

void MainUIController::onMercenaryButtonTouched(engine::Object*) {
    open(kTabbarMercenaryManage, viewOf(ViewManager::getInstance()->getMercenaryInnController()));
    ZQAI::getAI()->maskCall_Hire(1);
}

void MainUIController::onChallengeButtonTouched(engine::Object*) {
    open(kTabbarChallenge, viewOf(ViewManager::getInstance()->getChallengeController()));
}

void MainUIController::onNoticeButtonTouched(engine::Object*) {
    open(kTabbarNotice, viewOf(ViewManager::getInstance()->getOnlineEventController()));
}

void MainUIController::onCheckInButtonTouched(engine::Object*) {
    InitialBean* bean = GameData::getInstance()->getInitialBean();
    // A remaining time of 0 already counts as due. Without a bean the touch ends in the same
    // message as a reward that is not ready yet.
    if (bean && bean->getOnlineRewardRemainTime() <= 0) {
        pickOnlineReward();
        return;
    }
    ce::showInfoMsg(LOC_TEXT("VC_MAINUI_021"), kMessageSeconds);
}

void MainUIController::onActivityButtonTouched(engine::Object*) { openActivity(); }

// Picks the first activity screen that fits. A notice whose countdown has not gone below 0 wins;
// then realm 2 or higher opens the daily tasks, a level under 20 the instances, and what is left
// the timed tasks. Without a notice, realm 2 at level 10 gets the daily tasks, realm 1 at level 19
// the instances, and realm 1 at level 20 the timed tasks.
void MainUIController::openActivity() {
    ViewManager* screens = ViewManager::getInstance();
    LeadingActorVO* actor = leadingActor();
    EventNoticeVO* notice = GameData::getInstance()->getEventNotice();
    if (notice && notice->getCountDown() >= 0) {
        TimeTaskController* timed = screens->getTimeTaskController();
        // Set before the screen opens, so that the event of the notice is known when the timed
        // tasks are first shown.
        if (timed) timed->setInitSelecteEventId(notice->getId());
        openActivityTab(kActivityTab, viewOf(timed), viewOf(screens->getTimeTaskDetailController()));
    } else if (realmOf(actor) >= kDailyTaskRealm) {
        open(kTabbarMainActivity, viewOf(screens->getDailyTaskController()),
             viewOf(screens->getDailyTaskDetailController()));
    } else if (levelOf(actor) < kInstanceLevelCap) {
        open(kTabbarMainActivity, viewOf(screens->getInstanceController()),
             viewOf(screens->getInstanceDetailController()));
    } else {
        open(kTabbarMainActivity, viewOf(screens->getTimeTaskController()),
             viewOf(screens->getTimeTaskDetailController()));
    }
}

void MainUIController::onShowWorldMap(engine::Object*) {
    ZQAI::getAI()->ai_Exit();
    if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->onOpenWorldMap();
}

void MainUIController::onShowNearby(engine::Object*) {
    open(kTabbarNearby, viewOf(ViewManager::getInstance()->getNearbyNPCController()));
}

void MainUIController::onPayBtnTouched(engine::Object*) { ViewManager::getInstance()->openPaymentView(); }

void MainUIController::onMailSmallButtonTouched(engine::Object*) {
    open(kTabbarMail, viewOf(ViewManager::getInstance()->getMailListController()));
}

void MainUIController::onMallButtonTouched(engine::Object*) { ViewManager::getInstance()->openMallView(); }

void MainUIController::doShowTeamManagerView(engine::Object*) {
    ViewManager* screens = ViewManager::getInstance();
    open(kTabbarSocial, viewOf(screens->getFightGroupController()), viewOf(screens->getNearbyController()));
}

void MainUIController::onVipBtnTouched(engine::Object*) { ViewManager::getInstance()->openVIPView(); }

void MainUIController::onBellSmallButtonTouched(engine::Object*) { doInvitationMessageHandle(); }

void MainUIController::onMainMenuItemTouched(engine::Object* sender) {
    MainUIView* view = getView();
    MainMenu* menu = view ? view->getMainMenu() : nullptr;
    if (menu && menu->isOpened()) ZQAI::getAI()->maskCall_UpgradeEquipment(0);
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Besides a sender that is no node, this turns away tags outside 0 to kMainMenuStrengthen,
    // which belong to no menu entry.
    if (!button || button->getTag() > kMainMenuStrengthen || button->getTag() < 0) return;
    ViewManager* screens = ViewManager::getInstance();
    LeadingActorVO* actor = leadingActor();
    switch (button->getTag()) {
        case kMainMenuSocial:
            if (realmOf(actor) >= kDailyTaskRealm) {
                open(kTabbarSocial, viewOf(screens->getFightGroupController()),
                     viewOf(screens->getNearbyController()));
            } else {
                open(kTabbarSocial, viewOf(screens->getFollowersController()), viewOf(screens->getFansController()));
            }
            break;
        case kMainMenuSettings:
            showDialog(viewOf(screens->getConfigController()), true);
            break;
        case kMainMenuMeditation: {
            MapInfoVO* map = currentMap();
            // refreshView offers this entry by realm and level alone, so the kind of map has to be
            // checked here, at the touch.
            if (map && map->getType() == kMeditationMapType) {
                open(kTabbarMeditation, viewOf(screens->getMeditationController()));
            } else {
                ce::showInfoMsg(LOC_TEXT("VC_MAINUI_001"), kMessageSeconds);
            }
            break;
        }
        case kMainMenuAutoFight:
            startBossOrAutoFight();
            break;
        case kMainMenuRefill:
            if (RoleInfoController* info = screens->getRoleInfoController()) info->refill();
            break;
        case kMainMenuAchievements:
            open(kTabbarAchievement, viewOf(screens->actorAchievementController(actor ? actor->getId() : 0)));
            break;
        case kMainMenuStrengthen:
            screens->openStrengthenEquipmentView();
            break;
        default:  // the mail entry opens nothing
            break;
    }
}

// Accepts ASCII letters, digits, '_' and '-' only. The ranges are compared directly, so the answer
// does not change with the locale, and the bytes of other UTF-8 characters are refused. An empty
// id is refused as well.
bool MainUIController::isPlainMapId(const std::string& id) {
    if (id.empty()) return false;
    for (const char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain) return false;
    }
    return true;
}

// Turns the id of the current map into the step text that leads to its boss map. An empty result
// means there is no such step, and startBossOrAutoFight then starts nothing. Any type other than
// kInstanceMapType is read with the elite pattern, so callers must pass one of the two instance
// types.
std::string MainUIController::bossStepOf(const std::string& baseMapId, int mapType) {
    std::string id = baseMapId;
    // Static, so the two patterns are built once, on the first call, and not on every touch.
    static const TextPattern kInstance("^FB_\\d\\d_(\\d)_.*$");
    static const TextPattern kElite("^JYFB_.*_0(\\d)$");
    const TextPattern& pattern = mapType == kInstanceMapType ? kInstance : kElite;
    size_t start = 0, length = 0;
    // Exactly one digit is exchanged: "FB_01_1_02" becomes "FB_01_3_02" for an instance, and
    // "JYFB_01_02" becomes "JYFB_01_05" for an elite one. An id that does not match its pattern
    // goes on unchanged.
    if (pattern.findGroup(id, 1, start, length)) id.replace(start, length, mapType == kInstanceMapType ? "3" : "5");
    // The step text uses ':' and '|' to divide its parts, so an id containing one of them would
    // read as a different step. The check also stops an empty map id.
    if (!isPlainMapId(id)) {
        engine::androidLog(engine::kLogWarn, "MainUIController", "no boss step for the map id %s", id.c_str());
        return std::string();
    }
    return "map:" + id + "|fbboss";
}

void MainUIController::startBossOrAutoFight() {
    // Only this one status stops the start; other results of isStartBattle go on below.
    if (GameUtil::isStartBattle() == kStatusFollowingAMember) {
        ce::showFailMsg(LOC_TEXT("VC_MAINUI_019"), kMessageSeconds);
        return;
    }
    MapInfoVO* map = currentMap();
    // 0 stands for no map and equals neither instance type, so the code after the next test can
    // use `map` without checking it again.
    const int type = map ? map->getType() : 0;
    if (type != kInstanceMapType && type != kEliteInstanceMapType) {
        ZQAI::getAI()->ai_doStartByCode("fight");
        return;
    }
    const std::string step = bossStepOf(map->getBaseMapId(), type);
    if (!step.empty()) ZQAI::getAI()->ai_doStartByCode(step);
}

void MainUIController::onSuggestSmallButtonTOuched(engine::Object*) {
    const std::set<int>& suggestions = GameData::getInstance()->getSuggestionData();
    if (suggestions.empty()) return;
    // The keys must agree with the cases of onSuggestionOptionHandler, which reads the chosen id
    // back from the tag. Only the text keys are static; the words are looked up at each touch.
    static const std::map<int, const char*> kTitles = {
        {1, "OPTION_BTN_008"}, {2, "OPTION_BTN_009"}, {4, "OPTION_BTN_030"}, {5, "OPTION_BTN_031"}};
    std::map<int, std::string> titles;
    for (const int id : suggestions) {
        const auto title = kTitles.find(id);
        // A suggestion id without a title, such as 3, is left out, so no option appears that the
        // handler could not answer.
        if (title != kTitles.end()) titles[id] = LOC_TEXT(title->second);
    }
    if (ce::CEOptionPrompt* prompt = ce::showOption(titles, "")) {
        prompt->setTarget(this, MENU_FN(MainUIController::onSuggestionOptionHandler));
    }
}

void MainUIController::onSuggestionOptionHandler(engine::Object* sender) {
    auto* option = dynamic_cast<engine::Node*>(sender);
    if (!option) return;
    ViewManager* screens = ViewManager::getInstance();
    switch (option->getTag()) {
        case 1:
            screens->openStudySkillView();
            break;
        case 2:
            screens->openMercenaryInnView();
            break;
        case 4:
            screens->openStrengthenEquipmentView();
            break;
        case 5:
            // The instance tab is named outright, since the suggestion is about instances whatever
            // openActivity would choose for this player.
            openActivityTab(kInstanceTab, viewOf(screens->getInstanceController()),
                            viewOf(screens->getInstanceDetailController()));
            break;
        default:
            break;
    }
}

// ---- refresh

void MainUIController::refreshView() {
    ++viewRefreshCount_;
    MainUIView* view = getView();
    if (!view) return;
    LeadingActorVO* actor = leadingActor();
    const int realm = realmOf(actor);
    const int level = levelOf(actor);
    if (MainMenu* menu = view->getMainMenu()) {
        // The order of the ids is the order handed to the menu. Realm 3 at level 59 gives
        // achievements, social, meditation and settings; at level 60 the meditation entry drops
        // out and the other three stay in order.
        std::vector<int> row{kMainMenuAchievements, kMainMenuSocial};
        if (realm >= kMeditationRealm && level < kMeditationLevelCap) row.push_back(kMainMenuMeditation);
        row.push_back(kMainMenuSettings);
        menu->setHorBtns(row);
        std::vector<int> column{kMainMenuStrengthen};
        MapInfoVO* map = currentMap();
        const int type = map ? map->getType() : 0;
        // The fight entry is offered on map types 3, 5 and 6. On other maps, or without a map, the
        // column holds just strengthen and refill.
        if (map && (type == kFieldMapType || type == kInstanceMapType || type == kEliteInstanceMapType)) {
            column.push_back(kMainMenuAutoFight);
        }
        column.push_back(kMainMenuRefill);
        menu->setVerBtns(column);
    }
    // Without an actor the last header picture stays, while the level label below shows 0.
    if (actor) view->changeHeaderImgWithSpritFrame(addition::role::getBigHeader(actor));
    if (ce::CELabelTTFStroke* label = view->getPlayerLevelTL()) label->setString(std::to_string(level));
    // Actor, record and VIP may each be missing; a gap at any of them shows as VIP level 0.
    ActorVIPRecordVO* record = actor ? actor->getVipRecord() : nullptr;
    VIP* vip = record ? record->getVip() : nullptr;
    view->setVipLevel(vip ? vip->getLevel() : 0);
    // While the current step type is 1 or more, the button keeps the visibility it has. Otherwise
    // a novice value of 0 shows it and 1 or more hides it.
    if (ZQAI::getAI()->ai_CurrentStepType() < 1 && actor) {
        if (MainUIBtn* mercenary = view->getMercenaryBtn()) mercenary->setVisible(actor->getNovice() < 1);
    }
    if (InitialBean* bean = GameData::getInstance()->getInitialBean()) {
        if (MainUIBtn* mall = view->getMallBtn()) {
            // Raised to 0 before the cast, because a count of -1 would turn into 4294967295 as
            // unsigned.
            mall->setBadgeNumber(static_cast<unsigned>(std::max(0, bean->getSpecialMallItemCount())));
        }
        // One flag drives both the place in the row and the particle, so the notice button does
        // not keep its effect running once it is hidden.
        const bool event = bean->getAperiodicityEvent() != 0;
        if (MainUIBtn* notice = view->getNoticeBtn()) {
            if (ce::CENodeLayouter* row = view->getTopBtnsLayouter()) row->setChildVisible(notice, event);
            notice->setHaveRotatingParticle(event);
        }
        if (MainUISmallBtn* mail = view->getMailSmallBtn()) mail->setAnimate(bean->getUnreadEmails() >= 1);
    }
    view->updateHeadMainUI();
}
