// The arena screen of the real client against the stand-in world: a new guest in
// the game opens it and sees the world's dashboard and news, collects an award
// once, and challenges: the matched adversary shows on the card and the arena
// battle opens with the report the world fought.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/ArenaChallengeResult.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/controller/ArenaController.h"
#include "game/controller/RankController.h"
#include "game/controller/RankOptionController.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/RankViewCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "scenes/battle/BattleScene.h"
#include "services/GameService.h"
#include "session/ZQPublicCtrl.h"
#include "standin/StandinTesting.h"
#include "support/Frames.h"

using standin_testing::ClientRoadFixture;

namespace {

// Differs from the address in AchievementRoadTest, so the two fixtures do not enter under the same
// one.
const char* const kClientMac = "02:00:00:00:00:56";

// Each test enters the game itself, since the guests' names differ, and reads the results from the
// controllers and the views they drive. SetUp merely provides the frames that the screens look up
// by name.
class ArenaRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        testing_support::addScreenFrames();
        for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png", "vs.png", "hud_loading.png", "hud_info.png",
                                  "hud_suc.png", "bg_rect_002_9scale.png"}) {
            testing_support::addFrame(frame, 36, 36);
        }
        testing_support::addFrame("button_002_normal.png", 70, 24);
    }

    void TearDown() override {
        // The challenge test ends with the battle still open on the running scene. Its layer goes
        // first, before the screens and controllers are torn down.
        if (engine::Node* battle = runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag)) {
            battle->removeFromParent();
        }
        TMView::getInstance()->dismiss();
        ViewManager::getInstance()->purgeControllers(false);
        ClientRoadFixture::TearDown();
    }

    // This is also true before anything has been asked, so the waits below pair it with a check
    // that the expected data or amount is there.
    static bool answered() { return GameService::getInstance()->getParkedCount() == 0; }
    static ArenaController* screen() { return ViewManager::getInstance()->getArenaController(); }
    void tapButton(ce::CEButton* button) { tap(testing_support::worldCentre(button->getItem())); }
};

TEST_F(ArenaRoadTest, TheWorldsDashboardAwardsAndChallengeReachTheScreen) {
    ASSERT_NE(enterAsNewGuest(kClientMac, "Arenan"), 0);
    TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarArena), viewOf(screen()));
    // Both conditions are needed: the dashboard shows that the reply was handled, and the empty
    // queue that no other request of the opening is still under way.
    ASSERT_TRUE(waitFor([] { return answered() && screen()->getDashboardData(); }));
    stepFrames(60);
    ArenaView* view = viewOf(screen());
    EXPECT_EQ(view->getTodayChallengeInfoTL()->getString(), "0/5");
    EXPECT_EQ(screen()->getArenaHistories()->count(), 3u) << "the own-area news of the world";

    // The daily award pays once: the next dashboard shows it collected.
    const int64_t honour = LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyHonor);
    tapButton(view->getDrawCrediteBtn());
    ASSERT_TRUE(waitFor([&] {
        return answered() && LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyHonor) == honour + 8;
    }));
    // The award's reply is followed by a fresh dashboard; the daily award is read once that has
    // come, not from the one shown at the start.
    ASSERT_TRUE(waitFor([] { return answered() && screen()->getDashboardData(); }));
    stepFrames(2);
    ArenaActorAward* daily = dynamic_cast<ArenaActorAward*>(
        screen()->getDashboardData()->getAwards()->objectForKey("DAILY_RANKING"));
    ASSERT_NE(daily, nullptr);
    // An award already collected stays in the list with an honour of 0, so the entry must exist
    // and be empty.
    EXPECT_EQ(daily->getAwardHonor(), 0);

    // The challenge: the matched adversary, then the arena battle of its report.
    tapButton(view->getMatchingPlayerBtn());
    ASSERT_TRUE(waitFor([] { return answered() && screen()->getChallengeResult(); }));
    ArenaActorRankingVO* matched = screen()->getChallengeResult()->matchedAdversary();
    ASSERT_NE(matched, nullptr);
    // The battle opens some time after the reply, as the matched adversary is shown on the card
    // first, so the test runs on until the scene exists, within a limit.
    ASSERT_TRUE(runUntil([] { return BattleScene::instance() != nullptr; }, 4 * 64));
    // Ties the battle to this challenge: it must play the report held in the controller's result.
    EXPECT_EQ(BattleScene::instance()->getFightReport(), screen()->getChallengeResult()->getFightReport());
    EXPECT_EQ(BattleScene::instance()->getPvpType(), 6);
    EXPECT_EQ(view->getParent(), nullptr) << "the screen stack closed";
}

TEST_F(ArenaRoadTest, TheWorldsBoardsReachTheRankingPage) {
    ASSERT_NE(enterAsNewGuest(kClientMac, "Ranker"), 0);
    ViewManager* screens = ViewManager::getInstance();
    // The page has two views side by side: the options choose a board, and the rank controller
    // holds and shows its rows.
    TMView::getInstance()->showView(screens->createTabbar(kTabbarSocial, 1005),
                                    viewOf(screens->getRankOptionController()), viewOf(screens->getRankController()));
    RankController* rows = screens->getRankController();
    ASSERT_TRUE(waitFor([rows] { return answered() && rows->getItems(); }));
    stepFrames(60);
    auto* first = dynamic_cast<RankViewCell*>(viewOf(rows)->getTableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameTL()->getString(), "Fenna") << "the highest level first: the seasoned role's 45";

    // Without this the wait after the tap would be met at once by the rows of the first board.
    rows->setItems(nullptr);
    engine::TableViewCell* arena = viewOf(screens->getRankOptionController())->getTableView()->cellAtIndex(1);
    ASSERT_NE(arena, nullptr);
    tap(testing_support::worldCentre(arena));
    ASSERT_TRUE(waitFor([rows] { return answered() && rows->getItems(); }));
    // The rows are in the controller by now; one more step lets the table paint them before its
    // cells are read.
    step();
    EXPECT_EQ(rows->getRankingBoardType(), kArenaRanking);
    // The cell is fetched again because the new board may have replaced the one read above.
    first = dynamic_cast<RankViewCell*>(viewOf(rows)->getTableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRankTL()->getString(), "1");
    EXPECT_EQ(first->getNumberTL()->getString(), "1520");
}

}  // namespace
