// The battle result dialog after a lost battle, as the player meets it: the
// suggestions that fit the player's fight group and map, the replay button of a
// group battle and of a single one, each suggestion ending the battle and
// opening its screen 0.2 s later, the refill that leaves the dialog open.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Models/model/FightGroupVO.h"
#include "Models/model/MapInfoVO.h"
#include "ces/CELayouter/CELayouter.h"
#include "game/controller/BattleReportController.h"
#include "ces/CEButton/CETabBar.h"
#include "game/util/GameData.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/TMView.h"
#include "scenes/BattleHudFixture.h"
#include "services/GameService.h"
#include "support/FrameSteps.h"

using battle_test::BattleHudTest;
using battle_test::dataJson;
using battle_test::effectJson;
using battle_test::fighterJson;
using battle_test::reportJson;
using battle_test::roundJson;
using battle_test::skillJson;
using battle_test::stateJson;
using battle_test::ViewRemovedWatcher;

namespace {

// One bite, lost; a report of `type` (3 and 4 are group battles).
std::string lost(int type) {
    // The smallest battle that reaches the dialog: two fighters, one round and one skill with one
    // effect.
    std::string json = reportJson({fighterJson(2, 1), fighterJson(4, 2)},
                                  {roundJson({stateJson(2, 1, 6, 3), stateJson(4, 2, 2, 3, 50)},
                                             {skillJson("BITE", {effectJson(4, 2, dataJson({}))})})});
    // Puts the type in as the first key: substr(1) drops the opening brace, which the new prefix
    // supplies again. {"a": 1} with type 3 becomes {"type": 3, "a": 1}. This relies on
    // reportJson() returning an object that is not empty.
    return "{\"type\": " + std::to_string(type) + ", " + json.substr(1);
}

class BattleResultTest : public BattleHudTest {
protected:
    // The player's fight group ("" none, else its JSON) and map type; then a lost
    // battle of `type` played out to its dialog.
    BattleReportView* lose(const std::string& group, int mapType, int type = 1) {
        // Group and map type are set before the battle, because the dialog picks its suggestions
        // from them when it opens. An empty text clears the group, so none is left over from an
        // earlier case.
        GameData::getInstance()->setFightGroup(
            group.empty() ? nullptr : FightGroupVO::createWithJsonValue(game_test::parsed(group)));
        ZQPublicCtrl::getInstance()->setMapInfo(
            MapInfoVO::createWithJsonValue(game_test::parsed("{\"type\": " + std::to_string(mapType) + "}")));
        play(lost(type));
        // The checks in this method are EXPECT and not ASSERT, since a fatal assertion cannot be
        // used in a function that returns a value. A failure therefore still returns, possibly
        // with null, and the callers test the view before they use it.
        EXPECT_TRUE(playOut(reports_.back()));
        BattleReportController* result = ViewManager::getInstance()->cachedBattleReportController();
        BattleReportView* view = result ? result->getView() : nullptr;
        EXPECT_TRUE(view && view->getParent());
        // The dialog grows when it appears; callers get it at full size and can tap its buttons
        // straight away.
        stepFrames(20);  // grown in
        return view;
    }

    // The tags come in child order, so comparing with an expected list also checks the order of
    // the suggestions. The cast relies on the children of the layouter being nodes.
    static std::vector<int> suggestionTags(BattleReportView* view) {
        std::vector<int> tags;
        for (engine::Object* child : *view->getLayouter()->getChildren()) {
            tags.push_back(static_cast<engine::Node*>(child)->getTag());
        }
        return tags;
    }
    // Null while no screen is open, which the tests use to show that nothing has opened yet.
    static ComplexView* top() { return TMView::getInstance()->topComplexView(); }
};

// Suggestion 1001 needs a map of type 5, and an online group removes all four. The report type
// changes the replay button: 3 and 4 turn "Replay" into "Leave" and leave the suggestions as they
// are.
TEST_F(BattleResultTest, TheDialogOffersWhatFitsThePlayerAndNamesItsReplay) {
    struct Case {
        const char* what;
        std::string group;
        int mapType;
        int reportType;
        std::vector<int> tags;
        const char* replay;
    } cases[] = {
        {"no group, on a map of type 5", "", 5, 1, {1001, 1002, 1003, 1004}, "Replay"},
        {"no group, elsewhere", "", 2, 2, {1002, 1003, 1004}, "Replay"},
        {"an offline group, on a map of type 5", R"({"id": 3, "offline": true})", 5, 1, {1001, 1002, 1003, 1004},
         "Replay"},
        {"an online group", R"({"id": 3, "offline": false})", 5, 1, {}, "Replay"},
        {"a group battle", "", 2, 3, {1002, 1003, 1004}, "Leave"},
        {"the other group battle", "", 2, 4, {1002, 1003, 1004}, "Leave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The purse is filled again in each pass, so every case starts with the same means.
        setPurse(3, 20);
        BattleReportView* view = lose(c.group, c.mapType, c.reportType);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getContentSize(), engine::Size(360, 210));
        EXPECT_TRUE(view->isModal());
        EXPECT_EQ(view->getTouchPriority(), -210);
        EXPECT_EQ(suggestionTags(view), c.tags);
        EXPECT_EQ(view->getLayouter()->getPosition(), engine::Point(180, 80));
        EXPECT_NE(testing_support::findByText(view->getReplayButton(), c.replay), nullptr);
        // Close, ending the battle, before the next case.
        ViewRemovedWatcher watcher;
        // The watcher is made after the battle was played, so the single "false" comes from this
        // tap and from nothing before it.
        tapNode(view->getCloseButton());
        EXPECT_EQ(watcher.posts, std::vector<std::string>{"false"});
        EXPECT_EQ(BattleScene::instance(), nullptr);
        stepFrames(30);
    }
}

// Taps one suggestion in each pass and checks two moments: the battle ends with the tap itself,
// the screen comes after the delay.
TEST_F(BattleResultTest, EachSuggestionEndsTheBattleAndOpensItsScreenAFifthOfASecondLater) {
    ViewManager* screens = ViewManager::getInstance();
    struct Case {
        const char* what;
        int tag;
        // Functions and not pointers, so that the views are fetched when the comparison is made,
        // after the screen has opened, and not while the table is built.
        std::function<CEView*()> left, right;  // right none: a single page
        TabbarState state;
        // The tag of the tab that has to be selected; 0 leaves the selection unchecked.
        int tab;
    } cases[] = {
        {"offline group", 1001, [=] { return viewOf(screens->getOfflineGroupController()); },
         [=] { return viewOf(screens->getOfflineGroupDetailController()); }, kTabbarOfflineGroup, 0},
        {"strengthen", 1002, [=] { return viewOf(screens->getEquipmentController()); },
         [=] { return viewOf(screens->getEquipmentUpgradeController()); }, kTabbarEquipmentStrengthen, 1001},
        {"recruit", 1003, [=] { return viewOf(screens->getMercenaryInnController()); }, nullptr,
         kTabbarMercenaryManage, 1001},
        {"evolve", 1004, [=] { return viewOf(screens->getMyMercenaryController()); },
         [=] { return viewOf(screens->getMercenaryDetailController()); }, kTabbarMercenaryManage, 1002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the screen opened by the previous case. Otherwise top() would not be null right
        // after the tap, and the delay could not be seen.
        TMView::getInstance()->dismiss();
        stepFrames(30);
        // Something worn at position 3 only.
        actor = setLeadingActor(R"({"id": 5, "name": "Ann", "mountedEquipments": {"3": {"id": 70}}})");
        // With no group and a map of type 5 all four suggestions are offered, so whichever tag the
        // case names is there to tap.
        BattleReportView* view = lose("", 5);
        ASSERT_NE(view, nullptr);
        ViewRemovedWatcher watcher;
        tapNode(view->getLayouter()->getChildByTag(c.tag));
        EXPECT_EQ(view->getParent(), nullptr);
        EXPECT_EQ(watcher.posts, std::vector<std::string>{"false"}) << "the map is told at once";
        EXPECT_EQ(BattleScene::instance(), nullptr);
        EXPECT_EQ(top(), nullptr) << "not yet";
        stepFrames(10);  // 0.16 s
        EXPECT_EQ(top(), nullptr);
        // 14 frames in all make 0.224 s, just past the 0.2 s delay, while the 10 before it made
        // 0.16 s.
        stepFrames(4);  // past 0.2 s
        ASSERT_NE(top(), nullptr);
        EXPECT_EQ(top()->getTabbar()->getState(), c.state);
        if (c.tab) { EXPECT_EQ(top()->getTabbar()->getControl()->getSelectTag(), c.tab); }
        // An empty function stands for a screen with a single page, which sits in the centre and
        // not on the left.
        if (c.right) {
            EXPECT_EQ(top()->currentLeftView(), c.left());
            EXPECT_EQ(top()->currentRightView(), c.right());
        } else {
            EXPECT_EQ(top()->currentCenterView(), c.left());
        }
        // A page that asks for its list on entry has its answer before the next case.
        ASSERT_TRUE(testing_support::runWhileLoading());
    }
}

TEST_F(BattleResultTest, StrengtheningWithNothingWornSaysSoAndOpensNothing) {
    // Something is worn, but at position 5, and that does not count for strengthening; the test
    // above wears its item at position 3 and gets the screen.
    actor = setLeadingActor(R"({"id": 5, "name": "Ann", "mountedEquipments": {"5": {"id": 70}}})");
    // The map type is 2 here: suggestion 1002 is offered on such a map as well.
    BattleReportView* view = lose("", 2);
    ASSERT_NE(view, nullptr);
    tapNode(view->getLayouter()->getChildByTag(1002));
    EXPECT_EQ(view->getParent(), nullptr) << "the dialog closed first";
    EXPECT_EQ(resultMessage(), "Nothing to strengthen");
    // 0.48 s, well past the 0.2 s after which a suggestion opens its screen, so a late opening
    // would be noticed.
    stepFrames(30);
    EXPECT_EQ(top(), nullptr);
}

TEST_F(BattleResultTest, RefillLeavesTheDialogOpenAndAGroupBattlesReplayEndsIt) {
    setPurse(3, 20);
    // Type 3 is a group battle, so the replay button tapped at the end is the one that reads
    // "Leave".
    BattleReportView* view = lose("", 2, 3);
    ASSERT_NE(view, nullptr);
    ViewRemovedWatcher watcher;
    tapNode(view->getRefillButton());
    // The refill's loading message covers the screen until its answer.
    EXPECT_TRUE(testing_support::runWhileLoading());
    // A few frames after the answer, so that a dialog closing in response to it would have gone by
    // the check.
    stepFrames(5);
    EXPECT_NE(view->getParent(), nullptr);
    EXPECT_TRUE(watcher.posts.empty());
    // In a group battle this button ends the battle as closing does: the map gets its "false" and
    // no scene is left to play the report again.
    tapNode(view->getReplayButton());
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(watcher.posts, std::vector<std::string>{"false"});
    EXPECT_EQ(BattleScene::instance(), nullptr) << "no replay of a group battle";
}

}  // namespace
