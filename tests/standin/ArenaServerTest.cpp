// The stand-in servers' side of the arena: the dashboard of the sender's standing
// among the roles of its server, the matching that fights the role just above it
// (free up to the daily maximum, then for token and gold), the awards that pay
// once, and the two ranking boards paged.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

constexpr int kCato = standin_testing::kWorldGuestRole;

class ArenaServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        player_.reset(new ScriptedPlayer(*server_));
        ASSERT_TRUE(player_->enterGame(standin_testing::kWorldGuestMac, kCato));
    }

    Json::Value ok(const std::string& cmd, const std::string& fields = std::string()) {
        const Json::Value reply = player_->command(cmd, fields);
        EXPECT_EQ(reply["status"].asInt(), 0) << cmd << ": " << reply.toStyledString();
        return reply["resultData"];
    }

    // The battle of a challenge ends, as the client's end of the fight does.
    void endFight() {
        server_->inspect([](standin::State& state) { state.role(kCato)->openFight = 0; });
    }

    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ScriptedPlayer> player_;
};

TEST_F(ArenaServerTest, TheDashboardShowsTheStandingAwardsCountsAndNews) {
    const Json::Value dashboard = ok("getArenaDashboard");
    // Aldric and Dorian stand above Cato on server 1 (Brina plays on server 2).
    EXPECT_EQ(dashboard["ranking"].asInt(), 3);
    EXPECT_EQ(dashboard["credit"].asInt(), 860);
    EXPECT_EQ(dashboard["challengeCount"].asInt(), 0);
    EXPECT_EQ(dashboard["dailyChallengeMax"].asInt(), 5);
    EXPECT_EQ(dashboard["challengeCost"].asInt(), 10);
    EXPECT_EQ(dashboard["awards"].getMemberNames(),
              (std::vector<std::string>{"DAILY_CHALLENGE_CREDIT_RANKING", "DAILY_RANKING", "WEEKLY_RANKING"}));
    EXPECT_EQ(dashboard["msgs"].size(), 4u);
}

TEST_F(ArenaServerTest, TheMatchingFightsTheRoleAboveFreeUpToTheMaximumThenForTokenAndGold) {
    for (int challenge = 1; challenge <= 5; ++challenge) {
        const Json::Value result = ok("getArenaAdversaries");
        ASSERT_TRUE(result["adversaries"].isArray());
        const Json::Value matched = result["adversaries"][result["adversaryIndex"].asInt()];
        EXPECT_EQ(matched["name"].asString(), "Dorian") << challenge;
        EXPECT_EQ(matched["ranking"].asInt(), 2);
        EXPECT_TRUE(result["fightReport"].isObject());
        endFight();
    }
    EXPECT_EQ(ok("getArenaDashboard")["challengeCount"].asInt(), 5);
    // The sixth costs 10: 6 token and 4 gold.
    server_->inspect([](standin::State& state) {
        state.role(kCato)->token = 6;
        state.role(kCato)->gold = 4;
    });
    ok("getArenaAdversaries");
    endFight();
    int64_t left = -1;
    server_->inspect([&](standin::State& state) { left = state.role(kCato)->token + state.role(kCato)->gold; });
    EXPECT_EQ(left, 0);
    EXPECT_EQ(player_->command("getArenaAdversaries")["status"].asInt(), standin::status::kGoldShort);
    EXPECT_EQ(ok("getArenaDashboard")["challengeCount"].asInt(), 6) << "a refused challenge is not counted";
}

TEST_F(ArenaServerTest, AnAwardPaysOnce) {
    EXPECT_EQ(ok("receiveArenaAward", "awardId=2").asInt(), 8);
    EXPECT_EQ(player_->command("receiveArenaAward", "awardId=2")["status"].asInt(), standin::status::kRefused);
    EXPECT_EQ(player_->command("receiveArenaAward", "awardId=99")["status"].asInt(), standin::status::kRefused);
    EXPECT_EQ(ok("getArenaDashboard")["awards"]["DAILY_RANKING"]["awardHonor"].asInt(), 0);
    int64_t honour = -1;
    server_->inspect([&](standin::State& state) { honour = state.role(kCato)->honor; });
    EXPECT_GE(honour, 8);
}

TEST_F(ArenaServerTest, TheBoardsArePagedWithTheSendersPlace) {
    const Json::Value players = ok("actorRankingList", "pageNum=1&totalCount=0");
    ASSERT_TRUE(players["rankingList"]["items"].isArray());
    const Json::Value& first = players["rankingList"]["items"][0];
    EXPECT_EQ(first["name"].asString(), "Fenna") << "the highest level first: the seasoned role's 45";
    EXPECT_TRUE(first["profession"]["name"].isString());
    EXPECT_EQ(players["rankingList"]["currentPage"].asInt(), 1);
    EXPECT_GE(players["ranking"].asInt(), 1);

    const Json::Value arena = ok("arenaRankingList", "pageNum=1&totalCount=0");
    std::vector<std::string> names;
    for (const Json::Value& row : arena["rankingList"]["items"]) names.push_back(row["actorName"].asString());
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"Aldric", "Dorian", "Cato"}));
    EXPECT_EQ(arena["ranking"].asInt(), 3);
    // A page past the last gives the last.
    EXPECT_EQ(ok("arenaRankingList", "pageNum=9&totalCount=4")["rankingList"]["currentPage"].asInt(), 1);
}

}  // namespace
