// The stand-in game server's treasure dig, as a player's requests meet it: free
// digs first, then paid ones from the purse, a hint towards the treasure on every
// miss, the chest once, and the refusals that the client shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

// Drives one logged-in player against a server made in the test and reads the purse back through
// the player's own requests, so a dig's price is judged by what the account holds and not only by
// the dig's reply. The fixture logs in before each test, dig() builds the form text and purse()
// asks the server anew. The digs of a test share one count and one purse, so their order matters:
// the three free misses come before the paid digs.
class TreasureDigServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        player_.reset(new ScriptedPlayer(*server_));
        // A failed login ends the set-up, and gtest then skips the test body.
        ASSERT_TRUE(player_->enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    }
    Json::Value dig(int x, int y, bool gold) {
        return player_->command("digTreasuer", "x=" + std::to_string(x) + "&y=" + std::to_string(y) +
                                                   "&gold=" + (gold ? "true" : "false"));
    }
    long long purse() { return player_->command("getLeadingActor")["resultData"]["gold"].asInt64(); }

    // Declared before the player, which is built on it, so that the player is destroyed first.
    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ScriptedPlayer> player_;
};

TEST_F(TreasureDigServerTest, FreeDigsThenPaidOnesThenTheChestOnce) {
    // The treasure lies on the Green Fields, at (12, 30).
    EXPECT_EQ(dig(26, 25, false)["status"].asInt(), standin::status::kNothingToDig) << "not in the town";
    ASSERT_EQ(player_->command("enterMap", "baseMapId=field01")["status"].asInt(), 0);
    const long long start = purse();

    const struct {
        int x, y, tips;
    } misses[] = {{4, 20, 20}, {20, 28, 30}, {12, 35, 40}};
    int count = 0;
    for (const auto& miss : misses) {
        const Json::Value reply = dig(miss.x, miss.y, false);
        ASSERT_EQ(reply["status"].asInt(), 0) << reply;
        const Json::Value& result = reply["resultData"];
        EXPECT_EQ(result["tips"].asInt(), miss.tips) << miss.x << "," << miss.y;
        EXPECT_EQ(result["count"].asInt(), ++count);
        // The count rises 1, 2, 3 while freeTimes stays 3: it is the allowance and not what is
        // left of it.
        EXPECT_EQ(result["freeTimes"].asInt(), 3);
        // The reply names the price even for a free dig; the purse check below shows that it was
        // not taken.
        EXPECT_EQ(result["gold"].asInt64(), 2);
    }
    EXPECT_EQ(purse(), start) << "free digs cost nothing";
    EXPECT_EQ(dig(4, 20, false)["status"].asInt(), standin::status::kNoFreeDig);

    const Json::Value paid = dig(8, 30, true);
    ASSERT_EQ(paid["status"].asInt(), 0);
    EXPECT_EQ(paid["resultData"]["tips"].asInt(), 10);
    EXPECT_EQ(purse(), start - 2);

    const Json::Value found = dig(12, 30, true);
    ASSERT_EQ(found["status"].asInt(), 0);
    EXPECT_EQ(found["resultData"]["tips"].asInt(), 0);
    const Json::Value& chest = found["resultData"]["chest"];
    EXPECT_EQ(chest["acquisitions"].size(), 3u) << chest;
    // Two paid digs have taken 4 by now and the chest gave 5, so a purse of 100 would stand at
    // 101.
    EXPECT_EQ(chest["attributes"]["4"].asInt64(), start - 4 + 5) << "the chest's gold after the dig's price";
    EXPECT_EQ(purse(), start - 4 + 5);
    EXPECT_EQ(dig(12, 30, true)["status"].asInt(), standin::status::kTreasureMapUsed);
}

TEST_F(TreasureDigServerTest, RefusalsChangeNothing) {
    ASSERT_EQ(player_->command("enterMap", "baseMapId=field01")["status"].asInt(), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(dig(4, 20, false)["status"].asInt(), 0);
    const long long start = purse();
    // The y is left out. Both refused digs ask to pay, so a price taken too early would show in
    // the purse.
    EXPECT_EQ(player_->command("digTreasuer", "x=4&gold=true")["status"].asInt(), standin::status::kBadRequest);
    EXPECT_EQ(dig(0, 10, true)["status"].asInt(), standin::status::kRefused) << "no ground to dig";
    EXPECT_EQ(purse(), start);
    // The purse pays while it holds the price.
    int paid = 0;
    while (dig(4, 20, true)["status"].asInt() == 0) ++paid;
    // A miss costs 2: with 101 gold, 50 digs are paid and 1 remains.
    EXPECT_EQ(paid, start / 2);
    EXPECT_EQ(dig(4, 20, true)["status"].asInt(), standin::status::kDigGoldShort);
    EXPECT_EQ(purse(), start % 2);
}

}  // namespace
