// The screen cache: every screen made once and kept, look-ups that never build,
// purges that spare the stage, screens prepared for a figure, and the tabbed
// screens opened in one call.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Models/model/FightGroupVO.h"
#include "ScreenTestSupport.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/MiniChatView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/TMView.h"
#include "scenes/battle/BattleManager.h"
#include "session/ZQMaskView.h"

using testing_support::findByClass;
using testing_support::worldCentre;

namespace {

// Binds a screen's building getter and its plain look-up to one signature, so that tests can loop
// over controllers of unrelated types. Calling get may create the screen, while cached only
// observes it. The core flag predicts which screens a purge before a battle keeps.
struct Screen {
    std::string name;
    bool core;
    std::function<CEController*()> get;
    std::function<CEController*()> cached;
};

// Only closures are made here, no screen. Each closure asks the manager again when called, so a
// table built before a purge still reports the state after it.
std::vector<Screen> allScreens() {
    ViewManager* m = ViewManager::getInstance();
    std::vector<Screen> screens;
// Expanded once per row of the list: a row named Arena gives the text "Arena" and calls to
// getArenaController and cachedArenaController. Kind is compared as text, so any spelling other
// than kCore counts as not core. View is not used here.
#define VIEW_MANAGER_ROW(Name, View, Kind)                                                  \
    screens.push_back({#Name, std::string(#Kind) == "kCore",                                \
                       [m]() -> CEController* { return m->get##Name##Controller(); },      \
                       [m]() -> CEController* { return m->cached##Name##Controller(); }});
    // A screen added to this list joins the table by itself; the literal count in the first test
    // then has to follow.
    VIEW_MANAGER_SCREENS(VIEW_MANAGER_ROW)
#undef VIEW_MANAGER_ROW
    return screens;
}

class ViewManagerTest : public screen_test::ScreenFixture {
protected:
    static ViewManager* screens() { return ViewManager::getInstance(); }
    // Null while no page is open, which the gold alert test relies on. The two helpers below
    // dereference the result, so they need an open page.
    static ComplexView* top() { return TMView::getInstance()->topComplexView(); }
    static int selectedTab() { return top()->getTabbar()->getControl()->getSelectTag(); }
    static TabbarState topState() { return top()->getTabbar()->getState(); }
    // The battle manager, mask and mini chat are not rows of the table and are made separately. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void makeEverything() {
        for (const Screen& s : allScreens()) ASSERT_NE(s.get(), nullptr) << s.name;
        ASSERT_NE(screens()->getBattleManager(), nullptr);
        ASSERT_NE(screens()->getMaskView(), nullptr);
        ASSERT_NE(screens()->getMiniChatView(), nullptr);
    }
};

TEST_F(ViewManagerTest, EveryScreenIsMadeOnceWithItsViewAndLookUpsNeverBuild) {
    const std::vector<Screen> table = allScreens();
    // The gallery tests in HostTest.cpp expect the same total in their "of 105 screens" lines.
    EXPECT_EQ(table.size(), 105u);
    for (const Screen& s : table) {
        SCOPED_TRACE(s.name);
        // Asked before the row's own getter, and after the getters of all earlier rows: null also
        // shows that none of those built this screen on the side.
        EXPECT_EQ(s.cached(), nullptr);
        CEController* made = s.get();
        ASSERT_NE(made, nullptr);
        ASSERT_NE(made->getView(), nullptr);
        // The link must run both ways, from controller to view and back.
        EXPECT_EQ(made->getView()->getController(), made);
        EXPECT_EQ(s.get(), made);
        EXPECT_EQ(s.cached(), made);
    }
    EXPECT_EQ(screens()->cachedBattleManager(), nullptr);
    BattleManager* battle = screens()->getBattleManager();
    EXPECT_EQ(screens()->getBattleManager(), battle);
    EXPECT_EQ(screens()->cachedMaskView(), nullptr);
    // Two calls in one check: whichever runs first builds the view, and the other must return the
    // same pointer.
    EXPECT_EQ(screens()->getMaskView(), screens()->getMaskView());
    EXPECT_EQ(screens()->cachedMiniChatView(), nullptr);
    EXPECT_EQ(screens()->getMiniChatView()->getContentSize(), engine::Size(240, 40));
}

TEST_F(ViewManagerTest, ANewFightGroupDoesNotBuildTheMainScreen) {
    // Set while no main screen exists; whatever reacts to the change must use the look-up, since a
    // getter would build the screen.
    GameData::getInstance()->setFightGroup(JsonObject::createEmpty<FightGroupVO>());
    EXPECT_EQ(screens()->cachedMainUIController(), nullptr);
    // Built between the two changes, so that the second one, to null, finds a screen to reload.
    // The total of 1 leaves no room for a reload from the first.
    MainUIController* main = screens()->getMainUIController();
    GameData::getInstance()->setFightGroup(nullptr);
    EXPECT_EQ(main->getTeamInfoReloadCount(), 1u);
}

TEST_F(ViewManagerTest, APurgeOfTheSessionEmptiesEveryReferenceAndTheNextGetterMakesAfresh) {
    makeEverything();
    ArenaController* arena = screens()->getArenaController();
    // Keeps the object alive through the purge, so its view can still be examined. It also keeps
    // its address from being reused, without which the comparison with the newly made screen would
    // prove nothing.
    arena->retain();
    // With false and nothing on the stage, core screens go as well.
    screens()->purgeControllers(false);
    EXPECT_TRUE(engine::LogSink::contains("purgeControllers:0"));
    for (const Screen& s : allScreens()) EXPECT_EQ(s.cached(), nullptr) << s.name;
    EXPECT_EQ(screens()->cachedBattleManager(), nullptr);
    EXPECT_EQ(screens()->cachedMaskView(), nullptr);
    EXPECT_EQ(screens()->cachedMiniChatView(), nullptr);
    // Unloaded as it went: what it had registered on its view is gone with it.
    EXPECT_FALSE(arena->getView()->hasEventListener(arena, CEEvent::EVENT_ONENTER));
    EXPECT_NE(screens()->getArenaController(), arena);
    arena->release();
}

TEST_F(ViewManagerTest, APurgeBeforeABattleKeepsTheScreenOnTheStageAndTheCore) {
    makeEverything();
    ArenaController* arena = screens()->getArenaController();
    // Puts the arena page on the stage; this alone is what spares it below.
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarArena), arena->getView());
    // Off the stage, hidden or not, is off the stage; the main screen need not be on it.
    screens()->purgeControllers(true);
    EXPECT_TRUE(engine::LogSink::contains("purgeControllers:1"));
    for (const Screen& s : allScreens()) {
        // Two separate reasons to survive: being core, wherever the screen is, or standing on the
        // stage, as only the arena does here.
        const bool kept = s.core || s.name == "Arena";
        EXPECT_EQ(s.cached() != nullptr, kept) << s.name;
    }
    EXPECT_EQ(screens()->cachedArenaController(), arena);
    EXPECT_NE(screens()->cachedBattleManager(), nullptr);
    EXPECT_NE(screens()->cachedMaskView(), nullptr);
    EXPECT_NE(screens()->cachedMiniChatView(), nullptr);

    // Even the session's purge spares a screen on the stage.
    screens()->purgeControllers(false);
    EXPECT_EQ(screens()->cachedArenaController(), arena);
    // Present until this second purge, the main screen now goes because it is not on the stage.
    EXPECT_EQ(screens()->cachedMainUIController(), nullptr);
}

TEST_F(ViewManagerTest, TheEvolveSelectListHasAMultiSelectViewOfItsOwn) {
    MultiSelectController* multi = screens()->getMultiSelectController();
    EvolveSelectController* evolve = screens()->getEvolveSelectController();
    ASSERT_NE(multi, nullptr);
    ASSERT_NE(evolve, nullptr);
    // The evolve controller is a kind of multi-select controller, so one could be mistaken for the
    // other in the cache; the cast compares them as the same type.
    EXPECT_NE(static_cast<MultiSelectController*>(evolve), multi);
    EXPECT_NE(evolve->getView(), multi->getView());
    // On dereferenced views typeid gives the runtime class: two instances, one class.
    EXPECT_EQ(typeid(*evolve->getView()), typeid(*multi->getView()));
}

TEST_F(ViewManagerTest, AScreenThatCannotBeMadeIsNotKeptAndIsTriedAgain) {
    // Takes away a picture the VIP page needs, so that making it fails.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("bg_rect_004.png");
    EXPECT_EQ(screens()->getVIPController(), nullptr);
    EXPECT_EQ(screens()->cachedVIPController(), nullptr);
    EXPECT_TRUE(engine::LogSink::contains("VIPController cannot be made"));
    // The opener shows nothing rather than half a page.
    screens()->openVIPView();
    EXPECT_EQ(TMView::getInstance()->getParent(), nullptr);

    // With the frames back the same getter succeeds, so the earlier failure was not remembered.
    testing_support::addScreenFrames();
    EXPECT_NE(screens()->getVIPController(), nullptr);
}

TEST_F(ViewManagerTest, ScreensPreparedForAFigureKeepTheFigureAndTheState) {
    FigureVO* figure = setLeadingActor(3, 40);
    EquipmentController* equipment = screens()->actorEquipmentController(figure, 2);
    // The prepared screen is the cached one, not a separate copy, so the look-ups below may stand
    // in for the returned pointer.
    EXPECT_EQ(equipment, screens()->cachedEquipmentController());
    EXPECT_EQ(screens()->cachedEquipmentController()->getActor(), figure);
    EXPECT_EQ(screens()->cachedEquipmentController()->getViewState(), 2);
    EXPECT_EQ(screens()->actorInfoController(figure, 1)->getViewState(), 1);
    EXPECT_EQ(screens()->cachedRoleInfoController()->getActor(), figure);
    EXPECT_EQ(screens()->actorOnFightSkillsController(figure, 2)->getViewState(), 2);
    EXPECT_EQ(screens()->cachedOnFightSkillsController()->getActor(), figure);
    EXPECT_EQ(screens()->actorTrumpController(figure)->getActor(), figure);
    EXPECT_EQ(screens()->actorExtInfoController(figure)->getActor(), figure);
    EXPECT_EQ(screens()->actorCultivationController(figure)->getActor(), figure);
    // This one takes an actor's id instead of a figure.
    EXPECT_EQ(screens()->actorAchievementController(41)->getActorId(), 41);
    // The figure is retained by the screen that shows it.
    const unsigned held = figure->getReferenceCount();
    // Preparing the screen for null drops its one reference, hence exactly one less.
    screens()->actorTrumpController(nullptr);
    EXPECT_EQ(figure->getReferenceCount(), held - 1);
}

TEST_F(ViewManagerTest, OpenersShowTheirTabAndPagesWithoutRunningTheHandler) {
    FigureVO* actor = setLeadingActor(5, 40);
    // One opener and what it must show. When right is empty, left names the centre page instead.
    struct Case {
        const char* name;
        std::function<void()> open;
        TabbarState state;
        int tab;
        std::function<DialogView*()> left;   // or the centre
        std::function<DialogView*()> right;  // none for a centre page
    };
    ViewManager* m = screens();
    // The skills page lets go of its figure when it leaves: read it while it shows.
    FigureVO* studyActor = nullptr;
    const Case cases[] = {
        {"study skills",
         [m, &studyActor] {
             // Opening comes first, as it hands the figure to the page; the next round's dismiss
             // would take it away again.
             m->openStudySkillView();
             studyActor = m->getOnFightSkillsController()->getActor();
         },
         kTabbarActor, 1004,
         [m] { return viewOf(m->getOnFightSkillsController()); },
         [m] { return viewOf(m->getStandbySkillsController()); }},
        {"mercenary inn", [m] { m->openMercenaryInnView(); }, kTabbarMercenaryManage, 1001,
         [m] { return viewOf(m->getMercenaryInnController()); }, nullptr},
        {"strengthen", [m] { m->openStrengthenEquipmentView(); }, kTabbarEquipmentStrengthen, 1001,
         [m] { return viewOf(m->getEquipmentController()); },
         [m] { return viewOf(m->getEquipmentUpgradeController()); }},
        {"payment", [m] { m->openPaymentView(); }, kTabbarTopup, 1001,
         [m] { return viewOf(m->getPaymentController()); }, nullptr},
        {"vip", [m] { m->openVIPView(); }, kTabbarTopup, 1002, [m] { return viewOf(m->getVIPController()); },
         [m] { return viewOf(m->getVIPDetailController()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMView::getInstance()->dismiss();
        // A page below: a handler run at selection time would change it.
        m->openMercenaryInnView();
        ComplexView* below = top();
        c.open();
        // Fatal, because the checks after it would otherwise read the page below.
        ASSERT_NE(top(), below);
        EXPECT_EQ(topState(), c.state);
        EXPECT_EQ(selectedTab(), c.tab);
        EXPECT_EQ(below->currentCenterView(), viewOf(m->getMercenaryInnController()));
        // A std::function made from nullptr is empty and tests false.
        if (c.right) {
            EXPECT_EQ(top()->currentLeftView(), c.left());
            EXPECT_EQ(top()->currentRightView(), c.right());
        } else {
            EXPECT_EQ(top()->currentCenterView(), c.left());
        }
    }
    EXPECT_TRUE(m->cachedOnFightSkillsController()->getIsStudyView());
    EXPECT_EQ(studyActor, actor);
    EXPECT_EQ(m->cachedOnFightSkillsController()->getViewState(), 1);
    // Unlike the skills page, the equipment page still has its figure after later cases have
    // dismissed it.
    EXPECT_EQ(m->cachedEquipmentController()->getActor(), actor);
    EXPECT_EQ(m->cachedEquipmentController()->getViewState(), 1);
}

TEST_F(ViewManagerTest, TheVipPageGoesOverToTheTopUpPageByItsFirstTab) {
    screens()->openVIPView();
    stepFrames(60);
    // The tab's position is read after the frames have run, so the tap lands where the tab then
    // stands. Its tag, 1001, is also the number selectedTab reports.
    tap(worldCentre(top()->getTabbar()->getControl()->getChildByTag(1001)));
    EXPECT_EQ(top()->currentCenterView(), viewOf(screens()->getPaymentController()));
    // The VIP page filled left and right; both must be emptied when the centre page takes over.
    EXPECT_EQ(top()->currentLeftView(), nullptr);
    EXPECT_EQ(top()->currentRightView(), nullptr);
}

TEST_F(ViewManagerTest, TheGoldAlertsSecondButtonOpensTheTopUpPage) {
    testing_support::addFrame("button_001s_normal.png", 60, 24);
    // The order matters: button 0 must leave no page open, which can only be seen before button 1
    // has opened one.
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        GameUtil::getInstance()->alertViewForGoldNotEnough();
        ce::CEAlertPrompt* alert = findByClass<ce::CEAlertPrompt>(runningScene());
        ASSERT_NE(alert, nullptr);
        engine::Node* button = findByClass<engine::Menu>(alert)->getChildByTag(index);
        ASSERT_NE(button, nullptr);
        tap(worldCentre(button));
        // Either button closes the alert, so the next round finds only its own.
        EXPECT_EQ(findByClass<ce::CEAlertPrompt>(runningScene()), nullptr);
        EXPECT_EQ(top() != nullptr, index == 1);
    }
    EXPECT_EQ(topState(), kTabbarTopup);
    EXPECT_EQ(selectedTab(), 1001);
    EXPECT_EQ(top()->currentCenterView(), viewOf(screens()->getPaymentController()));
}

}  // namespace
