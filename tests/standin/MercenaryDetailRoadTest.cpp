// The mercenary detail as a player meets it beside the own-mercenary list, against
// the stand-in game server: the buttons by status, equipment and following; follow,
// release and take off all with their replies; the slot and skill touches and the
// tabs.

#include "standin/MercenaryDetailRoad.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Skill.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Values.h"
#include "game/JsonText.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "engine/base/Dictionary.h"
#include "engine/render/Renderer.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/MercenaryFeatureController.h"
#include "game/controller/SkillDetailController.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/DVButtonItem.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RIControl.h"
#include "platform/GameLocalize.h"
#include "server/GameCommand.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using namespace mercenary_road;

namespace {

// Plays the detail page with taps and checks the client's session, the page and the server's role
// against each other. A test usually seeds both sides with hold(), opens the list and detail with
// openList(), picks a mercenary with showInDetail() and taps a button, then calls waitForReplies()
// before looking at results. The order matters: hold() must come before the list is filled, and
// the page has no figure to act on until a row is touched. Button codes run through the tests:
// 1001 takes off all, 1002 releases, 1003 stops following and 1004 follows. A worn piece has the
// id mercenary id x 10 + slot, so slot 1 of 741 holds piece 7411.
constexpr int kPlainPiece = 1001;

class MercenaryDetailRoadTest : public Fixture {
protected:
    const char* clientMac() const override { return "02:00:00:00:00:61"; }

public:
    MercenaryDetailView* page() const { return detail()->getView(); }
    // The codes of the detail's buttons, left to right.
    std::vector<int> codes() const {
        // A page without a button row gives an empty list instead of a failure, which is how the
        // release test sees that the buttons are gone.
        std::vector<int> shown;
        DVButtons* row = page()->getButtons();
        for (unsigned i = 0; row && i < row->getItems()->count(); ++i) {
            shown.push_back(static_cast<DVButtonItem*>(row->getItems()->objectAtIndex(i))->getTag());
        }
        return shown;
    }
    // Finds the button by its tag and taps it. The fatal checks leave only this helper, so after a
    // missing button the calling test runs on and its later expectations may fail as well.
    void tapButton(int code) {
        DVButtons* row = page()->getButtons();
        ASSERT_NE(row, nullptr) << "no buttons";
        for (unsigned i = 0; i < row->getButtons()->count(); ++i) {
            auto* button = static_cast<ce::CEButton*>(row->getButtons()->objectAtIndex(i));
            if (button->getTag() == code) return tapNode(button);
        }
        FAIL() << "no button " << code;
    }
    // Gives 0 both for an empty page and for a figure that is not an ActorMercenaryVO; the tests
    // use ids above 0, so the two cannot be mixed up.
    int shownId() const {
        auto* shown = dynamic_cast<ActorMercenaryVO*>(detail()->getFigure());
        return shown ? shown->getId() : 0;
    }
    // The slots are children of the mounted control tagged with their slot number, the same number
    // that hold() uses as the key of a worn piece.
    engine::Node* slot(int number) const { return page()->getMountedControl()->getChildByTag(number); }
    void tapTab(int tag) {
        tapNode(page()->getTabBar()->getChildByTag(tag));
        stepFrames(30);
    }
    static bool articleDetailOpen() { return showing(viewOf(screens()->getArticleDetailController())); }
    // The pieces of the role's equipment bag at the server, by id.
    std::vector<int> bagAtServer() {
        // Equipment packs are those of type 1, and their pieces are keyed by id as text. The
        // member names come in text order, so compare the result by membership or size and not by
        // position.
        std::vector<int> ids;
        server->inspect([&](standin::State& state) {
            const Json::Value& packs = state.role(role)->packs;
            for (const std::string& key : packs.getMemberNames()) {
                if (packs[key]["type"].asInt() != 1) continue;
                for (const std::string& id : packs[key]["equipments"].getMemberNames()) ids.push_back(std::stoi(id));
            }
        });
        return ids;
    }
};

TEST_F(MercenaryDetailRoadTest, TheButtonsFollowStatusEquipmentAndFollowingAndFollowTurnsThemOver) {
    // Ember follows at the start, Fern wears one piece in slot 1 and Stone is in stock, which
    // gives one mercenary for each row of the cases below.
    hold({{701, "Ember"}, {702, "Fern", 3, 0, 10, 0, "", {{1, kPlainPiece}}}}, {{703, "Stone"}}, 701);
    openList();
    struct Case {
        int id;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {703, {1002}},              // in stock, nothing worn: release only
        {701, {1002, 1003}},        // taken, following: release, stop following
        {702, {1001, 1002, 1004}},  // taken, wearing a piece: take off, release, follow
    };
    // Fern comes last on purpose: the page must still show 702 for the label, the panels and the
    // tap on follow after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        showInDetail(c.id);
        ASSERT_EQ(shownId(), c.id);
        EXPECT_EQ(codes(), c.codes);
    }
    EXPECT_TRUE(testing_support::findByText(page()->getButtons(), LOC_TEXT("BTN_080")));
    // The page shows the mercenary on its panels.
    EXPECT_EQ(page()->getFeatureTextView()->getText(), "Fern keeps watch.");
    EXPECT_NE(page()->getMountedControl()->getTitleLabel()->getString().find("Fern"), std::string::npos);

    tapButton(1004);
    waitForReplies();
    EXPECT_EQ(actor()->getShowMercenary(), 702);
    EXPECT_EQ(codes(), (std::vector<int>{1001, 1002, 1003}));
    // The label is checked as well as the code, since the button must change its text from BTN_080
    // to BTN_081 when 1004 turns into 1003.
    EXPECT_TRUE(testing_support::findByText(page()->getButtons(), LOC_TEXT("BTN_081")));
    // The role keeps a single follower id, so choosing 702 replaces 701, and Ember's page must
    // offer following again.
    showInDetail(701);
    EXPECT_EQ(codes(), (std::vector<int>{1002, 1004}));
}

TEST_F(MercenaryDetailRoadTest, ReleasingTheFollowerAfterItsConfirmationEmptiesThePageAndTheList) {
    // Birch stays behind, so the checks can tell the removal of one row from a list that was
    // emptied or failed to load.
    hold({{711, "Ash"}, {712, "Birch"}}, {}, 711);
    openList();
    showInDetail(711);
    tapButton(1002);
    // The tap on release only raises the question; the alert must be up before its button can be
    // tapped.
    ASSERT_TRUE(alertShows(LOC_TEXT("U_MERCENARYDETAILDELEGATEIML_002")));
    tapAlertButton(1);
    waitForReplies();
    // The release has to show in four places: the server's party, the session's follower and
    // mercenaries, the page, and the rows of the list.
    EXPECT_EQ(idsAtServer(true), (std::vector<int>{712}));
    EXPECT_EQ(actor()->getShowMercenary(), 0);
    EXPECT_EQ(LeadingActorUtil::getActorMercenaryById(711), nullptr);
    EXPECT_EQ(detail()->getFigure(), nullptr);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(page()->getFeatureTextView()->getText(), "");
    EXPECT_EQ(rowOf(711), -1);
    EXPECT_GE(rowOf(712), 0);
}

TEST_F(MercenaryDetailRoadTest, TakingOffAllPutsThePiecesIntoThePackAndShowsTheBareMercenary) {
    // The same article is worn in slots 1 and 2, so the two pieces differ only by id, 7211 and
    // 7212, while the count by article id must rise by two.
    hold({{721, "Birch", 3, 0, 10, 0, "", {{1, kPlainPiece}, {2, kPlainPiece}}}}, {});
    openList();
    showInDetail(721);
    // The bag and the count are taken before the tap because the checks compare growth; the role
    // may already own equipment.
    const std::vector<int> before = bagAtServer();
    const int owned = LeadingActorUtil::getEquipmentCountByEquipmentId(kPlainPiece);
    tapButton(1001);
    waitForReplies();
    for (int piece : {7211, 7212}) {
        SCOPED_TRACE(piece);
        EXPECT_NE(std::find(bagAtServer().begin(), bagAtServer().end(), piece), bagAtServer().end());
    }
    EXPECT_EQ(bagAtServer().size(), before.size() + 2);
    EXPECT_EQ(LeadingActorUtil::getEquipmentCountByEquipmentId(kPlainPiece), owned + 2);
    ASSERT_EQ(shownId(), 721);
    EXPECT_EQ(detail()->getFigure()->getMountedEquipments()->count(), 0u);
    // Compares the objects, not just the ids: the page and the session must hold the same
    // mercenary, or later changes to one would not show in the other.
    EXPECT_EQ(LeadingActorUtil::getActorMercenaryById(721), detail()->getFigure());
    // With nothing worn 1001 disappears, and 1004 is offered because hold() was called without a
    // follower.
    EXPECT_EQ(codes(), (std::vector<int>{1002, 1004}));
}

TEST_F(MercenaryDetailRoadTest, ATransportFaultOfAReleaseOrATakeOffShowsTheNetworkErrorAndKeepsTheMercenary) {
    // Each entry names a command and brings three steps: one that seeds and opens the page, one
    // that taps until the request goes out, and one that checks that nothing was lost. The first
    // step calls hold() itself, so a run does not depend on what an earlier one left.
    expectEachTransportFault({
        {"releasing", "releaseMercenary",
         [this] {
             hold({{741, "Ash"}, {742, "Birch"}}, {}, 741);
             openList();
             showInDetail(741);
         },
         [this] {
             tapButton(1002);
             // Releasing needs this second tap, on the confirmation, while taking off all sends
             // its request straight from the button.
             tapAlertButton(1);
         },
         [this] {
             EXPECT_EQ(idsAtServer(true), (std::vector<int>{741, 742}));
             EXPECT_EQ(actor()->getShowMercenary(), 741);
             EXPECT_NE(LeadingActorUtil::getActorMercenaryById(741), nullptr);
             EXPECT_EQ(shownId(), 741) << "the page still shows it";
             EXPECT_GE(rowOf(741), 0);
         }},
        {"taking off all", "unmountMercenaryEquipments",
         [this] {
             hold({{751, "Birch", 3, 0, 10, 0, "", {{1, kPlainPiece}}}}, {});
             openList();
             showInDetail(751);
         },
         [this] { tapButton(1001); },
         [this] {
             EXPECT_EQ(detail()->getFigure()->getMountedEquipments()->count(), 1u);
             const std::vector<int> bag = bagAtServer();
             // 7511 is the piece in slot 1 of 751; finding it in the bag would mean that the
             // server had carried out the take-off.
             EXPECT_EQ(std::find(bag.begin(), bag.end(), 7511), bag.end()) << "the piece stays worn at the server";
         }},
    }, [this] {
        // Alerts and views left over from one fault would cover the page for the next one, so they
        // are cleared away and given frames to go.
        ce::removeAlert();
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

// Hands made-up replies straight to the result handler, without a tap or a request, because these
// answers are hard to bring about through play. The handler gets the mercenary the request was
// for, so it can tell a foreign record from the right one.
TEST_F(MercenaryDetailRoadTest, ATakeOffReplyWithoutItsMercenaryGivesNothingBack) {
    hold({{731, "Cedar", 3, 0, 10, 0, "", {{1, kPlainPiece}}}}, {});
    openList();
    showInDetail(731);
    auto* held = LeadingActorUtil::getActorMercenaryById(731);
    ASSERT_NE(held, nullptr);
    const int owned = LeadingActorUtil::getEquipmentCountByEquipmentId(kPlainPiece);
    struct Case {
        const char* what;
        int status;
        int recordId;  // 0: no record
        std::string shown;
    };
    // Only the full pack has a message of its own. A status of 0 is not enough for success: the
    // record must be there and must be that of 731, so 999 counts as a failure too.
    const Case cases[] = {
        {"a full pack", 8016, 0, LOC_TEXT("S_NOSPACE_PACK")},
        {"a success without the record", 0, 0, LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"another mercenary's record", 0, 999, LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"a refusal", 8002, 0, LOC_TEXT("U_GAME_OPERATE_FAIL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three cases expect the same text, so a message left from the case before could pass for
        // the new one.
        clearMessages();
        auto* reply = JsonObject::createEmpty<GameServiceVO>();
        reply->setStatus(c.status);
        // With recordId 0 the result data is left unset, which is how a reply without its
        // mercenary looks to the handler.
        if (c.recordId) reply->setResultData(ActorMercenaryVO::createWithJsonValue(record({c.recordId, "Other"}, 1)));
        detail()->unmountMercenaryEquipmentsResult(reply, held);
        EXPECT_NE(testing_support::shownMessage().find(c.shown), std::string::npos) << testing_support::shownMessage();
        EXPECT_EQ(LeadingActorUtil::getEquipmentCountByEquipmentId(kPlainPiece), owned);
        // Both checks compare pointers: the session and the page must keep the very object they
        // had, not a copy or a replacement.
        EXPECT_EQ(LeadingActorUtil::getActorMercenaryById(731), held);
        EXPECT_EQ(detail()->getFigure(), held);
        EXPECT_EQ(held->getMountedEquipments()->count(), 1u);
    }
}

TEST_F(MercenaryDetailRoadTest, SlotsOpenTheArticleDetailTheLockedOneSaysWhyAndATabClosesIt) {
    hold({{741, "Dune", 3, 0, 10, 0, "", {{1, kPlainPiece}}}}, {});
    openList();
    showInDetail(741);
    struct Case {
        const char* what;
        int slot;
        bool opens;
        bool locked;
    };
    // The worn piece must come last, because the two cases before it expect a closed article
    // detail and the checks after the loop need it open. Dune has grade 3, which keeps slot 6
    // locked.
    const Case cases[] = {
        {"an empty slot", 2, false, false},
        {"the sixth slot below grade 5", 6, false, true},
        {"a worn piece", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        tapNode(slot(c.slot));
        stepFrames(30);
        EXPECT_EQ(articleDetailOpen(), c.opens);
        EXPECT_EQ(messageShows(LOC_TEXT("VC_EQUIPMENT_003")), c.locked);
    }
    ArticleDetailController* article = screens()->getArticleDetailController();
    ASSERT_NE(article->getActorArticle(), nullptr);
    // 741 x 10 + 1, the id that record() gives the piece in slot 1.
    EXPECT_EQ(article->getActorArticle()->getId(), 7411);
    EXPECT_EQ(article->getArticleMaster(), detail()->getFigure());

    // Each tab shows its panel alone; leaving the equipment closes the article.
    struct Tab {
        int tag;
        engine::Node* panel;
    };
    // The equipment tab 0 is where the test starts, so the first tap already leaves it and must
    // close the article. Ending on tab 0 shows that coming back neither reopens the article nor
    // keeps the slot selected.
    const Tab tabs[] = {{1, page()->getRIControl()},
                        {2, page()->getOnFightSkillsControl()},
                        {3, page()->getFeatureTextView()},
                        {0, page()->getMountedControl()}};
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.tag);
        tapTab(tab.tag);
        EXPECT_FALSE(articleDetailOpen());
        // All four panels are looked at after each tap, so a panel that stays visible under the
        // new one is caught.
        for (const Tab& other : tabs) EXPECT_EQ(other.panel->isVisible(), other.tag == tab.tag);
    }
    EXPECT_EQ(page()->getMountedControl()->getSelectItem(), nullptr);
    // A new figure keeps the tab.
    tapTab(3);
    showInDetail(741);
    EXPECT_TRUE(page()->getFeatureTextView()->isVisible());
}

TEST_F(MercenaryDetailRoadTest, ASkillTouchOpensTheReadOnlySkillDetailOnTheLeft) {
    hold({{751, "Elm"}}, {});
    openList();
    showInDetail(751);
    SkillDetailController* skillDetail = screens()->getSkillDetailController();
    // What the skill panel posts for a touched tile of a mercenary's skill; other data does nothing.
    page()->getOnFightSkillsControl()->dispatchEvent(
        CEEvent::create(OnFightSkillsControl::Event_Item_Touched, engine::Integer::create(3)));
    // The frames give a wrongly opened dialog time to appear; without them the check that nothing
    // shows would prove little.
    stepFrames(30);
    EXPECT_FALSE(showing(skillDetail->getView()));
    auto* skill = Skill::createWithJsonValue(game_test::parsed(R"({"id": 41, "name": "Bite"})"));
    page()->getOnFightSkillsControl()->dispatchEvent(CEEvent::create(OnFightSkillsControl::Event_Item_Touched, skill));
    stepFrames(30);
    EXPECT_TRUE(showing(skillDetail->getView()));
    EXPECT_EQ(skillDetail->getView()->getLayoutAlign(), DialogView::kAlignLeft);
    // The dialog must carry the very skill object that was posted with the event.
    EXPECT_EQ(skillDetail->getSkillData(), skill);
    EXPECT_EQ(skillDetail->getDetailStatus(), SkillDetailController::kDescriptionOnly);
}

TEST_F(MercenaryDetailRoadTest, TheWorldsStockDrawsOnEveryTab) {
    // Only the server's role is changed here; the client gets the stock when openList() fills the
    // tab.
    server->inspect([&](standin::State& state) { standin::giveStockedMercenaries(state, *state.role(role)); });
    // The kept frames need real drawing, so it is turned on before the list opens.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openList();
    // Thorn, wearing a piece.
    engine::Array* rows = list()->getMercenaries();
    ASSERT_NE(rows, nullptr);
    // Thorn is looked up by name in the client's list, and 0 stays as the mark for not found.
    int thorn = 0;
    for (unsigned i = 0; i < rows->count(); ++i) {
        auto* m = static_cast<ActorMercenaryVO*>(rows->objectAtIndex(i));
        if (m->getMercenary()->getMonster()->getName() == "Thorn") thorn = m->getId();
    }
    ASSERT_NE(thorn, 0);
    showInDetail(thorn);
    const char* pictures[] = {"mercenary-detail-gear.png", "mercenary-detail-info.png", "mercenary-detail-skills.png",
                              "mercenary-detail-text.png"};
    // The tab tag doubles as the index into pictures, so the file names must stay in tab order:
    // equipment, information, skills, text.
    for (int tag = 0; tag < 4; ++tag) {
        tapTab(tag);
        testing_support::keepFrame(pictures[tag]);
    }
}

}  // namespace
