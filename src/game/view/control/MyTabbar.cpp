/*
 * Makes the tab bar that belongs to a screen state and hands clicks on it to that state's handler.
 * A static table maps a state to a function that lists its tabs, an optional handler and the
 * spacing of the buttons. initWithState looks the entry up, calls the titles function at that
 * moment, so that the leading actor's progress decides which tabs appear, and adds the resulting
 * control as its child. Clicks return through didClickButton with the tag.
 */
#include "game/view/control/MyTabbar.h"

#include <initializer_list>

#include "Models/model/ActorLevel.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/util/GameData.h"
#include "game/view/control/TabbarHandler.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

// A tab of a titles function: listed while the leading actor has at least that
// realm id and level (0: always).
struct Tab {
    int id;
    // A localisation key, resolved each time the list is made.
    const char* key;
    int minRealm = 0;
    int minLevel = 0;
};

// Without a leading actor, or with no realm or level known, the missing value stays 0 and only
// tabs that ask nothing of it are listed. Both conditions must hold for a tab.
TabList tabsOf(std::initializer_list<Tab> tabs) {
    int realm = 0;
    int level = 0;
    if (const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) {
        if (const Realm* r = actor->getRealm()) realm = r->getId();
        if (const ActorLevel* l = actor->getLevel()) level = l->getLevel();
    }
    TabList list;
    for (const Tab& tab : tabs) {
        if (realm >= tab.minRealm && level >= tab.minLevel) list[tab.id] = LOC_TEXT(tab.key);
    }
    return list;
}

// Buttons that overlap (the five-tab bars of the character and the activities) or
// stand apart.
constexpr int kOverlapping = -6;
constexpr int kApart = 2;

}  // namespace

// ---- the titles functions

TabList titlesForActor() {
    // The last tab needs realm 5: an actor of realm 4 gets four tabs, 1001 to 1004.
    return tabsOf({{1001, "TABBAR_019"}, {1002, "TABBAR_062"}, {1003, "TABBAR_010"}, {1004, "TABBAR_011"},
                   {1005, "TABBAR_020", 5}});
}
TabList titlesForMercenaryManage() { return tabsOf({{1001, "TABBAR_065"}, {1002, "TABBAR_066"}, {1003, "TABBAR_067"}}); }
TabList titlesForOtherActor() {
    // Unlike titlesForActor this lists 1005 at any realm; a limit here would be checked against
    // the leading actor, the only one tabsOf asks.
    return tabsOf({{1001, "TABBAR_061"}, {1002, "TABBAR_062"}, {1003, "TABBAR_010"}, {1004, "TABBAR_011"},
                   {1005, "TABBAR_020"}});
}
TabList titlesForWarehouse() { return tabsOf({{1000, "TABBAR_018"}}); }
TabList titlesForMaterialForge() { return tabsOf({{1000, "TABBAR_025"}}); }
TabList titlesForEquipmentShop() { return tabsOf({{1000, "TABBAR_009"}}); }
TabList titlesForPropertyShop() { return tabsOf({{1000, "TABBAR_007"}}); }
TabList titlesForNearby() { return tabsOf({{1001, "TABBAR_032"}, {1002, "TABBAR_033"}}); }
TabList titlesForMail() { return tabsOf({{1000, "TABBAR_034"}}); }
TabList titlesForMarket() { return tabsOf({{1001, "TABBAR_036"}, {1002, "TABBAR_037"}, {1003, "TABBAR_038"}}); }
TabList titlesForSocial() {
    // With realm 3 the list is 1001, 1003, 1004 and 1005; 1002 joins at realm 4.
    return tabsOf({{1001, "TABBAR_039", 2}, {1002, "TABBAR_040", 4}, {1003, "TABBAR_041", 2}, {1004, "TABBAR_042"},
                   {1005, "TABBAR_043"}});
}
TabList titlesForTask() { return tabsOf({{1000, "TABBAR_017"}}); }
TabList titlesForMall() { return tabsOf({{1001, "TABBAR_044"}}); }
TabList titlesForTopup() { return tabsOf({{1001, "TABBAR_045"}, {1002, "TABBAR_046"}, {1003, "TABBAR_052"}}); }
TabList titlesForNotice() { return tabsOf({{1000, "TABBAR_053"}}); }
TabList titlesForCheckIn() { return tabsOf({{1000, "TABBAR_051"}}); }
TabList titlesForArena() { return tabsOf({{1001, "TABBAR_047"}}); }
TabList titlesForDice() { return tabsOf({{1000, "TABBAR_048"}}); }
TabList titlesForOfflineGroup() { return tabsOf({{1000, "TABBAR_049"}}); }
TabList titlesForMainActivity() {
    // Two kinds of limit: 1001 needs realm 2, while 1002 gives 0 for the realm and needs level 20.
    // At realm 2 and level 19 every tab but 1002 is listed.
    return tabsOf({{1001, "TABBAR_054", 2}, {1002, "TABBAR_055", 0, 20}, {1003, "TABBAR_056"}, {1004, "TABBAR_057"},
                   {1005, "TABBAR_058"}});
}
TabList titlesForMeditation() { return tabsOf({{1000, "TABBAR_059"}}); }
TabList titlesForAchievement() { return tabsOf({{1000, "TABBAR_021"}}); }
TabList titlesForEquipmentStrengthen() {
    return tabsOf({{1001, "TABBAR_069"}, {1002, "TABBAR_070"}, {1003, "TABBAR_071"}});
}
TabList titlesForChallenge() { return tabsOf({{1000, "TABBAR_073"}}); }

// ---- the state table

tabbar_state_data::tabbar_state_data()
    : entries_{
          {kTabbarActor, {titlesForActor, actorTabbarHandler, kOverlapping}},
          {kTabbarMercenaryManage, {titlesForMercenaryManage, mercenaryManageTabbarHandler, kApart}},
          {kTabbarOtherActor, {titlesForOtherActor, otherActorTabbarHandler, kOverlapping}},
          {kTabbarWarehouse, {titlesForWarehouse, nullptr, kApart}},
          {kTabbarMaterialForge, {titlesForMaterialForge, nullptr, kApart}},
          {kTabbarEquipmentShop, {titlesForEquipmentShop, equipmentShopTabbarHandler, kApart}},
          {kTabbarPropertyShop, {titlesForPropertyShop, nullptr, kApart}},
          {kTabbarNearby, {titlesForNearby, nearbyTabbarHandler, kApart}},
          {kTabbarMail, {titlesForMail, nullptr, kApart}},
          {kTabbarMarket, {titlesForMarket, marketTabbarHandler, kApart}},
          {kTabbarSocial, {titlesForSocial, socialTabbarHandler, kApart}},
          {kTabbarTask, {titlesForTask, taskTabbarHandler, kApart}},
          {kTabbarMall, {titlesForMall, mallTabbarHandler, kApart}},
          {kTabbarTopup, {titlesForTopup, topupTabbarHandler, kApart}},
          {kTabbarNotice, {titlesForNotice, nullptr, kApart}},
          {kTabbarCheckIn, {titlesForCheckIn, nullptr, kApart}},
          {kTabbarArena, {titlesForArena, arenaTabbarHander, kApart}},
          {kTabbarDice, {titlesForDice, nullptr, kApart}},
          {kTabbarOfflineGroup, {titlesForOfflineGroup, nullptr, kApart}},
          {kTabbarMainActivity, {titlesForMainActivity, mainActivityTabbarHandler, kOverlapping}},
          {kTabbarMeditation, {titlesForMeditation, nullptr, kApart}},
          {kTabbarAchievement, {titlesForAchievement, nullptr, kApart}},
          {kTabbarEquipmentStrengthen, {titlesForEquipmentStrengthen, equipmentStrengthenTabbarHandler, kApart}},
          {kTabbarChallenge, {titlesForChallenge, nullptr, kApart}},
      } {}

// The pointer goes into the static table, which does not change after construction, so it may be
// kept; a state without an entry gives none.
const tabbar_state_data::Entry* tabbar_state_data::find(TabbarState state) const {
    auto found = entries_.find(state);
    return found == entries_.end() ? nullptr : &found->second;
}

// One table for all bars. It stores functions and no finished titles, so building it at program
// start touches neither GameData nor the localised texts.
const tabbar_state_data MyTabbar::_data;

// ---- MyTabbar

MyTabbar* MyTabbar::create(TabbarState state) {
    MyTabbar* bar = new MyTabbar();
    return engine::autoreleased(bar, bar->initWithState(state));
}

MyTabbar::~MyTabbar() {
    // The control may outlive this bar if something else retains it, and would then report clicks
    // to a destroyed delegate.
    if (control_) control_->setDelegate(nullptr);
}

bool MyTabbar::initWithState(TabbarState state) {
    if (!CEView::init()) return false;
    setState(state);
    const tabbar_state_data::Entry* entry = _data.find(state);
    // A state missing from the table makes creation fail, so a new state needs an entry there.
    if (!entry) {
        engine::androidLog(engine::kLogError, "MyTabbar", "no tab bar for state %d", static_cast<int>(state));
        return false;
    }
    titles_ = entry->titles;
    handler_ = entry->handler;

    ce::CETabBar* control = ce::createHorTabBar(titles_());
    if (!control) return false;
    control->setDelegate(this);
    control->setTag(kControlTag);
    control->setItemSpace(entry->itemSpace);
    control->setTouchPriority(kTouchPriority);
    control_ = control;
    // The view takes the control's size and the control is centred in it, so both cover the same
    // area.
    setContentSize(control->getContentSize());
    EngineUtil::addChildToParentCenter(control, this);
    return true;
}

void MyTabbar::didClickButton(int tag, ce::CETabBar* /*bar*/) {
    // Several states have no handler; a click there ends here.
    if (handler_) handler_(tag);
}
