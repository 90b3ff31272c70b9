// The activity screen's timed tab against the stand-in world: the list of the
// schedule's entry windows around the current time, the window the list selects,
// the detail beside it and the joining of the world's three event kinds, with
// taps on the rows, the join button and the alerts.

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "Models/JsonValue.h"
#include "Models/model/ActorEventDashboard.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/EventJoinResult.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/JsonText.h"
#include "game/controller/TTSchedule.h"
#include "game/controller/TimeTaskController.h"
#include "game/controller/TimeTaskDetailController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/TimeTaskViewCell.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/Frames.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:50";

// These shortcuts ask the singletons again on each call, so a test that goes through them holds no
// controller or actor pointer of its own across a closed screen or a change of scene.
ViewManager* screens() { return ViewManager::getInstance(); }
TimeTaskController* list() { return screens()->getTimeTaskController(); }
TimeTaskDetailController* detail() { return screens()->getTimeTaskDetailController(); }
ce::CETableView* table() { return viewOf(list())->getTableView(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// The milliseconds of today's `hour`:`minute`:`second` in local time, plus `millis`.
int64_t localMillis(int hour, int minute, int second, int millis) {
    // std::localtime hands back a pointer to storage that later time calls may overwrite, so the
    // result is copied before its hour, minute and second are replaced.
    std::time_t now = std::time(nullptr);
    std::tm local = *std::localtime(&now);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies at the new hour. Keeping the flag of
    // the current moment could shift the result by an hour on a day when the clocks change.
    local.tm_isdst = -1;
    // The cast comes before the multiplication, so the milliseconds are computed in 64 bits.
    return static_cast<int64_t>(std::mktime(&local)) * 1000 + millis;
}

// An event's definition; its period as the reply writes it.
std::string definition(const char* code, int id, const std::string& enterPeriod) {
    // The period is written without quotes, so this overload can carry numbers that an int64_t
    // cannot hold, such as 9223372036854775808 or 1e308. definition("A", 1, "400") gives
    // "A":{"id":1,"code":"A","name":"A","enterPeriod":400}, a bare member that the caller must put
    // inside braces.
    return std::string(R"(")") + code + R"(":{"id":)" + std::to_string(id) + R"(,"code":")" + code +
           R"(","name":")" + code + R"(","enterPeriod":)" + enterPeriod + "}";
}

// Plain integers land here, the literals 0 and -1 included, because an integer conversion ranks
// above building a string.
std::string definition(const char* code, int id, int64_t enterPeriod) {
    return definition(code, id, std::to_string(enterPeriod));
}

// Builds one member of the schedule: the start in milliseconds as a quoted key, and under it an
// object with one entry per code, each with status 10. The first code gets no comma before it.
// Several windows are joined by the caller with commas.
std::string window(int64_t start, const std::vector<std::string>& codes) {
    std::string states;
    for (const std::string& code : codes) {
        states += (states.empty() ? "" : ",") + std::string(R"(")") + code + R"(":{"eventCode":")" + code +
                  R"(","eventStatus":10})";
    }
    return R"(")" + std::to_string(start) + R"(":{)" + states + "}";
}

// Each test begins logged in as a fresh guest, standing on the map "chaoge" at level 35 with the
// messages cleared. The helpers drive the screen by taps and frame steps. Those that assert only
// leave themselves on a fatal failure, so a test that must stop there wraps the call in
// ASSERT_NO_FATAL_FAILURE.
class TimeTaskRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        // The resolution is fixed before VisibleRect is reset and before any scene is built,
        // because layouts and tap positions depend on it.
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Ysolde");
        // A fatal failure in SetUp skips the test body, but TearDown still runs, so TearDown has
        // to cope with a half-built world.
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        // The rows and the tiles' borders, which the run's picture sheet leaves out.
        for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png"}) {
            testing_support::addFrame(frame, 178, 42);
        }
        for (const char* frame : {"tile_fg_001.png", "tile_fg_002.png", "tile_fg_005.png"}) {
            testing_support::addFrame(frame, 36, 36);
        }
        // The actor must stand on a map before the scene is created, and loading must end before
        // the messages are cleared, or one raised while loading would be left for the test to
        // find.
        ASSERT_NE(standOnMap("chaoge"), nullptr);
        runScene(MultiLayerScene::scene());
        ASSERT_TRUE(testing_support::runWhileLoading());
        clearMessages();
        // The timed tab opens from level 20; the world's battle asks for 30.
        actor()->getLevel()->setLevel(35);
    }
    void TearDown() override {
        // Drawing, the automatic steps and the open screen belong to singletons that outlive the
        // fixture, so each is put back here. The screen is dismissed before its controllers are
        // purged, and an empty scene replaces the map before the base class tears down.
        engine::Renderer::getInstance()->setDrawingEnabled(false);
        ZQAI::getAI()->ai_doStartByCode("");
        TMView::getInstance()->dismiss();
        screens()->purgeControllers(false);
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    void wait() {
        // The order matters: first no service call may be parked, then any loading that a reply
        // started must end, and the 30 frames after that let the screen settle before it is read
        // or tapped.
        ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        ASSERT_TRUE(testing_support::runWhileLoading());
        stepFrames(30);
    }
    void clearMessages() {
        // Alerts can be stacked, so they are removed until none carries the tag, while a single
        // result message is looked for. Text left over here would make a later showing() true for
        // the wrong reason.
        ce::removeMsg();
        while (runningScene()->getChildByTag(ce::kAlertTag)) ce::removeAlert();
        if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
    }
    // Searches the whole running scene, alerts and messages included, not just the timed tab.
    bool showing(const std::string& text) const { return testing_support::findByText(runningScene(), text) != nullptr; }

    // The activity screen on its timed tab, as the tab bar of state 21 opens it.
    void openTimedTab() {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarMainActivity, 1002), viewOf(list()),
                                        viewOf(detail()));
        // The list must be on the running scene before wait() is called. Before that its request
        // may not have been sent, and a parked count of 0 would end the wait too early.
        ASSERT_TRUE(waitFor([] { return viewOf(list())->isRunning(); }));
        wait();
    }
    void closeScreen() {
        TMView::getInstance()->dismiss();
        stepFrames(2);
    }

    // "name|info|border grade|grey" of each row, as painted.
    std::vector<std::string> shownRows() {
        std::vector<std::string> rows;
        // The rows come from the list controller as the table's data source, not from the cells
        // the table holds at the moment, so the result does not depend on scrolling.
        for (unsigned i = 0; i < list()->numberOfCellsInTableView(table()); ++i) {
            auto* cell = dynamic_cast<TimeTaskViewCell*>(list()->tableCellAtIndex(table(), i));
            if (!cell) continue;
            GridTileItem* tile = cell->getSpiritItem();
            engine::Sprite* border = tile->getBorderSprite();
            // Only the default border and grades 2 and 5 are told apart. A tile with another
            // border, or without one, reads as "none".
            std::string grade = "none";
            if (border && border->isFrameDisplayed(GameUtil::getDefaultBorderSP())) grade = "default";
            if (border && border->isFrameDisplayed(GameUtil::getBorderSFByGrade(2))) grade = "2";
            if (border && border->isFrameDisplayed(GameUtil::getBorderSFByGrade(5))) grade = "5";
            // A row reads as its name and grade, with a mark only when the tile is grey, such as
            // "Caravan Escort|2" or "Battle Royale|default|grey". The window line is not part of
            // it and is checked through getInfoTL().
            rows.push_back(cell->getNameTL()->getString() + "|" + grade + (tile->isGray() ? "|grey" : ""));
        }
        return rows;
    }
    // "none" stands for a detail without a schedule, so tests can compare an empty selection like
    // any other code.
    std::string selectedCode() const {
        TTSchedule* shown = detail()->getSchedule();
        return shown ? shown->getCode() : "none";
    }
    void tapRow(unsigned idx) {
        // The tap needs the cell that the table itself has placed, since its position on screen is
        // what gets touched. A cell fetched from the data source would not do.
        engine::TableViewCell* cell = table()->cellAtIndex(idx);
        ASSERT_NE(cell, nullptr);
        tap(worldCentre(cell));
        stepFrames(2);
    }
    void tapJoin() {
        tap(worldCentre(viewOf(detail())->getJoinBtn()));
        stepFrames(2);
    }
    // The index is the tag of the button in the alert's menu; the tests answer OK with 1. A
    // missing alert ends this helper with a failure instead of tapping at nothing.
    void tapAlertButton(int index) {
        ce::CEAlertPrompt* shown = alert();
        ASSERT_NE(shown, nullptr) << "no alert";
        engine::Menu* menu = testing_support::findByClass<engine::Menu>(shown);
        ASSERT_NE(menu, nullptr);
        engine::Node* button = menu->getChildByTag(index);
        ASSERT_NE(button, nullptr);
        tap(worldCentre(button));
        stepFrames(2);
    }
    // Returns the first row that matches both code and name, so with two "Battle Royale" rows
    // under one code it finds the earlier one. Without a match, or without schedules, it records a
    // failure and returns 0, and the caller goes on with row 0.
    unsigned rowOf(const std::string& code, const std::string& name) {
        engine::Array* schedules = list()->getSchedules();
        for (unsigned i = 0; schedules && i < schedules->count(); ++i) {
            auto* one = static_cast<TTSchedule*>(schedules->objectAtIndex(i));
            if (one->getCode() == code && one->getEvent()->getName() == name) return i;
        }
        ADD_FAILURE() << "no row of " << code;
        return 0;
    }
    // The tests pass a token of 0, so the amount of currency 3 they read back equals the gold set
    // here.
    void setGoldAndToken(long long gold, long long token) {
        actor()->setGold(gold);
        actor()->setToken(token);
    }

    int role = 0;
};

TEST_F(TimeTaskRoadTest, TheListShowsTheWorldsWindowsByStartWithTheirBordersAndSelectsRowZero) {
    // The test keeps pictures of the screen, which need real drawing. TearDown switches it off
    // again.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    ASSERT_NO_FATAL_FAILURE(openTimedTab());
    const std::vector<std::string> rows = shownRows();
    ASSERT_EQ(rows.size(), 4u) << "every window of the schedule";
    EXPECT_EQ(rows[0], "Ganoderma Hunt|2");
    // The battle and the escort start together: next to each other, either way.
    const std::vector<std::string> together{rows[1], rows[2]};
    EXPECT_TRUE((together == std::vector<std::string>{"Battle Royale|5", "Caravan Escort|2"}) ||
                (together == std::vector<std::string>{"Caravan Escort|2", "Battle Royale|5"}));
    EXPECT_EQ(rows[3], "Battle Royale|default|grey") << "status 50 greys the tile";
    EXPECT_EQ(selectedCode(), "GANODERMA") << "row 0 goes to the detail";
    EXPECT_EQ(table()->getTouchedIdx(), 0u);

    // The window line: the local start and its end one hour on.
    auto* first = dynamic_cast<TimeTaskViewCell*>(list()->tableCellAtIndex(table(), 0));
    TTSchedule* hunt = list()->getSchedules() ? static_cast<TTSchedule*>(list()->getSchedules()->objectAtIndex(0)) : nullptr;
    ASSERT_NE(hunt, nullptr);
    char expected[64];
    // The expected text is built from the schedule's own dates, so the check holds in whatever
    // time zone the test runs.
    std::snprintf(expected, sizeof expected, "Entry %02d:%02d-%02d:%02d", hunt->getStartDate()->getHours(),
                  hunt->getStartDate()->getMinutes(), hunt->getEndDate()->getHours(), hunt->getEndDate()->getMinutes());
    EXPECT_EQ(first->getInfoTL()->getString(), expected);
    // getTime() counts seconds here: one hour is 3600, while the period in the reply is in
    // milliseconds.
    EXPECT_EQ(hunt->getEndDate()->getTime() - hunt->getStartDate()->getTime(), 3600);

    // A touched row goes to the detail, with its level, entries and button.
    tapRow(rowOf("BR", "Battle Royale"));
    EXPECT_EQ(selectedCode(), "BR");
    TimeTaskDetailView* page = viewOf(detail());
    EXPECT_TRUE(testing_support::findByText(page, "Level 30 and above"));
    EXPECT_TRUE(testing_support::findByText(page, "1 of 3 today"));
    EXPECT_TRUE(testing_support::findByText(page, "Experience and arena credit"));
    EXPECT_TRUE(page->getJoinBtn()->isEnabled());
    // The tap changes the detail at once, but the picture needs frames drawn after it.
    stepFrames(2);
    testing_support::keepFrame("timed-tab.png");

    // Row 3 is the greyed window, asserted above. rowOf would return the open battle, which has
    // the same name.
    tapRow(3);
    EXPECT_FALSE(page->getJoinBtn()->isEnabled()) << "a closed window cannot be joined";
    EXPECT_TRUE(testing_support::findByText(page->getJoinBtn(), "Closed"));
    stepFrames(2);
    testing_support::keepFrame("timed-tab-closed.png");
}

TEST_F(TimeTaskRoadTest, ThePreselectedEventIsSelectedOnceAndAnUnknownOneLeavesTheSelection) {
    // The id is set before the screen opens because the first load uses it up. Id 3 is the escort,
    // which is not row 0, so the default selection cannot pass for it.
    list()->setInitSelecteEventId(3);
    ASSERT_NO_FATAL_FAILURE(openTimedTab());
    EXPECT_EQ(selectedCode(), "ESCORT");
    // The table's touched row must agree with the detail, or the highlight and the page would show
    // different events.
    EXPECT_EQ(table()->getTouchedIdx(), rowOf("ESCORT", "Caravan Escort"));
    EXPECT_EQ(list()->getInitSelecteEventId(), 0) << "used once";

    // An id of no window leaves the selection as it was, and is forgotten.
    list()->setInitSelecteEventId(99);
    // Loads the list again while the screen stays open. The escort is still selected, so falling
    // back to row 0 would show up as "GANODERMA".
    list()->getActorEventDashboard();
    wait();
    EXPECT_EQ(selectedCode(), "ESCORT");
    EXPECT_EQ(list()->getInitSelecteEventId(), 0);
    closeScreen();
    ASSERT_NO_FATAL_FAILURE(openTimedTab());
    EXPECT_EQ(selectedCode(), "GANODERMA") << "the next load selects row 0";
}

// The two JSON texts hold bare members, joined by commas where there are several; the test adds
// the braces around them. An empty text therefore makes an empty object.
struct DashboardCase {
    const char* what;
    std::string events;
    std::string schedule;
    std::vector<std::string> infos;  // the window lines, by row
    bool noCalendar = false;         // a window is left out for its times
};

TEST_F(TimeTaskRoadTest, WindowsAreReadFromTheirMillisecondKeysInLocalTime) {
    // Opening the tab gives the controller a live table. After that each dashboard is handed over
    // directly, without a request.
    ASSERT_NO_FATAL_FAILURE(openTimedTab());
    const int64_t hour = 3600000;
    // The end must be taken from the full milliseconds: 23:59:59.600 plus 400 ms is exactly 00:00,
    // while cutting the start to 23:59:59 first would end at 23:59. In the last case the start is
    // the largest int64_t minus 3600000 plus 1, so adding the hour passes the limit by one.
    const DashboardCase cases[] = {
        {"23:30 for an hour ends at 00:30", definition("A", 1, hour), window(localMillis(23, 30, 0, 0), {"A"}),
         {"Entry 23:30-00:30"}},
        {"a start in fractional seconds is cut to the second",
         definition("A", 1, 400), window(localMillis(23, 59, 59, 600), {"A"}), {"Entry 23:59-00:00"}},
        {"the earlier start first, whatever the order of the keys",
         definition("A", 1, hour) + "," + definition("B", 2, hour),
         window(localMillis(12, 0, 0, 0), {"A"}) + "," + window(localMillis(9, 15, 0, 0), {"B"}),
         {"Entry 09:15-10:15", "Entry 12:00-13:00"}},
        {"a code without a definition is left out", definition("A", 1, hour),
         window(localMillis(8, 0, 0, 0), {"A", "UNKNOWN"}), {"Entry 08:00-09:00"}},
        {"an empty schedule", definition("A", 1, hour), "", {}},
        {"a period of 2^63, 1e308 or below 0 leaves its window out; a period of 0 is a window",
         definition("A", 1, "9223372036854775808") + "," + definition("B", 2, "1e308") + "," +
             definition("C", 3, -1) + "," + definition("D", 4, 0),
         window(localMillis(8, 0, 0, 0), {"A", "B", "C", "D"}), {"Entry 08:00-08:00"}, true},
        {"a window that ends past the last millisecond is left out", definition("A", 1, hour),
         window(std::numeric_limits<int64_t>::max() - hour + 1, {"A"}), {}, true},
    };
    for (const DashboardCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the dashboard and refreshing the view are separate steps; the rows are read only
        // after both.
        list()->setEventDashboard(ActorEventDashboard::createWithJsonValue(
            game_test::parsed(R"({"events":{)" + c.events + R"(},"schedule":{)" + c.schedule + "}}")));
        list()->refreshView();
        std::vector<std::string> infos;
        for (unsigned i = 0; i < list()->numberOfCellsInTableView(table()); ++i) {
            infos.push_back(static_cast<TimeTaskViewCell*>(list()->tableCellAtIndex(table(), i))->getInfoTL()->getString());
        }
        EXPECT_EQ(infos, c.infos);
        EXPECT_EQ(engine::LogSink::contains("a window no calendar holds"), c.noCalendar);
        // The sink keeps its lines between cases, so without this a window left out in one case
        // would count for the next.
        engine::LogSink::clear();
        if (c.infos.empty()) EXPECT_EQ(selectedCode(), "none") << "the detail keeps no window of an older list";
    }
    // A null dashboard must drop the schedules altogether, which differs from the empty list that
    // an empty schedule gives.
    list()->setEventDashboard(nullptr);
    EXPECT_EQ(list()->getSchedules(), nullptr);
}

// One join from tap to outcome. The confirmations are listed in the order the alerts appear, and
// closes tells whether the screen is gone afterwards.
struct JoinCase {
    const char* what;
    const char* code;
    const char* name;
    int level;
    long long gold;
    std::vector<const char*> confirmations;  // the alerts answered with OK, in turn
    const char* failure;                     // "" when none
    const char* autoPlay;                    // "" when none
    long long goldAfter;
    bool closes;
};

TEST_F(TimeTaskRoadTest, JoiningChecksTheLevelConfirmsAsksForTheFeeAndFollowsTheReply) {
    // The cases sit on the edges. Level 29 is refused before any alert, while 30 passes. A fee of
    // 20 is met by exactly 20 gold, leaving 0, and missed by 19. That shortage is reported only
    // after both questions are answered, so its case still lists two confirmations. Level 75 is
    // put in bracket 50.
    const JoinCase cases[] = {
        {"below the battle's level", "BR", "Battle Royale", 29, 100, {}, "Your level is too low for this event", "",
         100, false},
        {"the battle at level 30, its fee equal to token and gold", "BR", "Battle Royale", 30, 20,
         {"Join the battle of bracket 30?", "Entry costs 20 gold. Pay it?"}, "", "", 0, true},
        {"the battle at level 75, one gold short of its fee", "BR", "Battle Royale", 75, 19,
         {"Join the battle of bracket 50?", "Entry costs 20 gold. Pay it?"}, "Not enough gold for the entry", "", 19,
         false},
        {"the escort without a fee changes map and takes no gold", "ESCORT", "Caravan Escort", 35, 50,
         {"Join this event?"}, "", "", 50, true},
        {"the ganoderma hunt walks there whatever its status", "GANODERMA", "Ganoderma Hunt", 35, 50,
         {"Join this event?"}, "", "map:field01", 50, true},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.what);
        actor()->getLevel()->setLevel(c.level);
        setGoldAndToken(c.gold, 0);
        // Clears the steps of the case before, so that "map:field01" can only come from this join.
        ZQAI::getAI()->ai_doStartByCode("");
        ASSERT_NO_FATAL_FAILURE(openTimedTab());
        tapRow(rowOf(c.code, c.name));
        tapJoin();
        for (const char* question : c.confirmations) {
            // The fee question opens only once the first alert is answered, so the alert is looked
            // up anew for each question.
            ASSERT_NE(alert(), nullptr) << question;
            EXPECT_TRUE(testing_support::findByText(alert(), question)) << testing_support::shownMessage();
            tapAlertButton(1);
        }
        wait();
        // Its own failure, and no other row's (a join that goes on may still meet the
        // map's own messages).
        for (const JoinCase& other : cases) {
            if (!*other.failure) continue;
            // Each known failure text must be present exactly when it is this case's own. At level
            // 29 the level message has to show and the gold message must not; in a case without a
            // failure neither may show.
            EXPECT_EQ(showing(other.failure), std::string(other.failure) == c.failure)
                << other.failure << "\n" << testing_support::shownMessage();
        }
        EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), c.autoPlay);
        EXPECT_EQ(LeadingActorUtil::getCurrencyAmountByType(3), c.goldAfter);
        // No view on top means that the screen closed itself. This is read before closeScreen(),
        // which would make it true for each case.
        EXPECT_EQ(TMView::getInstance()->topComplexView() == nullptr, c.closes);
        clearMessages();
        closeScreen();
        // Back in the town after a change of map.
        ASSERT_NE(standOnMap("chaoge"), nullptr);
        runScene(MultiLayerScene::scene());
        ASSERT_TRUE(testing_support::runWhileLoading());
    }
}

TEST_F(TimeTaskRoadTest, ATransportFaultOfTheListOrAJoinShowsTheNetworkErrorAndChangesNothing) {
    // Level 30 is just enough for the battle and 50 gold covers its fee of 20, so neither check
    // can stop the join before its request is sent.
    actor()->getLevel()->setLevel(30);
    setGoldAndToken(50, 0);
    // Each entry gives a label, the service call to disturb, an optional preparation, the action
    // and the checks after the fault. The last argument clears the messages and closes the screen,
    // so that one fault leaves nothing open for the next.
    expectEachTransportFault({
        {"the windows", "actorEventDashboard", nullptr,
         [] {
             // The same call as in openTimedTab, but without its waits.
             TMView::getInstance()->showView(screens()->createTabbar(kTabbarMainActivity, 1002), viewOf(list()),
                                             viewOf(detail()));
         },
         [this] {
             EXPECT_TRUE(shownRows().empty());
             EXPECT_EQ(selectedCode(), "none");
         }},
        {"joining the battle", "eventCommand",
         [this] {
             // The list is loaded and the battle selected in the preparation, so the action holds
             // only the taps that lead to the join.
             ASSERT_NO_FATAL_FAILURE(openTimedTab());
             tapRow(rowOf("BR", "Battle Royale"));
         },
         [this] {
             // The battle asks twice, first for the bracket and then for the fee, so the request
             // goes out after the second OK.
             tapJoin();
             tapAlertButton(1);
             tapAlertButton(1);
         },
         [this] {
             EXPECT_EQ(LeadingActorUtil::getCurrencyAmountByType(3), 50) << "no fee taken";
             EXPECT_NE(TMView::getInstance()->topComplexView(), nullptr) << "the screen stays";
             EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "");
         }},
    }, [this] {
        clearMessages();
        closeScreen();
    });
}

TEST_F(TimeTaskRoadTest, EveryReplyStatusOfEveryPathAndARefusedOrEmptyReply) {
    actor()->getLevel()->setLevel(35);
    ASSERT_NO_FATAL_FAILURE(openTimedTab());
    // The pointer is taken from the list's own array, so the list must not be loaded again while
    // it is in use. The schedule's reply is therefore tried last, after the final use of this
    // window.
    TTSchedule* battle = static_cast<TTSchedule*>(list()->getSchedules()->objectAtIndex(rowOf("BR", "Battle Royale")));
    struct StatusCase {
        int status;
        const char* battle;   // BR's failure, "" for none
        const char* transit;  // the other events' failure
    };
    // Statuses 3 and 4 are worded differently for the battle and for the other events, while 2
    // reads the same for both. 5 and -1 must pass without a result message.
    const StatusCase statuses[] = {{2, "The event has not begun", "The event has not begun"},
                                   {3, "The battle is full", "The event is full"},
                                   {4, "The battle has ended", "The event has ended"},
                                   {5, "", ""},
                                   {-1, "", ""}};
    for (const StatusCase& c : statuses) {
        SCOPED_TRACE(c.status);
        const Json::Value result = game_test::parsed(R"({"status":)" + std::to_string(c.status) +
                                                     R"(,"baseMapId":"field01"})");
        setGoldAndToken(50, 0);
        // The handlers are called directly with a parsed result, so each status is reached without
        // a request or any alerts.
        detail()->joinBREventResultHandler(battle, BREventResult::createWithJsonValue(result));
        if (*c.battle) {
            EXPECT_TRUE(showing(c.battle));
        } else {
            EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << testing_support::shownMessage();
        }
        clearMessages();
        detail()->joinTransitEventResultHandler(TransitEventResult::createWithJsonValue(result));
        if (*c.transit) {
            EXPECT_TRUE(showing(c.transit));
        } else {
            EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << testing_support::shownMessage();
        }
        // Cleared between the two handlers and again here: both texts for status 2 are equal, so a
        // message left standing would satisfy the next check.
        clearMessages();
        EXPECT_EQ(LeadingActorUtil::getCurrencyAmountByType(3), 50);
        EXPECT_NE(TMView::getInstance()->topComplexView(), nullptr) << "the page stays open";
    }

    // A null message stands for the general failure text, expected when status 0 accepts the join
    // but the envelope carries no result.
    struct RefusalCase {
        int status;
        const char* message;
    };
    const RefusalCase refusals[] = {{8043, "Not enough gold"},
                                    {8020, "No entries left today"},
                                    {8100, "This map is closed."},
                                    {8101, "This map cannot be entered now."},
                                    {8000, "You cannot enter this map yet."},
                                    {0, nullptr}};
    for (const RefusalCase& c : refusals) {
        SCOPED_TRACE(c.status);
        GameServiceVO* envelope = GameServiceVO::createWithJsonValue(
            game_test::parsed(R"({"name":"eventCommand","status":)" + std::to_string(c.status) + "}"));
        setGoldAndToken(50, 0);
        // The envelope holds only a name and a status, so the message has to follow from the
        // status alone.
        detail()->joinEventResult(battle, envelope);
        if (c.message) {
            EXPECT_TRUE(showing(c.message)) << testing_support::shownMessage();
        } else {
            EXPECT_TRUE(showing(LOC_TEXT("U_GAME_OPERATE_FAIL")))
                << "an accepted reply without its result is a failure, shown without its status: "
                << testing_support::shownMessage();
        }
        clearMessages();
        EXPECT_EQ(LeadingActorUtil::getCurrencyAmountByType(3), 50);
        EXPECT_NE(TMView::getInstance()->topComplexView(), nullptr);
    }
    // Level 29 goes down to the ten below it, and level 30 begins the next bracket, as the
    // question in the join test shows.
    EXPECT_EQ(TimeTaskDetailController::bracketOf(29), 20);

    // The schedule's own reply without its dashboard keeps the rows shown.
    const std::vector<std::string> rows = shownRows();
    list()->getActorEventDashboardResult(
        GameServiceVO::createWithJsonValue(game_test::parsed(R"({"name":"eventDashboard","status":0})")));
    EXPECT_TRUE(showing(LOC_TEXT("U_GAME_OPERATE_FAIL"))) << testing_support::shownMessage();
    EXPECT_EQ(shownRows(), rows);
}

}  // namespace
