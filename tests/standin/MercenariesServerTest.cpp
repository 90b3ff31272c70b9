// The stand-in game server's own-mercenary commands as a player's requests meet
// them: the world's guest Cato starts with the stock of mercenaries.json (worn
// equipment included) and an empty party of at most three; taking, stocking and
// following change the role, and every refusal changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

// Requests go through a ScriptedPlayer to a server built anew for the test, and results are read
// back on two roads: stock() asks by command as a player would, while actor() looks straight into
// the stored role. A refusal is therefore checked against what the server keeps, not only against
// its reply. The test is one long sequence in which later steps rest on the party, stock and
// follower left by earlier ones, so its blocks cannot be reordered.
class MercenariesServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        player_.reset(new ScriptedPlayer(*server_));
        // A fatal failure here keeps the test body from running, so the body may rely on a player
        // who is in the game.
        ASSERT_TRUE(player_->enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    }

    Json::Value stock() { return player_->command("stockedMercenaries")["resultData"]; }
    static std::vector<std::string> names(const Json::Value& mercenaries) {
        std::vector<std::string> found;
        for (const Json::Value& m : mercenaries) found.push_back(m["mercenary"]["monster"]["name"].asString());
        return found;
    }
    // Searches the stock only: a mercenary already taken into the party gives 0, the same as an
    // unknown name.
    int idOf(const std::string& name) {
        for (const Json::Value& m : stock()) {
            if (m["mercenary"]["monster"]["name"].asString() == name) return m["id"].asInt();
        }
        return 0;
    }
    int status(const std::string& cmd, const std::string& fields) { return player_->command(cmd, fields)["status"].asInt(); }
    Json::Value actor() {
        Json::Value record;
        // The values are copied into record inside the callback, so nothing points into the
        // server's state after inspect returns.
        server_->inspect([&](standin::State& state) {
            const standin::Role* role = state.role(standin_testing::kWorldGuestRole);
            record["party"] = role->mercenaries;
            record["following"] = role->showMercenary;
        });
        return record;
    }

    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ScriptedPlayer> player_;
};

TEST_F(MercenariesServerTest, TheStockTakesStocksAndFollowsAndRefusalsChangeNothing) {
    EXPECT_EQ(names(stock()), (std::vector<std::string>{"Thorn", "Mist", "Blaze", "Ash"}));
    EXPECT_EQ(player_->initialData["actor"]["mercenarySize"].asInt(), 3);
    EXPECT_EQ(player_->initialData["actor"]["showMercenary"].asInt(), 0);
    // A copy, so the checks below look at one reply even though stock() sends a new command at
    // each call.
    const Json::Value thorn = stock()[0];
    EXPECT_EQ(thorn["status"].asInt(), 2);
    EXPECT_EQ(thorn["mountedEquipments"]["1"]["articleId"].asInt(), 1001);
    EXPECT_EQ(thorn["mountedEquipments"]["1"]["enhancementLevel"].asInt(), 2);
    EXPECT_EQ(thorn["mercenary"]["upNeidan"].asInt(), 10);

    // The ids must be read before the taking below, because idOf no longer finds a mercenary that
    // has left the stock.
    const int thornId = idOf("Thorn"), mistId = idOf("Mist"), blazeId = idOf("Blaze"), ashId = idOf("Ash");
    // Three takings fill the party, which leaves Ash as the one in stock for the refusals.
    for (int id : {thornId, mistId, blazeId}) {
        const Json::Value taken = player_->command("changeMercenaryStatus", "mid=" + std::to_string(id) + "&status=1");
        EXPECT_EQ(taken["status"].asInt(), 0) << taken;
        EXPECT_EQ(taken["resultData"]["status"].asInt(), 1);
    }
    EXPECT_EQ(names(stock()), (std::vector<std::string>{"Ash"}));
    // Mist follows so that the refusals have a follower other than 0 to leave alone, and so that
    // the last part can stock a follower.
    EXPECT_EQ(status("showMercenary", "amid=" + std::to_string(mistId) + "&show=true"), 0);
    EXPECT_EQ(actor()["following"].asInt(), mistId);

    struct Refusal {
        const char* what;
        const char* cmd;
        std::string fields;
        int status;
    };
    const std::string ash = std::to_string(ashId), thornText = std::to_string(thornId);
    const Refusal refusals[] = {
        {"taking into a full party", "changeMercenaryStatus", "mid=" + ash + "&status=1", 8020},
        {"taking one in the party", "changeMercenaryStatus", "mid=" + thornText + "&status=1", 8020},
        {"stocking one in stock", "changeMercenaryStatus", "mid=" + ash + "&status=2", 8020},
        {"a status of neither kind", "changeMercenaryStatus", "mid=" + thornText + "&status=3", 8002},
        {"a mercenary the role does not own", "changeMercenaryStatus", "mid=1&status=2", 8002},
        {"a stocked mercenary following", "showMercenary", "amid=" + ash + "&show=true", 8002},
        {"no such mercenary following", "showMercenary", "amid=1&show=false", 8002},
        {"a flag that is no flag", "showMercenary", "amid=" + thornText + "&show=yes", 9400},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        // The names are compared in order, so a refusal that merely moved a mercenary within the
        // party or stock would also fail.
        EXPECT_EQ(status(r.cmd, r.fields), r.status);
        EXPECT_EQ(names(actor()["party"]), (std::vector<std::string>{"Thorn", "Mist", "Blaze"}));
        EXPECT_EQ(names(stock()), (std::vector<std::string>{"Ash"}));
        EXPECT_EQ(actor()["following"].asInt(), mistId);
    }

    // Stocking the follower ends its following; cancelling leaves none.
    EXPECT_EQ(status("changeMercenaryStatus", "mid=" + std::to_string(mistId) + "&status=2"), 0);
    EXPECT_EQ(actor()["following"].asInt(), 0);
    // Mist was second in the first stock but now stands behind Ash: a returning mercenary goes to
    // the end.
    EXPECT_EQ(names(stock()), (std::vector<std::string>{"Ash", "Mist"}));
    EXPECT_EQ(status("showMercenary", "amid=" + thornText + "&show=true"), 0);
    EXPECT_EQ(status("showMercenary", "amid=" + thornText + "&show=false"), 0);
    EXPECT_EQ(actor()["following"].asInt(), 0);
}

}  // namespace
