// The stand-in game server's packs and bank, as a player's requests meet them:
// unlocking cells for token and gold, moving items between a pack and the bank,
// and selling items to the shop; every refusal changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

// Checks the server's pack commands from both ends: a scripted player sends a command, and the
// test then reads the role straight from the server's state. role() gives access to that state,
// packOf() finds a pack in it by type and pack() returns a copy for checks. The commands take ids
// and not types, so the tests look the ids up in the state first. Changes made through role() stay
// in the server until the test ends.
constexpr int kRole = standin_testing::kWorldGuestRole;

class WarehouseServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        player_.reset(new ScriptedPlayer(*server_));
        ASSERT_TRUE(player_->enterGame(standin_testing::kWorldGuestMac, kRole));
    }
    // Runs the given function on the live role, so it can change the state as well as read it.
    // What is needed afterwards is copied out by the caller.
    void role(const std::function<void(standin::Role&)>& look) {
        server_->inspect([&](standin::State& state) { look(*state.role(kRole)); });
    }
    // Returns a reference into the role, so a write through it reaches the server. A type that the
    // role has no pack of gives a shared null value.
    Json::Value& packOf(standin::Role& r, int type) {
        for (const std::string& key : r.packs.getMemberNames()) {
            if (r.packs[key]["type"].asInt() == type) return r.packs[key];
        }
        static Json::Value none;
        return none;
    }
    // A copy taken at the call: it does not follow later commands, so the tests ask again after
    // them.
    Json::Value pack(int type) {
        Json::Value found;
        role([&](standin::Role& r) { found = packOf(r, type); });
        return found;
    }
    // The id of the first item of that kind in the pack.
    int firstId(int type, const char* kind) {
        // The first in jsoncpp's key order, which goes by text, so "10" comes before "9". An empty
        // or absent kind gives 0.
        const Json::Value items = pack(type)[kind];
        return items.empty() ? 0 : std::stoi(items.getMemberNames().front());
    }
    std::string snapshot() {
        std::string text;
        role([&](standin::Role& r) {
            // The refusal test guards only what goes into this text: the packs with their sizes
            // and items, and the three currencies.
            text = r.packs.toStyledString() + std::to_string(r.money) + "/" + std::to_string(r.gold) + "/" +
                   std::to_string(r.token);
        });
        return text;
    }

    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ScriptedPlayer> player_;
};

TEST_F(WarehouseServerTest, AnUnlockAddsFourCellsPaidInTokenThenGoldUntilThePackIsFull) {
    role([&](standin::Role& r) {
        // The first unlock costs 50: the 30 tokens go first and gold pays the other 20, leaving
        // 280. The next two cost 100 each, so the gold goes to 180 and then to 80.
        r.token = 30;
        r.gold = 300;
    });
    const std::string bank = std::to_string(pack(5)["id"].asInt());
    Json::Value reply = player_->command("upgradePack", "apkid=" + bank);
    ASSERT_EQ(reply["status"].asInt(), 0) << reply;
    EXPECT_EQ(reply["resultData"]["size"].asInt(), 16);
    // The cost in the reply is that of the next unlock, not of the one just paid.
    EXPECT_EQ(reply["resultData"]["cost"].asInt(), 100);
    role([](standin::Role& r) {
        EXPECT_EQ(r.token, 0);
        EXPECT_EQ(r.gold, 280);
    });
    reply = player_->command("upgradePack", "apkid=" + bank);
    ASSERT_EQ(reply["status"].asInt(), 0) << reply;
    reply = player_->command("upgradePack", "apkid=" + bank);
    ASSERT_EQ(reply["status"].asInt(), 0) << reply;
    EXPECT_EQ(reply["resultData"]["size"].asInt(), 24);
    EXPECT_EQ(reply["resultData"]["cost"].asInt(), 0) << "full";
    role([](standin::Role& r) { EXPECT_EQ(r.gold, 80); });
    reply = player_->command("upgradePack", "apkid=" + bank);
    EXPECT_EQ(reply["status"].asInt(), standin::status::kRefused) << "a full pack cannot grow";
}

TEST_F(WarehouseServerTest, RefusalsChangeNothing) {
    // The command's fields come from a function so that ids are read after the role is prepared.
    // The rows share one server, so what a row sets stays for those after it: the bank is still
    // cut to 4 cells when the next row banks an item of another pack, and that is refused for the
    // pack and not for the room.
    const struct {
        const char* name;
        std::function<void(standin::Role&)> set;
        std::function<std::string()> command;
        std::function<std::string()> fields;
        int status;
    } cases[] = {
        {"an unlock of a full pack", [](standin::Role&) {}, [] { return "upgradePack"; },
         [this] { return "apkid=" + std::to_string(pack(3)["id"].asInt()); }, standin::status::kRefused},
        {"an unlock without the means", [](standin::Role& r) { r.token = 49, r.gold = 0; },
         [] { return "upgradePack"; }, [this] { return "apkid=" + std::to_string(pack(5)["id"].asInt()); },
         standin::status::kGoldShort},
        {"banking into a bank without room",
         [this](standin::Role& r) { packOf(r, 5)["pack"]["size"] = 4; }, [] { return "bankArticles"; },
         [this] {
             return "fromPackId=" + std::to_string(pack(4)["id"].asInt()) + "&articleIds=[" +
                    std::to_string(firstId(4, "properties")) + "]";
         },
         standin::status::kPackFull},
        {"banking an item of another pack", [](standin::Role&) {}, [] { return "bankArticles"; },
         [this] {
             return "fromPackId=" + std::to_string(pack(4)["id"].asInt()) + "&articleIds=[" +
                    std::to_string(firstId(1, "equipments")) + "]";
         },
         standin::status::kRefused},
        {"selling a frozen item",
         [this](standin::Role& r) {
             // All the equipment of the pack is frozen, so whichever piece firstId() picks is a
             // frozen one.
             for (const std::string& key : packOf(r, 1)["equipments"].getMemberNames()) {
                 packOf(r, 1)["equipments"][key]["frozen"] = true;
             }
         },
         [] { return "sellArticleToShop"; },
         [this] { return "actorArticleIds=[" + std::to_string(firstId(1, "equipments")) + "]"; },
         standin::status::kNotTradeable},
        {"selling a list with an unknown item", [](standin::Role&) {}, [] { return "sellArticleToShop"; },
         [this] { return "actorArticleIds=[" + std::to_string(firstId(1, "properties")) + ", 999999]"; },
         standin::status::kRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        role(c.set);
        // Taken after the row's own preparation, which would otherwise count as a change.
        const std::string before = snapshot();
        const Json::Value reply = player_->command(c.command(), c.fields());
        EXPECT_EQ(reply["status"].asInt(), c.status) << reply;
        // For the list with an unknown id this means that the known item is not sold either.
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(WarehouseServerTest, BankingMovesItemsEachIntoThePackOfItsTypeAndReportsTheChanges) {
    const int herbPack = pack(4)["id"].asInt();
    const int bank = pack(5)["id"].asInt();
    const int herb = firstId(4, "properties");
    Json::Value reply = player_->command(
        "bankArticles", "fromPackId=" + std::to_string(herbPack) + "&articleIds=[" + std::to_string(herb) + "]");
    ASSERT_EQ(reply["status"].asInt(), 0) << reply;
    const std::string key = std::to_string(herb);
    // The modified part is keyed by item id and names the new pack; the removed part is keyed by
    // the old pack's id and lists item ids as text.
    EXPECT_EQ(reply["resultData"]["modified"][key]["actorPackId"].asInt(), bank);
    EXPECT_EQ(reply["resultData"]["removed"][std::to_string(herbPack)][0].asString(), key);
    EXPECT_TRUE(pack(5)["properties"].isMember(key));

    // Out of the bank: the equipment into the equipment pack, the ore into its pack type's.
    const int sword = firstId(5, "equipments");
    // One request takes two kinds of item out of the bank. The ore does not return to the pack of
    // type 4, from which it was banked, but goes to type 2.
    reply = player_->command("bankArticles", "fromPackId=" + std::to_string(bank) + "&articleIds=[" +
                                                 std::to_string(sword) + "," + key + "]");
    ASSERT_EQ(reply["status"].asInt(), 0) << reply;
    EXPECT_TRUE(pack(1)["equipments"].isMember(std::to_string(sword)));
    EXPECT_TRUE(pack(2)["properties"].isMember(key));
    EXPECT_FALSE(pack(5)["properties"].isMember(key));
}

TEST_F(WarehouseServerTest, ASaleToTheShopPaysEachReturnValueTimesItsStack) {
    long long before = 0;
    role([&](standin::Role& r) { before = r.money; });
    // The backpack's sword (150) and its two stacks: 5 red potions (10) and 2 blue (12).
    std::string ids = std::to_string(firstId(1, "equipments"));
    for (const std::string& key : pack(1)["properties"].getMemberNames()) ids += "," + key;
    const Json::Value reply = player_->command("sellArticleToShop", "actorArticleIds=[" + ids + "]");
    ASSERT_EQ(reply["status"].asInt(), 0) << reply;
    // 150 + 50 + 24 = 224 in money: a stack is paid for all its pieces.
    role([&](standin::Role& r) { EXPECT_EQ(r.money, before + 150 + 5 * 10 + 2 * 12); });
    EXPECT_TRUE(pack(1)["equipments"].empty());
    EXPECT_TRUE(pack(1)["properties"].empty());
}

}  // namespace
