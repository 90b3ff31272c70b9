// The battle requests the scene makes a second after it opened, as the server
// hears them, and every way they fail: the message of each refusal, a success that
// holds no report, a transport fault; each takes the battle view down and tells
// the map, keeping the manager's previous report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/MapInfoVO.h"
#include "ces/CEPrompt/CEMessagePrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "scenes/BattleFixture.h"

using battle_test::BattleFixture;
using battle_test::plainReply;
using battle_test::ViewRemovedWatcher;
using testing_support::findByText;
using testing_support::StandInReply;

namespace {

class BattleRequestTest : public BattleFixture {
protected:
    // Runs before each test, so each of them starts on a map whose id contains "&", a character
    // that would split the form body if it were sent unencoded.
    void SetUp() override {
        BattleFixture::SetUp();
        hub()->setMapInfo(MapInfoVO::createWithJsonValue(game_test::parsed(R"({"baseMapId": "field&01"})")));
    }

    // The result message on the running scene, when it shows `text`.
    ce::CEMessagePrompt* message(const std::string& text) {
        // The cast gives null when no prompt is on the scene, and the text check turns a prompt
        // with other words into null too. A caller therefore needs one null check for both
        // failures.
        auto* shown = dynamic_cast<ce::CEMessagePrompt*>(runningScene()->getChildByTag(ce::kResultMsgTag));
        return shown && findByText(shown, text) ? shown : nullptr;
    }
};

// Goes through the kinds with the same arguments and no report, which makes the scene ask the
// server for one.
TEST_F(BattleRequestTest, EachKindOfBattleAsksForItsOwnSecondAfterTheLayerOpens) {
    const struct {
        const char* what;
        // The kind decides what the other arguments become: 401 is sent as mapMonsterId for kind 1
        // and as actorId for kind 2, where the 3 is sent as type.
        int kind;
        const char* cmd;
        std::vector<std::pair<const char*, const char*>> fields;
    } cases[] = {
        {"a monster group of the map, the map's id as sent", 1, "startPVCBattle",
         {{"mapMonsterId", "401"}, {"mapId", "field&01"}, {"force", "true"}}},
        {"another player", 2, "startPVPBattle", {{"type", "3"}, {"actorId", "401"}, {"force", "true"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hub()->doStartBattleLayer(c.kind, 3, 401, nullptr);
        // At 0.016 s a frame, 60 frames make 0.96 s, so the request must not have gone out yet.
        stepFrames(60);  // just before the second is over
        EXPECT_TRUE(heard(c.cmd).empty());
        ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return !heard(c.cmd).empty(); },
                                                         service_testing::kMaxFrames));
        const testing_support::ReceivedRequest request = heard(c.cmd).front();
        // field() gives the value after decoding, hence the plain "field&01" in the table; the
        // encoded form is looked for in the raw body after the loop.
        for (const auto& field : c.fields) EXPECT_EQ(request.field(field.first), field.second) << field.first;
        // Unanswered (404): the layer goes again before the next case (the reply
        // comes from the transfer's thread, however fast the frames run).
        ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return battleLayer() == nullptr; },
                                                         service_testing::kMaxFrames));
    }
    // The base map id travels encoded, so it cannot add a field.
    EXPECT_NE(heard("startPVCBattle").front().body.find("mapId=field%2601&"), std::string::npos);
}

// Kind 7 has no request of its own. The layer still opens and then closes as a failed battle
// would, with "false" posted to the map.
TEST_F(BattleRequestTest, ABattleOfAnUnknownKindClosesTheLayerAndTellsTheMap) {
    ViewRemovedWatcher watcher;
    hub()->doStartBattleLayer(7, 0, 401, nullptr);
    ASSERT_NE(battleLayer(), nullptr);
    // A hundred frames are 1.6 s, enough to pass the second that the scene waits before it would
    // ask.
    ASSERT_TRUE(runUntil([&] { return battleLayer() == nullptr; }, 100));
    EXPECT_EQ(watcher.posts, std::vector<std::string>{"false"});
    EXPECT_EQ(BattleScene::instance(), nullptr);
    EXPECT_TRUE(heard("startPVCBattle").empty());
    EXPECT_TRUE(heard("startPVPBattle").empty());
}

// `message` is the text the prompt has to show and `seconds` how long the prompt stays up, which
// differs between the cases.
struct FailureCase {
    const char* what;
    StandInReply reply;
    std::string message;
    float seconds;
};

std::vector<FailureCase> failureCases() {
    // A refusal is a successful transfer whose body carries a status, so it takes another path
    // than a dropped connection. Status 0 is success; used here it gives the reply that succeeds
    // but holds no report.
    auto refusal = [](int status) { return StandInReply::ok(plainReply("startPVCBattle", status)); };
    // Most of these statuses have a message of their own. One without, such as 8005, shows its
    // number on a line above the general failure text. The missing report and the dropped
    // connection share their text with 8001 but stay for 1.5 s instead of 1.
    return {
        {"8020", refusal(8020), "VC_BATTLE_002", 1.0f},
        {"8028", refusal(8028), "VC_BATTLE_003", 1.0f},
        {"8047", refusal(8047), "VC_BATTLE_004", 1.0f},
        {"8033", refusal(8033), "VC_BATTLE_005", 1.0f},
        {"8083", refusal(8083), "VC_BATTLE_006", 1.0f},
        {"8082", refusal(8082), "VC_BATTLE_007", 1.0f},
        {"8098", refusal(8098), "VC_BATTLE_011", 1.0f},
        {"8092", refusal(8092), "VC_BATTLE_017", 1.0f},
        {"8102", refusal(8102), "VC_BATTLE_018", 1.5f},
        {"8001, the login gone", refusal(8001), "U_GAME_001", 1.0f},
        {"another status", refusal(8005), "8005\nU_GAME_OPERATE_FAIL", 1.0f},
        {"a success without a report", refusal(0), "U_GAME_001", 1.5f},
        {"the connection dropped", StandInReply::dropped(), "U_GAME_001", 1.5f},
    };
}

TEST_F(BattleRequestTest, AFailedRequestShowsItsMessageTakesTheViewDownAndTellsTheMap) {
    BattleReportVO* previous = battle_test::report(R"({"battleId": 3})");
    // Held by the test because the same object is set again in each pass and compared by address.
    previous->retain();
    for (const FailureCase& c : failureCases()) {
        SCOPED_TRACE(c.what);
        // Set anew in each pass, before the layer opens, so that the request made a second later
        // meets the reply of this case.
        server.replyWhen("/session/jsoncontr", "cmd", "startPVCBattle", c.reply);
        manager()->setBattleReport(previous);
        ViewRemovedWatcher watcher;
        hub()->doStartBattleLayer(1, 0, 401, nullptr);
        // Waiting for the post to the map means the failure has just been handled, so hardly any
        // of the message's time has run when it is measured below.
        ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return !watcher.posts.empty(); },
                                                         service_testing::kMaxFrames));
        EXPECT_EQ(watcher.posts, std::vector<std::string>{"false"});
        ce::CEMessagePrompt* shown = message(c.message);
        ASSERT_NE(shown, nullptr) << "no message " << c.message;
        // The tolerance of 0.05 s is about three frames, yet it still tells 1 s from 1.5 s.
        EXPECT_NEAR(shown->getRemaining(), c.seconds, 0.05f);
        EXPECT_EQ(battleLayer(), nullptr);
        EXPECT_EQ(BattleScene::instance(), nullptr);
        EXPECT_FALSE(manager()->getBattling());
        // A failed request must not replace or drop the report set before it.
        EXPECT_EQ(manager()->getBattleReport(), previous);
        EXPECT_EQ(manager()->getState(), BattleManager::kIdle);
        // 1.6 s outlast the longest message (1.5 s). Several cases share a text, so a message left
        // standing could be taken for that of the next case.
        stepFrames(100);  // the message runs out
    }
    previous->release();
}

// Calls the end-of-fight request directly, without a battle; a failure here shows in the log, so
// the log is what the test waits for.
TEST_F(BattleRequestTest, ARefusedOrFailedEndOfFightIsLogged) {
    const struct {
        const char* what;
        StandInReply reply;
        // Compared as a part of the log line: the refusal is checked up to its status, while the
        // dropped connection leaves open what follows the colon.
        const char* logged;
    } cases[] = {
        {"refused", StandInReply::ok(plainReply("removeActorFightStatus", 8002)),
         "removeActorFightStatus was refused with status 8002"},
        {"dropped", StandInReply::dropped(), "removeActorFightStatus failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.replyWhen("/session/jsoncontr", "cmd", "removeActorFightStatus", c.reply);
        // Cleared before the request goes out, so that a line from earlier cannot end the wait.
        engine::LogSink::clear();
        manager()->setBattleReport(battle_test::report(R"({"battleId": 12})"));
        manager()->removeActorFightStatus();
        ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return engine::LogSink::contains(c.logged); },
                                                         service_testing::kMaxFrames));
    }
    // Both passes set a report with battle id 12, and the request takes its id from that report.
    for (const std::string& id : endOfFightRequests()) EXPECT_EQ(id, "12");
}

}  // namespace
