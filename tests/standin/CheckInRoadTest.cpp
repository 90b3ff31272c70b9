// The check-in screen against the stand-in world: the load that signs the player
// in (the day's gains applied, the new day ticked with its animation, the date
// stored), the load of a day already signed, GameUtil::showCheckInView once a
// local day and role, and the calendars the screen is given.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Models/JsonValue.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorSignInRewardDashboard.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/extensions/CalendarDate.h"
#include "database/GameDB.h"
#include "engine/base/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/JsonText.h"
#include "game/controller/CheckInController.h"
#include "game/controller/CheckInDetailController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/CheckInViewItem.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQPublicCtrl.h"
#include "session/ZQTipsView.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/Frames.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:52";

// The accessors go back to the singletons on each call, so a test keeps no controller or view
// pointer across a load or across the purge in TearDown.
ViewManager* screens() { return ViewManager::getInstance(); }
CheckInController* calendar() { return screens()->getCheckInController(); }
CheckInView* view() { return viewOf(calendar()); }
CheckInDetailController* detail() { return screens()->getCheckInDetailController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// Seconds since the epoch of the local `hour`:`minute`:`second` of the engine
// clock's day, `days` away.
int64_t localTime(int days, int hour, int minute, int second) {
    std::time_t now = engine::Clock::getInstance().time();
    // std::localtime returns a pointer to storage it shares between calls, so the fields are
    // copied before they are edited.
    std::tm local = *std::localtime(&now);
    // The day may run past the end of the month: mktime normalises it, so day 31 plus 1 becomes
    // the first of the next month.
    local.tm_mday += days;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative flag lets mktime work out whether daylight saving applies on the target day.
    // Keeping today's flag could move the result by an hour when the clocks change in between.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// Writes the setting directly, past the game's own sign-in. The key must be the one
// getLastCheckInDateByActorId reads, or the cases that put a date back would run against an older
// one. Zero stands for a role that was never signed in.
void storeCheckIn(int actorId, double seconds) {
    engine::Settings::getInstance()->setDoubleForKey("lastCheckInDate-" + std::to_string(actorId), seconds);
}

// A guest role standing in the town, with the article database built. A test opens the calendar
// with offer(), which also waits for its load, reads it back through days(), animated() and
// playedTips(), and leaves with close(). The readers go through the live view, so they report what
// the last load put there.
class CheckInRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        // Built before the role enters the town, and released in TearDown only after the screens
        // and the scene are gone.
        articles_ = std::make_unique<standin_testing::BuiltDatabase<GameDB>>("game.db");
        role = enterTheTownAsNewGuest(kClientMac, "Ulrika", [] {
            for (const char* frame : {"tile_fg_001.png", "tile_fg_002.png"}) testing_support::addFrame(frame, 36, 36);
        });
        // A fatal failure here makes gtest skip the test body but still run TearDown, so TearDown
        // has to cope with a role that never entered.
        ASSERT_NE(role, 0);
        // Messages left from entering the town would otherwise be found by the tests that search
        // the scene for a text.
        clearMessages();
    }
    void TearDown() override {
        // Only one test turns drawing on. Turning it off here covers that test even when an ASSERT
        // leaves it early.
        engine::Renderer::getInstance()->setDrawingEnabled(false);
        TMView::getInstance()->dismiss();
        screens()->purgeControllers(false);
        // An empty scene replaces the town before the database and the base fixture are taken
        // down.
        runScene(engine::Scene::create());
        articles_.reset();
        ClientRoadFixture::TearDown();
    }

    // Waits in stages: first until the service has no parked request, then until loading ends,
    // then forty frames for what the reply starts on screen. A failed ASSERT leaves only this
    // helper; the calling test goes on with the failure recorded.
    void wait() {
        ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        ASSERT_TRUE(testing_support::runWhileLoading());
        stepFrames(40);
    }
    void clearMessages() {
        ce::removeMsg();
        // The result message is a tagged child of the running scene and may be absent, so the
        // lookup is checked before removal.
        if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
    }
    bool shown() const { return view()->isRunning(); }
    // GameUtil::showCheckInView, and the load when it opened the screen.
    void offer() {
        GameUtil::showCheckInView();
        // Two frames let the screen enter the scene before shown() is asked. When the offer is
        // declined there is no load to wait for.
        stepFrames(2);
        if (shown()) wait();
    }
    void close() {
        TMView::getInstance()->dismiss();
        // The view is polled until it has stopped running, so checks made after close() see the
        // state it leaves behind.
        ASSERT_TRUE(waitFor([] { return !view()->isRunning(); }));
    }
    // Reads through the game's own lookup rather than the raw setting. A role without a stored
    // date gives 0.
    double storedFor(int actorId) const { return GameUtil::getLastCheckInDateByActorId(actorId)->getTime(); }

    // "t" for a ticked day, "." for one not ticked; "_" for a blank one.
    std::string days() const {
        std::string shownDays;
        for (unsigned i = 0; i < CheckInView::kDays; ++i) {
            CheckInViewItem* item = view()->getItem(i);
            // Blankness is tested first, so a blank day reads "_" whatever its tick sprite shows.
            // Five rewards with two days signed read "tt..." followed by fifteen "_".
            shownDays += item->isBlankItem() ? '_' : item->getTickSprite()->isVisible() ? 't' : '.';
        }
        return shownDays;
    }
    // The days whose tick drops in.
    std::vector<unsigned> animated() const {
        std::vector<unsigned> dropping;
        for (unsigned i = 0; i < CheckInView::kDays; ++i) {
            // A tick that is dropping still has an action running on its sprite. The indices count
            // from zero, so day 7 is reported as 6.
            if (view()->getItem(i)->getTickSprite()->numberOfRunningActions() > 0) dropping.push_back(i);
        }
        return dropping;
    }
    // The tips that played, and none left on screen over the calendar.
    std::vector<int> playedTips() {
        while (auto* tip = testing_support::findByClass<ZQTipsView>(runningScene())) tip->removeFromParent();
        // The list is kept apart from the tip nodes, so it still names the tips that were just
        // removed from the scene.
        return ZQPublicCtrl::getInstance()->getShownTips();
    }
    // The index counts from zero: tapDay(1) touches day 2. Clear any tip lying over the calendar
    // first, with playedTips().
    void tapDay(unsigned index) {
        tap(worldCentre(view()->getItem(index)));
        stepFrames(2);
    }
    std::string detailText() const { return viewOf(detail())->getTextScrollView()->getText(); }

    int role = 0;
    // Held by pointer so that TearDown can choose the moment of release instead of leaving it to
    // the destructor.
    std::unique_ptr<standin_testing::BuiltDatabase<GameDB>> articles_;
};

TEST_F(CheckInRoadTest, TheFirstLoadOfADaySignsInAndTheOfferComesOnceADayAndRole) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    // Read before the offer, because the load adds the day's gains to the role at once.
    const long long money = actor()->getMoney();
    ASSERT_EQ(storedFor(role), 0);
    offer();
    ASSERT_TRUE(shown()) << "never offered before";
    EXPECT_EQ(calendar()->getRewardDay(), 7) << "six days signed before, the seventh now";
    EXPECT_FALSE(calendar()->getHaveSignedReward());
    EXPECT_EQ(days(), "ttttttt.............");
    EXPECT_EQ(actor()->getMoney(), money + 300) << "day 7's reward";
    EXPECT_EQ(view()->getInfoTL()->getString(), "Sign in all month to win Rename Card");
    // The month is the server's.
    std::time_t wall = std::time(nullptr);
    // The expected month comes from the machine's real time, not from engine::Clock, and tm_mon
    // counts from zero, hence the 1.
    EXPECT_EQ(view()->getCheckInTL()->getString(),
              "Sign-in of month " + std::to_string(std::localtime(&wall)->tm_mon + 1));
    // Kept so that each case below can start again from this same sign-in.
    const double stored = storedFor(role);
    // The clock runs on between storing and checking, so a few seconds of difference are allowed.
    EXPECT_NEAR(stored, static_cast<double>(engine::Clock::getInstance().time()), 5.0);
    EXPECT_EQ(storedFor(role + 1), 0) << "another role keeps its own date";
    EXPECT_EQ(playedTips(), std::vector<int>{5}) << "the check-in tip once the new day is ticked";

    tapDay(1);
    EXPECT_EQ(detailText(), "Day 2: Red Potion x2");
    EXPECT_TRUE(view()->getSelectedSprite()->isVisible());
    // Lets the animations run on before the frame is saved as a picture.
    stepFrames(40);
    testing_support::keepFrame("checkin.png");
    close();
    EXPECT_EQ(days(), "____________________") << "leaving empties the calendar";

    struct Case {
        const char* what;
        int64_t clock;  // the local time of the offer; 0: as it is
        bool opens;
    };
    // The times are worked out before the clock is moved, so both count from the day of the first
    // sign-in. The last two are two seconds apart, yet only the later one opens the screen: the
    // local date decides, not the hours elapsed.
    const Case cases[] = {
        {"again on the same day", 0, false},
        {"at the day's last second", localTime(0, 23, 59, 59), false},
        {"a second after midnight", localTime(1, 0, 0, 1), true},
    };
    engine::Clock& clock = engine::Clock::getInstance();
    // In manual mode the clock stays where setNow puts it, so a case at 23:59:59 cannot slip into
    // the next day while frames are stepped.
    clock.setMode(engine::Clock::Mode::Manual);
    const int64_t start = clock.time();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeCheckIn(role, stored);
        clock.setNow(c.clock ? c.clock : start);
        offer();
        EXPECT_EQ(shown(), c.opens);
        if (c.opens) {
            // Moving the client's clock does not move the server's day, so the reply still counts
            // seven days and brings no new gains.
            EXPECT_EQ(calendar()->getRewardDay(), 7) << "the server signed this day already";
            EXPECT_TRUE(calendar()->getHaveSignedReward());
            EXPECT_EQ(days(), "ttttttt.............");
            EXPECT_TRUE(animated().empty());
            EXPECT_EQ(actor()->getMoney(), money + 300);
            // The one case that opens has a clock of its own, so comparing with c.clock never
            // meets the 0 that means "as it is".
            EXPECT_NEAR(storedFor(role), static_cast<double>(c.clock), 5.0);
            close();
        }
    }

    // A novice sees nothing.
    storeCheckIn(role, 0);
    // The stored date was just set to zero, so an earlier sign-in cannot be what keeps the screen
    // closed.
    actor()->setNovice(1);
    offer();
    EXPECT_FALSE(shown());
}

// One dashboard and what the calendar should show for it: days as days() spells them, animated as
// zero-based indices, and info empty when the twentieth reward gives no article to name.
struct CalendarCase {
    const char* what;
    std::string dashboard;
    std::string days;
    std::vector<unsigned> animated;
    std::string info;
};

std::string reward(int type, int id) {
    return R"({"targetType":)" + std::to_string(type) + R"(,"targetId":)" + std::to_string(id) +
           R"(,"amount":{"baseValue":3}})";
}

// Builds count entries, all article 2001 except the final one, which is last. matrix(5, x) gives
// four of 2001 and then x; a count of 0 gives "[]" and ignores last.
std::string matrix(int count, const std::string& last) {
    std::string entries;
    for (int i = 0; i < count; ++i) entries += (i ? "," : "") + (i == count - 1 ? last : reward(2, 2001));
    return "[" + entries + "]";
}

TEST_F(CheckInRoadTest, TheCalendarsTicksAnimationAndLines) {
    // The screen must be open first, since the loads below are handed to the controller directly
    // and shown in this view.
    offer();
    ASSERT_TRUE(shown());
    // The presence of "rewards" is what marks the day as signed by this very load: the first two
    // cases differ in nothing else. The list is empty, so the role gains nothing.
    const std::string gains = R"(,"rewards":{"acquisitions":[]})";
    const CalendarCase cases[] = {
        {"day 7 signed now", R"({"rewardMatrix":)" + matrix(20, reward(2, 2030)) + R"(,"rewardDay":7,"month":3)" + gains + "}",
         "ttttttt.............", {6}, "Sign in all month to win Rename Card"},
        {"day 7 signed before", R"({"rewardMatrix":)" + matrix(20, reward(2, 2030)) + R"(,"rewardDay":7,"month":3})",
         "ttttttt.............", {}, "Sign in all month to win Rename Card"},
        {"no day signed", R"({"rewardMatrix":)" + matrix(20, reward(2, 2030)) + R"(,"rewardDay":0,"month":3})",
         "....................", {}, "Sign in all month to win Rename Card"},
        {"fewer than twenty rewards", R"({"rewardMatrix":)" + matrix(5, reward(2, 2030)) + R"(,"rewardDay":2,"month":3})",
         "tt..._______________", {}, ""},
        {"a twentieth reward without an article", R"({"rewardMatrix":)" + matrix(20, reward(3, 6)) + R"(,"rewardDay":1,"month":3})",
         "t...................", {}, ""},
        {"a twentieth article the game does not know", R"({"rewardMatrix":)" + matrix(20, reward(2, 9999)) + R"(,"rewardDay":1,"month":3})",
         "t" + std::string(18, '.') + "_", {}, ""},
    };
    // Hands a parsed dashboard straight to the controller's result handler, so no request is sent
    // and the calendar is filled before the call returns.
    const auto load = [](const std::string& text) {
        GameServiceVO* reply =
            GameServiceVO::createWithJsonValue(game_test::parsed(R"({"name":"signinRewardDashboard","status":0})"));
        reply->setResultData(ActorSignInRewardDashboard::createWithJsonValue(game_test::parsed(text)));
        calendar()->signinRewardResult(reply);
    };
    // The cases share one view, so each load must also undo the last. The second case follows one
    // whose tick has just begun to drop and still expects no animation.
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.dashboard);
        EXPECT_EQ(days(), c.days);
        EXPECT_EQ(animated(), c.animated);
        // No frame is stepped since the load, so the tick is still at the fourfold size its drop
        // starts from.
        for (unsigned day : c.animated) EXPECT_FLOAT_EQ(view()->getItem(day)->getTickSprite()->getScale(), 4.0f);
        EXPECT_EQ(view()->getInfoTL()->getString(), c.info);
        EXPECT_EQ(view()->getCheckInTL()->getString(), "Sign-in of month 3");
    }

    // Called for its side effect: tips from the loads above would lie over the days tapped next.
    playedTips();
    // A blank day does nothing when touched; a filled one names its reward.
    load(cases[3].dashboard);
    // A marker text: if the tap on blank day 11 wrote anything, it would be replaced.
    detail()->setText("before");
    tapDay(10);
    EXPECT_EQ(detailText(), "before");
    EXPECT_FALSE(view()->getSelectedSprite()->isVisible());
    tapDay(0);
    EXPECT_EQ(detailText(), "Day 1: Red Potion x3");
}

TEST_F(CheckInRoadTest, RewardPicturesByTargetType) {
    struct Case {
        const char* what;
        std::string reward;
        const char* frame;  // the sprite's frame; "tile" for an item tile, "" for none
    };
    // The first two cases share a target type and differ in whether the article is known; the next
    // two do the same for an attribute and its picture.
    const Case cases[] = {
        {"a property", reward(2, 2001), "tile"},
        {"an article target without its article", reward(2, 9999), ""},
        {"an attribute with its sign-in picture", reward(3, 6), "checkin.bundle/checkin_target_6.png"},
        {"an attribute without a picture", reward(3, 1000), "tile_unknown.png"},
        {"another target type", reward(6, 3), "tile_unknown.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* picture =
            CheckInController::rewardPicture(AcquisitionVO::createWithJsonValue(game_test::parsed(c.reward)));
        if (std::string(c.frame) == "tile") {
            // The cast gives null both for a missing picture and for one of another class, so this
            // checks both at once.
            EXPECT_NE(dynamic_cast<GridTileItem*>(picture), nullptr);
        } else if (!*c.frame) {
            EXPECT_EQ(picture, nullptr);
        } else {
            auto* sprite = dynamic_cast<engine::Sprite*>(picture);
            ASSERT_NE(sprite, nullptr);
            const bool unknown = std::string(c.frame) == "tile_unknown.png";
            // Checked in both directions: the default image must show for the unknown cases and
            // must not show for the attribute that has its own picture.
            EXPECT_EQ(sprite->isFrameDisplayed(GameUtil::getDefaultArticleImage()), unknown);
            if (!unknown) {
                // The arguments repeat the one case with a picture of its own, type 3 and id 6.
                // Another such case would need its own type and id here.
                EXPECT_TRUE(sprite->isFrameDisplayed(GameUtil::getSignInSF(3, 6)));
            }
        }
    }
}

TEST_F(CheckInRoadTest, AReplyWithoutItsCalendarIsAFailureThatStoresNoDate) {
    struct Case {
        const char* what;
        const char* envelope;
        std::string message;
    };
    const Case cases[] = {
        // The operation's failure, without the status of a success.
        {"accepted without its dashboard", R"({"name":"signinRewardDashboard","status":0})",
         LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"refused", R"({"name":"signinRewardDashboard","status":8002})", "8002\n" + LOC_TEXT("U_GAME_OPERATE_FAIL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither envelope is given result data, so the handler meets a reply with no calendar,
        // once with status 0 and once with an error status.
        calendar()->signinRewardResult(GameServiceVO::createWithJsonValue(game_test::parsed(c.envelope)));
        EXPECT_NE(testing_support::findByText(runningScene(), c.message), nullptr) << testing_support::shownMessage();
        EXPECT_EQ(storedFor(role), 0);
        EXPECT_EQ(calendar()->getAcquisitionVOs(), nullptr);
        // Removes the message so that the next case cannot pass on this one's text.
        clearMessages();
    }
}

// A lost calendar: the network error, no date stored, and the next offer asks again.
TEST_F(CheckInRoadTest, ALostCalendarStoresNoDateAndTheNextOfferAsksAgain) {
    // For each fault the offer is the action under test, the second function checks what it left
    // behind, and the last argument closes the screen again.
    expectEachTransportFault({
        {"the calendar", "signinRewardDashboard", nullptr, [this] { offer(); },
         [this] {
             EXPECT_EQ(storedFor(role), 0);
             EXPECT_EQ(calendar()->getAcquisitionVOs(), nullptr);
         }},
    }, [this] { close(); });
    // Counted after the faults, so the requests they caused are not taken for the new one.
    const size_t asked = sentFields("signinRewardDashboard", "cmd").size();
    offer();
    EXPECT_EQ(sentFields("signinRewardDashboard", "cmd").size(), asked + 1) << "offered again";
    // The same role had 0 after every fault, so a date here can only come from this answered load.
    EXPECT_NE(storedFor(role), 0) << "stored once answered";
}

}  // namespace
