// The stand-in servers' side of the top-up rewards and the VIP levels: every reward
// of the world with the records the role has not claimed, the claim of records
// (once each, giving the reward's prizes), the VIP levels and the role's VIP record
// in the initial call, and the first top-up flag after its claim.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

// Plays the claims against a server of its own, through a scripted player on the account of role
// 101. SetUp enters the game and keeps the initial data of that moment; a claim changes the
// server's records, so the state after it has to be asked for again. A claim goes out with a
// reward's code and a list of record ids, and is judged by its status, the prizes it gives and the
// records left over.
class RewardsServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        player_.reset(new ScriptedPlayer(*server_));
        ASSERT_TRUE(player_->enterGameWithAccount("ada@example.com", "lovelace", 101));
        bean_ = player_->initialData;
    }

    // Aldric's (101) initial data.
    Json::Value initialCall() {
        // Asks the server afresh, whereas bean_ stays as it was at login; the first top-up flag is
        // true there and false here after the claim.
        return player_->post("/session/jsoncontr", "actorId=101&cmd=initialCall&msid=" + player_->msid)["resultData"];
    }

    Json::Value pick(const std::string& code, const std::string& ids) {
        // The ids travel as the text of a JSON list, which lets a row send something that is no
        // list.
        return player_->command("pickReward", "code=" + code + "&rewards=" + ids);
    }

    std::unique_ptr<standin::StandinServer> server_;
    // Declared after the server it was built on, so it is destroyed first.
    std::unique_ptr<ScriptedPlayer> player_;
    Json::Value bean_;
};

TEST_F(RewardsServerTest, TheInitialCallGivesTheVipLevelsAndTheRolesRecord) {
    ASSERT_EQ(bean_["vips"].size(), 3u);
    EXPECT_EQ(bean_["vips"]["bronze"]["meditationTime"].asInt64(), 5400000);
    const Json::Value& record = bean_["actor"]["vipRecord"];
    EXPECT_EQ(record["vip"]["level"].asInt(), 1);
    EXPECT_EQ(record["vip"]["name"].asString(), "Silver");
    EXPECT_EQ(record["totalTopup"].asInt(), 600);
    EXPECT_EQ(record["upgradeTopup"].asInt(), 1000);
    EXPECT_TRUE(bean_["firstTopup"].asBool());
}

TEST_F(RewardsServerTest, RecordsAreClaimedOnceEachAndGiveThePrizes) {
    Json::Value rewards = player_->command("actorRewards");
    ASSERT_EQ(rewards["status"].asInt(), 0);
    ASSERT_EQ(rewards["resultData"].size(), 4u);
    EXPECT_EQ(rewards["resultData"]["TOPUP_TOTAL_500"]["records"].size(), 3u);
    EXPECT_EQ(rewards["resultData"]["TOPUP_TOTAL_500"]["reward"]["prizes"][0]["article"]["id"].asInt(), 2003);
    // A reward without open records is still listed, with an empty list.
    EXPECT_EQ(rewards["resultData"]["TOPUP_WEEKLY"]["records"].size(), 0u);

    struct Case {
        const char* what;
        const char* code;
        const char* ids;
        int status;
        int acquisitions;  // entries of the gain when granted
    };
    // The rows share one role and run in order: the second is refused because the first claimed
    // 42, and the refused [43,43] must leave 43 unclaimed for the check at the end.
    const Case cases[] = {
        {"two of three records", "TOPUP_TOTAL_500", "[41,42]", 0, 2},
        {"a record claimed already", "TOPUP_TOTAL_500", "[42]", 8016, 0},
        {"a record of another reward", "TOPUP_TOTAL_500", "[51]", 8016, 0},
        {"a record named twice", "TOPUP_TOTAL_500", "[43,43]", 8016, 0},
        {"no record", "TOPUP_WEEKLY", "[]", 8016, 0},
        {"an unknown reward", "TOPUP_NONE", "[1]", 8002, 0},
        {"not a list", "TOPUP_DAILY", "51", 9400, 0},
        {"the first top-up", "TOPUP_FIRST", "[31]", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json::Value reply = pick(c.code, c.ids);
        EXPECT_EQ(reply["status"].asInt(), c.status) << reply.toStyledString();
        if (c.status == 0) EXPECT_EQ(reply["resultData"]["acquisitions"].size(), static_cast<unsigned>(c.acquisitions));
    }
    // From here on the variable holds the data of a reply and no longer the whole reply.
    rewards = player_->command("actorRewards")["resultData"];
    ASSERT_EQ(rewards["TOPUP_TOTAL_500"]["records"].size(), 1u);
    EXPECT_EQ(rewards["TOPUP_TOTAL_500"]["records"][0].asString(), "43");
    EXPECT_EQ(rewards["TOPUP_FIRST"]["records"].size(), 0u);
    EXPECT_FALSE(initialCall()["firstTopup"].asBool()) << "the first top-up was claimed";
}

}  // namespace
