/*
 * Makes game screens on demand and keeps them in one array of controllers, indexed by slot, until
 * a purge lets them go. The macro list VIEW_MANAGER_SCREENS drives the slot numbers, the core
 * flags and the getter pairs, so the three stay in step. A getter passes through obtain, which
 * fills an empty slot; purgeControllers goes through purge and release, which empty it again. The
 * open functions build on the getters: they hand the views of kept controllers, with a new tab
 * bar, to TMView. A screen that could not be made travels on as null.
 */
#include "game/util/ViewManager.h"

#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEView.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "game/util/GameData.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/MiniChatView.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "scenes/battle/BattleManager.h"
#include "session/ZQMaskView.h"

namespace {

const char* const kTag = "ViewManager";

// The kinds of the screen table, read as "is a core slot".
constexpr bool kCoreSlot = true;
constexpr bool kScreenSlot = false;

// The table is expanded from the same list as the Slot enum, so row n belongs to slot n; a Kind of
// kCore becomes kCoreSlot, which is true. `slot` is not checked and must lie from 0 to kSlotCount
// - 1.
bool isCore(int slot) {
    static const bool kCore[] = {
#define VIEW_MANAGER_CORE(Name, View, Kind) (Kind##Slot),
        VIEW_MANAGER_SCREENS(VIEW_MANAGER_CORE)
#undef VIEW_MANAGER_CORE
    };
    return kCore[slot];
}

// Keeps what a create() made, retained in `slot`; a log line and nothing kept when
// it made nothing.
template <class T>
T* keep(T*& slot, T* made, const char* name) {
    if (!made) {
        engine::androidLog(engine::kLogError, kTag, "%s cannot be made", name);
        return nullptr;
    }
    engine::assignRetained(slot, made);
    return slot;
}

}  // namespace

// The purge skips screens on the stage but does release the battle manager, mask and mini chat;
// the loop then takes what is left, and release passes over the slots already emptied.
ViewManager::~ViewManager() {
    purgeControllers(false);
    // At shutdown the stage goes as well: the screens still on it are let go too.
    for (int slot = 0; slot < kSlotCount; ++slot) release(static_cast<Slot>(slot));
}

// ---- the screens

template <class Controller, class View>
Controller* ViewManager::obtain(Slot slot, const char* name) {
    if (!screens_[slot]) {
        View* view = View::create();
        Controller* controller = view ? Controller::create(view) : nullptr;
        if (!controller) {
            engine::androidLog(engine::kLogError, kTag, "%s cannot be made", name);
            return nullptr;
        }
        controller->retain();
        screens_[slot] = controller;
    }
    // The cast holds because a slot is filled only here, and the macro below pairs it with one
    // controller class.
    return static_cast<Controller*>(screens_[slot]);
}

// A row named Mall gives getMallController, which may build the screen, and cachedMallController,
// which only casts what kSlotMall holds and so may return null.
#define VIEW_MANAGER_DEFINE(Name, View, Kind)                                          \
    Name##Controller* ViewManager::get##Name##Controller() {                           \
        return obtain<Name##Controller, View>(kSlot##Name, #Name "Controller");        \
    }                                                                                  \
    Name##Controller* ViewManager::cached##Name##Controller() const {                  \
        return static_cast<Name##Controller*>(screens_[kSlot##Name]);                  \
    }
VIEW_MANAGER_SCREENS(VIEW_MANAGER_DEFINE)
#undef VIEW_MANAGER_DEFINE

BattleManager* ViewManager::getBattleManager() {
    return battleManager_ ? battleManager_ : keep(battleManager_, BattleManager::create(), "BattleManager");
}

ZQMaskView* ViewManager::getMaskView() {
    return maskView_ ? maskView_ : keep(maskView_, ZQMaskView::create(), "ZQMaskView");
}

MiniChatView* ViewManager::getMiniChatView() {
    // The early return limits the filling below to the moment the strip is made. The chat is only
    // looked up there, so making the strip never builds the chat screen.
    if (miniChatView_) return miniChatView_;
    MiniChatView* made = keep(miniChatView_, MiniChatView::create(), "MiniChatView");
    // Lines may have come before the strip: it starts with the last of them.
    if (ChatController* chat = made ? cachedChatController() : nullptr) chat->noticeLastRows(made);
    return made;
}

MyTabbar* ViewManager::createTabbar(TabbarState state, int selectedTab) {
    MyTabbar* tabbar = MyTabbar::create(state);
    if (tabbar && selectedTab) tabbar->getControl()->setBtnTag(selectedTab, false);
    return tabbar;
}

// ---- purging

void ViewManager::release(Slot slot) {
    CEController* controller = screens_[slot];
    if (!controller) return;
    // The slot is emptied before unload runs, so code reached from there that asks for the cached
    // screen finds none, and a nested release of the same slot returns at once. Unload precedes
    // the controller's release, which may destroy it.
    screens_[slot] = nullptr;
    controller->unload();
    controller->release();
}

void ViewManager::purge(Slot slot) {
    CEController* controller = screens_[slot];
    if (!controller) return;
    const CEView* view = controller->getView();
    // A controller without a view counts as off the stage and is released too.
    if (view && view->isRunning()) return;
    release(slot);
}

void ViewManager::purgeControllers(bool screensOnly) {
    engine::androidLog(engine::kLogDebug, kTag, "purgeControllers:%d", screensOnly ? 1 : 0);
    // Ordinary screens go in a first walk and core ones in a second, so the core screens are still
    // kept while the ordinary ones unload.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!isCore(slot)) purge(static_cast<Slot>(slot));
    }
    if (screensOnly) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (isCore(slot)) purge(static_cast<Slot>(slot));
    }
    engine::safeRelease(battleManager_);
    engine::safeRelease(maskView_);
    engine::safeRelease(miniChatView_);
}

// ---- screens prepared for a figure

namespace {

template <class Controller>
Controller* showing(Controller* controller, FigureVO* figure) {
    if (controller) controller->setActor(figure);
    return controller;
}

template <class Controller>
Controller* showing(Controller* controller, FigureVO* figure, int state) {
    // The two-argument overload sets the figure and returns the controller, so the state is set
    // second and only on a screen that exists.
    if (showing(controller, figure)) controller->setViewState(state);
    return controller;
}

}  // namespace

EquipmentController* ViewManager::actorEquipmentController(FigureVO* figure, int state) {
    return showing(getEquipmentController(), figure, state);
}

TrumpController* ViewManager::actorTrumpController(FigureVO* figure) { return showing(getTrumpController(), figure); }

RoleInfoController* ViewManager::actorInfoController(FigureVO* figure, int state) {
    return showing(getRoleInfoController(), figure, state);
}

RoleExtInfoController* ViewManager::actorExtInfoController(FigureVO* figure) {
    return showing(getRoleExtInfoController(), figure);
}

OnFightSkillsController* ViewManager::actorOnFightSkillsController(FigureVO* figure, int state) {
    return showing(getOnFightSkillsController(), figure, state);
}

CultivationController* ViewManager::actorCultivationController(FigureVO* figure) {
    return showing(getCultivationController(), figure);
}

AchievementController* ViewManager::actorAchievementController(int actorId) {
    AchievementController* controller = getAchievementController();
    if (controller) controller->setActorId(actorId);
    return controller;
}

// ---- tabbed screens in one call

namespace {

FigureVO* leadingActor() { return GameData::getInstance()->getLeadingActor(); }

}  // namespace

void ViewManager::openStudySkillView() {
    MyTabbar* tabbar = createTabbar(kTabbarActor, 1004);
    OnFightSkillsController* skills = getOnFightSkillsController();
    if (skills) skills->setIsStudyView(true);
    showing(skills, leadingActor(), 1);
    TMView::getInstance()->showView(tabbar, viewOf(skills), viewOf(getStandbySkillsController()));
}

void ViewManager::openMercenaryInnView() {
    // C++ leaves the order of a call's arguments open, so the tab bar may be made before or after
    // the screen; neither may depend on the other.
    TMView::getInstance()->showView(createTabbar(kTabbarMercenaryManage), viewOf(getMercenaryInnController()));
}

void ViewManager::openStrengthenEquipmentView() {
    MyTabbar* tabbar = createTabbar(kTabbarEquipmentStrengthen);
    EquipmentController* equipment = showing(getEquipmentController(), leadingActor(), 1);
    TMView::getInstance()->showView(tabbar, viewOf(equipment), viewOf(getEquipmentUpgradeController()));
}

void ViewManager::openPaymentView() {
    TMView::getInstance()->showView(createTabbar(kTabbarTopup, 1001), viewOf(getPaymentController()));
}

void ViewManager::openVIPView() {
    TMView::getInstance()->showView(createTabbar(kTabbarTopup, 1002), viewOf(getVIPController()),
                                    viewOf(getVIPDetailController()));
}

void ViewManager::openMallView() {
    // The mall and both NPC shops take the same kept shop detail screen, so state set on it by one
    // can still be there when another opens.
    TMView::getInstance()->showView(createTabbar(kTabbarMall), viewOf(getMallController()),
                                    viewOf(getShopDetailController()));
}

// ---- the screens of an NPC's functions

void ViewManager::openEquipmentShopView(int npcId) {
    EquipmentShopController* shop = getEquipmentShopController();
    // The kept shop may still hold the id of the NPC visited before, so the id is set at each
    // opening, ahead of showing.
    if (shop) shop->setCurrentNpcId(npcId);
    TMView::getInstance()->showView(createTabbar(kTabbarEquipmentShop), viewOf(shop), viewOf(getShopDetailController()));
}

void ViewManager::openPropertyShopView(int npcId) {
    PropertyShopController* shop = getPropertyShopController();
    if (shop) shop->setCurrentNpcId(npcId);
    TMView::getInstance()->showView(createTabbar(kTabbarPropertyShop), viewOf(shop), viewOf(getShopDetailController()));
}

bool ViewManager::openMarketView(const std::string& refusalKey) {
    // The market opens from the fourth realm on.
    constexpr int kMarketRealm = 4;
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    Realm* realm = actor ? actor->getRealm() : nullptr;
    // A missing actor or realm is refused like a low one: realm 3 gets the message, realm 4 opens
    // the market. The test comes before the getters, so a refusal builds no screen.
    if (!realm || realm->getId() < kMarketRealm) {
        ce::showInfoMsg(LOC_TEXT(refusalKey), 1.5f);
        return false;
    }
    TMView::getInstance()->showView(createTabbar(kTabbarMarket), viewOf(getMTradeController()),
                                    viewOf(getMTradeDetailController()));
    return true;
}

void ViewManager::openWarehouseView() {
    // The pack shown here is the one kept RolePack screen and not a second copy.
    TMView::getInstance()->showView(createTabbar(kTabbarWarehouse), viewOf(getWarehouseController()),
                                    viewOf(getRolePackController()));
}

void ViewManager::openDiceView() {
    TMView::getInstance()->showView(createTabbar(kTabbarDice), viewOf(getDiceOptionController()),
                                    viewOf(getDiceDetailController()));
}
