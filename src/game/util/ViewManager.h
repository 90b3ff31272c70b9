#pragma once
// The one owner of the game's screens: each screen's controller is made with its
// view the first time it is asked for and kept, so that the screen keeps its state
// between showings and is built once. Besides the screens it keeps the battle
// manager, the guide's mask and the main screen's mini chat strip, makes the tab
// bars of the screen stack, prepares the character screens for a figure and opens
// five often used tabbed screens in one call.
//
// - get*X*Controller() makes the screen on first use; a screen that cannot be made
//   (its view or controller fails) gives none and a log line, and nothing is kept,
//   so a later call tries again.
// - cached*X*Controller() only looks: none while the screen is not kept. Timer
//   ticks, pushes, replies and tests whether a screen is open use it, so asking
//   about a screen never builds one.
// - purgeControllers(true) releases every screen whose view is off the stage, but
//   the main screen, the chat, the screen messages and the top-up screen; false (the session ends)
//   releases those too, and the battle manager, mask and mini chat whatever their
//   place. A released screen is unloaded first, so every request it parked and every
//   listener it registered goes with it.
//
// Made on first use; at engine shutdown it releases everything it keeps. GL thread
// only.

#include <string>

#include "common/Singleton.h"
#include "game/util/ViewManagerScreens.h"
#include "game/view/control/MyTabbar.h"

class BattleManager;
class CEController;
class FigureVO;
class MiniChatView;
class ZQMaskView;
#define VIEW_MANAGER_DECLARE(Name, View, Kind) \
    class Name##Controller;                    \
    class View;
VIEW_MANAGER_SCREENS(VIEW_MANAGER_DECLARE)
#undef VIEW_MANAGER_DECLARE

// The view of a screen from the cache; none without the screen.
template <class Controller>
auto viewOf(Controller* controller) -> decltype(controller->getView()) {
    return controller ? controller->getView() : nullptr;
}
// Whether a screen from the cache is open: its view stands in the scene.
template <class Controller>
bool isOpen(Controller* controller) {
    const auto* view = viewOf(controller);
    return view && view->getParent();
}

class ViewManager : public Singleton<ViewManager> {
public:
#define VIEW_MANAGER_GETTER(Name, View, Kind)          \
    virtual Name##Controller* get##Name##Controller(); \
    Name##Controller* cached##Name##Controller() const;
    VIEW_MANAGER_SCREENS(VIEW_MANAGER_GETTER)
#undef VIEW_MANAGER_GETTER

    virtual BattleManager* getBattleManager();
    BattleManager* cachedBattleManager() const { return battleManager_; }
    virtual ZQMaskView* getMaskView();
    ZQMaskView* cachedMaskView() const { return maskView_; }
    virtual MiniChatView* getMiniChatView();
    MiniChatView* cachedMiniChatView() const { return miniChatView_; }

    // A new tab bar of that state on every call; none for a state without a row.
    // A `selectedTab` other than 0 is selected without running its handler (the
    // screen shown with the bar is that tab's already); 0 keeps the bar's first.
    MyTabbar* createTabbar(TabbarState state, int selectedTab = 0);

    // Releases the kept screens whose views are off the stage; see the header.
    void purgeControllers(bool screensOnly);

    // The character screens prepared for a figure: each gives the kept controller
    // after setting it up (none when the screen cannot be made). States: 1 the
    // player's own character, 2 another player.
    EquipmentController* actorEquipmentController(FigureVO* figure, int state);
    TrumpController* actorTrumpController(FigureVO* figure);
    RoleInfoController* actorInfoController(FigureVO* figure, int state);
    RoleExtInfoController* actorExtInfoController(FigureVO* figure);
    OnFightSkillsController* actorOnFightSkillsController(FigureVO* figure, int state);
    CultivationController* actorCultivationController(FigureVO* figure);
    AchievementController* actorAchievementController(int actorId);

    // Tabbed screens opened in one call on the modal screen stack; a tab chosen
    // here is selected without running the state's tab handler.
    // The own character's skills (tab 1004), in study mode, beside the standby skills.
    void openStudySkillView();
    // The mercenary inn (tab 1001) alone.
    void openMercenaryInnView();
    // The own equipment beside the upgrade page (tab 1001).
    void openStrengthenEquipmentView();
    // The top-up page (tab 1001) alone.
    void openPaymentView();
    // The VIP list beside the VIP privileges (tab 1002).
    void openVIPView();
    // The mall page: the mall list beside the buy dialog.
    void openMallView();

    // The screens of an NPC's functions, which the NPC dialog and the building
    // panel open alike. The NPC's equipment or property shop (by the NPC's id)
    // beside the shop's detail page.
    void openEquipmentShopView(int npcId);
    void openPropertyShopView(int npcId);
    // The market beside its detail page, from realm 4 on; below it the info
    // message of `refusalKey` shows for 1.5 s instead. Whether it opened.
    bool openMarketView(const std::string& refusalKey);
    // The warehouse beside the own pack.
    void openWarehouseView();
    // The dice game's options beside its detail page.
    void openDiceView();

private:
    friend class Singleton<ViewManager>;
    ViewManager() = default;
    virtual ~ViewManager();

    enum Slot : int {
#define VIEW_MANAGER_SLOT(Name, View, Kind) kSlot##Name,
        VIEW_MANAGER_SCREENS(VIEW_MANAGER_SLOT)
#undef VIEW_MANAGER_SLOT
        kSlotCount
    };

    template <class Controller, class View>
    Controller* obtain(Slot slot, const char* name);
    // Unloads and releases the screen in `slot` unless its view is on the stage.
    void purge(Slot slot);
    void release(Slot slot);

    CEController* screens_[kSlotCount] = {};  // retained
    BattleManager* battleManager_ = nullptr;  // retained
    ZQMaskView* maskView_ = nullptr;          // retained
    MiniChatView* miniChatView_ = nullptr;    // retained
};
