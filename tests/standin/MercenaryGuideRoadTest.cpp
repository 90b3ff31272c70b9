// The mercenary handbook as a player meets it, against the stand-in game server:
// tab 1003 of the mercenary screen lists the world's recipes (high grade: Ember
// from Ash, target grade 1 and no material; Tide from Mist; god grade: Sunfire
// from Blaze) and shows the first in the detail beside the list. Edge cases of the
// recipe list are handed to the list's reply handler as a server would send them.

#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

#include "Models/JsonObject.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MercenaryEvolutionVO.h"
#include "Models/model/MercenaryVO.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/MercenaryGuideController.h"
#include "game/controller/MercenaryGuideDetailController.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MercenaryGuideViewCell.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "services/GameService.h"
#include "standin/MercenaryScreensFixture.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"

using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:54";
constexpr int kGuideTab = 1003;

ViewManager* screens() { return ViewManager::getInstance(); }
MercenaryGuideController* list() { return screens()->getMercenaryGuideController(); }
MercenaryGuideDetailController* detail() { return screens()->getMercenaryGuideDetailController(); }

class MercenaryGuideRoadTest : public standin_testing::MercenaryScreensFixture {
protected:
    MercenaryGuideRoadTest() : MercenaryScreensFixture(kClientMac, "Orrin") {}

    void SetUp() override {
        MercenaryScreensFixture::SetUp();
        // The cached list lives as long as the process: each case starts without one.
        list()->setHighGradeMercenaryEvolutionConfigs(nullptr);
        list()->setGodGradeMercenaryEvolutionConfigs(nullptr);
    }

public:
    // The tab bar, the list view and the detail view are shown together, and the helper returns
    // after the replies are in, so a caller may read the rows at once. An ASSERT that fails in
    // here leaves this helper alone; the calling test goes on.
    void openGuide() {
        MyTabbar* tabbar = screens()->createTabbar(kTabbarMercenaryManage, kGuideTab);
        ASSERT_NE(tabbar, nullptr);
        TMView::getInstance()->showView(tabbar, viewOf(list()), viewOf(detail()));
        waitForReplies();
    }
    // Tag 0 is the high grade tab and tag 1 the god grade tab. The tap goes through the screen
    // like a finger, so the tab bar must be on show.
    void tapTab(int tag) { tapNode(list()->getView()->getTabBar()->getChildByTag(tag), 5); }
    // The rows' names as the table shows them.
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        ce::CETableView* table = list()->getView()->getTableView();
        // The count comes from the controller and the cells from the table, so both must agree. A
        // row without a cell, or with a cell of another class, gives "?" in its place, which fails
        // the comparison of names instead of crashing the test.
        for (unsigned i = 0; i < list()->numberOfCellsInTableView(table); ++i) {
            auto* row = dynamic_cast<MercenaryGuideViewCell*>(table->cellAtIndex(i));
            names.push_back(row ? row->getNameAndStarLevelTL()->getString() : "?");
        }
        return names;
    }
    // The id of the recipe's target in the detail. Both "no recipe" and "a recipe without a
    // target" come out as 0, so the ids used in the replies must not be 0.
    int shownTarget() const {
        MercenaryEvolutionConfig* config = detail()->getEvolutionConfig();
        return config && config->getTarget() ? config->getTarget()->getId() : 0;
    }
    // A reply of recipes of those types, the targets' ids in that order.
    static GameServiceVO* replyOf(const std::vector<std::pair<int, int>>& typeAndTarget) {
        // The target's id serves as the recipe's id too and makes its name: the pair {2, 7}
        // becomes recipe 7 of type 2 with the target "M7". The grade is fixed at 2, so expected
        // row names end in the stars of 2.
        Json::Value configs(Json::arrayValue);
        for (const auto& [type, target] : typeAndTarget) {
            Json::Value c;
            c["id"] = target;
            c["type"] = type;
            c["target"]["id"] = target;
            c["target"]["monster"]["name"] = "M" + std::to_string(target);
            c["target"]["monster"]["grade"] = 2;
            configs.append(c);
        }
        // The envelope carries the parsed recipes as its result, ready for the list's reply
        // handler; no request to the server is involved.
        GameServiceVO* envelope = JsonObject::createEmpty<GameServiceVO>();
        envelope->setResultData(JsonObject::getJsonArrayWithJsonValues<MercenaryEvolutionConfig>(configs));
        return envelope;
    }
};

TEST_F(MercenaryGuideRoadTest, TheWorldsRecipesListByGradeAndTheFirstShowsInTheDetail) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openGuide();
    // The order is by target id: Ember's 9800 stands before Tide's 9801, and the first row is the
    // one the detail opens with.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Ember" + GameUtil::getStars(1), "Tide" + GameUtil::getStars(5)}));
    EXPECT_EQ(shownTarget(), 9800);
    MercenaryGuideDetailView* page = detail()->getView();
    // A target of grade 1: the before item is of grade 0.
    EXPECT_EQ(detail()->getBeforeMercenary()->getGrade(), 0);
    EXPECT_EQ(detail()->getAfterMercenary()->getGrade(), 1);
    EXPECT_EQ(page->getBeforeItem()->getBorderSprite()->displayFrame()->getName(),
              GameUtil::getBorderSFByGrade(0)->getName());
    // The two borders must also differ from each other, or the check above would pass with one
    // border drawn for both grades.
    EXPECT_NE(page->getBeforeItem()->getBorderSprite()->displayFrame()->getName(),
              page->getAfterItem()->getBorderSprite()->displayFrame()->getName());
    // A recipe without key "2": no material.
    EXPECT_EQ(page->getMaterialGT()->getData()->count(), 0u);
    EXPECT_EQ(page->getMaterialNameTL()->getString(), "");
    EXPECT_EQ(page->getMaterialAmountTL()->getString(), "");
    EXPECT_EQ(page->getSwallowGT()->getData()->count(), 2u);
    EXPECT_EQ(page->getTreasureGT()->getData()->count(), 0u);

    // Changing the tab is enough to change the detail: no row is tapped here, yet the first god
    // grade recipe is shown.
    tapTab(1);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Sunfire" + GameUtil::getStars(6)}));
    EXPECT_EQ(shownTarget(), 9802);
    EXPECT_EQ(page->getMaterialNameTL()->getString(), "Sea Pearl");
    EXPECT_EQ(page->getMaterialAmountTL()->getString(), "3" + LOC_TEXT("VC_MERCENARYGUIDEDETAIL_001"));
    // The literal is in two pieces because a hex escape takes in the hex digits that follow it:
    // written as one, the 3 would become part of the last escape.
    EXPECT_EQ(page->getTreasureGT()->getTile(0)->getLabel()->getString(), "\xE2\x98\x85" "3");
    stepFrames(5);
    testing_support::keepFrame("mercenary-guide.png");

    // Back on the high grade tab the detail would show 9800 by itself, so 9801 can come only from
    // the tap on the second row.
    tapTab(0);
    tapNode(list()->getView()->getTableView()->cellAtIndex(1), 5);
    EXPECT_EQ(shownTarget(), 9801);
}

TEST_F(MercenaryGuideRoadTest, TheListIsFetchedOnceAndKept) {
    openGuide();
    // The array's address is remembered and compared after the second entry: the same address
    // means the kept list was used again, where a mere comparison of names would also pass for a
    // new copy.
    engine::Array* kept = list()->getHighGradeMercenaryEvolutionConfigs();
    ASSERT_NE(kept, nullptr);
    TMView::getInstance()->dismiss();
    stepFrames(10);
    EXPECT_EQ(detail()->getEvolutionConfig(), nullptr) << "leaving the detail forgets the recipe";
    MyTabbar* tabbar = screens()->createTabbar(kTabbarMercenaryManage, kGuideTab);
    TMView::getInstance()->showView(tabbar, viewOf(list()), viewOf(detail()));
    // Read straight after the view is shown and before a frame is stepped, while a request sent on
    // entry would still be parked and counted.
    EXPECT_EQ(GameService::getInstance()->getParkedCount(), 0u) << "nothing asked again";
    stepFrames(30);
    EXPECT_EQ(list()->getHighGradeMercenaryEvolutionConfigs(), kept);
    EXPECT_EQ(shownTarget(), 9800);
}

TEST_F(MercenaryGuideRoadTest, ALostListIsNotKeptAndTheNextEntryAsksAgain) {
    // The entry names the request that is to fail, then gives the step that sends it and the
    // checks after the fault. The step shows the views by hand, because openGuide would wait for
    // the replies itself.
    expectEachTransportFault({
        {"the recipes", "mercenaryEvolutionConfigs", nullptr,
         [] {
             TMView::getInstance()->showView(screens()->createTabbar(kTabbarMercenaryManage, kGuideTab),
                                             viewOf(list()), viewOf(detail()));
         },
         [this] {
             EXPECT_EQ(list()->getHighGradeMercenaryEvolutionConfigs(), nullptr) << "nothing kept";
             EXPECT_TRUE(rowNames().empty());
             EXPECT_EQ(shownTarget(), 0);
         }},
    }, [this] {
        // The screen is left after a fault, so that the next showing is a new entry and asks for
        // the recipes again.
        TMView::getInstance()->dismiss();
        stepFrames(10);
    });
    // With no list kept, this entry has to send the request again; a failed load that left an
    // empty list behind would show 0 here.
    openGuide();
    EXPECT_EQ(shownTarget(), 9800) << "asked again and shown";
}

TEST_F(MercenaryGuideRoadTest, RepliesSortByTargetAndLeaveOutOtherTypes) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> reply;
        std::vector<std::string> high;
        std::vector<std::string> god;
    };
    const std::string two = GameUtil::getStars(2);
    // Type 1 goes to the high grade list and type 2 to the god grade list; 0 and 3 go to neither.
    // In the second case {3, 5} and {0, 4} drop out, and 9 and 2 are turned round to M2, M9.
    const Case cases[] = {
        {"god grade only", {{2, 7}, {2, 3}}, {}, {"M3" + two, "M7" + two}},
        {"other types left out", {{3, 5}, {1, 9}, {0, 4}, {1, 2}}, {"M2" + two, "M9" + two}, {}},
    };
    openGuide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before ended on tab 1, and the rows read below are those of the tab on show,
        // so the high grade tab has to be chosen again first.
        tapTab(0);
        list()->getMercenaryEvolutionConfigsResult(replyOf(c.reply));
        stepFrames(5);
        EXPECT_EQ(rowNames(), c.high);
        tapTab(1);
        EXPECT_EQ(rowNames(), c.god);
        // The detail must show the smallest target. In the god grade case that is 3, which stands
        // second in the reply, hence index 1; a new case with god grade recipes needs its smallest
        // target at that index too.
        if (!c.god.empty()) EXPECT_EQ(detail()->getEvolutionConfig()->getTarget()->getId(), c.reply[1].second);
    }
}

TEST_F(MercenaryGuideRoadTest, TouchesNameTheTileAndTheMaterialOpensItsArticle) {
    openGuide();
    // The god grade recipe is the one to touch here: it has a material, while the first high grade
    // recipe has none and so no material tile to tap.
    tapTab(1);
    MercenaryGuideDetailView* page = detail()->getView();
    tapNode(page->getAfterItem(), 5);
    EXPECT_TRUE(messageShows("Sunfire" + GameUtil::getStars(6)));
    tapNode(page->getSwallowGT()->getTile(0), 5);
    EXPECT_TRUE(messageShows("Swallow an Ash"));
    ArticleDetailController* article = screens()->getArticleDetailController();
    // The article page must be off the screen beforehand, or finding it there later would not
    // prove that the material's tap opened it. The two taps before this one only bring up
    // messages.
    EXPECT_FALSE(article->getView()->getParent());
    tapNode(page->getMaterialGT()->getTile(0), 5);
    stepFrames(30);
    EXPECT_TRUE(messageShows("Sea Pearl"));
    ASSERT_TRUE(article->getView()->getParent());
    EXPECT_EQ(article->getView()->getLayoutAlign(), DialogView::kAlignLeft);
    EXPECT_EQ(article->getArticle()->getId(), 9711);
}

}  // namespace
