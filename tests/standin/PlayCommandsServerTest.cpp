// The stand-in game server's answers to what a player does in the town beyond
// walking: gathering the herb, reading a dialog, buying an instance entry,
// fighting the bystander and skipping the playback, another role's card, a fight
// group invitation, a check code, a country, an event. Each refusal changes
// nothing; each command without its fields is answered 9400.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

class PlayCommandsServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        cato_.reset(new ScriptedPlayer(*server_));
        ASSERT_TRUE(cato_->enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
        ASSERT_EQ(status("enterMap", "baseMapId=chaoge"), 0);
    }
    // Sends the command for real, so a check for status 0 also changes the server's state for the
    // lines after it. A reply with no status reads as 0 too, since a null JSON value converts to
    // 0.
    int status(const std::string& cmd, const std::string& fields = std::string()) {
        return cato_->command(cmd, fields)["status"].asInt();
    }
    // A refused command is reported as a failure but does not stop the test here; the caller gets
    // whatever resultData holds, and a null there reads as 0 or empty text in the checks that
    // follow.
    Json::Value result(const std::string& cmd, const std::string& fields = std::string()) {
        const Json::Value reply = cato_->command(cmd, fields);
        EXPECT_EQ(reply["status"].asInt(), 0) << cmd << ": " << reply;
        return reply["resultData"];
    }
    // Asks the server anew on each call, so two readings around a command show what it cost.
    long long gold() { return result("getLeadingActor")["gold"].asInt64(); }

    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ScriptedPlayer> cato_;
};

TEST_F(PlayCommandsServerTest, TheHerbIsGatheredOnceAndLeavesTheMap) {
    const Json::Value before = result("mapInfo", "mapId=chaoge&fresh=false")["articles"];
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0]["name"].asString(), "Wild Herb");
    EXPECT_EQ(before[0]["articles"][0]["articleId"].asInt(), 2003);

    const Json::Value gathered = result("pickArticles", "mapId=chaoge&maid=1");
    // The count is asserted first because the next lines index the first acquisition.
    ASSERT_EQ(gathered["acquisitions"].size(), 1u) << gathered;
    EXPECT_EQ(gathered["acquisitions"][0]["targetId"].asInt(), 2003);
    EXPECT_EQ(gathered["acquisitions"][0]["amount"]["baseValue"].asInt(), 2);
    // The same request again: the first one took the herb, so this is refused, and the map read
    // next lists no articles.
    EXPECT_EQ(status("pickArticles", "mapId=chaoge&maid=1"), standin::status::kRefused);
    EXPECT_EQ(result("mapInfo", "mapId=chaoge&fresh=false")["articles"].size(), 0u);
    EXPECT_EQ(status("pickArticles", "mapId=field01&maid=1"), standin::status::kRefused) << "not on that map";
}

TEST_F(PlayCommandsServerTest, TheBystanderIsFoughtAndThePlaybackSkippedForGold) {
    const long long purse = gold();
    const Json::Value report = result("startPVPBattle", "type=2&actorId=104&force=false");
    ASSERT_EQ(report["fights"].size(), 1u) << report;
    // A reference into report, which lives to the end of the test.
    const Json::Value& fight = report["fights"][0];
    EXPECT_EQ(fight["defenderName"].asString(), "Dorian");
    ASSERT_EQ(fight["roles"].size(), 2u);
    EXPECT_EQ(fight["roles"][1]["roleId"].asInt(), standin_testing::kWorldBystanderRole);
    EXPECT_GT(fight["rounds"].size(), 0u);
    EXPECT_EQ(report["type"].asInt(), 2);
    // The first fight stays open until removeActorFightStatus names it, so even the same opponent
    // cannot be challenged again yet.
    EXPECT_EQ(status("startPVPBattle", "type=2&actorId=104&force=false"), standin::status::kRefused)
        << "one fight at a time";

    // Skipping costs 2 gold and does not close the fight; that takes the separate command below,
    // with the battleId from the report.
    ASSERT_EQ(status("skipFightPlayback", "gold=true"), 0);
    EXPECT_EQ(gold(), purse - 2);
    ASSERT_EQ(status("removeActorFightStatus", "fightId=" + std::to_string(report["battleId"].asInt())), 0);
    // With the fight closed the same skip is refused, and the purse stays at the 2 gold already
    // paid.
    EXPECT_EQ(status("skipFightPlayback", "gold=true"), standin::status::kRefused) << "no fight to skip";
    EXPECT_EQ(gold(), purse - 2);

    // Only on the same map, never the sender itself.
    EXPECT_EQ(status("startPVPBattle", "type=2&actorId=103&force=false"), standin::status::kRefused);
    // Role 104 stays behind on chaoge. The earlier fight is closed by now, so the refusal that
    // follows comes from the change of map and not from a fight still running.
    ASSERT_EQ(status("enterMap", "baseMapId=field01"), 0);
    EXPECT_EQ(status("startPVPBattle", "type=2&actorId=104&force=false"), standin::status::kRefused);
}

TEST_F(PlayCommandsServerTest, AnInstanceEntryCostsTheInitialCallsPrice) {
    const long long purse = gold();
    ASSERT_GE(purse, 20);
    // An unknown code is refused free of charge: after the valid purchase that follows, the purse
    // is down by exactly 20.
    EXPECT_EQ(status("buyFbzby", "mscode=zby_99"), standin::status::kRefused);
    ASSERT_EQ(status("buyFbzby", "mscode=zby_26"), 0);
    EXPECT_EQ(gold(), purse - 20);
    while (gold() >= 20) ASSERT_EQ(status("buyFbzby", "mscode=zby_26"), 0);
    // The loop has bought entries until fewer than 20 gold were left; a purse of 50 would go to 30
    // and then to 10. One more purchase must fail with the status for short gold, not the general
    // refusal, and leave the remainder alone.
    const long long left = gold();
    EXPECT_EQ(status("buyFbzby", "mscode=zby_26"), standin::status::kGoldShort);
    EXPECT_EQ(gold(), left);
}

TEST_F(PlayCommandsServerTest, DialogCardCodeCountryAndEvent) {
    const Json::Value read = result("readDialog", "dialogId=2101&npcId=201");
    EXPECT_EQ(read["actor"]["id"].asInt(), standin_testing::kWorldGuestRole);
    EXPECT_TRUE(read["dialogs"].isArray());
    // Dialog 2101 was just read from NPC 201, so only the NPC differs here: the server checks that
    // the two belong together.
    EXPECT_EQ(status("readDialog", "dialogId=2101&npcId=202"), standin::status::kRefused) << "another NPC's dialog";

    const Json::Value code = result("pickCheckCodeAward", "checkCode=WELCOME");
    EXPECT_EQ(code["targetType"].asInt(), 2);
    EXPECT_EQ(code["targetId"].asInt(), 2002);
    EXPECT_EQ(code["awardAmount"].asInt(), 3);
    ASSERT_EQ(code["articles"].size(), 1u);
    EXPECT_EQ(code["articles"][0]["articleId"].asInt(), 2002);
    // A used code and an unknown code have statuses of their own, so the client can tell the
    // player which it was.
    EXPECT_EQ(status("pickCheckCodeAward", "checkCode=WELCOME"), standin::status::kCheckCodeUsed);
    EXPECT_EQ(status("pickCheckCodeAward", "checkCode=NOPE"), standin::status::kCheckCodeUnknown);

    EXPECT_EQ(result("naturalize", "countryId=2")["name"].asString(), "Shu");
    // The refused country 9 comes between the change to Shu and the reading of the card, so the
    // card also shows that the refusal left the country as it was.
    EXPECT_EQ(status("naturalize", "countryId=9"), standin::status::kRefused);
    const Json::Value card = result("actorInfo", "actorId=103");
    EXPECT_EQ(card["name"].asString(), "Cato");
    EXPECT_EQ(card["country"].asString(), "Shu");
    EXPECT_EQ(result("actorInfo", "actorId=104")["name"].asString(), "Dorian");
    EXPECT_EQ(status("actorInfo", "actorId=999"), standin::status::kNoSuchPlayer);

    EXPECT_TRUE(result("eventCommand", "command=data&eventCode=BR&gold=false").isObject());
    EXPECT_EQ(status("eventCommand", "command=data&eventCode=XX&gold=false"), standin::status::kRefused);
    EXPECT_EQ(status("inviteFightGroup", "inviteeId=104"), 0);
    // 103 is the sender's own role: it cannot invite itself.
    EXPECT_EQ(status("inviteFightGroup", "inviteeId=103"), standin::status::kRefused);
    EXPECT_EQ(status("refreshPrivateMap", "baseMapId=chaoge"), 0);
    EXPECT_EQ(status("refreshPrivateMap", "baseMapId=nowhere"), standin::status::kRefused);
}

// The wolves' task, won and handed in, gives the treasure map; opened, the map
// stands in the leading actor for the dig.
TEST_F(PlayCommandsServerTest, TheWolvesTaskGivesTheTreasureMapWhichOpens) {
    ASSERT_EQ(status("acceptTask", "taskId=301"), 0);
    // The task is accepted but not yet won, so handing it in is refused; the same request succeeds
    // after the battle.
    EXPECT_EQ(status("awardTask", "taskId=301&choices=[]"), standin::status::kRefused) << "the wolves still prowl";
    ASSERT_EQ(status("enterMap", "baseMapId=field01"), 0);
    const Json::Value battle = result("startPVCBattle", "mapMonsterId=401&mapId=field01&force=false");
    // Asserted, since without a victory the award and the map below cannot follow.
    ASSERT_TRUE(battle["victory"].asBool()) << "Cato the mage beats the wolves";
    ASSERT_EQ(status("removeActorFightStatus", "fightId=" + std::to_string(battle["battleId"].asInt())), 0);

    const Json::Value award = result("awardTask", "taskId=301&choices=[]");
    // The id of the new stack is not known beforehand. The award lists changed stacks in an object
    // under keys, so the loop looks for article 2010 and keeps that stack's id; 0 means none was
    // found.
    int mapStack = 0;
    for (const std::string& key : award["articles"]["modified"].getMemberNames()) {
        const Json::Value& stack = award["articles"]["modified"][key];
        if (stack["articleId"].asInt() == 2010) mapStack = stack["id"].asInt();
    }
    ASSERT_NE(mapStack, 0) << award;
    EXPECT_EQ(status("awardTask", "taskId=301&choices=[]"), standin::status::kRefused) << "handed in once";
    EXPECT_EQ(status("acceptTask", "taskId=301"), standin::status::kRefused);

    EXPECT_TRUE(result("getLeadingActor")["actorTreasuerMap"].isNull());
    EXPECT_EQ(status("openTreasureMap", "apid=999999"), standin::status::kRefused);
    // Opening takes the id of the stack, not the article number 2010.
    const Json::Value opened = result("openTreasureMap", "apid=" + std::to_string(mapStack));
    EXPECT_EQ(opened["freeTimes"].asInt(), 3);
    // The leading actor, null for this field before the opening, now carries the same 3 free times
    // as the reply.
    EXPECT_EQ(result("getLeadingActor")["actorTreasuerMap"]["freeTimes"].asInt(), 3);
}

// Edda, the world's novice, is guided through her first session only.
TEST(NoviceServerTest, TheNoviceIsANoviceInHerFirstSessionOnly) {
    // A server of its own, without the fixture, because the test needs two sessions of one role on
    // the same server.
    standin::StandinServer server(standin_testing::testOptions());
    ScriptedPlayer edda(server);
    ASSERT_TRUE(edda.enterGame(standin_testing::kNoviceMac, standin_testing::kNoviceRole));
    EXPECT_EQ(edda.command("getLeadingActor")["resultData"]["novice"].asInt(), 1);
    // Enters with the same address and role while the server keeps what it learnt from the first
    // session; a new server here would show her as a novice again.
    ScriptedPlayer again(server);
    ASSERT_TRUE(again.enterGame(standin_testing::kNoviceMac, standin_testing::kNoviceRole));
    EXPECT_EQ(again.command("getLeadingActor")["resultData"]["novice"].asInt(), 0);
}

// One incomplete command: a label, the command and the fields it is sent with.
struct MissingFields {
    const char* what;
    const char* cmd;
    const char* fields;
};

// Inherits the fixture, so each row starts on a fresh server with the herb still on the map.
class PlayCommandsBadFieldsTest : public PlayCommandsServerTest,
                                  public ::testing::WithParamInterface<MissingFields> {};

TEST_P(PlayCommandsBadFieldsTest, IsAnswered9400AndChangesNothing) {
    const long long purse = gold();
    EXPECT_EQ(status(GetParam().cmd, GetParam().fields), standin::status::kBadRequest);
    EXPECT_EQ(gold(), purse);
    // The herb still lies there, so the row that names a map without an article gathered nothing.
    EXPECT_EQ(result("mapInfo", "mapId=chaoge&fresh=false")["articles"].size(), 1u);
}

// Each row leaves out a field the command needs, or, for inviteFightGroup, gives text where a
// number belongs. The other fields are kept, so the missing one alone accounts for the answer.
const MissingFields kMissingFields[] = {
    {"actorInfo without its actor", "actorInfo", ""},
    {"buyFbzby without its code", "buyFbzby", ""},
    {"eventCommand without its event", "eventCommand", "command=data&gold=false"},
    {"inviteFightGroup with a text id", "inviteFightGroup", "inviteeId=Dorian"},
    {"naturalize without its country", "naturalize", ""},
    {"pickArticles without its article", "pickArticles", "mapId=chaoge"},
    {"pickCheckCodeAward without its code", "pickCheckCodeAward", ""},
    {"readDialog without its NPC", "readDialog", "dialogId=2101"},
    {"refreshPrivateMap without its map", "refreshPrivateMap", ""},
    {"skipFightPlayback without gold", "skipFightPlayback", ""},
    {"startPVPBattle without its type", "startPVPBattle", "actorId=104&force=false"},
    {"awardTask without its task", "awardTask", "choices=[]"},
    {"openTreasureMap without its stack", "openTreasureMap", ""},
};

INSTANTIATE_TEST_SUITE_P(Commands, PlayCommandsBadFieldsTest, ::testing::ValuesIn(kMissingFields),
                         standin_testing::caseNameOf<MissingFields>);

}  // namespace
