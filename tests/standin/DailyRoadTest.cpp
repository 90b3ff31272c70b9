// The daily activities and the monster-hunt list as a player meets them on the
// town map, against the stand-in world: the dashboard's rows by kind, the
// online-time count-down on the game timer, the detail page's one button (claim,
// auto-play, disabled or none), the claim and its refusal for a full bag; the
// hunting entries with their goto button by realm. Drawn with the resources of a run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/controller/BaiYaoController.h"
#include "game/controller/BaiYaoDetailController.h"
#include "game/controller/DailyTaskController.h"
#include "game/controller/DailyTaskDetailController.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/SingleLineInfoCell.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:50";
// Compared with the "type" field of a pack, because the role's packs sit under keys that do not
// tell their kind.
constexpr int kBagType = 1;
const engine::Rgb kWhite{255, 255, 255};
const engine::Rgb kGreen{0, 255, 0};

// These accessors ask ViewManager at every use, so no case keeps a controller pointer across a
// closed and reopened page.
ViewManager* screens() { return ViewManager::getInstance(); }
DailyTaskController* dashboard() { return screens()->getDailyTaskController(); }
DailyTaskDetailController* detail() { return screens()->getDailyTaskDetailController(); }
BaiYaoController* hunts() { return screens()->getBaiYaoController(); }
BaiYaoDetailController* hunt() { return screens()->getBaiYaoDetailController(); }
MainUIController* main() { return screens()->cachedMainUIController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

bool sameColour(const engine::Rgb& a, const engine::Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// What a row shows.
struct Row {
    std::string left;
    std::string right;
    // True for a right text of exactly (0, 255, 0). White and any other colour both read as false,
    // so a case that cares about white has to compare the label itself.
    bool green;
};

class DailyRoadTest : public ClientRoadFixture {
protected:
    // A failed ASSERT here makes gtest skip the case, so the bodies can rely on a role other than
    // 0. Messages from entering the town are cleared last, or said() could find one of them later.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        role = enterTheTownAsNewGuest(kClientMac, "Linnea");
        ASSERT_NE(role, 0);
        clearMessages();
        // The daily activities open at realm 2.
        ofRealm(2);
    }
    // The pages are dismissed and an empty scene replaces the town before the base fixture goes,
    // so no page of this case is still on the running scene by then.
    void TearDown() override {
        ZQAI::getAI()->ai_doStartByCode("");
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // Sets the realm on the client's actor alone; the server's role is not told. The Realm is
    // built from its id and nothing else: 4 gives {"id":4}.
    void ofRealm(int id) {
        actor()->setRealm(Realm::createWithJsonValue(game_test::parsed(R"({"id":)" + std::to_string(id) + "}")));
    }
    // The role's online-time activity from now on, before its first dashboard.
    void onlineLeft(long long millis) {
        // The whole daily record is replaced, not merged, so after this it holds the ONLINE entry
        // and nothing else.
        server->inspect([&](standin::State& state) {
            standin::Role& r = *state.role(role);
            r.daily = Json::Value(Json::objectValue);
            Json::Value& online = r.daily["ONLINE"];
            online["code"] = "ONLINE";
            online["task"] = 310;
            // The cast names jsoncpp's own 64-bit type. Where that type is long, a bare long long
            // would match several constructors equally and not compile.
            online["remainTime"] = Json::Int64(millis);
            // Set to the world's present time together with remainTime, so that none of the given
            // time has run off yet.
            r.dailySince = state.now();
            // Puts the task back to 1, under way. The count-down case calls this in a loop after
            // the client has seen the task finished, and expects status 1 again each time.
            r.tasks[310] = 1;
        });
    }
    // The main screen's activity button, as the player taps it with no event
    // counting down.
    void openDashboard() {
        tap(testing_support::worldCentre(main()->getView()->getActivityBtn()));
        // A running view shows that the page is up, not that its rows are there. The wait after it
        // leaves time for the dashboard reply, on which codes(), row() and detail() depend.
        ASSERT_TRUE(waitFor([] { return viewOf(dashboard())->isRunning(); }));
        wait();
    }
    // The extra frames let the closing play out, so that the next openDashboard does not tap the
    // activity button under a page that is still leaving.
    void close() {
        TMView::getInstance()->dismiss();
        stepFrames(10);
    }
    ce::CETableView* table() { return viewOf(dashboard())->getTableView(); }
    // Null when the table has no cell at that index or the cell is of another class, since the
    // cast of a null pointer is null as well. Callers have to check.
    SingleLineInfoCell* cell(unsigned row) { return dynamic_cast<SingleLineInfoCell*>(table()->cellAtIndex(row)); }
    // Reads the labels as drawn, not the model, so a comparison covers the painting too. A missing
    // cell becomes "<no row>", which equals no expected text and shows up in the failure instead
    // of a crash.
    Row row(unsigned index) {
        SingleLineInfoCell* c = cell(index);
        if (!c) return {"<no row>", "", false};
        return {c->getLeftTL()->getString(), c->getRightTL()->getString(), sameColour(c->getRightTL()->getColor(), kGreen)};
    }
    // Gives the controller's list, while row() reads the table. rowOf() uses a position in this
    // list as a table row, which holds as long as the table draws the list in order.
    std::vector<std::string> codes() {
        std::vector<std::string> listed;
        for (DailyActivityVO* a : engine::each<DailyActivityVO>(dashboard()->getActivities())) listed.push_back(a->getCode());
        return listed;
    }
    // Taps row `index` of a table where it stands on the screen.
    void tapRow(ce::CETableView* list, unsigned index) {
        // The cell is looked up again for each tap, as a reload may have replaced it. A failed
        // ASSERT leaves this helper, not the calling case, so callers check the selected activity
        // afterwards where it matters.
        engine::TableViewCell* c = list->cellAtIndex(index);
        ASSERT_NE(c, nullptr);
        tap(worldCentre(c));
        step();
    }
    // A code that is not listed records a failure and still gives 0, so the caller goes on with
    // row 0 and the case ends as failed.
    int rowOf(const std::string& code) {
        std::vector<std::string> listed = codes();
        for (size_t i = 0; i < listed.size(); ++i) {
            if (listed[i] == code) return static_cast<int>(i);
        }
        ADD_FAILURE() << code << " is not listed";
        return 0;
    }
    ce::CEButton* button() { return viewOf(detail())->getButton(); }
    // Searches the whole running scene, so a text on the list page counts as well as one on the
    // detail page.
    bool showing(const std::string& text) const { return testing_support::findByText(runningScene(), text) != nullptr; }
    // Whether the result message or alert says the text of `key`.
    static bool said(const char* key) {
        // The quotes are part of the search, so the localized text has to be the whole text of the
        // message and not a piece of a longer one.
        return testing_support::shownMessage().find("text=\"" + LOC_TEXT(key) + "\"") != std::string::npos;
    }
    // BTN_067 goes with walking the task's path and BTN_002 with the claim. Whatever is not
    // BTN_067 is reported as BTN_002, which is why the hidden button of RARE_MONSTER is listed
    // with that title.
    std::string buttonTitle() { return testing_support::findByText(button(), LOC_TEXT("BTN_067")) ? "BTN_067" : "BTN_002"; }
    // Returns a copy taken inside inspect, so later changes on the server do not reach it; the
    // full-bag case restores the size from such a copy. A role without a pack of this type gives a
    // null value.
    Json::Value bag() {
        Json::Value found;
        server->inspect([&](standin::State& state) {
            for (const std::string& key : state.role(role)->packs.getMemberNames()) {
                if (state.role(role)->packs[key]["type"].asInt() == kBagType) found = state.role(role)->packs[key];
            }
        });
        return found;
    }
    // A dashboard reply as the client's service hands it over.
    static GameServiceVO* reply(const std::string& json, engine::Object* result) {
        // The record is attached as an object instead of being parsed from the text, so a null
        // `result` makes an accepted reply that carries nothing.
        GameServiceVO* envelope = GameServiceVO::createWithJsonValue(game_test::parsed(json));
        envelope->setResultData(result);
        return envelope;
    }

    int role = 0;
};

}  // namespace

// ---- the dashboard

TEST_F(DailyRoadTest, TheWorldsActivitiesAreListedInTheirOrderEachRowPaintedByItsKind) {
    openDashboard();
    // "PRACTICE" is not among the world's activities; "REFINE" is, but no kind of the list.
    EXPECT_EQ(codes(), (std::vector<std::string>{"ONLINE", "FBZBY", "RARE_MONSTER", "SOLO_HERO", "BOUNTY", "RECRUIT",
                                                 "ARENA", "CULTIVATION"}));
    // The CULTIVATION row takes its left text from the client's table of code names, unlike the
    // rows spelled out below. A code missing there makes at() throw, which gtest reports as a
    // failure.
    const auto& names = GameData::getInstance()->getDailyTaskCodeName();
    const Row expected[] = {
        {"An Hour in Town", MyUtilities::toTimeString(3599, ":"), false},
        {"Into the Golem's Lair", "0/3", false},
        {"The White Stag", "", false},
        {"Solo Trial", "Grey Wolves(0/2)", false},
        {"Wolf Bounty", LOC_TEXT("VC_DAILYTASK_001"), true},
        {"A New Companion", "1/2", false},
        {"Arena Trials", "2/5", false},
        {names.at("CULTIVATION"), LOC_TEXT("VC_DAILYTASK_002"), false},
    };
    // The index ties expected[i] to table row i, so this table has to stay in the order of the
    // codes compared above.
    for (unsigned i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].left);
        const Row shown = row(i);
        EXPECT_EQ(shown.left, expected[i].left);
        if (i == 0) {
            // The hour is counted down by the server from the first dashboard on.
            EXPECT_TRUE(shown.right == expected[i].right || shown.right == MyUtilities::toTimeString(3600, ":"))
                << shown.right;
        } else {
            EXPECT_EQ(shown.right, expected[i].right);
        }
        EXPECT_EQ(shown.green, expected[i].green);
    }
    // Row 0 is on the detail page.
    ASSERT_NE(detail()->getActivity(), nullptr);
    EXPECT_EQ(detail()->getActivity()->getCode(), "ONLINE");
    // No row was tapped in this case: the page itself selects row 0 when its list arrives.
    EXPECT_EQ(table()->getTouchedIdx(), 0u);
}

TEST_F(DailyRoadTest, TheOnlineCountDownFinishesOnTheGameTimerAndTurnsTheSelectedDetailIntoTheClaim) {
    struct Case {
        const char* name;
        long long left;  // milliseconds, as the reply gives them
        std::vector<std::string> shown;  // the right text after each tick
    };
    const std::string finished = LOC_TEXT("VC_DAILYTASK_001");
    // A tick takes 1000 ms off, and the task finishes once nothing is left. 1500 goes to 500,
    // drawn as 0 seconds and still under way, then to -500, finished. 1001 leaves 1 ms and needs a
    // second tick as well, while 1000 reaches 0 and finishes on the first.
    const Case cases[] = {
        {"1500 ms", 1500, {MyUtilities::toTimeString(0, ":"), finished}},
        {"1001 ms", 1001, {MyUtilities::toTimeString(0, ":"), finished}},
        {"exactly one tick", 1000, {finished}},
        {"none left", 0, {finished}},
        {"below none", -4000, {finished}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server is set back to an hour before the page opens, so each pass starts from an
        // unfinished task whatever the pass before did on the client.
        onlineLeft(3600000);
        openDashboard();
        // The count-down as the reply gives it (the server never sends an unfinished
        // task without time left).
        ActorTaskVO* task = detail()->getActivity()->getTask();
        // The pointer is kept through the ticks on purpose: the timer has to change the status of
        // this very object, with no new reply in between.
        ASSERT_NE(task, nullptr);
        // Changes the client's copy alone, after the reply has come; the server still holds the
        // hour set above.
        detail()->getActivity()->setRemainTime(c.left);
        EXPECT_FALSE(button()->isEnabled()) << "an unfinished task without a path";
        for (size_t tick = 0; tick < c.shown.size(); ++tick) {
            SCOPED_TRACE(tick);
            // Checked before each tick. In the 1500 ms case the second check falls when the row
            // already reads 0 seconds, which shows that the status follows the milliseconds left
            // and not the drawn text.
            EXPECT_EQ(task->getStatus(), 1);
            GameUtil::getInstance()->timerHandler(1);
            EXPECT_EQ(row(0).right, c.shown[tick]);
        }
        // Status 3 is the finished task. Row colour, button and title are checked without
        // reopening the page, so the tick alone must have redrawn both the list and the detail.
        EXPECT_EQ(task->getStatus(), 3);
        EXPECT_TRUE(row(0).green);
        EXPECT_TRUE(button()->isEnabled()) << "the claim is offered at once";
        EXPECT_EQ(buttonTitle(), "BTN_002");
        // A finished count-down stays where it is.
        GameUtil::getInstance()->timerHandler(1);
        EXPECT_EQ(row(0).right, finished);
        close();
    }
    // Away from the page the tick does nothing.
    const long long before = detail()->getActivity()->getRemainTime();
    // The page has been closed by the last pass. The list controller has dropped its dashboard by
    // now, while the detail controller still holds its activity, so the time left can be compared.
    GameUtil::getInstance()->timerHandler(1);
    EXPECT_EQ(dashboard()->getDashboard(), nullptr);
    EXPECT_EQ(detail()->getActivity()->getRemainTime(), before);
}

TEST_F(DailyRoadTest, TheDetailsButtonClaimsWalksIsDisabledOrAbsentByTheTask) {
    struct Case {
        const char* code;
        bool visible, enabled;
        const char* title;
        bool targetShown;
    };
    // The button follows the task: no target to show, no button; finished, an enabled claim; under
    // way with a path, the walk; under way without one, the claim title but disabled. ONLINE and
    // RECRUIT both take the last branch.
    const Case cases[] = {
        {"ONLINE", true, false, "BTN_002", true},      // under way, no path
        {"FBZBY", true, true, "BTN_067", true},        // under way along its path
        {"RARE_MONSTER", false, false, "BTN_002", false},
        {"BOUNTY", true, true, "BTN_002", true},       // finished
        {"RECRUIT", true, false, "BTN_002", true},
    };
    openDashboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        tapRow(table(), rowOf(c.code));
        // Fatal, because the checks that follow would otherwise describe the activity selected
        // before the tap.
        ASSERT_EQ(detail()->getActivity()->getCode(), c.code);
        EXPECT_EQ(button()->isVisible(), c.visible);
        EXPECT_EQ(button()->isEnabled(), c.enabled);
        EXPECT_EQ(buttonTitle(), c.title);
        // Both captions belong to the part of the page that shows the target, so they come and go
        // together with it. The task's description is expected in all the cases, RARE_MONSTER
        // included.
        EXPECT_EQ(showing(LOC_TEXT("V_DAILYTASKDETAIL_002")), c.targetShown);
        EXPECT_EQ(showing(LOC_TEXT("V_DAILYTASKDETAIL_001")), c.targetShown);
        EXPECT_TRUE(showing(detail()->getActivity()->getTask()->getTask()->getDescription()));
    }
    // The bounty's awards: money and gold back to back, the attribute of id 8 without
    // a text, the item as a tile.
    tapRow(table(), rowOf("BOUNTY"));
    // The expected text is two formats joined without a separator, 120 of money and then 3 of
    // gold. The 120 is the amount the claim case sees added to the purse.
    EXPECT_TRUE(showing(LOC_FORMAT("VC_DAILYTASK_007", 120LL) + LOC_FORMAT("VC_DAILYTASK_008", 3LL)));
    ASSERT_NE(detail()->getAwardArticle(), nullptr);
    EXPECT_EQ(detail()->getAwardArticle()->getData()->count(), 1u);
    // The golems' lair sends the player along its path.
    tapRow(table(), rowOf("FBZBY"));
    tap(worldCentre(button()));
    step();
    EXPECT_EQ(viewOf(dashboard())->getParent(), nullptr) << "the stack is closed";
    // The started walk is kept as one text with its steps in order, parted by a bar: first the map
    // field01, then the monster 402.
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "map:field01|monster:402");
}

TEST_F(DailyRoadTest, AClaimReloadsTheDashboardOnRowZeroAndAFullBagRefusesIt) {
    openDashboard();
    // Taken before the bag is shrunk, because its original size is needed to open it again further
    // down.
    const Json::Value full = bag();
    // Refused: the bag has no cell for the bounty's item.
    server->inspect([&](standin::State& state) {
        for (const std::string& key : state.role(role)->packs.getMemberNames()) {
            Json::Value& pack = state.role(role)->packs[key];
            if (pack["type"].asInt() == kBagType) {
                // The size becomes the number of articles already held, so no cell is free: two
                // equipments and three property stacks would give a size of 5.
                pack["pack"]["size"] = static_cast<int>(pack["equipments"].size() + pack["properties"].size());
            }
        }
    });
    tapRow(table(), rowOf("BOUNTY"));
    tap(worldCentre(button()));
    wait();
    EXPECT_TRUE(said("S_NOSPACE_PACK")) << testing_support::shownMessage();
    // A reload lands on row 0, so a selection still on the bounty shows that the refusal did not
    // fetch the dashboard again.
    EXPECT_EQ(table()->getTouchedIdx(), static_cast<unsigned>(rowOf("BOUNTY"))) << "no reload";
    // The refusal text has to go before the second claim, or the check for the success text could
    // read the old message.
    clearMessages();

    server->inspect([&](standin::State& state) {
        for (const std::string& key : state.role(role)->packs.getMemberNames()) {
            if (state.role(role)->packs[key]["type"].asInt() == kBagType) {
                // Puts back the size alone. Overwriting the whole pack with the copy would also
                // undo whatever else happened to it since.
                state.role(role)->packs[key]["pack"]["size"] = full["pack"]["size"];
            }
        }
    });
    // Read after the refusal and just before the claim that goes through, so the difference is the
    // award of one claim. The detail page still shows the bounty, so the button can be tapped
    // without choosing the row again.
    const long long money = actor()->getMoney();
    tap(worldCentre(button()));
    wait();
    EXPECT_TRUE(said("VC_DAILYTASK_004")) << testing_support::shownMessage();
    EXPECT_EQ(actor()->getMoney(), money + 120);
    EXPECT_EQ(table()->getTouchedIdx(), 0u);
    EXPECT_EQ(detail()->getActivity()->getCode(), "ONLINE");
    // Handed in, the bounty has no task left today.
    EXPECT_EQ(row(rowOf("BOUNTY")).right, LOC_TEXT("VC_DAILYTASK_002"));
    // Starts as false, so the check passes only if the server really lists task 313, the bounty's,
    // as completed.
    bool handedIn = false;
    server->inspect([&](standin::State& state) { handedIn = state.role(role)->completedTasks.count(313) > 0; });
    EXPECT_TRUE(handedIn);
}

TEST_F(DailyRoadTest, ATransportFaultOfTheDashboardOrAClaimShowsTheNetworkErrorAndChangesNothing) {
    // Each entry gives a name, the command whose exchange fails, an optional preparation, the act
    // that sends it, and the check after the fault. The closing lambda follows each run, so the
    // next one starts without an open page.
    expectEachTransportFault({
        {"the dashboard", "dailyActivityDashboard", nullptr,
         [this] { main()->onActivityButtonTouched(nullptr); },
         [this] {
             // With its one reply lost, the page has no list at all: the controller's codes and
             // the table's cells are both empty.
             EXPECT_TRUE(codes().empty());
             EXPECT_EQ(table()->numberOfCells(), 0u);
         }},
        {"claiming the bounty", "awardTask",
         [this] {
             openDashboard();
             tapRow(table(), rowOf("BOUNTY"));
         },
         [this] { tap(worldCentre(button())); },
         [this] {
             EXPECT_EQ(table()->getTouchedIdx(), static_cast<unsigned>(rowOf("BOUNTY"))) << "no reload";
             EXPECT_EQ(detail()->getActivity()->getCode(), "BOUNTY");
             // Starts as true, the opposite of what is expected, so the check cannot pass unless
             // the server's state was read.
             bool handedIn = true;
             server->inspect([&](standin::State& state) { handedIn = state.role(role)->completedTasks.count(313) > 0; });
             EXPECT_FALSE(handedIn);
         }},
    }, [this] { close(); });
}

// Replies the stand-in world never gives: none of the nine kinds, an accepted
// reply without its record, rows whose unfinished task has no target to count.
TEST_F(DailyRoadTest, RepliesWithoutTheNineKindsOrWithoutARecordChangeNothingShown) {
    // A full list is opened first, so that there are eight rows and a selected activity which the
    // odd replies could disturb.
    openDashboard();
    DailyActivityVO* shown = detail()->getActivity();
    ASSERT_NE(shown, nullptr);
    clearMessages();

    // The reply goes straight to the controller's handler, without a request. Status 0 with no
    // record counts as a failure: the message shows and the old list stays.
    dashboard()->getDashboardDataResult(reply(R"({"status":0})", nullptr));
    EXPECT_TRUE(said("U_GAME_OPERATE_FAIL")) << testing_support::shownMessage();
    EXPECT_EQ(codes().size(), 8u) << "the list is kept";
    clearMessages();

    dashboard()->getDashboardDataResult(reply(R"({"status":0})", DailyActivityDashboard::createWithJsonValue(
        game_test::parsed(R"({"activities":{"REFINE":{"code":"REFINE","task":{"status":1,"task":{"id":316}}}}})"))));
    // This reply does carry a record, so the old list is replaced, though REFINE is no kind of the
    // list and nothing takes its place. That is the difference from the reply without a record
    // above.
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(table()->numberOfCells(), 0u);
    EXPECT_EQ(detail()->getActivity(), shown) << "no row is selected";

    dashboard()->getDashboardDataResult(reply(R"({"status":0})", DailyActivityDashboard::createWithJsonValue(
        game_test::parsed(R"({"activities":{)"
                          R"("BOUNTY":{"code":"BOUNTY","task":{"status":1,"task":{"id":1,"name":"B"}}},)"
                          R"("RECRUIT":{"code":"RECRUIT","task":{"status":1,"task":{"id":2,"name":"R"}}},)"
                          R"("FBZBY":{"code":"FBZBY","task":{"status":1,"task":{"id":3,"name":"F"}}}}})"))));
    // The reply names BOUNTY, RECRUIT, FBZBY; the list puts FBZBY first, so the order comes from
    // the list's own kinds and not from the reply.
    EXPECT_EQ(codes(), (std::vector<std::string>{"FBZBY", "BOUNTY", "RECRUIT"}));
    // An unfinished task without a target leaves the right text empty instead of showing a count
    // such as 0/0.
    for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(row(i).right, "") << codes()[i];
    EXPECT_TRUE(sameColour(cell(0)->getRightTL()->getColor(), kWhite));
}

// ---- the monster-hunt list

TEST_F(DailyRoadTest, TheHuntListShowsEntryOneFirstAndItsGotoOpensAboveRealmThree) {
    // The hunt page has no button of its own on the town map: the activity button opens the shared
    // page, whose tab 1004 then switches to it. The top view has to be there before its tab bar
    // can be asked for.
    auto openHunts = [this] {
        tap(testing_support::worldCentre(main()->getView()->getActivityBtn()));
        ASSERT_TRUE(waitFor([] { return TMView::getInstance()->topComplexView() != nullptr; }));
        wait();
        ComplexView* page = TMView::getInstance()->topComplexView();
        page->getTabbar()->getControl()->setBtnTag(1004, true);
        ASSERT_TRUE(waitFor([] { return viewOf(hunts())->isRunning(); }));
        step();
    };
    struct Case {
        int realm;
        bool enabled;
    };
    // The two realms on either side of the limit. The realm is set before the page opens, as the
    // goto button is judged for the entry shown on opening.
    for (const Case& c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.realm);
        ofRealm(c.realm);
        openHunts();
        ASSERT_NE(hunt()->getBY(), nullptr);
        EXPECT_EQ(hunt()->getBY()->getName(), LOC_TEXT("VC_BAIYAO_001"));
        EXPECT_EQ(viewOf(hunt())->getConditionInfoLabel()->getString(), LOC_TEXT("VC_BAIYAO_002"));
        EXPECT_EQ(viewOf(hunt())->getButton()->isEnabled(), c.enabled);
        // Another entry chosen; the next opening shows entry 1 again.
        tapRow(viewOf(hunts())->getTableView(), 2);
        // Row 2 is the third entry. Choosing it matters for the next pass, which has to find entry
        // 1 on the detail page again and not the one chosen last.
        EXPECT_EQ(hunt()->getBY()->getName(), LOC_TEXT("VC_BAIYAO_009"));
        close();
    }
    // The three cells of the hunting-entry map.
    const struct {
        unsigned row;
        int x, y;
    } cells[] = {{0, 11, 33}, {1, 11, 24}, {2, 11, 15}};
    // Relies on the loop above having ended with realm 4; at realm 3 the goto button would be
    // disabled and the taps would lead nowhere.
    for (const auto& c : cells) {
        SCOPED_TRACE(c.row);
        openHunts();
        tapRow(viewOf(hunts())->getTableView(), c.row);
        tap(worldCentre(viewOf(hunt())->getButton()));
        step();
        EXPECT_EQ(viewOf(hunts())->getParent(), nullptr) << "the stack is closed";
        // The tap leaves the destination, map and cell, in ZQPublicCtrl at once. The server's role
        // is asked after the wait, when the change of map has had time to reach it.
        EXPECT_EQ(ZQPublicCtrl::getInstance()->getTempCurrentMapID(), "zby_entry");
        EXPECT_EQ(ZQPublicCtrl::getInstance()->getTempstPtx(), c.x);
        EXPECT_EQ(ZQPublicCtrl::getInstance()->getTempstPty(), c.y);
        wait();
        std::string map;
        server->inspect([&](standin::State& state) { map = state.role(role)->map; });
        EXPECT_EQ(map, "zby_entry");
        // Back in the town for the next entry.
        ASSERT_NE(standOnMap("chaoge"), nullptr);
        // openHunts taps a button of the town's main screen, so the town scene has to be running
        // and loaded before the next entry is tried.
        runScene(MultiLayerScene::scene());
        ASSERT_TRUE(testing_support::runWhileLoading());
        clearMessages();
    }
}

// ---- pictures

// With ZELK_SCREENSHOT_DIR set, both pages of the daily tab and of the hunt tab are
// written there.
TEST_F(DailyRoadTest, TheDailyAndHuntPagesDraw) {
    // Switched on here because this case keeps pictures of what is drawn.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openDashboard();
    tapRow(table(), rowOf("BOUNTY"));
    stepFrames(60);
    EXPECT_EQ(testing_support::shownMessage(), "");
    testing_support::keepFrame("daily-bounty.png");
    // The list must end where the detail page begins; one unit of overlap is allowed at the shared
    // edge.
    EXPECT_LE(viewOf(dashboard())->boundingBox().getMaxX(), viewOf(detail())->boundingBox().getMinX() + 1);
    for (unsigned i = 0; i < table()->numberOfCells(); ++i) {
        SingleLineInfoCell* c = cell(i);
        // A row without a cell or without a right text has nothing that could run into its left
        // text.
        if (!c || c->getRightTL()->getString().empty()) continue;
        EXPECT_LE(c->getLeftTL()->boundingBox().getMaxX(), c->getRightTL()->boundingBox().getMinX())
            << c->getLeftTL()->getString();
    }
    tapRow(table(), rowOf("FBZBY"));
    stepFrames(30);
    testing_support::keepFrame("daily-golems.png");
    ce::CENodeScrollView* column = viewOf(detail())->getScrollView();
    ASSERT_NE(column, nullptr);
    EXPECT_LE(column->getViewSize().width, 196);

    // Above realm 3, so the picture has the goto button enabled. The page is still open from the
    // daily tab, and only its tab is switched.
    ofRealm(4);
    ComplexView* page = TMView::getInstance()->topComplexView();
    page->getTabbar()->getControl()->setBtnTag(1004, true);
    ASSERT_TRUE(waitFor([] { return viewOf(hunts())->isRunning(); }));
    stepFrames(60);
    testing_support::keepFrame("hunt-list.png");
    // The texts scroll inside the frame.
    ce::CENodeScrollView* texts = viewOf(hunt())->getScrollView();
    EXPECT_EQ(texts->getContentSize().width, 180);
    EXPECT_FLOAT_EQ(texts->boundingBox().getMinX(), 15);
}
