// The tab handlers, driven by taps on the tab bars of pages of the screen stack:
// which screens each tab puts on the page (two halves or one centre page), by the
// role bar of the page, the player's level and clan; the figure and state the
// character screens are set up with, the guide's hook, tabs a handler does not
// know, and handlers called without a page.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "Models/model/ActorInfoVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/scene/Scene.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "game/view/control/TabbarHandler.h"
#include "session/ZQAI.h"
#include "services/GameService.h"
#include "services/MasterService.h"
#include "support/FrameSteps.h"

using testing_support::worldCentre;

namespace {

constexpr int kMaxReplyFrames = 5000;

using Screen = DialogView* (*)();
#define SCREEN(Name) \
    []() -> DialogView* { return viewOf(ViewManager::getInstance()->get##Name##Controller()); }

struct Player {
    int level = 30;
    bool inClan = false;
};

class TabHandlersTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        usePlayer(Player());
        GameData::getInstance()->setActorInfo(
            ActorInfoVO::createWithJsonValue(game_test::parsed(R"({"id": 9, "name": "Bob"})")));
    }
    static void usePlayer(const Player& player) {
        holdActor("{\"id\": 1, \"realm\": {\"id\": 5}, \"level\": {\"level\": " + std::to_string(player.level) + "}" +
                  (player.inClan ? ", \"clanMemberShip\": {\"id\": 3}" : "") + "}");
    }

    // A page of that state's tab bar, opened on an unrelated screen.
    MyTabbar* openPage(TabbarState state) {
        TMView::getInstance()->dismiss();
        // The top-up screen asks the master server for its list, the top-up bonus
        // list the game server for the rewards, each under a modal loading message:
        // the answer (here a fault, no server) ends the wait.
        testing_support::runFramesUntilReply(
            [] {
                return MasterService::getInstance()->getParkedCount() == 0 &&
                       GameService::getInstance()->getParkedCount() == 0;
            },
            kMaxReplyFrames);
        MyTabbar* bar = ViewManager::getInstance()->createTabbar(state);
        EXPECT_NE(bar, nullptr) << state;
        TMView::getInstance()->showView(bar, viewOf(ViewManager::getInstance()->getTaskController()));
        stepFrames(60);  // the bar has come down
        return bar;
    }
    // Taps the tab of `tag`; when it is the tab already chosen, another one first.
    void choose(MyTabbar* bar, int tag) {
        uncover();
        if (bar->getControl()->getSelectTag() == tag) {
            for (engine::Node* button : engine::each<engine::Node>(bar->getControl()->getItems())) {
                if (button->getTag() != tag) {
                    tap(worldCentre(button));
                    uncover();
                    break;
                }
            }
        }
        tap(worldCentre(bar->getControl()->getChildByTag(tag)));
    }
    // A screen that asks the server on entry covers the page with its loading
    // message, or with the alert its unanswered request leads to: both go once
    // the replies are in.
    void uncover() {
        testing_support::runFramesUntilReply(
            [] {
                return MasterService::getInstance()->getParkedCount() == 0 &&
                       GameService::getInstance()->getParkedCount() == 0;
            },
            kMaxReplyFrames);
        ce::removeMsg();
        while (runningScene()->getChildByTag(ce::kAlertTag)) ce::removeAlert();
    }
    static ComplexView* page() { return TMView::getInstance()->topComplexView(); }
};

TEST_F(TabHandlersTest, EachTabFillsThePageWithItsScreens) {
    struct Case {
        TabbarState state;
        int tab;
        Screen left;
        Screen right;  // none with a centre page
        int roleBarIndex = 0;
        Player player = Player();
    };
    const Case cases[] = {
        // The own character.
        {kTabbarActor, 1001, SCREEN(Equipment), SCREEN(RolePack)},
        {kTabbarActor, 1002, SCREEN(Trump), SCREEN(RolePack)},
        {kTabbarActor, 1003, SCREEN(RoleInfo), SCREEN(RoleExtInfo)},
        {kTabbarActor, 1003, SCREEN(RoleInfo), SCREEN(MercenaryFeature), 1},
        {kTabbarActor, 1004, SCREEN(OnFightSkills), SCREEN(StandbySkills)},
        {kTabbarActor, 1004, SCREEN(OnFightSkills), SCREEN(SkillDetail), 2},
        {kTabbarActor, 1005, SCREEN(Cultivation), SCREEN(CultivationDetail)},
        // Another player's.
        {kTabbarOtherActor, 1001, SCREEN(Equipment), SCREEN(ArticleDetail)},
        {kTabbarOtherActor, 1002, SCREEN(Trump), SCREEN(ArticleDetail)},
        {kTabbarOtherActor, 1003, SCREEN(RoleInfo), SCREEN(RoleExtInfo)},
        {kTabbarOtherActor, 1003, SCREEN(RoleInfo), SCREEN(MercenaryFeature), 4},
        {kTabbarOtherActor, 1004, SCREEN(OnFightSkills), SCREEN(SkillDetail)},
        {kTabbarOtherActor, 1005, SCREEN(Cultivation), SCREEN(CultivationDetail)},
        // Mercenaries.
        {kTabbarMercenaryManage, 1001, SCREEN(MercenaryInn), nullptr},
        {kTabbarMercenaryManage, 1002, SCREEN(MyMercenary), SCREEN(MercenaryDetail)},
        {kTabbarMercenaryManage, 1003, SCREEN(MercenaryGuide), SCREEN(MercenaryGuideDetail)},
        // Strengthening the own equipment.
        {kTabbarEquipmentStrengthen, 1001, SCREEN(Equipment), SCREEN(EquipmentUpgrade)},
        {kTabbarEquipmentStrengthen, 1002, SCREEN(Equipment), SCREEN(EquipmentCompound)},
        {kTabbarEquipmentStrengthen, 1003, SCREEN(Equipment), SCREEN(Refine)},
        // Near by, the market.
        {kTabbarNearby, 1001, SCREEN(NearbyNPC), nullptr},
        {kTabbarNearby, 1002, SCREEN(NearbyActor), nullptr},
        {kTabbarMarket, 1001, SCREEN(MTrade), SCREEN(MTradeDetail)},
        {kTabbarMarket, 1002, SCREEN(MForSale), SCREEN(MForSaleDetail)},
        {kTabbarMarket, 1003, SCREEN(MMyTrade), SCREEN(MMyTradeDetail)},
        // Social: the clan tab by membership, the mentor tab by level.
        {kTabbarSocial, 1001, SCREEN(FightGroup), SCREEN(Nearby)},
        {kTabbarSocial, 1002, SCREEN(ClanList), SCREEN(ClanDetail)},
        {kTabbarSocial, 1002, SCREEN(ClanMember), SCREEN(ClanDetail), 0, Player{30, true}},
        {kTabbarSocial, 1003, SCREEN(Apprentice), nullptr, 0, Player{29, false}},
        {kTabbarSocial, 1003, SCREEN(Master), SCREEN(Graduate), 0, Player{30, false}},
        {kTabbarSocial, 1004, SCREEN(Followers), SCREEN(Fans)},
        {kTabbarSocial, 1005, SCREEN(RankOption), SCREEN(Rank)},
        // Top-up.
        {kTabbarTopup, 1001, SCREEN(Payment), nullptr},
        {kTabbarTopup, 1002, SCREEN(VIP), SCREEN(VIPDetail)},
        {kTabbarTopup, 1003, SCREEN(TopupBonus), nullptr},
        // Activities.
        {kTabbarMainActivity, 1001, SCREEN(DailyTask), SCREEN(DailyTaskDetail)},
        {kTabbarMainActivity, 1002, SCREEN(TimeTask), SCREEN(TimeTaskDetail)},
        {kTabbarMainActivity, 1003, SCREEN(Instance), SCREEN(InstanceDetail)},
        {kTabbarMainActivity, 1004, SCREEN(BaiYao), SCREEN(BaiYaoDetail)},
        {kTabbarMainActivity, 1005, SCREEN(ArenaInfo), SCREEN(ArenaInfoDetail)},
    };
    for (const Case& c : cases) {
        const std::string what = "state " + std::to_string(c.state) + ", tab " + std::to_string(c.tab) +
                                 ", head " + std::to_string(c.roleBarIndex);
        usePlayer(c.player);
        MyTabbar* bar = openPage(c.state);
        DialogView* opening = viewOf(ViewManager::getInstance()->getTaskController());
        GameUtil::setRoleBarIndex(c.roleBarIndex);
        choose(bar, c.tab);
        ASSERT_NE(page(), nullptr) << what;
        if (c.right) {
            EXPECT_EQ(page()->currentLeftView(), c.left()) << what;
            EXPECT_EQ(page()->currentRightView(), c.right()) << what;
            EXPECT_EQ(page()->currentCenterView(), nullptr) << what;
        } else {
            EXPECT_EQ(page()->currentCenterView(), c.left()) << what;
            EXPECT_EQ(page()->currentLeftView(), nullptr) << what;
        }
        EXPECT_EQ(opening->getParent(), nullptr) << what << ": the screen the page opened on is gone";
        // The pages that load their content on entry cover the next page with their
        // loading message until their reply.
        ce::removeMsg();
    }
}

TEST_F(TabHandlersTest, CharacterScreensAreSetUpForTheirFigureAndTheGuideHearsOfTheOwnEquipment) {
    ViewManager* screens = ViewManager::getInstance();
    FigureVO* own = GameData::getInstance()->getLeadingActor();
    FigureVO* other = GameData::getInstance()->getActorInfo();
    ZQAI* guide = ZQAI::getAI();
    struct Case {
        TabbarState state;
        FigureVO* figure;
        int viewState;
        bool myActor;
        unsigned guideCalls;  // of tabs 1001 and 1005
    };
    for (const Case& c : {Case{kTabbarActor, own, 1, true, 2}, Case{kTabbarOtherActor, other, 2, false, 0}}) {
        MyTabbar* bar = openPage(c.state);
        const unsigned before = guide->getPackArticleCalls();
        choose(bar, 1001);
        EXPECT_EQ(screens->cachedEquipmentController()->getActor(), c.figure);
        EXPECT_EQ(screens->cachedEquipmentController()->getViewState(), c.viewState);
        choose(bar, 1003);
        EXPECT_EQ(screens->cachedRoleInfoController()->getActor(), c.figure);
        EXPECT_EQ(screens->cachedRoleInfoController()->getViewState(), c.viewState);
        EXPECT_EQ(screens->cachedRoleExtInfoController()->getActor(), c.figure);
        EXPECT_EQ(screens->cachedMercenaryFeatureController()->getIsMyActor(), c.myActor);
        choose(bar, 1004);
        EXPECT_EQ(screens->cachedOnFightSkillsController()->getActor(), c.figure);
        EXPECT_EQ(screens->cachedOnFightSkillsController()->getViewState(), c.viewState);
        choose(bar, 1002);
        EXPECT_EQ(screens->cachedTrumpController()->getActor(), c.figure);
        choose(bar, 1005);
        EXPECT_EQ(screens->cachedCultivationController()->getActor(), c.figure);
        EXPECT_EQ(guide->getPackArticleCalls() - before, c.guideCalls) << c.state;
        if (c.guideCalls) {
            EXPECT_EQ(guide->getLastPackArticleCall(), std::make_pair(1, false));
        }
    }
    // Strengthening puts the own equipment on the left in the own state.
    MyTabbar* bar = openPage(kTabbarEquipmentStrengthen);
    choose(bar, 1002);
    EXPECT_EQ(screens->cachedEquipmentController()->getActor(), own);
    EXPECT_EQ(screens->cachedEquipmentController()->getViewState(), 1);
}

TEST_F(TabHandlersTest, AnotherPlayersTabsMakeTheArticleDetailOnlyWhereItShows) {
    ViewManager* screens = ViewManager::getInstance();
    MyTabbar* bar = openPage(kTabbarOtherActor);
    for (int tab : {1003, 1004, 1005}) choose(bar, tab);
    EXPECT_EQ(screens->cachedArticleDetailController(), nullptr);
    choose(bar, 1002);
    ASSERT_NE(screens->cachedArticleDetailController(), nullptr);
    EXPECT_EQ(page()->currentRightView(), viewOf(screens->cachedArticleDetailController()));
}

TEST_F(TabHandlersTest, EveryTabChangeEmptiesTheCentreOfThePage) {
    usePlayer(Player{29, false});
    MyTabbar* bar = openPage(kTabbarSocial);
    ViewManager* screens = ViewManager::getInstance();
    choose(bar, 1003);
    EXPECT_EQ(page()->currentCenterView(), viewOf(screens->getApprenticeController()));
    choose(bar, 1004);
    EXPECT_EQ(page()->currentCenterView(), nullptr);
    EXPECT_EQ(viewOf(screens->getApprenticeController())->getParent(), nullptr);
    choose(bar, 1003);
    EXPECT_EQ(page()->currentCenterView(), viewOf(screens->getApprenticeController()));
    EXPECT_EQ(page()->currentLeftView(), nullptr);
    EXPECT_EQ(viewOf(screens->getFollowersController())->getParent(), nullptr);
}

TEST_F(TabHandlersTest, UnknownTabsAndOneTabBarsLeaveThePageAsItIs) {
    ViewManager* screens = ViewManager::getInstance();
    MyTabbar* bar = openPage(kTabbarMarket);
    choose(bar, 1002);
    struct Call {
        void (*handler)(int);
        int tab;
    };
    for (const Call& call : {Call{marketTabbarHandler, 1004}, Call{actorTabbarHandler, 1000},
                             Call{socialTabbarHandler, 0}, Call{equipmentShopTabbarHandler, 1000},
                             Call{taskTabbarHandler, 1000}, Call{mallTabbarHandler, 1001},
                             Call{arenaTabbarHander, 1003}, Call{nearbyTabbarHandler, 1003}}) {
        call.handler(call.tab);
        EXPECT_EQ(page()->currentLeftView(), viewOf(screens->getMForSaleController())) << call.tab;
        EXPECT_EQ(page()->currentRightView(), viewOf(screens->getMForSaleDetailController())) << call.tab;
    }
    // The arena's bar has its one tab chosen already; its handler shows the arena.
    openPage(kTabbarArena);
    arenaTabbarHander(1001);
    EXPECT_EQ(page()->currentCenterView(), viewOf(screens->getArenaController()));
    // Its handler also knows the dragon arena's tab, which no title offers.
    arenaTabbarHander(1002);
    EXPECT_EQ(page()->currentCenterView(), viewOf(screens->getDragonArenaController()));
}

TEST_F(TabHandlersTest, WithoutAPageAHandlerMakesNoScreen) {
    TMView::getInstance()->dismiss();
    actorTabbarHandler(1001);
    socialTabbarHandler(1001);
    equipmentStrengthenTabbarHandler(1001);
    ViewManager* screens = ViewManager::getInstance();
    EXPECT_EQ(screens->cachedEquipmentController(), nullptr);
    EXPECT_EQ(screens->cachedRolePackController(), nullptr);
    EXPECT_EQ(screens->cachedFightGroupController(), nullptr);
    EXPECT_EQ(page(), nullptr);
}

}  // namespace
