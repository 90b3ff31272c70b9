// Mercenary evolution as a player meets it on the own-mercenary tab, against the
// stand-in game server: the growth bar, the candidate list (family first, blocked
// candidates refused, the guide's choice), the growth the victims add, the
// sacrifice with its replies, and the evolve effect after the list has reloaded.

#include "standin/MercenaryDetailRoad.h"

#include "Models/model/ActorMercenaryChangesVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "engine/render/Renderer.h"
#include "game/controller/EvolveController.h"
#include "game/controller/EvolveSelectController.h"
#include "game/controller/MercenaryGuideController.h"
#include "game/controller/MercenaryGuideDetailController.h"
#include "game/controller/TaskController.h"
#include "game/controller/TaskDetailController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/EvolveEffectNode.h"
#include "game/view/EvolveSelectTableViewCell.h"
#include "game/view/MultiSelectView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/TabbarHandler.h"
#include "platform/GameLocalize.h"
#include "server/GameCommand.h"
#include "session/ZQAI.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using namespace mercenary_road;

namespace {

// The piece mounted on the candidate Dog in the family test. Dog is the row whose second icon
// reads as mounted and whose touch is refused with an alert, so the value has to be a piece that
// blocks a victim.
constexpr int kEnhancedPiece = 1001;

EvolveController* evolve() { return screens()->getEvolveController(); }
EvolveSelectController* select() { return screens()->getEvolveSelectController(); }

class EvolveRoadTest : public Fixture {
protected:
    const char* clientMac() const override { return "02:00:00:00:00:62"; }
    void TearDown() override {
        // The guide's step lives in a shared object that outlasts the test. Left at
        // kMercenaryGradeUp, it would make the first touch of a candidate row in a later test tick
        // twelve rows instead of one.
        ZQAI::getAI()->StepType = ZQAI::kIdle;
        Fixture::TearDown();
    }

public:
    EvolveView* page() const { return evolve()->getView(); }
    // The list, then the evolution page of the mercenary of that id.
    void openEvolution(int id) {
        // The assertions here return from this helper alone, not from the test that called it.
        // Callers therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a
        // page that is not there.
        openList();
        MyMercenaryViewCell* cell = row(id);
        ASSERT_NE(cell, nullptr);
        tapNode(cell->getEvolutionBtn());
        stepFrames(30);
        ASSERT_TRUE(showing(page()));
    }
    // The player touches a tile of the victim grid.
    void touchGrid() {
        // The touch can end in the candidate list or in a message that refuses it. Waiting for the
        // replies first lets a caller check for either without caring whether a request was made.
        tapNode(page()->getMercenaryGridTiles()->getTile(0));
        waitForReplies();
    }
    bool listShows() const { return showing(select()->getView()); }
    ce::CESelTableView* rows() const { return select()->getView()->getSelTableView(); }
    std::vector<int> candidateIds() const {
        // The ids keep the order of the controller's data, which is the order of the rows, so
        // index i here is row i for candidateRow and choose. Missing data gives an empty vector,
        // not a crash.
        std::vector<int> ids;
        engine::Array* data = select()->getData();
        for (unsigned i = 0; data && i < data->count(); ++i) {
            ids.push_back(static_cast<ActorMercenaryVO*>(data->objectAtIndex(i))->getId());
        }
        return ids;
    }
    EvolveSelectTableViewCell* candidateRow(unsigned idx) {
        // The row is scrolled into view and a frame is run before its cell is taken, so it can
        // also be tapped. A cell that is missing or of another class comes back as null. Since the
        // call moves the list, tests fetch a row again instead of keeping an earlier pointer.
        rows()->scrollCellToTop(idx, false);
        step();
        return dynamic_cast<EvolveSelectTableViewCell*>(rows()->cellAtIndex(idx));
    }
    // Marks the rows, as the player's touches leave them, and confirms.
    void choose(const std::set<unsigned>& marked) {
        // The numbers are row positions, not mercenary ids, and they replace whatever was marked
        // before. Setting them directly spares the scrolling that real touches on twelve rows
        // would need; the touch itself, with its refusal and its tick, is tested through
        // candidateRow.
        rows()->setTouchedIndexSet(marked);
        tapNode(select()->getView()->getSureBtn());
        stepFrames(30);
    }
    std::vector<int> victimIds() const {
        std::vector<int> ids;
        engine::Array* data = page()->getMercenaryGridTiles()->getData();
        for (unsigned i = 0; data && i < data->count(); ++i) {
            ids.push_back(static_cast<ActorMercenaryVO*>(data->objectAtIndex(i))->getId());
        }
        return ids;
    }
    std::string barTitle() const { return page()->getEvolveProgress()->getTitle(); }
    int neidanAtServer(int id) {
        // Starts at -1 so that a mercenary the server no longer holds can be told from one with no
        // growth, which gives 0. Both of the role's lists are searched, as a mercenary may stand
        // in either.
        int neidan = -1;
        server->inspect([&](standin::State& state) {
            const standin::Role* held = state.role(role);
            for (const Json::Value* list : {&held->mercenaries, &held->stockedMercenaries}) {
                for (const Json::Value& m : *list) {
                    if (m["id"].asInt() == id) neidan = m["neidan"].asInt();
                }
            }
        });
        return neidan;
    }
    EvolveEffectNode* effect() const {
        // Null covers three situations alike: no message controller exists yet, it has no view, or
        // no evolve effect hangs under the tag. A test that expects the effect must therefore look
        // while it is still flying.
        ScreenMsgController* messages = screens()->cachedScreenMsgController();
        engine::Node* view = messages ? messages->getView() : nullptr;
        return view ? dynamic_cast<EvolveEffectNode*>(view->getChildByTag(ScreenMsgController::kEvolveEffectTag))
                    : nullptr;
    }
};

TEST_F(EvolveRoadTest, TheGridOffersCandidatesOnlyWhileTheMercenaryCanGrowAndAnyAreThere) {
    // A record reads id, name, grade, growth so far, growth needed and the growth it gives as a
    // victim. Sprout thus starts at 3 of 10 in the last two cases, and Stone's own worth decides
    // whether there is anything to offer.
    struct Case {
        const char* what;
        int neidan;
        int victimBase;  // the stock's other mercenary
        std::string title;
        const char* message;  // none: the list shows
    };
    // At 10 of 10 the bar shows a text in place of the fraction, and the grid refuses although
    // Stone would give 5. At 3 of 10 the fraction stays and the outcome turns on the victim: worth
    // 0 it is no candidate and the message appears, worth 5 it is listed.
    const Case cases[] = {
        {"growth already enough", 10, 5, LOC_TEXT("VC_EVOLVE_001"), "VC_EVOLVE_002"},
        {"only victims giving nothing", 3, 0, "3/10", "VC_EVOLVE_003"},
        {"a victim giving growth", 3, 5, "3/10", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        // The page of the case before is taken down and given frames to go. Otherwise
        // openEvolution could find that page still showing and the next record would be judged on
        // old labels.
        TMView::getInstance()->dismiss();
        stepFrames(10);
        hold({}, {{801, "Sprout", 3, c.neidan, 10, 4}, {802, "Stone", 2, 0, 10, c.victimBase}});
        ASSERT_NO_FATAL_FAILURE(openEvolution(801));
        // Sprout is held at grade 3, and the label names what it evolves to, hence four stars.
        EXPECT_EQ(page()->getEvolveToNameTL()->getString(), "Sprout" + GameUtil::getStars(4));
        EXPECT_EQ(barTitle(), c.title);
        touchGrid();
        EXPECT_EQ(listShows(), c.message == nullptr);
        if (c.message) EXPECT_TRUE(messageShows(LOC_TEXT(c.message))) << testing_support::shownMessage();
        if (!c.message) EXPECT_EQ(candidateIds(), (std::vector<int>{802})) << "the evolving one is left out";
    }
}

// Alpha and Beta share the family key of the evolving Wolf, so their worth of 2 counts three times
// and their rows read +2 x3. Cub and Dog count once, as +3 and +1. Two wolves are absent from the
// list: the evolving one itself, and Null, whose worth of 0 gives nothing even when tripled.
TEST_F(EvolveRoadTest, TheFamilyLeadsTheCandidatesInReverseSortOrderAndRowsShowTheirGrowth) {
    hold({}, {{811, "Wolf", 3, 0, 50, 4, "wolf"},
              {812, "Cub", 2, 0, 10, 3},
              {813, "Alpha", 2, 0, 10, 2, "wolf"},
              {814, "Beta", 2, 0, 10, 2, "wolf"},
              {815, "Dog", 2, 0, 10, 1, "", {{1, kEnhancedPiece}}, 2},
              {816, "Null", 2, 0, 10, 0, "wolf"}});
    ASSERT_NO_FATAL_FAILURE(openEvolution(811));
    touchGrid();
    ASSERT_TRUE(listShows());
    // Sorted Alpha, Beta, Cub, Dog: the family Alpha, Beta comes first as Beta, Alpha.
    EXPECT_EQ(candidateIds(), (std::vector<int>{814, 813, 812, 815}));
    struct Row {
        unsigned idx;
        std::string title;
        const char* mounted;
    };
    const std::string growth = LOC_TEXT("VC_EVOLVESELECT_001");
    // Row 1 is left out because Alpha has the same worth and family as Beta in row 0. Row 3 is
    // Dog, the one candidate with a piece mounted.
    const Row expected[] = {{0, growth + " +2 x3", "icon_unmounted.png"},
                            {2, growth + " +3", "icon_unmounted.png"},
                            {3, growth + " +1", "icon_mounted.png"}};
    for (const Row& r : expected) {
        SCOPED_TRACE(r.idx);
        EvolveSelectTableViewCell* cell = candidateRow(r.idx);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTitleLabel()->getString(), r.title);
        EXPECT_EQ(cell->getIconSp2()->getFrameName(), r.mounted);
        EXPECT_EQ(cell->getIconSp1()->getFrameName(), "icon_uncultivated.png");
    }

    // The blocked candidate is refused with its alert; the others are ticked.
    tapNode(candidateRow(3));
    EXPECT_TRUE(alertShows(LOC_TEXT("VC_EVOLVE_025")));
    EXPECT_EQ(rows()->getTouchedIndexSet().count(3), 0u);
    // The alert is answered before the next row is touched, so that the following tap meets the
    // list and not the alert.
    tapAlertButton(0);
    tapNode(candidateRow(0));
    EXPECT_EQ(rows()->getTouchedIndexSet(), (std::set<unsigned>{0}));
    EXPECT_EQ(candidateRow(0)->getSymbolSp()->getFrameName(), "checkbox_001_selected.png");
}

TEST_F(EvolveRoadTest, TwelveVictimsAddTheirGrowthThreeTimesForTheFamilyAndTheSacrificeStaysOnTheGrownMercenary) {
    std::vector<Mercenary> stock = {{821, "Wolf", 3, 5, 200, 4, "wolf"}};
    // The sum to expect: three family Pups give 3 x 10 x 3 = 90 and nine Rats give 9 x 5 = 45,
    // together 135. Added to the 5 Wolf already has, that makes 140 of 200, short of the need, so
    // the page must stay open afterwards.
    for (int i = 0; i < 3; ++i) stock.push_back({830 + i, "Pup", 2, 0, 10, 10, "wolf"});
    for (int i = 0; i < 9; ++i) stock.push_back({840 + i, "Rat", 2, 0, 10, 5});
    stock.push_back({850, "Spare", 2, 0, 10, 5});
    hold({}, stock);
    ASSERT_NO_FATAL_FAILURE(openEvolution(821));
    touchGrid();
    ASSERT_EQ(candidateIds().size(), 13u);
    std::set<unsigned> twelve;
    // Thirteen candidates are on offer and rows 0 to 11 are taken. The family leads, and Rat sorts
    // before Spare, so the one left over is Spare; that is why 850 survives at the server.
    for (unsigned i = 0; i < 12; ++i) twelve.insert(i);
    choose(twelve);
    ASSERT_TRUE(showing(page()));
    ASSERT_EQ(victimIds().size(), 12u);
    EXPECT_EQ(page()->getGrowthValueIL()->getLabel()->getString(), "135");
    EXPECT_EQ(barTitle(), "140/200");
    // The bar carries two values at once: the preview with the chosen victims, 140, and the growth
    // really held, still 5 until the server has answered.
    EXPECT_FLOAT_EQ(page()->getEvolveProgress()->getCurPreProgressValue(), 140);
    EXPECT_FLOAT_EQ(page()->getEvolveProgress()->getCurProgressValue(), 5);

    // Copied before the tap, because the grid is emptied once the sacrifice has gone through.
    const std::vector<int> sent = victimIds();
    tapNode(page()->getSwallowBtn());
    waitForReplies();
    EXPECT_EQ(neidanAtServer(821), 140);
    EXPECT_EQ(idsAtServer(false), (std::vector<int>{821, 850}));
    // Still growing: the page stays on the grown record.
    ASSERT_TRUE(showing(page()));
    // Checked on the controller's record as well as on the bar, since the next sacrifice from this
    // page starts from that record. A stale one would still hold 5.
    EXPECT_EQ(evolve()->getEvolveMercenary()->getNeidan(), 140);
    EXPECT_EQ(barTitle(), "140/200");
    EXPECT_EQ(page()->getGrowthValueIL()->getLabel()->getString(), "");
    // The list reloaded: the tiles fly into the grown mercenary's row, the grid empties.
    EvolveEffectNode* flying = effect();
    ASSERT_NE(flying, nullptr);
    // The row is asserted before it is cast to unsigned; a negative result for a missing mercenary
    // would otherwise turn into a huge index.
    ASSERT_GE(rowOf(821), 0);
    auto* target = dynamic_cast<MyMercenaryViewCell*>(table()->cellAtIndex(static_cast<unsigned>(rowOf(821))));
    ASSERT_NE(target, nullptr);
    // The effect must aim at the cell the table holds after the reload. An end node from the list
    // as it was before would send the tiles to a cell that is no longer shown.
    EXPECT_EQ(flying->getEndNode(), static_cast<engine::Node*>(target->getSpiritItem()));
    EXPECT_EQ(table()->getTouchedIdx(), static_cast<unsigned>(rowOf(821)));
    EXPECT_EQ(evolve()->getGridItems(), nullptr);
    EXPECT_TRUE(victimIds().empty());
    EXPECT_EQ(sent.size(), 12u);
}

TEST_F(EvolveRoadTest, AnEmptyGridSendsNothingAndAFullyGrownMercenaryClosesThePage) {
    hold({}, {{861, "Fawn", 3, 8, 10, 4}, {862, "Moss", 2, 0, 10, 5}});
    ASSERT_NO_FATAL_FAILURE(openEvolution(861));
    tapNode(page()->getSwallowBtn());
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_EVOLVE_005")));
    // The loading node appears while a request is under way, so its absence right after the tap
    // shows that the refusal was made on the client.
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "nothing is sent";
    clearMessages();

    touchGrid();
    choose({0});
    EXPECT_EQ(page()->getGrowthValueIL()->getLabel()->getString(), "5");
    // Fawn has 8 of 10 and Moss gives 5, so the preview reads 13 and is not cut down to 10.
    EXPECT_EQ(barTitle(), "13/10") << "the preview passes what the grade needs";
    tapNode(page()->getSwallowBtn());
    waitForReplies();
    // Grade 4 evolves by a recipe: this page has nothing more to grow.
    EXPECT_TRUE(alertShows(LOC_TEXT("VC_EVOLVE_023")));
    EXPECT_FALSE(showing(page()));
    EXPECT_TRUE(showing(detail()->getView()));
    EXPECT_EQ(idsAtServer(false), (std::vector<int>{861}));
}

// A sacrifice that leaves nothing to grow closes the evolution page where it
// stands: with its slide while it is shown, at once on the mercenary page beneath
// another page, not at all once another tab took its place. The page on top stays
// as it is.
TEST_F(EvolveRoadTest, AFullyGrownReplyClosesTheEvolutionPageAndNoOtherPagesSide) {
    // The cover is what comes to lie over the evolution page, or takes its place, between the tap
    // and the reply. In all three cases the reply has to close that page while the views on top
    // stay the ones put there.
    enum Cover { kNone, kOtherPage, kOtherTab };
    const struct {
        const char* what;
        Cover cover;
    } cases[] = {
        {"the page shown", kNone},
        {"another page over the mercenary page", kOtherPage},
        {"the recipes tab in its place", kOtherTab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(10);
        hold({}, {{861, "Fawn", 3, 8, 10, 4}, {862, "Moss", 2, 0, 10, 5}});
        ASSERT_NO_FATAL_FAILURE(openEvolution(861));
        touchGrid();
        choose({0});
        // Kept now, because topComplexView gives another page once the task page is opened over
        // this one.
        ComplexView* mercenaryPage = TMView::getInstance()->topComplexView();
        // The request goes with the tap; its reply comes in a later frame.
        tap(testing_support::worldCentre(page()->getSwallowBtn()));
        // The cover must go up while the request is still open. If the reply had already been
        // handled, all three cases would test the same thing.
        ASSERT_NE(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "sent";
        // With no cover the mercenary page itself is on top, and closing the evolution page has to
        // bring the detail back on its right side. The two covers below replace this expected pair
        // with their own.
        DialogView* left = viewOf(list());
        DialogView* right = viewOf(detail());
        if (c.cover == kOtherPage) {
            left = viewOf(screens()->getTaskController());
            right = viewOf(screens()->getTaskDetailController());
            TMView::getInstance()->showView(screens()->createTabbar(kTabbarTask), left, right);
        } else if (c.cover == kOtherTab) {
            mercenaryManageTabbarHandler(1003);
            left = viewOf(screens()->getMercenaryGuideController());
            right = viewOf(screens()->getMercenaryGuideDetailController());
        }
        waitForReplies();
        EXPECT_EQ(idsAtServer(false), (std::vector<int>{861})) << "the victim went";
        EXPECT_TRUE(alertShows(LOC_TEXT("VC_EVOLVE_023")));
        ComplexView* top = TMView::getInstance()->topComplexView();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->currentLeftView(), left);
        EXPECT_EQ(top->currentRightView(), right);
        // Having no parent means the evolution page hangs in no view at all, which holds for the
        // slide, the closing beneath another page and the tab that replaced it.
        EXPECT_EQ(page()->getParent(), nullptr) << "the evolution page closed";
        if (c.cover == kOtherPage) {
            EXPECT_EQ(mercenaryPage->currentRightView(), viewOf(detail())) << "the mercenary page beneath";
        }
    }
}

TEST_F(EvolveRoadTest, RefusedSacrificesShowTheirTextAndAFullyGrownReplyAlertsAndCloses) {
    hold({}, {{871, "Fawn", 3, 0, 10, 4}, {872, "Moss", 2, 0, 10, 5}});
    ASSERT_NO_FATAL_FAILURE(openEvolution(871));
    struct Case {
        int status;
        const char* key;
    };
    const Case cases[] = {{8000, "VC_EVOLVE_009"}, {8076, "VC_EVOLVE_010"}, {8077, "VC_EVOLVE_011"},
                          {8078, "VC_EVOLVE_012"}, {8071, "VC_EVOLVE_013"}, {8123, "VC_EVOLVE_014"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        clearMessages();
        // The replies are handed straight to the result method, so a status can be tried without
        // bringing the server into the state that causes it. The page must survive them all, as a
        // refusal changes nothing.
        auto* reply = JsonObject::createEmpty<GameServiceVO>();
        reply->setStatus(c.status);
        evolve()->sacrificeMercenariesResult(reply, engine::Array::create());
        EXPECT_TRUE(messageShows(LOC_TEXT(c.key))) << testing_support::shownMessage();
        EXPECT_TRUE(showing(page()));
    }
    clearMessages();
    // No reply at all takes the same text as status 8123.
    evolve()->sacrificeMercenariesResult(nullptr, nullptr);
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_EVOLVE_014")));

    // The only modified mercenary needs nothing more: the alert, then the page closes.
    clearMessages();
    Json::Value changes;
    // Grade 4 with 0 of 0 growth: nothing more is needed, which is what makes the method close the
    // page. The removed victim is named by its id as a string.
    Json::Value grown = record({871, "Fawn", 4, 0, 0, 4}, 2);
    changes["modified"].append(grown);
    changes["removed"].append("872");
    auto* reply = JsonObject::createEmpty<GameServiceVO>();
    reply->setResultData(ActorMercenaryChangesVO::createWithJsonValue(changes));
    evolve()->sacrificeMercenariesResult(reply, engine::Array::create());
    stepFrames(30);
    EXPECT_TRUE(alertShows(LOC_TEXT("VC_EVOLVE_023")));
    EXPECT_FALSE(showing(page()));
    // Closing the page may leave requests open; they are settled here so that none is still
    // running at tear-down.
    waitForReplies();
}

TEST_F(EvolveRoadTest, ATransportFaultOfTheCandidatesOrTheSacrificeShowsTheAbortedConnectionAndKeepsEverything) {
    hold({}, {{881, "Fawn", 3, 0, 10, 4}, {882, "Moss", 2, 0, 10, 5}});
    // An entry gives a label, the command whose transport fails, the steps that lead up to it, the
    // action that sends it, the checks afterwards and the text key to expect. The last argument
    // clears the page away between runs.
    expectEachTransportFault({
        {"the candidates", "stockedMercenaries", [this] { ASSERT_NO_FATAL_FAILURE(openEvolution(881)); },
         [this] { tapNode(page()->getMercenaryGridTiles()->getTile(0)); },
         [this] {
             EXPECT_FALSE(listShows()) << "no list to choose from";
             EXPECT_TRUE(victimIds().empty());
         },
         "S_ABORTED_CONNECTION"},
        {"the sacrifice", "sacrificeMercenary",
         [this] {
             ASSERT_NO_FATAL_FAILURE(openEvolution(881));
             touchGrid();
             choose({0});
             ASSERT_EQ(victimIds(), std::vector<int>{882});
         },
         [this] { tapNode(page()->getSwallowBtn()); },
         [this] {
             // Three places have to agree that nothing happened: the server still holds both, the
             // growth is still 0, and the grid keeps the victim so the player can try again.
             EXPECT_EQ(idsAtServer(false), (std::vector<int>{881, 882})) << "the victim lives";
             EXPECT_EQ(neidanAtServer(881), 0);
             EXPECT_EQ(victimIds(), std::vector<int>{882}) << "the grid keeps it";
             EXPECT_TRUE(showing(page()));
         },
         "S_ABORTED_CONNECTION"},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

TEST_F(EvolveRoadTest, TheGuidesStepTicksTheFirstTwelveRowsAtTheFirstTouch) {
    std::vector<Mercenary> stock = {{881, "Wolf", 3, 0, 500, 4}};
    // Fourteen candidates against a choice of twelve, so the limit is seen and not merely the end
    // of the list. Twelve Rats give 60 of the 500 needed, so the growth does not end the choice
    // early either.
    for (int i = 0; i < 14; ++i) stock.push_back({890 + i, "Rat", 2, 0, 10, 5});
    hold({}, stock);
    ASSERT_NO_FATAL_FAILURE(openEvolution(881));
    touchGrid();
    ASSERT_TRUE(listShows());
    // Set once the list is showing, so that the touch of row 5 is the first one made under this
    // step. Rows 0 to 11 must be ticked, whichever row was touched.
    ZQAI::getAI()->StepType = ZQAI::kMercenaryGradeUp;
    tapNode(candidateRow(5));
    std::set<unsigned> first;
    for (unsigned i = 0; i < 12; ++i) first.insert(i);
    EXPECT_EQ(rows()->getTouchedIndexSet(), first);
    EXPECT_EQ(ZQAI::getAI()->lastGuideStep("maskCall_MercUp"), 5);
}

TEST_F(EvolveRoadTest, TheWorldsStockDrawsTheEvolutionAndItsList) {
    server->inspect([&](standin::State& state) { standin::giveStockedMercenaries(state, *state.role(role)); });
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openList();
    engine::Array* rowsHeld = list()->getMercenaries();
    // The world's stock brings its own ids, so the mercenary is found by name. 0 stands for not
    // found and is caught before an evolution page is asked for.
    int thorn = 0;
    for (unsigned i = 0; rowsHeld && i < rowsHeld->count(); ++i) {
        auto* m = static_cast<ActorMercenaryVO*>(rowsHeld->objectAtIndex(i));
        if (m->getMercenary()->getMonster()->getName() == "Thorn") thorn = m->getId();
    }
    ASSERT_NE(thorn, 0);
    tapNode(row(thorn)->getEvolutionBtn());
    stepFrames(30);
    touchGrid();
    ASSERT_TRUE(listShows());
    stepFrames(30);
    testing_support::keepFrame("evolve-select.png");
    choose({0, 1});
    stepFrames(30);
    testing_support::keepFrame("evolve.png");
    EXPECT_EQ(victimIds().size(), 2u);
}

}  // namespace
