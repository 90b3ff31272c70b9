// The challenge screens as a player meets them: the challenge page of the main
// screen's challenge button, its entries counted down by the game timer on the
// engine clock, the detail pushed over it with its blocks, and the ranking
// history, award and contributor dialogs, their replies given by a loopback
// stand-in server and reached by taps at the buttons' design points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/CreditEventVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/ChallengeAwardController.h"
#include "game/controller/ChallengeClanCbtController.h"
#include "game/controller/ChallengeController.h"
#include "game/controller/ChallengeDetailController.h"
#include "game/controller/ChallengeRankController.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/ClanListController.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/ChallengeAwardViewCell.h"
#include "game/view/ChallengeClanCbtViewCell.h"
#include "game/view/ChallengePointProgress.h"
#include "game/view/ChallengeRankViewCell.h"
#include "game/view/ChallengeTimeItem.h"
#include "game/view/ChallengeViewItem.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/MyUtilities.h"
#include "support/Frames.h"

using flow_test::gameReply;
using testing_support::StandInReply;
using testing_support::worldCentre;

namespace {

// Waits are written in parts of this, so tick(3) steps 192 frames and kSecond / 2 steps 32.
constexpr int kSecond = 64;  // frames

// The helpers ask the ViewManager anew on each call instead of keeping pointers, because some
// tests purge the controllers between two cases and a kept pointer would then be stale.
ViewManager* screens() { return ViewManager::getInstance(); }
ChallengeController* challenge() { return screens()->getChallengeController(); }
ChallengeDetailController* detail() { return screens()->getChallengeDetailController(); }
ChallengeDetailView* detailView() { return viewOf(detail()); }

// An AcquisitionVO of an attribute the test's texts name (1 Exp, 4 Gold, 6 Money).
std::string gain(int id, int amount) {
    // The result is a bare JSON object, to be set into an array or behind a "prize" key by the
    // caller.
    return R"({"targetType":3,"targetId":)" + std::to_string(id) + R"(,"amount":{"baseValue":)" +
           std::to_string(amount) + "}}";
}

// The comma is set before every part but the first, so the result fits between the brackets of a
// JSON array. An empty list gives an empty text.
std::string joined(const std::vector<std::string>& parts) {
    std::string all;
    for (const std::string& part : parts) all += (all.empty() ? "" : ",") + part;
    return all;
}

// A CreditEventVO of that code and time, with further members ("credit": 5, ...).
std::string event(const std::string& code, long long remain, const std::string& more = "") {
    // The id is 1 for CLAN and 2 for any other code. The dialog tests rely on it when they look
    // for eventId "2" in the history requests of a single-player event and "1" in the contributor
    // requests.
    return R"({"id":)" + std::string(code == "CLAN" ? "1" : "2") + R"(,"code":")" + code +
           R"(","remainTime":)" + std::to_string(remain) + (more.empty() ? "" : "," + more) + "}";
}

// The texts of a block's rows, each row's labels joined by "|".
std::vector<std::string> rowsOf(ChallengeRowsBlock* block) {
    // A child of the layouter is either a label itself, such as the heading "First:", which makes
    // a row of its own, or a node whose labels are joined, as in "Arena|Pts +10". Children of a
    // row that are no labels are passed over.
    std::vector<std::string> rows;
    for (engine::Object* object : *block->getLayouter()->getChildren()) {
        if (auto* label = dynamic_cast<ce::CELabelTTFStroke*>(object)) {
            rows.push_back(label->getString());
            continue;
        }
        std::string row;
        for (engine::Object* child : *static_cast<engine::Node*>(object)->getChildren()) {
            if (auto* text = dynamic_cast<ce::CELabelTTFStroke*>(child)) row += (row.empty() ? "" : "|") + text->getString();
        }
        rows.push_back(row);
    }
    return rows;
}

// One hidden ancestor is enough for false, which is how a page kept beneath another is told from
// the one in front. The walk does not ask whether the topmost node belongs to the running scene,
// so a detached visible node also gives true.
bool onStage(engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

class ChallengeScreenTest : public flow_test::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        testing_support::addScreenFrames();
        for (const char* frame : {"bg_rect_003_9scale.png", "icon_challenge_clan.png", "icon_challenge_solo.png",
                                  "progress_unsec_001.png", "progress_sec_001.png", "item_bg_006_normal.png"}) {
            testing_support::addFrame(frame, 30, 30);
        }
        testing_support::addFrame("progress_fg_005.png", 100, 10);
        testing_support::addFrame("progress_bg_002.png", 100, 14);
        for (const char* frame : {"button_007_normal.png", "button_000s_normal.png", "button_002s_normal.png"}) {
            testing_support::addFrame(frame, 80, 24);
        }
        // The player's record is in place before the session opens. Realm 4 and a clan are the
        // default, and tests that need another standing call holdActor() again before they open
        // the detail.
        holdActor(4, true);
        openSession();
    }

    void TearDown() override {
        // The order matters here: the timer stops first, so that nothing counts down during the
        // clean-up, then the dialogs close, then the page beneath them goes. Two frames let the
        // views leave before their controllers are purged, and the base fixture ends last.
        GameUtil::getInstance()->stopTimer();
        // The three views have different classes, so each is cast to their common base to share
        // one list.
        for (DialogView* dialog : {static_cast<DialogView*>(viewOf(screens()->getChallengeRankController())),
                                   static_cast<DialogView*>(viewOf(screens()->getChallengeAwardController())),
                                   static_cast<DialogView*>(viewOf(screens()->getChallengeClanCbtController()))}) {
            if (dialog->getParent()) closeDialog(dialog, false);
        }
        TMView::getInstance()->dismiss();
        stepFrames(2);
        screens()->purgeControllers(false);
        FlowFixture::TearDown();
    }

    std::string languageFile() const override {
        // Texts that the tests expect as bare keys are left out of this file on purpose.
        // V_CHALLENGE_007, for one, has no entry and so shows as its own key in the detail's
        // title, while the similar VC_CHALLENGE_007 is the alert about the realm.
        return R"({"S_DAY": " day ", "S_DATE_YMD": "%d/%d/%d", "VC_CHALLENGE_001": "Pts ", "VC_CHALLENGE_002": "#", "VC_CHALLENGE_003": "at ",)"
               R"("VC_CHALLENGE_004": "yes", "VC_CHALLENGE_005": "no", "VC_CHALLENGE_006": "No clan",)"
               R"("VC_CHALLENGE_007": "Realm 4 first", "VC_CHALLENGE_008": "Place %d", "V_CHALLENGE_006": "First:",)"
               R"("U_GAMEDATA_001": "Exp", "U_GAMEDATA_004": "Gold", "U_GAMEDATA_006": "Money",)"
               R"("U_GAME_OPERATE_FAIL": "Failed", "U_GAME_001": "No connection"})";
    }

    // The player of that realm, in a clan or not.
    void holdActor(int realm, bool inClan) {
        // Each call makes a new actor, so a player held without a clan does not inherit the
        // membership of the one before.
        LeadingActorVO* actor = ScreenFixture::holdActor(
            R"({"id": 101, "name": "Ann", "user": {"id": 1}, "realm": {"id": )" + std::to_string(realm) + "}}");
        if (inClan) actor->setClanMemberShip(record<ClanMemberVO>(R"({"id": 5, "clanName": "Lotus"})"));
    }

    // Opens the page as the main screen's challenge button does; `reply` is the
    // result of its request, answered unless `held`.
    void openScreen(const std::string& events, bool held = false) {
        // The reply is registered before the page is shown, because showing the page is what sends
        // the request.
        StandInReply reply = StandInReply::ok(gameReply(0, events));
        if (held) reply.heldUntilReleased();
        replyGame("creditEvents", reply);
        // Tests open the page more than once, so the helper waits for one request beyond those
        // already counted and not for the first.
        const size_t before = gameRequests("creditEvents").size();
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarChallenge), viewOf(challenge()));
        // With a held reply the helper returns as soon as the server has the request in hand. The
        // page is then shown without any events, and the caller must release the reply itself.
        if (held) {
            ASSERT_TRUE(testing_support::runFramesUntilReply(
                [this] { return server_.unansweredCount(flow_test::kGamePath) > 0; }, flow_test::kMaxFrames));
            return;
        }
        ASSERT_TRUE(untilGameRequests("creditEvents", before + 1));
        step();
    }
    // Seconds of the game timer on the engine clock.
    void tick(int seconds) {
        // The timer runs only inside this call, so the frames that other helpers step through take
        // nothing off an event. An event of 5000 ms stands at 4000 after tick(1), however long the
        // page took to open.
        GameUtil::getInstance()->startTimer();
        stepFrames(seconds * kSecond);
        GameUtil::getInstance()->stopTimer();
    }
    void tapButton(ce::CEButton* button) {
        // A failed assertion here leaves just this helper. The test goes on, so what the tap
        // should have brought about is checked by the caller.
        ASSERT_NE(button, nullptr);
        tap(worldCentre(button));
        step();
    }
    // The detail's buttons at the foot of its column answer once scrolled into view.
    void tapAtFoot(ce::CEButton* button) {
        // An offset of zero brings the lower end of the column into view. The tap goes to a point
        // on the screen, so without the scroll it could miss a button that lies below the visible
        // part.
        detailView()->getScrollView()->setContentOffset(engine::Point());
        step();
        tapButton(button);
    }
    // Opens the detail of the event of that code through its entry.
    void openDetail(const std::string& events, bool clan) {
        // The detail is reached through the entry's button and not pushed directly, so the event
        // must be in the reply. For a code that is not held the button opens nothing.
        openScreen(events);
        ChallengeView* view = viewOf(challenge());
        tapButton((clan ? view->getClanItem() : view->getSoloItem())->getViewDetailBtn());
        step();
    }
    // Having a parent is not enough, since a page covered by another keeps its parent while it is
    // hidden.
    static bool detailShown() { return detailView()->getParent() && onStage(detailView()); }
    // Null stands for two states: no reply has been taken yet, or the reply had no event of that
    // code.
    static CreditEventVO* held(const std::string& code) {
        engine::Dictionary* events = challenge()->getEvents();
        return events ? dynamic_cast<CreditEventVO*>(events->objectForKey(code)) : nullptr;
    }
};

// ---- the entries

struct EntryCase {
    const char* what;
    std::string events;
    // The seconds to let the timer run. The two time texts after it are what the entries then
    // show, and an empty one means that there is no event of that kind.
    int seconds;
    std::string clanTime;
    std::string soloTime;
    // The number of events the controller keeps, whether or not an entry shows them.
    unsigned held;
    const char* code;  // whose time is checked
    long long remain;
};

// Each second takes 1000 ms off and stops at 0, so 500 becomes 0. From 90001000 one second leaves
// 90000000 ms, which is 25 hours, shown as "1 day 01:00:00", and 3600000 leaves 3599 seconds,
// "00:59:59". The null in third place ends the reading, so the event of code OTHER behind it is
// not held and the count stays at 2.
TEST_F(ChallengeScreenTest, TheEntriesShowTheirEventsCountedDownEverySecond) {
    const EntryCase cases[] = {
        {"no clan event", "[" + event("ACTOR", 5000) + "]", 1, "", "00:00:04", 1, "ACTOR", 4000},
        {"500 ms become 0", "[" + event("CLAN", 500) + "]", 1, "00:00:00", "", 1, "CLAN", 0},
        {"0 stays 0", "[" + event("CLAN", 0) + "]", 2, "00:00:00", "", 1, "CLAN", 0},
        {"a day and an hour", "[" + event("CLAN", 90001000) + "," + event("ACTOR", 3600000) + "]", 1,
         "1 day 01:00:00", "00:59:59", 2, "CLAN", 90000000},
        {"a third element that is no event ends the list",
         "[" + event("CLAN", 9000) + "," + event("ACTOR", 9000) + ",null," + event("OTHER", 9000) + "]", 1,
         "00:00:08", "00:00:08", 2, "ACTOR", 8000},
        {"another code is counted but shown nowhere", "[" + event("OTHER", 3000) + "]", 1, "", "", 1, "OTHER", 2000},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        openScreen(c.events);
        ChallengeView* view = viewOf(challenge());
        EXPECT_EQ(view->getClanItem()->getTimeTL()->getString(), "") << "nothing before the first tick";
        tick(c.seconds);
        EXPECT_EQ(view->getClanItem()->getTimeTL()->getString(), c.clanTime);
        EXPECT_EQ(view->getSoloItem()->getTimeTL()->getString(), c.soloTime);
        ASSERT_NE(challenge()->getEvents(), nullptr);
        EXPECT_EQ(challenge()->getEvents()->count(), c.held);
        ASSERT_NE(held(c.code), nullptr);
        EXPECT_EQ(held(c.code)->getRemainTime(), c.remain);
        TMView::getInstance()->dismiss();
        step();
        EXPECT_EQ(challenge()->getEvents(), nullptr) << "leaving drops the events";
        // The next case again expects empty time texts before its first tick, so it must not meet
        // the views that this one has written to.
        screens()->purgeControllers(false);
    }
}

TEST_F(ChallengeScreenTest, ADetailButtonOpensOnlyAnEventHeldAndARefusalKeepsTheEvents) {
    // The reply is held back so that the first tap falls in the time when the page is on screen
    // but has no events.
    openScreen("[" + event("ACTOR", 5000) + "]", true);
    ChallengeView* view = viewOf(challenge());
    tapButton(view->getSoloItem()->getViewDetailBtn());
    EXPECT_FALSE(detailView()->getParent()) << "before the first reply";
    server_.releaseHeld();
    ASSERT_TRUE(untilGameRequests("creditEvents", 1));
    step();

    tapButton(view->getClanItem()->getViewDetailBtn());
    EXPECT_FALSE(detailView()->getParent()) << "no clan event";
    tapButton(view->getSoloItem()->getViewDetailBtn());
    ASSERT_TRUE(detailShown());
    // The pointers are compared and not the values: the detail has no copy of its own, so the
    // count-down of the challenge screen reaches it without a further request.
    EXPECT_EQ(detail()->getEvent(), held("ACTOR")) << "the record counted down on the screen";
    EXPECT_EQ(detailView()->getLayoutAlign(), DialogView::kAlignCenter);
    EXPECT_TRUE(view->isRunning()) << "the screen stays beneath, hidden";
    tick(1);
    EXPECT_EQ(detailView()->getTimeTL()->getString(), "00:00:04") << "the detail shows the count-down";

    // Asked again on the screen, a refusal keeps what is held.
    replyGame("creditEvents", StandInReply::ok(gameReply(8002)));
    // This is the second request on the same page. The refusal brings a message and leaves the
    // event at 4000 ms, and the next tick takes that to 3000, so the count-down goes on as if
    // nothing had been asked.
    challenge()->getCreditEvents();
    ASSERT_TRUE(untilGameRequests("creditEvents", 2));
    step();
    EXPECT_TRUE(messageShows("8002\nFailed"));
    ASSERT_NE(held("ACTOR"), nullptr);
    tick(1);
    EXPECT_EQ(held("ACTOR")->getRemainTime(), 3000);

    // The detail's close button pops it; the screen shows again.
    tapButton(detailView()->getCloseButton());
    // The pop takes some frames, and the page beneath is visible again only after it, so a whole
    // second passes before the checks.
    stepFrames(kSecond);
    EXPECT_FALSE(detailView()->getParent());
    EXPECT_TRUE(onStage(view));
}

// The page is shown directly here, because openScreen() would register a successful reply in place
// of the dropped connection.
TEST_F(ChallengeScreenTest, AFaultOfTheEventsOnEntryShowsTheNetworkErrorAndNoEvent) {
    replyGame("creditEvents", StandInReply::dropped());
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarChallenge), viewOf(challenge()));
    ASSERT_TRUE(untilGameRequests("creditEvents", 1));
    step();
    EXPECT_TRUE(messageShows("No connection")) << testing_support::shownMessage();
    EXPECT_FALSE(loadingShown()) << "the wait ended";
    EXPECT_EQ(held("ACTOR"), nullptr);
    EXPECT_EQ(held("CLAN"), nullptr);
    tapButton(viewOf(challenge())->getSoloItem()->getViewDetailBtn());
    EXPECT_FALSE(detailView()->getParent()) << "no event to show";
}

// ---- the detail

const std::string kPrizes =
    R"("creditPrizes":{"300":[{"prize":)" + gain(4, 30) + R"(}],"100":[{"prize":)" + gain(6, 10) +
    R"(,"achieved":true}],"200":[{"prize":)" + gain(1, 20) + R"(}]},"rankingPrizes":{"1":[)" + gain(4, 500) + "," +
    gain(6, 90) + R"(],"2":[)" + gain(4, 100) + "]}";
// With "Pts " as the caption these give the rows "Arena|Pts +10" and "Daily|Pts +5", in the order
// of the array.
const std::string kActivities = R"("activities":[{"description":"Arena","credit":10},{"description":"Daily","credit":5}])";

struct KindCase {
    const char* what;
    bool clan;
    bool inClan;
    std::string title;
    std::string pointCaption;
    // From here on the flags are visibilities: the player's points, the button to join a clan and
    // the button to the contributors.
    bool pointShown;
    bool joinShown;
    bool contributorsShown;
};

// Three combinations are enough, since membership makes no difference to a single-player event.
// Both events are in every reply, and the tapped entry decides which one the detail shows.
TEST_F(ChallengeScreenTest, TheDetailShowsByKindAndMembership) {
    const KindCase cases[] = {
        {"a clan event without a clan", true, false, "V_CHALLENGE_007", "V_CHALLENGE_032", false, true, true},
        {"a clan event in a clan", true, true, "V_CHALLENGE_007", "V_CHALLENGE_009", true, false, true},
        {"a single-player event", false, false, "V_CHALLENGE_008", "V_CHALLENGE_010", true, false, false},
    };
    const std::string events = "[" + joined({event("CLAN", 5000, "\"credit\":150," + kActivities + "," + kPrizes),
                                             event("ACTOR", 5000, "\"credit\":40")}) +
                               "]";
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Membership is set before the detail opens, because the opening chooses the caption and
        // the buttons by it.
        holdActor(4, c.inClan);
        openDetail(events, c.clan);
        ASSERT_TRUE(detailShown());
        ChallengeDetailView* view = detailView();
        EXPECT_EQ(view->getTitleTL()->getString(), c.title);
        EXPECT_EQ(view->getTimeItem()->getPointNameTL()->getString(), c.pointCaption);
        EXPECT_EQ(view->getPointTL()->isVisible(), c.pointShown);
        // The text is checked even where the label is hidden: without a clan the 150 points are
        // still written, just not shown.
        EXPECT_EQ(view->getPointTL()->getString(), c.clan ? "150" : "40");
        EXPECT_EQ(view->getJoinClanBtn()->isVisible(), c.joinShown);
        EXPECT_EQ(view->getViewClanCbtBtn()->isVisible(), c.contributorsShown);
        EXPECT_EQ(view->getTimeTL()->getString(), "") << "until the next tick";
        EXPECT_FALSE(view->isLayoutPending()) << "laid out before the frame was drawn";
        // The middle of the scroll view serves as the middle of the button row. The ranking button
        // has to stand there when it is alone, within half a point, and to the right of the
        // contributors button when both are shown.
        const float rowMiddle = worldCentre(view->getScrollView()).x;
        if (!c.contributorsShown) {
            EXPECT_NEAR(worldCentre(view->getViewRankBtn()).x, rowMiddle, 0.5f) << "the ranking button alone, centred";
        } else {
            EXPECT_LT(worldCentre(view->getViewClanCbtBtn()).x, worldCentre(view->getViewRankBtn()).x);
        }
        // A player without a clan can still tap the contributors button, but gets a message
        // instead of the dialog.
        if (c.clan && !c.inClan) {
            tapAtFoot(view->getViewClanCbtBtn());
            EXPECT_TRUE(messageShows("No clan"));
            EXPECT_FALSE(viewOf(screens()->getChallengeClanCbtController())->getParent());
        }
        TMView::getInstance()->dismiss();
        step();
        EXPECT_EQ(detail()->getEvent(), nullptr) << "leaving releases the event";
    }
}

// The expected rows are written as rowsOf() gives them, with the labels of a row joined by bars
// and the heading of the first rank as a row of its own.
struct ContentCase {
    const char* what;
    std::string more;  // the event's members besides code and time
    std::vector<std::string> activities;
    std::vector<std::string> pointAwards;
    std::vector<std::string> firstRank;
    std::vector<std::string> numbers;  // of the bar
};

// Thresholds are sorted as numbers and numbered after sorting, so 300, 100, 200 become #1 at 100,
// #2 at 200 and #3 at 300. The keys "x1" and "-3" and the empty list of 7 drop out before the
// numbering, which makes 8 the first row. Of the ranking prizes only rank 1 is listed here, and
// without it the heading stands alone.
TEST_F(ChallengeScreenTest, TheDetailListsActivitiesAndPrizesInOrder) {
    const ContentCase cases[] = {
        {"thresholds 300, 100 and 200",
         "\"credit\":150," + kActivities + "," + kPrizes,
         {"Arena|Pts +10", "Daily|Pts +5"},
         {"#1|Moneyx10|at 100|yes", "#2|Expx20|at 200|no", "#3|Goldx30|at 300|no"},
         {"First:", "       Goldx500", "       Moneyx90"},
         {"100", "200", "300"}},
        {"only two thresholds leave the bar as it was",
         R"("creditPrizes":{"20":[{"prize":)" + gain(6, 1) + R"(}],"10":[{"prize":)" + gain(6, 2) + "}]}",
         {},
         {"#1|Moneyx2|at 10|no", "#2|Moneyx1|at 20|no"},
         {"First:"},
         {"100", "200", "300"}},
        {"several prizes of a threshold show the first",
         R"("creditPrizes":{"5":[{"prize":)" + gain(4, 1) + R"(},{"prize":)" + gain(4, 2) + R"(}]},)"
         R"("rankingPrizes":{"2":[)" + gain(4, 9) + "]}",
         {},
         {"#1|Goldx1|at 5|no"},
         {"First:"},
         {"100", "200", "300"}},
        {"keys that are no number and empty lists are left out",
         R"("creditPrizes":{"x1":[{"prize":)" + gain(4, 1) + R"(}],"7":[],"-3":[{"prize":)" + gain(4, 1) +
             R"(}],"8":[{"prize":)" + gain(4, 8) + R"(}]},"rankingPrizes":{"one":[)" + gain(4, 1) + "]}",
         {},
         {"#1|Goldx8|at 8|no"},
         {"First:"},
         {"100", "200", "300"}},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The first opening gives the bar (100, 200, 300).
        openDetail("[" + event("CLAN", 1000, "\"credit\":150," + kActivities + "," + kPrizes) + "]", true);
        // The page is left and opened again without purging, so the detail view is the same and
        // the bar still has 100, 200 and 300 from the first opening. Cases with fewer than three
        // usable thresholds expect those numbers unchanged.
        TMView::getInstance()->dismiss();
        step();
        openDetail("[" + event("CLAN", 1000, c.more) + "]", true);
        ASSERT_TRUE(detailShown());
        ChallengeDetailView* view = detailView();
        // The blocks are read after the second opening, so rows left over from the first one would
        // show up here, above all in the cases that expect no activities.
        EXPECT_EQ(rowsOf(view->getDetailItem()), c.activities);
        EXPECT_EQ(rowsOf(view->getPointAwardItem()), c.pointAwards);
        EXPECT_EQ(rowsOf(view->getRankAwardItem()), c.firstRank);
        std::vector<std::string> numbers;
        for (unsigned i = 0; i < 3; ++i) numbers.push_back(view->getProgress()->getNumberTL(i)->getString());
        EXPECT_EQ(numbers, c.numbers);
        TMView::getInstance()->dismiss();
        step();
    }
}

// One view serves both kinds, so whatever the clan event set has to be set again for the other:
// title, icon, captions, the contributors button and the two activity rows. The single-player
// event is given without activities so that a row left behind would be seen.
TEST_F(ChallengeScreenTest, TheOtherKindReopenedReplacesTextsIconAndButtons) {
    const std::string events =
        "[" + joined({event("CLAN", 5000, "\"credit\":150," + kActivities), event("ACTOR", 5000)}) + "]";
    openDetail(events, true);
    EXPECT_EQ(detailView()->getTimeItem()->getIconImage()->getFrameName(), "icon_challenge_clan.png");
    EXPECT_EQ(rowsOf(detailView()->getDetailItem()).size(), 2u);
    tapButton(detailView()->getCloseButton());
    // The solo entry can be tapped only after the detail has left and the challenge page shows
    // again.
    stepFrames(kSecond);

    tapButton(viewOf(challenge())->getSoloItem()->getViewDetailBtn());
    step();
    ASSERT_TRUE(detailShown());
    ChallengeDetailView* view = detailView();
    EXPECT_EQ(view->getTitleTL()->getString(), "V_CHALLENGE_008");
    EXPECT_EQ(view->getTimeItem()->getIconImage()->getFrameName(), "icon_challenge_solo.png");
    EXPECT_EQ(view->getCaptionTL(1)->getString(), "V_CHALLENGE_014");
    EXPECT_FALSE(view->getViewClanCbtBtn()->isVisible());
    EXPECT_TRUE(rowsOf(view->getDetailItem()).empty()) << "no activities";
    // A block without rows keeps just its margin as height and does not shrink to nothing.
    EXPECT_EQ(view->getDetailItem()->getContentSize().height, ChallengeRowsBlock::kMargin);
}

// The boolean says whether the tap leads to the clan list. If it does not, the alert about the
// realm must appear instead, so one flag settles both checks.
struct JoinCase {
    const char* what;
    int realm;
    bool opens;
};

// The player has no clan in either case, as the button is hidden otherwise. At realm 3 the alert
// comes and the page on top is not the social one. At realm 4 no alert comes, the social page
// opens with its clan tab chosen, both the list and the clan's detail are placed on it, and the
// list is requested.
TEST_F(ChallengeScreenTest, TheJoinClanButtonOpensTheClanListFromRealmFour) {
    const JoinCase cases[] = {{"realm 3", 3, false}, {"realm 4", 4, true}};
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.what);
        holdActor(c.realm, false);
        openDetail("[" + event("CLAN", 5000) + "]", true);
        tapButton(detailView()->getJoinClanBtn());
        stepFrames(2);
        EXPECT_EQ(alertShows("Realm 4 first"), !c.opens);
        ComplexView* page = TMView::getInstance()->topComplexView();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getTabbar()->getState() == kTabbarSocial, c.opens);
        if (c.opens) {
            EXPECT_EQ(page->getTabbar()->getControl()->getSelectTag(), ChallengeDetailController::kSocialClanTab);
            EXPECT_NE(viewOf(screens()->getClanListController())->getParent(), nullptr);
            EXPECT_NE(viewOf(screens()->getClanDetailController())->getParent(), nullptr);
            ASSERT_TRUE(untilGameRequests("getClans", 1));
        }
        while (alert()) ce::removeAlert();
        TMView::getInstance()->dismiss();
        step();
    }
}

// ---- the blocks

struct BarCase {
    const char* what;
    std::vector<unsigned> thresholds;
    unsigned points;
    std::vector<bool> green;
    std::vector<std::string> marks;
    float percent;
};

// Each interval has a third of the bar, whatever its length, and the part of the current interval
// is added in proportion. With 100, 200, 300 and 150 points that is 33.3 + 0.5 * 33.3 = 50. With
// 100, 400, 500 and 450 points it is 66.7 + 0.5 * 33.3 = 83.3. Points beyond the last threshold
// stay at 100.
TEST_F(ChallengeScreenTest, ThePointBarFillsAThirdPerThresholdInterval) {
    // The picture of a mark changes together with the colour of its number, as soon as the points
    // equal the threshold.
    const char* open = "progress_unsec_001.png";
    const char* reached = "progress_sec_001.png";
    const BarCase cases[] = {
        {"no points", {100, 200, 300}, 0, {false, false, false}, {open, open, open}, 0},
        {"halfway to the second", {100, 200, 300}, 150, {true, false, false}, {reached, open, open}, 50},
        {"all three", {100, 200, 300}, 300, {true, true, true}, {reached, reached, reached}, 100},
        {"beyond the last", {100, 200, 300}, 900, {true, true, true}, {reached, reached, reached}, 100},
        {"a third for each interval, however long", {100, 400, 500}, 450, {true, true, false}, {reached, reached, open},
         66.666664f + 50 / 3.0f},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChallengePointProgress* bar = ChallengePointProgress::create();
        ASSERT_NE(bar, nullptr);
        // The thresholds are set before the points, since the points are measured against them.
        bar->setPregressNum(c.thresholds[0], c.thresholds[1], c.thresholds[2]);
        bar->setProgressPoint(c.points);
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(bar->getNumberTL(i)->getString(), std::to_string(c.thresholds[i]));
            EXPECT_EQ(bar->getNumberTL(i)->getColor(), c.green[i] ? engine::colors::green : engine::colors::white);
            EXPECT_EQ(bar->getMark(i)->getFrameName(), c.marks[i]);
        }
        EXPECT_NEAR(bar->getBar()->getCurProgressValue(), c.percent, 0.001f);
    }
}

// Thresholds are refused as a whole if two are equal, as in 100, 100, 300, or if the first is 0,
// as in 0, 1, 2. The bar then keeps its old numbers and its fill of 50.
TEST_F(ChallengeScreenTest, ThePointBarRefusesThresholdsThatDoNotRiseAndIgnoresTheSameValues) {
    ChallengePointProgress* bar = ChallengePointProgress::create();
    bar->setPregressNum(100, 200, 300);
    bar->setProgressPoint(150);
    for (const auto& bad : {std::vector<unsigned>{100, 100, 300}, std::vector<unsigned>{0, 1, 2}}) {
        bar->setPregressNum(bad[0], bad[1], bad[2]);
        EXPECT_EQ(bar->getNumberTL(0)->getString(), "100") << bad[0] << " " << bad[1] << " " << bad[2];
        EXPECT_NEAR(bar->getBar()->getCurProgressValue(), 50, 0.001f);
        bar->setPregressNum(100, 200, 300);
    }
    // The same values again change nothing: the texts set meanwhile stay.
    bar->getNumberTL(0)->setString("kept");
    bar->setPregressNum(100, 200, 300);
    bar->setProgressPoint(150);
    EXPECT_EQ(bar->getNumberTL(0)->getString(), "kept");
    // A changed point value makes the bar write its number labels again as well, which is how the
    // text set by hand above disappears.
    bar->setProgressPoint(160);
    EXPECT_EQ(bar->getNumberTL(0)->getString(), "100");
}

// The height of a block is its rows, the gaps between them and a margin of 14. Two rows of 15 with
// one gap of 1.5 give 31.5 + 14 = 45.5. The block of the first rank has its heading even without
// prizes, so its smallest height is the heading plus the margin.
TEST_F(ChallengeScreenTest, EmptyBlocksAre14HighAndALongListGrowsTheScrollArea) {
    ChallengeDetailItem* activities = ChallengeDetailItem::create();
    ChallengePointAwardItem* awards = ChallengePointAwardItem::create();
    ChallengeRankAwardItem* firstRank = ChallengeRankAwardItem::create();
    activities->setTupleDate({});
    awards->setTupleDate({});
    firstRank->setTupleDate({});
    EXPECT_EQ(activities->getContentSize().height, 14);
    EXPECT_EQ(awards->getContentSize().height, 14);
    const float heading = firstRank->getLayouter()->getContentSize().height;
    EXPECT_GT(heading, 0);
    EXPECT_EQ(firstRank->getContentSize().height, heading + 14) << "the heading line alone";
    awards->setTupleDate({{"#1", "a", "b", "c"}, {"#2", "a", "b", "c"}});
    EXPECT_EQ(awards->getContentSize().height, 2 * 15 + 1.5f + 14);

    std::string many;
    for (int i = 0; i < 30; ++i) many += std::string(many.empty() ? "" : ",") + R"({"description":"A","credit":1})";
    openDetail("[" + event("CLAN", 5000, R"("activities":[{"description":"A","credit":1}])") + "]", true);
    // The height with a single activity is the measure for the second opening. All else in the
    // column is the same, so the difference is due to the added rows alone.
    const float shortHeight = detailView()->getScrollView()->getContentSize().height;
    TMView::getInstance()->dismiss();
    step();
    openDetail("[" + event("CLAN", 5000, R"("activities":[)" + many + "]") + "]", true);
    EXPECT_EQ(rowsOf(detailView()->getDetailItem()).size(), 30u);
    // Thirty rows instead of one add 29 rows and 29 gaps, 29 * 16.5 = 478.5. The scroll area must
    // grow by just that much, or the buttons at the foot could not be reached.
    EXPECT_NEAR(detailView()->getScrollView()->getContentSize().height - shortHeight, 29 * (15 + 1.5f), 0.01f);
}

// ---- the ranking history

std::string period(long long start, const std::vector<std::string>& names) {
    // The end lies 86400000 ms, one day, after the start. The names stand in the order of their
    // places, and there may be fewer than five.
    std::vector<std::string> list;
    for (const std::string& name : names) list.push_back(R"({"name":")" + name + R"("})");
    return R"({"startTime":)" + std::to_string(start) + R"(,"endTime":)" + std::to_string(start + 86400000) +
           R"(,"list":[)" + joined(list) + "]}";
}

std::string historyPage(int count, int current, int pages, int total) {
    // The number of items and the three page fields are independent, so a test can give a page
    // that holds fewer rows than the total announces.
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back(period(1766016000000LL, {"A"}));
    return R"({"items":[)" + joined(items) + R"(],"currentPage":)" + std::to_string(current) +
           R"(,"pageCount":)" + std::to_string(pages) + R"(,"totalCount":)" + std::to_string(total) + "}";
}

// The dialogs open from the buttons at the foot of the detail, so each test here opens a detail
// first. The history helpers then go through the same taps for the first page and for the "more"
// row.
class ChallengeDialogsTest : public ChallengeScreenTest {
protected:
    void openSoloDetail() {
        openDetail("[" + event("ACTOR", 5000, R"("rankingPrizes":{"1":[)" + gain(4, 5) + "]}") + "]", false);
        ASSERT_TRUE(detailShown());
    }
    static ChallengeRankController* history() { return screens()->getChallengeRankController(); }
    static ce::CETableView* historyTable() { return viewOf(history())->getTableView(); }
    void openHistory(const std::string& page) {
        replyGame("creditEventRankingHistory", StandInReply::ok(gameReply(0, page)));
        // The history is opened several times in one test, so the helper waits for one request
        // more than there were before the tap.
        const size_t before = gameRequests("creditEventRankingHistory").size();
        tapAtFoot(detailView()->getViewRankBtn());
        ASSERT_TRUE(untilGameRequests("creditEventRankingHistory", before + 1));
        // Half a second lets the dialog come to rest before a test taps its rows.
        stepFrames(kSecond / 2);
    }
    void tapMore(const std::string& page) {
        replyGame("creditEventRankingHistory", StandInReply::ok(gameReply(0, page)));
        const size_t before = gameRequests("creditEventRankingHistory").size();
        // The "more" row is the last cell, so the table must have at least one cell, and the type
        // check below fails once all pages are loaded.
        const unsigned last = historyTable()->numberOfCells() - 1;
        // The row has to be scrolled into view first, because the tap needs its point on the
        // screen.
        historyTable()->scrollCellToTop(last, false);
        engine::TableViewCell* more = historyTable()->cellAtIndex(last);
        ASSERT_NE(dynamic_cast<MoreCell*>(more), nullptr);
        tap(worldCentre(more));
        ASSERT_TRUE(untilGameRequests("creditEventRankingHistory", before + 1));
        step();
    }
};

// The table has a "more" row as long as it holds fewer rows than the total: 2 of 3 gives 3 cells,
// 10 of 25 gives 11, 20 of 25 gives 21, and 25 of 25 gives 25. The first request sends a total of
// 0, and later ones send back the total that the last page named. Closing drops the list, so the
// next opening starts again with page 1 and a total of 0.
TEST_F(ChallengeDialogsTest, TheHistoryShowsPeriodsPageByPageFromPageOne) {
    openSoloDetail();
    openHistory(historyPage(0, 1, 0, 0));
    EXPECT_EQ(historyTable()->numberOfCells(), 0u) << "no periods, no more row";
    closeDialog(viewOf(history()), false);
    step();
    openHistory(historyPage(2, 1, 1, 3));
    EXPECT_EQ(historyTable()->numberOfCells(), 3u) << "fewer rows than the total end with the more row";
    closeDialog(viewOf(history()), false);
    step();

    openHistory(historyPage(10, 1, 3, 25));
    EXPECT_EQ(gameRequests("creditEventRankingHistory").back().field("pageNum"), "1");
    EXPECT_EQ(gameRequests("creditEventRankingHistory").back().field("totalCount"), "0");
    EXPECT_EQ(gameRequests("creditEventRankingHistory").back().field("eventId"), "2");
    EXPECT_EQ(historyTable()->numberOfCells(), 11u);
    tapMore(historyPage(10, 2, 3, 25));
    EXPECT_EQ(gameRequests("creditEventRankingHistory").back().field("pageNum"), "2");
    EXPECT_EQ(gameRequests("creditEventRankingHistory").back().field("totalCount"), "25");
    EXPECT_EQ(historyTable()->numberOfCells(), 21u);
    tapMore(historyPage(5, 3, 3, 25));
    EXPECT_EQ(historyTable()->numberOfCells(), 25u) << "all rows, no more row";

    // Reopened, it starts again from page 1 with an empty list.
    closeDialog(viewOf(history()), false);
    step();
    EXPECT_EQ(history()->getWinnerList(), nullptr);
    openHistory(historyPage(1, 1, 1, 1));
    EXPECT_EQ(gameRequests("creditEventRankingHistory").back().field("pageNum"), "1");
    EXPECT_EQ(gameRequests("creditEventRankingHistory").back().field("totalCount"), "0");
    EXPECT_EQ(historyTable()->numberOfCells(), 1u);
}

// The page number must advance only with a page that has arrived. After two failures the next tap
// still asks for page 2, so its ten rows follow the first ten without a gap.
TEST_F(ChallengeDialogsTest, AFailedHistoryPageKeepsTheRowsAndTheMoreRowLoadsItAgain) {
    openSoloDetail();
    openHistory(historyPage(10, 1, 3, 25));
    const flow_test::FailedReply cases[] = {
        {"a transport fault", StandInReply::dropped(), "No connection"},
        {"refused", StandInReply::ok(gameReply(8002)), "8002\nFailed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replyGame("creditEventRankingHistory", c.reply);
        const size_t before = gameRequests("creditEventRankingHistory").size();
        // The row is tapped here without tapMore(), which would put a successful reply in place of
        // the failing one.
        const unsigned last = historyTable()->numberOfCells() - 1;
        historyTable()->scrollCellToTop(last, false);
        tap(worldCentre(historyTable()->cellAtIndex(last)));
        ASSERT_TRUE(untilGameRequests("creditEventRankingHistory", before + 1));
        step();
        EXPECT_TRUE(messageShows(c.message)) << testing_support::shownMessage();
        EXPECT_FALSE(loadingShown()) << "the wait ended";
        EXPECT_EQ(historyTable()->numberOfCells(), 11u) << "the rows and the more row stay";
        // The message is taken away so that the next case cannot pass on the text of this one.
        ce::removeMsg();
    }
    tapMore(historyPage(10, 2, 3, 25));
    EXPECT_EQ(gameRequests("creditEventRankingHistory").back().field("pageNum"), "2");
    EXPECT_EQ(historyTable()->numberOfCells(), 21u) << "page 2 appended";
}

TEST_F(ChallengeDialogsTest, APeriodShowsItsDatesAndFivePlaces) {
    openSoloDetail();
    openHistory(R"({"items":[)" + period(1766016000000LL, {"Ann", "Bo", "Cy"}) +
                R"(],"currentPage":1,"pageCount":1,"totalCount":1})");
    auto* row = dynamic_cast<ChallengeRankViewCell*>(historyTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    // The record has its times in milliseconds while the formatter is given seconds, so the
    // expected dates are built from the values divided by 1000.
    EXPECT_EQ(row->getDateTL()->getString(), MyUtilities::toDateCN_YMD_String(1766016000) + "-" +
                                                 MyUtilities::toDateCN_YMD_String(1766016000 + 86400));
    const std::vector<ce::CELabelTTFStroke*> names = {row->getName1(), row->getName2(), row->getName3(),
                                                       row->getName4(), row->getName5()};
    std::vector<std::string> shown;
    for (ce::CELabelTTFStroke* name : names) shown.push_back(name->getString());
    // The row always has five places, and those without a name show "--".
    EXPECT_EQ(shown, (std::vector<std::string>{"Ann", "Bo", "Cy", "--", "--"}));
}

// ---- the ranking awards

struct AwardCase {
    const char* what;
    std::string prizes;
    std::vector<std::string> captions;
    std::vector<unsigned> awards;
};

// A rank without awards is left out, and the others keep their own numbers: with ranks 1, 2, 4 and
// an empty 3 the third row reads "Place 4". The numbers at the end of a case count the awards per
// row, so the first one expects two labels for rank 1, one for rank 2 and three for rank 3.
TEST_F(ChallengeDialogsTest, TheAwardTableShowsTheRanksPresentInOrder) {
    const AwardCase cases[] = {
        {"ranks 1 to 3", R"({"2":[)" + gain(4, 1) + R"(],"1":[)" + gain(4, 1) + "," + gain(6, 2) + R"(],"3":[)" +
                             joined({gain(4, 1), gain(6, 1), gain(1, 1)}) + "]}",
         {"Place 1", "Place 2", "Place 3"}, {2, 1, 3}},
        {"none", "{}", {}, {}},
        {"ranks 1, 2 and 4, and 3 without awards",
         R"({"4":[)" + gain(4, 4) + R"(],"1":[)" + gain(4, 1) + R"(],"2":[)" + gain(4, 2) + R"(],"3":[]})",
         {"Place 1", "Place 2", "Place 4"}, {1, 1, 1}},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.what);
        openDetail("[" + event("ACTOR", 5000, "\"rankingPrizes\":" + c.prizes) + "]", false);
        ASSERT_TRUE(detailShown());
        tapAtFoot(detailView()->getViewAwardBtn());
        stepFrames(kSecond / 2);
        ChallengeAwardController* awards = screens()->getChallengeAwardController();
        ASSERT_NE(viewOf(awards)->getParent(), nullptr);
        ce::CETableView* table = viewOf(awards)->getTableView();
        ASSERT_EQ(table->numberOfCells(), c.captions.size());
        for (unsigned i = 0; i < c.captions.size(); ++i) {
            // The row is asked of the controller and not looked up in the table, so the check does
            // not depend on which rows are in view.
            auto* row = dynamic_cast<ChallengeAwardViewCell*>(awards->tableCellAtIndex(table, i));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getRankNumTL()->getString(), c.captions[i]);
            engine::Array* labels = row->getAwardRow()->getChildren();
            ASSERT_EQ(labels->count(), c.awards[i]);
            // The space between two neighbours is the distance of their positions less the width
            // of the left one. Starting at 1 leaves a row with a single award without a gap to
            // check.
            for (unsigned k = 1; k < labels->count(); ++k) {
                const auto* left = static_cast<engine::Node*>(labels->objectAtIndex(k - 1));
                const auto* right = static_cast<engine::Node*>(labels->objectAtIndex(k));
                EXPECT_FLOAT_EQ(right->getPositionX() - left->getPositionX() - left->getContentSize().width,
                                ChallengeAwardViewCell::kAwardGap);
            }
        }
        // The dialog lies over the detail, so it is closed before the page beneath is dismissed
        // and the next case opens its own.
        closeDialog(viewOf(awards), false);
        TMView::getInstance()->dismiss();
        step();
    }
}

// ---- the clan contributors

TEST_F(ChallengeDialogsTest, TheContributorsComeInNameOrderAndAFailureKeepsThem) {
    // The detail stays open through all cases, and only the contributors dialog is opened and
    // closed over it.
    openDetail("[" + event("CLAN", 5000) + "]", true);
    ChallengeClanCbtController* contributors = screens()->getChallengeClanCbtController();
    // The rows are read through the controller for as many cells as the table reports, each as the
    // name and the points with a blank between them.
    const auto shown = [contributors] {
        std::vector<std::string> rows;
        ce::CETableView* table = viewOf(contributors)->getTableView();
        for (unsigned i = 0; i < table->numberOfCells(); ++i) {
            auto* row = dynamic_cast<ChallengeClanCbtViewCell*>(contributors->tableCellAtIndex(table, i));
            rows.push_back(row->getNameTL()->getString() + " " + row->getPointTL()->getString());
        }
        return rows;
    };
    // The order of the cases counts: the first one brings the rows that the three failures after
    // it must leave as they are, and the empty reply at the end shows that a success does clear
    // them. The reply names b before a, so the expected order is that of the names and not of the
    // points or the reply.
    const struct {
        const char* what;
        StandInReply reply;
        std::vector<std::string> rows;
        const char* message;  // none after a success
    } cases[] = {
        {"b 10 and a 25", StandInReply::ok(gameReply(0, R"({"b":10,"a":25})")), {"a 25", "b 10"}, nullptr},
        {"a refusal keeps the rows", StandInReply::ok(gameReply(8002)), {"a 25", "b 10"}, "8002\nFailed"},
        {"a failed answer keeps the rows", StandInReply::withStatus(500), {"a 25", "b 10"}, "No connection"},
        {"a dropped connection keeps the rows", StandInReply::dropped(), {"a 25", "b 10"}, "No connection"},
        {"an empty reply", StandInReply::ok(gameReply(0, "{}")), {}, nullptr},
    };
    // The server's count runs on over the cases, so the number to wait for rises with each tap.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replyGame("creditEventContributors", c.reply);
        tapAtFoot(detailView()->getViewClanCbtBtn());
        ASSERT_TRUE(untilGameRequests("creditEventContributors", ++sent));
        step();
        EXPECT_EQ(gameRequests("creditEventContributors").back().field("eventId"), "1");
        EXPECT_EQ(shown(), c.rows);
        // This covers both directions: a failure must bring a message, and a success must bring
        // none.
        EXPECT_EQ(resultMessage() != nullptr, c.message != nullptr);
        if (c.message) EXPECT_TRUE(messageShows(c.message)) << testing_support::shownMessage();
        EXPECT_FALSE(loadingShown()) << "the wait ended";
        closeDialog(viewOf(contributors), false);
        // Messages and alerts are removed before the next case, which may expect that none is
        // shown.
        ce::removeMsg();
        if (resultMessage()) resultMessage()->removeFromParent();
        while (alert()) ce::removeAlert();
        step();
    }
}

}  // namespace
