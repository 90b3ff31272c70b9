// The world's seasoned role, Fenna (seasoned.json), on her own guest device as her
// player meets her: the main screen's buttons and the tab bars let her past every
// gate of the screens (realm 8, level 45), the market opens on the offers of
// others and her own, the worn-equipment pages show a piece in every slot of
// every figure of her party, the clan tab shows the clan she leads with its
// members and applications, and the meditation ground opens on the fields. Her
// apprentice Gideon, on a device of his own, shows what she is past: a young
// player's masters, and the clan list and creation of a player without a clan.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Models/model/ActorApprenticesVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorBean.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/FigureVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "Models/model/TradeItemVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/scene/Scene.h"
#include "game/controller/ApprenticeController.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/ClanApproveController.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/ClanListController.h"
#include "game/controller/ClanMemberController.h"
#include "game/controller/CreateClanController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/MMyTradeController.h"
#include "game/controller/MTradeController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MeditationController.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/TrumpController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/ClanDetailView.h"
#include "game/view/ClanListView.h"
#include "game/view/EquipmentView.h"
#include "game/view/MainMenu.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIView.h"
#include "game/view/MeditationView.h"
#include "game/view/MeditationViewItem.h"
#include "game/view/RoleInfoView.h"
#include "game/view/TrumpView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/RIControl.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

constexpr int kLevel = 45;
constexpr int kRealm = 8;
constexpr int kPartyMercenaries = 3;
constexpr int kOtherOffers = 23;  // market.json's offers of the other roles
constexpr int kOwnOffers = 12;    // every role's from the start
constexpr int kClanMembers = 7;   // Ember, clans.json
constexpr int kClanApplications = 3;
constexpr int kClans = 8;
// The device of Fenna's circle: her apprentice Gideon (level 18, no clan) played
// last, her graduate Hollis beside him.
const char* const kCircleMac = "02:00:00:00:00:91";
constexpr int kApprentice = 107;

ViewManager* screens() { return ViewManager::getInstance(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
ComplexView* top() { return TMView::getInstance()->topComplexView(); }

// The tabs the top page's tab bar offers, by id.
std::vector<int> offeredTabs() {
    std::vector<int> tabs;
    MyTabbar* bar = top() ? top()->getTabbar() : nullptr;
    ce::CETabBar* control = bar ? bar->getControl() : nullptr;
    for (engine::Node* item : engine::each<engine::Node>(control ? control->getItems() : nullptr)) {
        tabs.push_back(item->getTag());
    }
    return tabs;
}

// The article ids a worn-equipment panel shows, by slot (0 for an empty slot).
std::vector<int> shownPieces(const MountedControlBase* panel, const std::vector<int>& slots) {
    std::vector<int> pieces;
    for (int slot : slots) {
        auto* tile = dynamic_cast<GridTileItem*>(panel->getChildByTag(slot));
        auto* piece = tile ? dynamic_cast<ActorEquipmentVO*>(tile->getData()) : nullptr;
        pieces.push_back(piece ? piece->getArticleId() : 0);
    }
    return pieces;
}

class SeasonedRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        articles_ = std::make_unique<standin_testing::BuiltDatabase<GameDB>>("game.db");
        ASSERT_EQ(enterTheTownAsKnownGuest(device()), role());
        ASSERT_NE(main(), nullptr);
    }
    virtual const char* device() const { return standin_testing::kSeasonedMac; }
    virtual int role() const { return standin_testing::kSeasonedRole; }
    void TearDown() override {
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(10);
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
        articles_.reset();
    }

    static MainUIController* main() { return screens()->cachedMainUIController(); }
    void settle() {
        EXPECT_TRUE(testing_support::runWhileLoading());
        stepFrames(30);
        EXPECT_TRUE(testing_support::runWhileLoading());
    }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(worldCentre(node));
        step();
        settle();
    }
    void tapMenuButton(int type) {
        MainMenu* menu = main()->getView()->getMainMenu();
        if (!menu->isOpened()) tap(worldCentre(menu->getCenterBtn()));
        stepFrames(30);
        ASSERT_NO_FATAL_FAILURE(tapNode(menu->getMainUIBtnByTag(type)));
    }
    void tapTab(int tab) {
        ASSERT_NE(top(), nullptr);
        ce::CETabBar* control = top()->getTabbar()->getControl();
        engine::Node* item = nullptr;
        for (engine::Node* each : engine::each<engine::Node>(control->getItems())) {
            if (each->getTag() == tab) item = each;
        }
        ASSERT_NO_FATAL_FAILURE(tapNode(item)) << "tab " << tab;
    }
    void closeScreens() {
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(20);
    }

    std::unique_ptr<standin_testing::BuiltDatabase<GameDB>> articles_;
};

TEST_F(SeasonedRoadTest, TheButtonsAndTabBarsLetHerPastEveryGate) {
    ASSERT_EQ(actor()->getName(), "Fenna");
    ASSERT_NE(actor()->getLevel(), nullptr);
    EXPECT_EQ(actor()->getLevel()->getLevel(), kLevel);
    ASSERT_NE(actor()->getRealm(), nullptr);
    EXPECT_EQ(actor()->getRealm()->getId(), kRealm);

    // Meditation joins the main menu's row from realm 3 below level 60.
    const std::vector<int> row = main()->getView()->getMainMenu()->getHorTypes();
    EXPECT_NE(std::find(row.begin(), row.end(), static_cast<int>(kMainMenuMeditation)), row.end());

    const std::vector<int> everyTab{1001, 1002, 1003, 1004, 1005};
    struct Case {
        const char* what;  // and the gate of the tab only a seasoned role sees
        std::function<void()> open;
    } cases[] = {
        {"the activities: daily tasks from realm 2, timed events from level 20",
         [this] { tapNode(main()->getView()->getActivityBtn()); }},
        {"the character: cultivation from realm 5",
         [this] { tapNode(main()->getView()->getHeaderBtn()); }},
        {"the social screen: fight groups from realm 2, the clan from realm 4",
         [this] { tapMenuButton(kMainMenuSocial); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        EXPECT_EQ(offeredTabs(), everyTab);
        closeScreens();
    }
}

TEST_F(SeasonedRoadTest, TheMarketOpensOnTheOffersOfOthersAndHerOwn) {
    // As the NPC's market function opens it: refused below the fourth realm.
    ASSERT_TRUE(screens()->openMarketView("M_ZQDIALOGVIEW_014"));
    settle();
    EXPECT_EQ(testing_support::shownMessage().find(LOC_TEXT("M_ZQDIALOGVIEW_014")), std::string::npos);
    MTradeController* market = screens()->getMTradeController();
    ASSERT_NE(market->getTradeItemArray(), nullptr);
    EXPECT_EQ(market->getTotalCount(), kOtherOffers + kOwnOffers);
    int others = 0;
    for (TradeItemVO* offer : engine::each<TradeItemVO>(market->getTradeItemArray())) {
        others += offer->getSellerId() != standin_testing::kSeasonedRole;
    }
    EXPECT_GT(others, 0) << "the first page shows other players' offers";

    ASSERT_NO_FATAL_FAILURE(tapTab(1003));
    MMyTradeController* own = screens()->getMMyTradeController();
    ASSERT_NE(own->getTradeItemArray(), nullptr);
    EXPECT_EQ(own->getTotalCount(), kOwnOffers);
    for (TradeItemVO* offer : engine::each<TradeItemVO>(own->getTradeItemArray())) {
        EXPECT_EQ(offer->getSellerName(), "Fenna");
    }
}

TEST_F(SeasonedRoadTest, TheWornEquipmentPagesShowAPieceInEverySlotOfEveryFigure) {
    ASSERT_NO_FATAL_FAILURE(tapNode(main()->getView()->getHeaderBtn()));
    EquipmentView* worn = viewOf(screens()->getEquipmentController());
    ASSERT_NE(worn->getParent(), nullptr) << "the character screen opens on the worn equipment";
    RoleBar* bar = worn->getRoleBar();
    int figures = 0;
    for (GridTileItem* head : engine::each<GridTileItem>(bar->getHeaderItems())) {
        figures += dynamic_cast<FigureVO*>(head->getData()) != nullptr;
    }
    ASSERT_EQ(figures, 1 + kPartyMercenaries) << "her and her party";
    // Her realm opens every place of the bar: the one her party leaves is open, with
    // no lock on it.
    ASSERT_EQ(bar->getHeaderItems()->count(), 5u);
    EXPECT_EQ(static_cast<GridTileItem*>(bar->getHeaderItems()->objectAtIndex(4))->getData(), nullptr);
    const std::vector<int> slots{1, 2, 3, 4, 5, 6};
    // Hers, then the grade-5 mercenary's with the sixth slot open, then the others'.
    const std::vector<std::vector<int>> pieces{{1002, 1101, 1102, 1103, 1104, 1105},
                                               {1002, 1101, 1102, 0, 1104, 1105},
                                               {1001, 0, 1102, 0, 0, 0},
                                               {1001, 0, 0, 1103, 0, 0}};
    for (unsigned figure = 0; figure < pieces.size(); ++figure) {
        SCOPED_TRACE(figure);
        tapNode(static_cast<engine::Node*>(bar->getHeaderItems()->objectAtIndex(figure)));
        EXPECT_EQ(shownPieces(worn->getMountedControl(), slots), pieces[figure]);
    }

    // A tap on her sword shows it in the article detail.
    tapNode(static_cast<engine::Node*>(bar->getHeaderItems()->objectAtIndex(0)));
    tapNode(worn->getMountedControl()->getChildByTag(1));
    auto* sword = dynamic_cast<ActorEquipmentVO*>(screens()->getArticleDetailController()->getActorArticle());
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getArticleId(), 1002);
    EXPECT_EQ(sword->getEnhancementLevel(), 3);

    // The talisman tab: a talisman in each of the four slots.
    ASSERT_NO_FATAL_FAILURE(tapTab(1002));
    TrumpView* trumps = viewOf(screens()->getTrumpController());
    ASSERT_NE(trumps->getParent(), nullptr);
    EXPECT_EQ(shownPieces(trumps->getTrumpControl(), {11, 12, 13, 14}), (std::vector<int>{1201, 9201, 9202, 9205}));
}

// The character's info tab totals her from her level row (her profession's attack
// and speed, as the battles take them) and each mercenary of her party from its
// body (the points and values its seed gives), not from an empty sheet.
TEST_F(SeasonedRoadTest, TheInfoTabShowsTheValuesOfHerAndEveryMercenaryOfHerParty) {
    ASSERT_NO_FATAL_FAILURE(tapNode(main()->getView()->getHeaderBtn()));
    ASSERT_NO_FATAL_FAILURE(tapTab(1003));
    RoleInfoView* info = viewOf(screens()->getRoleInfoController());
    ASSERT_NE(info->getParent(), nullptr);
    struct Shown {
        const char* name;
        const char* points;  // HP
        const char* attack;  // the average of the seed's least and most
        const char* speed;
    } figures[] = {{"Fenna", "2860/3200", "55", "10"},
                   {"Cinder", "1900/1900", "174", "24"},
                   {"Brook", "1200/1200", "158", "22"},
                   {"Fern", "1500/1500", "150", "22"}};
    RoleBar* bar = info->getRoleBar();
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE(figures[i].name);
        tapNode(static_cast<engine::Node*>(bar->getHeaderItems()->objectAtIndex(i)));
        RIControl* sheet = info->getRIControl();
        EXPECT_EQ(sheet->getHPBar()->getTitle(), figures[i].points);
        EXPECT_EQ(sheet->getAttackVL()->getLabel()->getString(), figures[i].attack);
        EXPECT_EQ(sheet->getSpeedVL()->getLabel()->getString(), figures[i].speed);
    }
}

TEST_F(SeasonedRoadTest, TheClanTabShowsTheClanSheLeadsWithItsMembersAndApplications) {
    ASSERT_NO_FATAL_FAILURE(tapMenuButton(kMainMenuSocial));
    ASSERT_NO_FATAL_FAILURE(tapTab(1002));
    ClanMemberController* members = screens()->getClanMemberController();
    ASSERT_NE(viewOf(members)->getParent(), nullptr) << "a member's clan tab lists the members";
    ASSERT_NE(members->getClanMemberVOs(), nullptr);
    EXPECT_EQ(members->getTotalCount(), kClanMembers);
    std::vector<std::string> names;
    for (ClanMemberVO* member : engine::each<ClanMemberVO>(members->getClanMemberVOs())) {
        names.push_back(member->getActorName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Fenna", "Hollis", "Dunya"})) << "the first page, by joining";

    ClanDetailView* detail = viewOf(screens()->getClanDetailController());
    EXPECT_EQ(detail->getNameTL()->getString(), "Ember");
    EXPECT_EQ(detail->getShaikhNameTL()->getString(), "Fenna");
    ASSERT_TRUE(detail->getPendingApplyBtn()->isVisible()) << "the leader sees the applications";
    ASSERT_NO_FATAL_FAILURE(tapNode(detail->getPendingApplyBtn()));
    ClanApproveController* applications = screens()->getClanApproveController();
    ASSERT_NE(applications->getClanWaitingListVOs(), nullptr);
    EXPECT_EQ(applications->getTotalCount(), kClanApplications);
}

TEST_F(SeasonedRoadTest, TheMeditationGroundOpensOnTheFieldsBeyondTheTown) {
    // In the town the entry only says where the ground is.
    ASSERT_NO_FATAL_FAILURE(tapMenuButton(kMainMenuMeditation));
    EXPECT_NE(testing_support::shownMessage().find(LOC_TEXT("VC_MAINUI_001")), std::string::npos);
    EXPECT_EQ(top(), nullptr);
    clearMessages();

    // Over the town's exit onto the fields, a map of the meditation grounds.
    ASSERT_NE(standOnMap("field01"), nullptr);
    ASSERT_NO_FATAL_FAILURE(tapMenuButton(kMainMenuMeditation));
    MeditationController* ground = screens()->getMeditationController();
    ASSERT_NE(viewOf(ground)->getParent(), nullptr);
    EXPECT_EQ(ground->getMinLevel(), 40) << "her bracket";
    MeditationView* page = viewOf(ground);
    std::vector<std::string> seated;
    for (int i = 0; i < page->seatCount(); ++i) {
        if (!page->seatAt(i)->isBlank()) seated.push_back(page->seatAt(i)->getName());
    }
    EXPECT_EQ(page->seatCount(), 6);
    EXPECT_EQ(seated, std::vector<std::string>{"Hollis"});
}

class ApprenticeRoadTest : public SeasonedRoadTest {
protected:
    const char* device() const override { return kCircleMac; }
    int role() const override { return kApprentice; }
};

TEST_F(ApprenticeRoadTest, HerApprenticeSeesHisMasterTheClanListAndTheClanCreation) {
    ASSERT_EQ(actor()->getName(), "Gideon");
    ASSERT_NO_FATAL_FAILURE(tapMenuButton(kMainMenuSocial));

    // Up to level 29 the mentor tab lists the player's masters.
    ASSERT_NO_FATAL_FAILURE(tapTab(1003));
    ApprenticeController* masters = screens()->getApprenticeController();
    ASSERT_NE(viewOf(masters)->getParent(), nullptr);
    ASSERT_NE(masters->getActorApprenticeshipVOs(), nullptr);
    std::vector<std::string> names;
    for (ActorApprenticeshipVO* row : engine::each<ActorApprenticeshipVO>(masters->getActorApprenticeshipVOs())) {
        names.push_back(row->getApprenticeship() && row->getApprenticeship()->getActor()
                            ? row->getApprenticeship()->getActor()->getName()
                            : "no one");
    }
    EXPECT_EQ(names, std::vector<std::string>{"Fenna"});

    // Without a clan the clan tab lists the clans, and with a country from realm 8
    // its create button opens the creation dialog.
    ASSERT_NO_FATAL_FAILURE(tapTab(1002));
    ClanListController* clans = screens()->getClanListController();
    ASSERT_NE(viewOf(clans)->getParent(), nullptr);
    EXPECT_EQ(clans->getTotalCount(), kClans);
    ASSERT_NO_FATAL_FAILURE(tapNode(viewOf(clans)->getCreateClanBtn()));
    EXPECT_TRUE(isOpen(screens()->getCreateClanController())) << testing_support::shownMessage();
    closeDialog(viewOf(screens()->getCreateClanController()), false);
}

}  // namespace
