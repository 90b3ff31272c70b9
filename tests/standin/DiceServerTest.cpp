// The stand-in servers' side of the dice games: the dashboard of dice.json's games
// with the plays each role used, starts free while plays are left and then paid in
// the game's currency, and rounds thrown from the world's fixed sequence, a right
// bet paying the round's reward and a wrong one ending the game with its rebate.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

constexpr int kCato = standin_testing::kWorldGuestRole;

// Talks to the server by commands alone, with no client or screen. Each case has a server of its
// own, so the plays used and the place in the throw sequence start anew; the rounds case counts on
// that.
class DiceServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        player_.reset(new ScriptedPlayer(*server_));
        ASSERT_TRUE(player_->enterGame(standin_testing::kWorldGuestMac, kCato));
        // Fixed balances give exact sums later. purse() also sets brew and nectar to 0, so what a
        // case reads there was won in its rounds.
        purse(1000, 50, 20);
    }

    // For commands that must be accepted. A refusal is recorded with the whole reply and the case
    // goes on with whatever resultData holds; use status() where a refusal is expected.
    Json::Value ok(const std::string& cmd, const std::string& fields = std::string()) {
        const Json::Value reply = player_->command(cmd, fields);
        EXPECT_EQ(reply["status"].asInt(), 0) << cmd << ": " << reply.toStyledString();
        return reply["resultData"];
    }
    int status(const std::string& cmd, const std::string& fields) {
        return player_->command(cmd, fields)["status"].asInt();
    }
    void purse(int64_t money, int64_t gold, int64_t token) {
        server_->inspect([&](standin::State& state) {
            standin::Role& role = *state.role(kCato);
            role.money = money;
            role.gold = gold;
            role.token = token;
            role.brew = 0;
            role.nectar = 0;
        });
    }
    // Returns a copy made inside inspect, so the balances can be compared afterwards without
    // holding on to the server's state.
    standin::Role role() {
        standin::Role copy;
        server_->inspect([&](standin::State& state) { copy = *state.role(kCato); });
        return copy;
    }
    // A choice of 1 bets on big and -1 on small; 0 is no bet and is refused.
    static std::string play(int game, int round, int choice) {
        return "diceGameId=" + std::to_string(game) + "&round=" + std::to_string(round) +
               "&choice=" + std::to_string(choice);
    }

    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ScriptedPlayer> player_;
};

TEST_F(DiceServerTest, TheDashboardListsTheGamesWithTheirRoundsAndThePlaysUsed) {
    Json::Value dashboard = ok("actorDiceGameDashboard");
    // jsoncpp gives member names sorted, so this compares the set of games and not an order chosen
    // by the server.
    EXPECT_EQ(dashboard["diceGame"].getMemberNames(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(dashboard["diceGame"]["2"]["costCurrency"].asInt(), 2);
    EXPECT_EQ(dashboard["diceGame"]["3"]["costCurrency"].asInt(), 3);
    EXPECT_EQ(dashboard["diceGame"]["1"]["rounds"]["3"]["rewardAmount"].asInt(), 40);
    EXPECT_FALSE(dashboard["diceGame"]["3"]["rounds"].isMember("3"));
    // getMemberNames is empty for a null value as well, so an absent "counts" passes here too.
    EXPECT_TRUE(dashboard["counts"].getMemberNames().empty()) << "nothing played yet";
    ok("startDiceGame", "diceGameId=4");
    dashboard = ok("actorDiceGameDashboard");
    EXPECT_EQ(dashboard["counts"]["4"].asString(), "1");
}

struct StartCase {
    const char* what;
    int game;
    int64_t money, gold, token;
    int status;
    int64_t moneyAfter, goldAfter, tokenAfter;
};

TEST_F(DiceServerTest, AStartIsFreeWhilePlaysAreLeftThenPaidInTheGamesCurrency) {
    // The rows share one server, so their order matters. The first uses up game 1's free play, and
    // the next two are then charged 100. Game 3 costs 8: 3 token and 5 gold are enough, 3 and 4
    // are not, and a refusal leaves both untouched.
    const StartCase cases[] = {
        {"game 1 free once", 1, 0, 0, 0, 0, 0, 0, 0},
        {"game 1 then 100 money, one short", 1, 99, 0, 0, 8022, 99, 0, 0},
        {"game 1 exact", 1, 100, 0, 0, 0, 0, 0, 0},
        {"game 2 gold one short", 2, 1000, 4, 100, standin::status::kGoldShort, 1000, 4, 100},
        {"game 2 gold exact", 2, 0, 5, 0, 0, 0, 0, 0},
        {"game 3 token first, then gold", 3, 0, 5, 3, 0, 0, 0, 0},
        {"game 3 one short", 3, 0, 4, 3, standin::status::kGoldShort, 0, 4, 3},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        purse(c.money, c.gold, c.token);
        // Sent without ok(), since some of the rows expect a refusal.
        const Json::Value reply = player_->command("startDiceGame", "diceGameId=" + std::to_string(c.game));
        EXPECT_EQ(reply["status"].asInt(), c.status);
        const standin::Role r = role();
        EXPECT_EQ(r.money, c.moneyAfter);
        EXPECT_EQ(r.gold, c.goldAfter);
        EXPECT_EQ(r.token, c.tokenAfter);
        if (c.status == 0) {
            EXPECT_EQ(reply["resultData"]["diceGameId"].asInt(), c.game);
            // The amount charged is summed over the currencies: for game 3, 5 gold and 3 token
            // make 8. A free start reports 0.
            EXPECT_EQ(reply["resultData"]["amount"].asInt64(),
                      (c.money - c.moneyAfter) + (c.gold - c.goldAfter) + (c.token - c.tokenAfter));
        }
    }
    EXPECT_EQ(status("startDiceGame", "diceGameId=9"), standin::status::kRefused);
}

TEST_F(DiceServerTest, RoundsAreThrownInTurnAndPayOrEndTheGame) {
    // Throws in turn: 15 big, 6 small, 11 big, 10 small, 18 big, 4 small.
    ok("startDiceGame", "diceGameId=1");  // free
    Json::Value r = ok("playDiceGame", play(1, 1, 1));
    EXPECT_EQ(r["dice1"].asInt() + r["dice2"].asInt() + r["dice3"].asInt(), 15);
    EXPECT_TRUE(r["win"].asBool());
    EXPECT_EQ(r["currency"].asInt(), 5);
    EXPECT_EQ(r["amount"].asInt(), 10);
    // Refused plays take no throw from the sequence: after this one and the play without a bet,
    // the next throw is still the 6.
    EXPECT_EQ(status("playDiceGame", play(1, 1, 1)), standin::status::kRefused) << "round 1 is over";
    EXPECT_EQ(status("playDiceGame", play(1, 2, 0)), standin::status::kRefused) << "no bet";
    r = ok("playDiceGame", play(1, 2, -1));
    EXPECT_TRUE(r["win"].asBool()) << "6 is small";
    r = ok("playDiceGame", play(1, 3, 1));
    EXPECT_TRUE(r["win"].asBool()) << "11 is big";
    // 10 for the first round, 20 for the second and 40 for the third. The refused plays added
    // nothing.
    EXPECT_EQ(role().brew, 70);
    EXPECT_EQ(status("playDiceGame", play(1, 4, 1)), standin::status::kRefused) << "three rounds at most";

    // A paid game lost in round 1 gives back half its price.
    ok("startDiceGame", "diceGameId=1");
    // The free play is used, so this start takes 100 of the 1000. Losing round 1 returns 50 of it,
    // hence 950 below.
    EXPECT_EQ(role().money, 900);
    r = ok("playDiceGame", play(1, 1, 1));
    EXPECT_FALSE(r["win"].asBool()) << "10 is small";
    EXPECT_EQ(r["currency"].asInt(), 1);
    EXPECT_EQ(r["amount"].asInt(), 50);
    EXPECT_EQ(role().money, 950);
    EXPECT_EQ(status("playDiceGame", play(1, 2, 1)), standin::status::kRefused) << "the game is over";

    // Game 3 gives its rebate back as token, and pays nectar.
    purse(0, 10, 0);
    ok("startDiceGame", "diceGameId=3");
    r = ok("playDiceGame", play(3, 1, -1));
    EXPECT_FALSE(r["win"].asBool()) << "18 is big";
    EXPECT_EQ(r["currency"].asInt(), 3);
    EXPECT_EQ(r["amount"].asInt(), 4);
    EXPECT_EQ(role().token, 4);
    // The price of 8 left 2 of the 10 gold, and the half given back came as 4 token, so the gold
    // stays at 2.
    EXPECT_EQ(role().gold, 2);
    // Also sets the token back to 0. With the 4 from the rebate still there, the price would be
    // taken from token first.
    purse(0, 8, 0);
    ok("startDiceGame", "diceGameId=3");
    r = ok("playDiceGame", play(3, 1, -1));
    EXPECT_TRUE(r["win"].asBool()) << "4 is small";
    EXPECT_EQ(r["currency"].asInt(), 6);
    EXPECT_EQ(role().nectar, 2);
}

}  // namespace
