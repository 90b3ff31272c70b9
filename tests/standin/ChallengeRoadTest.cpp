// The challenge screens of the real client against the stand-in world: a new
// guest opens them from the main screen's challenge button and meets the world's
// clan and single-player credit events (challenges.json), their details, the past
// winners over three pages, the rank awards and, once in the clan Lotus, its
// members' contributions; and the game server's refusals of what the world does
// not allow.

#include <gtest/gtest.h>
#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "Models/model/ClanMemberVO.h"
#include "Models/model/CreditEventVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "database/GameDB.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/ChallengeAwardController.h"
#include "game/controller/ChallengeClanCbtController.h"
#include "game/controller/ChallengeController.h"
#include "game/controller/ChallengeDetailController.h"
#include "game/controller/ChallengeRankController.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/ChallengeClanCbtViewCell.h"
#include "game/view/ChallengeRankViewCell.h"
#include "game/view/ChallengeViewItem.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:65";
// This id is looked up in the server's own state, and joinAtServer fails if the world holds no
// clan under it.
constexpr int kLotus = 601;

ViewManager* screens() { return ViewManager::getInstance(); }
ChallengeController* challenge() { return screens()->getChallengeController(); }
ChallengeDetailController* detail() { return screens()->getChallengeDetailController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// Each test starts as a new guest without a clan, with drawing on and the one-second timer
// running. The helpers drive the screens by taps and frame steps, so they depend on what is open:
// openDetail needs the challenge screen, while tapAtFoot and closeDetail need the detail that
// openDetail brought up.
class ChallengeRoadTest : public ClientRoadFixture {
protected:
    // The base class comes first because the server and the client used below are its work. A
    // fatal failure here skips the test body but not TearDown, which must therefore cope with a
    // player who did not enter and a timer that did not start.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        // Held in a member because the award names are read during the test body. It goes with the
        // fixture object, after TearDown has closed the screens.
        articles_ = std::make_unique<standin_testing::BuiltDatabase<GameDB>>("game.db");
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Tessa");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        engine::Renderer::getInstance()->setDrawingEnabled(true);
        // The one-second game timer, as entering the game starts it.
        GameUtil::getInstance()->startTimer();
    }
    // What lies on top goes first: messages, then dialogs, then the page below them. An empty
    // scene takes over before the base class ends the session, so no challenge screen is left
    // running by then.
    void TearDown() override {
        GameUtil::getInstance()->stopTimer();
        clearMessages();
        // The three views are of different classes, and a braced list in a range-for needs one
        // element type, hence the cast of each to DialogView.
        for (DialogView* dialog : {static_cast<DialogView*>(viewOf(screens()->getChallengeRankController())),
                                   static_cast<DialogView*>(viewOf(screens()->getChallengeAwardController())),
                                   static_cast<DialogView*>(viewOf(screens()->getChallengeClanCbtController()))}) {
            // A view without a parent is not on the screen. Which dialogs are still open depends
            // on where the test stopped, so each is asked.
            if (dialog->getParent()) closeDialog(dialog, false);
        }
        TMView::getInstance()->dismiss();
        stepFrames(10);
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // Puts the player into the clan at the server, and gives the client her membership.
    void joinAtServer(int clanId) {
        // Filled inside the callback and read after it, so the client gets a copy of the server's
        // record instead of a membership made up here.
        Json::Value membership;
        server->inspect([&](standin::State& state) {
            standin::Clan* clan = state.clan(clanId);
            ASSERT_NE(clan, nullptr);
            state.joinClan(*clan, role);
            // The refresh stands between the join and the copy, so that the role's record already
            // tells of the new clan when it is read.
            state.refreshClanMemberships(*clan);
            membership = state.role(role)->clanMemberShip;
        });
        actor()->setClanMemberShip(ClanMemberVO::createWithJsonValue(membership));
    }
    // Two conditions mean that the traffic is over: no request is parked and the loading sign has
    // left the scene. The thirty frames after that let the screens show what came.
    void waitForReplies() {
        ASSERT_TRUE(waitFor([this] {
            return GameService::getInstance()->getParkedCount() == 0 && !runningScene()->getChildByTag(ce::kLoadingTag);
        }));
        stepFrames(30);
    }
    // The tap goes to the button's place on the screen, so the button must be in view and
    // uncovered. The extra frame lets the tap take effect before the caller looks.
    void tapButton(ce::CEButton* button) {
        ASSERT_NE(button, nullptr);
        tap(worldCentre(button));
        step();
    }
    // True opens the clan event and false the single-player one, both in the same detail view.
    // After forty frames a parent proves that the view was put on the screen.
    void openDetail(bool clan) {
        ChallengeView* view = viewOf(challenge());
        tapButton((clan ? view->getClanItem() : view->getSoloItem())->getViewDetailBtn());
        stepFrames(40);
        ASSERT_NE(viewOf(detail())->getParent(), nullptr);
    }
    void closeDetail() {
        tapButton(viewOf(detail())->getCloseButton());
        stepFrames(40);
    }
    // Taps a button at the foot of the detail's column, scrolled into view.
    void tapAtFoot(ce::CEButton* button) {
        // Offset (0, 0) shows the lower end of the column. The frame after it settles the new
        // place before worldCentre reads where the button lies.
        viewOf(detail())->getScrollView()->setContentOffset(engine::Point());
        step();
        tapButton(button);
        waitForReplies();
    }

    int role = 0;
    std::unique_ptr<standin_testing::BuiltDatabase<GameDB>> articles_;  // the awards' article names
};

// One continuous road: the later steps need the state left by the earlier ones. The clan event is
// opened before and after the join to show both faces of the same view, and each dialog is closed
// before the next tap so that it does not cover the button.
TEST_F(ChallengeRoadTest, TheWorldsEventsReachEveryChallengeScreen) {
    // The handler is called directly and without a sender; the taps begin on the challenge screen
    // itself.
    screens()->getMainUIController()->onChallengeButtonTouched(nullptr);
    waitForReplies();
    ASSERT_NE(challenge()->getEvents(), nullptr);
    EXPECT_EQ(challenge()->getEvents()->count(), 2u);
    // Seventy frames at 64 a second are about 1.1 seconds, so the one-second timer has fired at
    // least once before the remaining times are read.
    stepFrames(70);
    ChallengeView* view = viewOf(challenge());
    // The clock keeps running, so just the start of the text is compared. substr counts bytes: the
    // check holds while "1" and the S_DAY text make three bytes together.
    EXPECT_EQ(view->getClanItem()->getTimeTL()->getString().substr(0, 3), "1" + LOC_TEXT("S_DAY"))
        << "a day and an hour left";
    // Four characters leave room for a slow run: every time from 01:29:59 down to 01:20:00 begins
    // with "01:2".
    EXPECT_EQ(view->getSoloItem()->getTimeTL()->getString().substr(0, 4), "01:2") << "an hour and a half left";
    testing_support::keepFrame("challenge.png");

    // Without a clan: the join button, and the contributors answer with a message.
    openDetail(true);
    // This pointer serves to the end of the test, since the controller refills one view for the
    // clan and the single-player event instead of making another.
    ChallengeDetailView* shown = viewOf(detail());
    EXPECT_TRUE(shown->getJoinClanBtn()->isVisible());
    EXPECT_FALSE(shown->getPointTL()->isVisible());
    tapAtFoot(shown->getViewClanCbtBtn());
    EXPECT_EQ(viewOf(screens()->getChallengeClanCbtController())->getParent(), nullptr);
    // The message is taken away before the next tap, which has to reach the close button.
    clearMessages();
    closeDetail();

    // In Lotus: the clan's points and awards, and its members' contributions.
    joinAtServer(kLotus);
    openDetail(true);
    EXPECT_EQ(shown->getPointTL()->getString(), "150");
    EXPECT_TRUE(shown->getPointTL()->isVisible());
    ASSERT_EQ(shown->getPointAwardItem()->getLayouter()->getChildrenCount(), 3u);
    // The map is keyed by the points a prize needs and sorted upwards, so begin() is the cheapest
    // prize and rbegin() the dearest. With 150 points the first, at 100, is achieved and the last
    // is not.
    const std::map<int, CreditEventPrizeVO*>& prizes = detail()->getCreditPrizeMap();
    ASSERT_EQ(prizes.size(), 3u);
    EXPECT_EQ(prizes.begin()->first, 100);
    EXPECT_TRUE(prizes.begin()->second->getAchieved()) << "150 points reach 100";
    EXPECT_FALSE(prizes.rbegin()->second->getAchieved());
    testing_support::keepFrame("challenge-clan-detail.png");
    shown->getScrollView()->setContentOffset(engine::Point());
    stepFrames(2);
    testing_support::keepFrame("challenge-clan-detail-foot.png");
    tapAtFoot(shown->getViewClanCbtBtn());
    ChallengeClanCbtController* contributors = screens()->getChallengeClanCbtController();
    std::vector<std::string> rows;
    // Each pair becomes one string, so that a single comparison checks names, points and order
    // together.
    for (const ChallengeClanCbtController::Contributor& row : contributors->getContributorRows()) {
        rows.push_back(row.first + " " + row.second);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Aldric 35", "Cato 20", "Hale 40", "Juna 25", "Lio 10"}))
        << "Lotus's members by name; Mara of Iron Oak is left out";
    testing_support::keepFrame("challenge-contributors.png");
    closeDialog(viewOf(contributors), false);
    closeDetail();

    // The single-player event: its past winners over three pages, and the rank awards.
    openDetail(false);
    EXPECT_FALSE(shown->getViewClanCbtBtn()->isVisible());
    testing_support::keepFrame("challenge-solo-detail.png");
    tapAtFoot(shown->getViewRankBtn());
    ChallengeRankController* history = screens()->getChallengeRankController();
    ce::CETableView* table = viewOf(history)->getTableView();
    EXPECT_EQ(table->numberOfCells(), 5u) << "a page of four and the more row";
    testing_support::keepFrame("challenge-history.png");
    // Both taps end at nine cells, for different reasons. The first makes 4 + 4 winners and the
    // more row; the second adds the ninth winner and the more row goes.
    for (unsigned cells : {9u, 9u}) {
        // Read before the tap changes the count: index 4 in the first round and 8 in the second.
        // The cast below proves that this row is still the more row and not a winner.
        const unsigned last = table->numberOfCells() - 1;
        table->scrollCellToTop(last, false);
        step();
        ASSERT_NE(dynamic_cast<MoreCell*>(table->cellAtIndex(last)), nullptr);
        tap(worldCentre(table->cellAtIndex(last)));
        waitForReplies();
        EXPECT_EQ(table->numberOfCells(), cells);
    }
    EXPECT_EQ(history->getTotalCount(), 9);
    closeDialog(viewOf(history), false);
    step();
    tapAtFoot(shown->getViewAwardBtn());
    ChallengeAwardController* awards = screens()->getChallengeAwardController();
    EXPECT_EQ(viewOf(awards)->getTableView()->numberOfCells(), 3u);
    stepFrames(30);
    testing_support::keepFrame("challenge-awards.png");
}

// A scripted second player sends the raw commands, so the server's answers are seen without the
// client's screens between. The client itself is used once, at the end.
TEST_F(ChallengeRoadTest, TheServerRefusesWhatTheWorldDoesNotAllow) {
    standin_testing::ScriptedPlayer other(*server);
    ASSERT_TRUE(other.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    const struct {
        const char* what;
        const char* cmd;
        const char* fields;
        // Zero means accepted. A page past the end counts as accepted too; that its list is empty
        // is checked after the loop.
        int status;
    } cases[] = {
        {"no such event", "creditEventRankingHistory", "eventId=9&pageNum=1&totalCount=0", 8002},
        {"a page beyond the last", "creditEventRankingHistory", "eventId=2&pageNum=7&totalCount=9", 0},
        {"contributors of the single-player event", "creditEventContributors", "eventId=2", 8002},
        {"contributors of the clan event", "creditEventContributors", "eventId=1", 0},
        {"a field of the wrong kind", "creditEventContributors", "eventId=clan", 9400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Json::Value reply = other.command(c.cmd, c.fields);
        EXPECT_EQ(reply["status"].asInt(), c.status);
    }
    // Cato is in Lotus: his clan's members, by name.
    const Json::Value lotus = other.command("creditEventContributors", "eventId=1");
    // The body is read by member name, so Hale's points and Mara's absence show that the answer
    // covers Cato's own clan.
    EXPECT_EQ(lotus["resultData"]["Hale"].asInt(), 40);
    EXPECT_FALSE(lotus["resultData"].isMember("Mara"));
    EXPECT_EQ(other.command("creditEventRankingHistory", "eventId=2&pageNum=7&totalCount=9")["resultData"]["items"]
                  .size(),
              0u);

    // The client's own role is in no clan: refused.
    auto* refusal = dynamic_cast<GameServiceVO*>(
        exchange(GameService::getInstance(), [] { GameService::getInstance()->creditEventContributors(1); }));
    // The cast gives null for a reply of another type, so this line checks the kind of the answer
    // before its status is read.
    ASSERT_NE(refusal, nullptr);
    // Event 1 answered Cato with 0 above, so the 8002 here comes from the missing clan and not
    // from the event.
    EXPECT_EQ(refusal->getStatus(), 8002);
}

}  // namespace
