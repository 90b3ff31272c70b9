// The timed event map as the player meets it: the HUD with the players, the
// battles left and the countdown of the event's phases from the event-data reply,
// its rows following the map's pushes, and the exit that asks before it takes
// the player home.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapPushFixture.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/scene/Scene.h"
#include "support/Frames.h"

using map_testing::MapPushFixture;
using testing_support::findByText;
using testing_support::StandInReply;
using testing_support::worldCentre;

namespace {

// Enters a map whose serial code marks it as the timed event, answers its request for event data
// with chosen times, and reads the HUD back as three rows: players, battles and time.
// enterEventMap() sets the reply and the map before the scene starts, then waits until the request
// has gone out and been answered, so the tests begin with a filled HUD. Pushes are sent only after
// follow(). Button presses are judged by the alert on the running scene and by the number of map
// entries the server has received.
class TimedEventMapTest : public MapPushFixture {
protected:
    void SetUp() override {
        MapPushFixture::SetUp();
        // Each key gets a text of its own, so a caption shows which key the scene chose. The file
        // is written before init() runs.
        writeFile("data/LANGUAGE_sc",
                  R"({"M_MULTILAYERSCENE_001":"players","M_MULTILAYERSCENE_002":"battles",)"
                  R"("M_MULTILAYERSCENE_003":"time","M_MULTILAYERSCENE_006":"battles left",)"
                  R"("M_MULTILAYERSCENE_007":"no battles left","M_MULTILAYERSCENE_008":"battles end",)"
                  R"("M_MULTILAYERSCENE_009":"battles over","M_MULTILAYERSCENE_010":"event ends",)"
                  R"("M_MULTILAYERSCENE_011":"leave?","BTN_117":"exit","BTN_053":"stay","BTN_006":"go"})");
        GameLocalize::getInstance()->init();
        // A single player on the map, which is why the first row starts at "1".
        setPlayers(R"([{"actorId":7,"x":3,"y":3,"actor":{"id":7,"image":"hero"}}])");
        // The HUD's pictures and the alert's.
        for (const char* frame : {"zq_dataosa_title.png", "bg_rect_004.png", "button_001s_normal.png"}) {
            testing_support::addFrame(frame, 60, 30);
        }
        testing_support::addFrame("button_001_normal.png", 50, 24);
    }

    MultiLayerScene* enterEventMap(long long timeRemains, long long eventRemains) {
        // Both times are in milliseconds: 90000 is a minute and a half. The reply is registered
        // first, so it is ready when the scene asks.
        replyGame("eventCommand",
                  StandInReply::ok(map_testing::gameReply(0, R"({"timeRemains":)" + std::to_string(timeRemains) +
                                                                 R"(,"eventRemains":)" + std::to_string(eventRemains) +
                                                                 "}")));
        // A limit of 8 with 3 fought leaves the 5 battles shown in the second row.
        setMapInfo(R"({"mapId":"town","baseMapId":"town","serialCode":"DTS","fightLimit":8,"fightCount":3})");
        MultiLayerScene* scene = startScene();
        // EXPECT rather than ASSERT here, because ASSERT can not be used in a function that
        // returns a value.
        EXPECT_TRUE(waitFor([this] { return !gameRequests("eventCommand").empty(); }));
        EXPECT_TRUE(waitForReplies());
        return scene;
    }
    static std::string caption(MultiLayerScene* scene, int row) { return scene->getDTSCaption(row)->getString(); }
    static std::string value(MultiLayerScene* scene, int row) { return scene->getDTSValue(row)->getString(); }
};

TEST_F(TimedEventMapTest, TheHudCountsPlayersAndBattlesAndFollowsThePushes) {
    MultiLayerScene* scene = enterEventMap(90000, 100000);
    const auto request = gameRequests("eventCommand").back();
    EXPECT_EQ(request.field("command"), "data");
    EXPECT_EQ(request.field("eventCode"), "BR");
    EXPECT_TRUE(scene->getDTSExitButton()->isVisible());
    EXPECT_TRUE(scene->getDTSTitle()->isVisible());
    EXPECT_EQ(value(scene, 0), "1");
    EXPECT_EQ(caption(scene, 1), "battles left");
    EXPECT_EQ(value(scene, 1), "5");

    follow();
    // Action 1 brings a second player in. The battles row takes monsterRemains as it comes, going
    // from 5 to 2, and no longer shows the limit less the count.
    push("map.town", R"({"actorId":8,"action":1,"x":4,"y":4,"actor":{"id":8,"image":"hero"},"monsterRemains":2})");
    EXPECT_EQ(value(scene, 0), "2");
    EXPECT_EQ(value(scene, 1), "2");
    // Action 3 takes player 7 away again. With nothing remaining the caption changes and the value
    // goes blank instead of showing "0".
    push("map.town", R"({"actorId":7,"action":3,"actor":{"id":7},"monsterRemains":0})");
    EXPECT_EQ(value(scene, 0), "1");
    EXPECT_EQ(caption(scene, 1), "no battles left");
    EXPECT_EQ(value(scene, 1), "");
    EXPECT_EQ(scene->getDtsFightCount(), 0) << "no more encounters";
}

TEST_F(TimedEventMapTest, TheCountdownShowsMinutesAndSecondsOfThePhaseThatRuns) {
    struct Case {
        const char* name;
        long long timeRemains, eventRemains;
        std::string battlesCaption, timeCaption;
        std::vector<std::string> shown;  // the first update, a second after the reply: the end times are whole seconds
    };
    // While battles run, their 90 seconds are shown and not the event's 200. Once they are over
    // the event's own time takes the row: 7200000 ms is 120 minutes, so a second later it reads
    // 119:59, with no hours split off. With both over it stays at 00:00 under the plain caption.
    const Case cases[] = {
        {"the battles run", 90000, 200000, "battles left", "battles end", {"01:29", "01:28"}},
        {"the event runs on, minutes not wrapped", 0, 7200000, "battles over", "event ends", {"119:59", "119:58"}},
        {"both over", 0, 0, "battles over", "time", {"00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiLayerScene* scene = enterEventMap(c.timeRemains, c.eventRemains);
        // A little more than one second, so the first update has happened.
        stepSeconds(1.02f);
        EXPECT_EQ(caption(scene, 1), c.battlesCaption);
        EXPECT_EQ(caption(scene, 2), c.timeCaption);
        // Two neighbouring values are accepted for a running phase, since the end time is cut to
        // whole seconds and the reading depends on where in a second the reply fell.
        EXPECT_NE(std::find(c.shown.begin(), c.shown.end(), value(scene, 2)), c.shown.end()) << value(scene, 2);
        // An empty scene replaces the map, so the next case enters it anew.
        runScene(engine::Scene::create());
    }
}

TEST_F(TimedEventMapTest, TheExitAsksAndOnlyItsSecondButtonTakesThePlayerHome) {
    MultiLayerScene* scene = enterEventMap(90000, 100000);
    tap(worldCentre(scene->getDTSExitButton()));
    engine::Node* alert = runningScene()->getChildByTag(ce::kAlertTag);
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(findByText(alert, "leave?"), nullptr);
    // Counted here and compared later, so that map entries already made do not matter.
    const size_t enters = gameRequests("enterMap").size();
    tap(worldCentre(findByText(alert, "stay")));
    // Gives the alert a few frames to go away.
    stepFrames(3);
    EXPECT_EQ(runningScene()->getChildByTag(ce::kAlertTag), nullptr);
    EXPECT_EQ(gameRequests("enterMap").size(), enters);

    tap(worldCentre(scene->getDTSExitButton()));
    // Looked up again, since the first alert has left the scene and its pointer must not be used.
    alert = runningScene()->getChildByTag(ce::kAlertTag);
    ASSERT_NE(alert, nullptr);
    tap(worldCentre(findByText(alert, "go")));
    ASSERT_TRUE(waitFor([&] { return gameRequests("enterMap").size() == enters + 1; }));
    EXPECT_EQ(gameRequests("enterMap").back().field("baseMapId"), "cunzhuang") << "the home village";

    // Off the event map the HUD hides, and a stale press asks nothing.
    runScene(engine::Scene::create());
    // The same map without a serial code is an ordinary one.
    setMapInfo(R"({"mapId":"town","baseMapId":"town"})");
    scene = startScene();
    EXPECT_FALSE(scene->getDTSExitButton()->isVisible());
    // Called directly, because the button is hidden and can not be tapped.
    scene->doExitDTS(nullptr);
    EXPECT_EQ(runningScene()->getChildByTag(ce::kAlertTag), nullptr);
}

}  // namespace
