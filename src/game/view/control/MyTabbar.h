#pragma once
// The tab bar at the top of a page of the modal screen stack, built from one static
// table keyed by the tab-bar state: which tabs a screen has (some appear only from
// a realm or a level of the leading actor, read when the bar is built), their title
// keys, the points between the tab buttons, and the tab handler that a change of tab
// runs. A tap on the selected tab, or a selection made with the control's
// setBtnTag(tag, false), runs no handler.
//
// A bar is made for each opening of a tabbed screen and belongs to its page. Tab
// ids are 1000 for a bar of one tab (1001 for the mall and the arena) and 1001,
// 1002, ... otherwise; they are the tags of the tab buttons.

#include <map>
#include <string>

#include "ces/CEButton/CETabBar.h"
#include "common/ce/CEView.h"

// The tabbed screens. No screen opens a bar of the states 10, 23, 27, 28 or 29,
// and the table has no row for them.
enum TabbarState : int {
    kTabbarActor = 1,
    kTabbarMercenaryManage = 2,
    kTabbarOtherActor = 3,
    kTabbarWarehouse = 4,
    kTabbarMaterialForge = 5,
    kTabbarEquipmentShop = 6,
    kTabbarPropertyShop = 7,
    kTabbarNearby = 8,
    kTabbarMail = 9,
    kTabbarMarket = 11,
    kTabbarSocial = 12,
    kTabbarTask = 13,
    kTabbarMall = 14,
    kTabbarTopup = 15,
    kTabbarNotice = 16,
    kTabbarCheckIn = 17,
    kTabbarArena = 18,
    kTabbarDice = 19,
    kTabbarOfflineGroup = 20,
    kTabbarMainActivity = 21,
    kTabbarMeditation = 22,
    kTabbarAchievement = 24,
    kTabbarEquipmentStrengthen = 25,
    kTabbarChallenge = 26,
};

// Tab id -> title, ascending by id.
using TabList = std::map<int, std::string>;
using TabTitlesFunction = TabList (*)();
using TabHandler = void (*)(int tag);

// The state table: one entry per state that has a screen, filled once when the
// library is loaded and never changed.
class tabbar_state_data {
public:
    struct Entry {
        TabTitlesFunction titles;
        TabHandler handler;  // none: taps change the tab only
        int itemSpace;
    };

    tabbar_state_data();
    // None for a state without a row.
    const Entry* find(TabbarState state) const;

private:
    std::map<TabbarState, Entry> entries_;
};

class MyTabbar : public CEView, public ce::CETabBarDelegate {
public:
    // The touch priority of every tab bar: ahead of the stack's host (-200), behind
    // its return button (-203).
    static constexpr int kTouchPriority = -202;
    static constexpr int kControlTag = 1;

    // None, with a log line, for a state without a row in the table.
    static MyTabbar* create(TabbarState state);
    ~MyTabbar() override;

    virtual TabbarState getState() const { return state_; }
    virtual void setState(TabbarState state) { state_ = state; }
    virtual ce::CETabBar* getControl() const { return control_; }
    virtual bool initWithState(TabbarState state);
    // The tab strip's delegate call: runs the state's handler with the tag, if any.
    void didClickButton(int tag, ce::CETabBar* bar) override;

    static const tabbar_state_data _data;

private:
    MyTabbar() = default;

    TabbarState state_ = TabbarState(0);
    TabTitlesFunction titles_ = nullptr;
    TabHandler handler_ = nullptr;
    ce::CETabBar* control_ = nullptr;  // a child
};

// The titles functions of the table, each a new tab list of localized titles.
TabList titlesForActor();
TabList titlesForMercenaryManage();
TabList titlesForOtherActor();
TabList titlesForWarehouse();
TabList titlesForMaterialForge();
TabList titlesForEquipmentShop();
TabList titlesForPropertyShop();
TabList titlesForNearby();
TabList titlesForMail();
TabList titlesForMarket();
TabList titlesForSocial();
TabList titlesForTask();
TabList titlesForMall();
TabList titlesForTopup();
TabList titlesForNotice();
TabList titlesForCheckIn();
TabList titlesForArena();
TabList titlesForDice();
TabList titlesForOfflineGroup();
TabList titlesForMainActivity();
TabList titlesForMeditation();
TabList titlesForAchievement();
TabList titlesForEquipmentStrengthen();
TabList titlesForChallenge();
