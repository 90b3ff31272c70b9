// The stand-in game server's NPC shops and mall, as a player's requests meet them:
// the goods by NPC and item type, the mall's offers by item type, and purchases
// that charge the role in the good's currency and fill its pack, or are refused
// and change nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

// The role that SetUp enters with and that role() looks up on the server, so requests and direct
// looks at the state concern the same character.
constexpr int kRole = standin_testing::kWorldGuestRole;

// Each test gets its own server and one player already in the game. Requests go through
// player_->command, while balances and packs are set and read straight from the server's state
// through role(), so a check does not depend on what a reply claims.
class ShopsServerTest : public ::testing::Test {
protected:
    // The server has to exist first, since the player is built on a reference to it. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        player_.reset(new ScriptedPlayer(*server_));
        ASSERT_TRUE(player_->enterGame(standin_testing::kWorldGuestMac, kRole));
    }
    // Runs look inside the server's inspect call; the Role reference is meant for that call only,
    // so copy values out, as used() does with its count. The role must exist, because the lookup
    // is dereferenced directly.
    void role(const std::function<void(standin::Role&)>& look) {
        server_->inspect([&](standin::State& state) { look(*state.role(kRole)); });
    }
    // The ids of a list's items, in order.
    static std::string ids(const Json::Value& items) {
        std::string text;
        // The comma goes in only once text holds something, giving "5101,5102" for two items and
        // "" for none, which is what the cases without goods compare with.
        for (const Json::Value& item : items) text += (text.empty() ? "" : ",") + std::to_string(item["id"].asInt());
        return text;
    }
    // Cells in use in the role's pack of that type.
    int used(int packType) {
        // Stays -1 when no pack has the type, which keeps a missing pack apart from an empty one,
        // counted as 0.
        int count = -1;
        role([&](standin::Role& r) {
            for (const std::string& key : r.packs.getMemberNames()) {
                const Json::Value& pack = r.packs[key];
                if (pack["type"].asInt() != packType) continue;
                // An entry is a cell whatever its quantity, so a stack of five potions counts as
                // 1. Both lists are added because a pack may hold its contents in either.
                count = static_cast<int>(pack["equipments"].size() + pack["properties"].size());
            }
        });
        return count;
    }

    // Declared before player_ so that it is destroyed after it: the player refers to this server.
    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ScriptedPlayer> player_;
};

// The same item type gives different goods for NPC 201 and NPC 202, and the same NPC gives
// different goods for the two commands, so the cases fail if any of the three is ignored.
TEST_F(ShopsServerTest, TheGoodsOfAnNpcByKindAndItemType) {
    const struct {
        const char* cmd;
        const char* fields;
        const char* ids;
    } cases[] = {
        {"equipmentShop", "npcId=202&itemType=1&subType=0&pageNum=1&totalCount=0", "5101,5102"},
        {"equipmentShop", "npcId=202&itemType=2&subType=0&pageNum=1&totalCount=0", "5103"},
        {"equipmentShop", "npcId=202&itemType=3&subType=0&pageNum=1&totalCount=0", ""},
        {"equipmentShop", "npcId=201&itemType=1&subType=0&pageNum=1&totalCount=0", "5111"},
        {"propertyShop", "npcId=202&itemType=3&pageNum=1&totalCount=0", "5201,5202"},
        {"propertyShop", "npcId=202&itemType=2&pageNum=1&totalCount=0", "5203"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + "?" + c.fields);
        const Json::Value reply = player_->command(c.cmd, c.fields);
        // A known NPC with nothing of the type still answers status 0 with an empty list, unlike
        // the unknown NPC further down, which is refused.
        ASSERT_EQ(reply["status"].asInt(), 0) << reply;
        const Json::Value& page = reply["resultData"];
        EXPECT_EQ(ids(page["items"]), c.ids);
        EXPECT_EQ(page["currentPage"].asInt(), 1);
    }
    // Kept in a value of its own because potion below is a reference into it.
    const Json::Value first = player_->command("propertyShop", "npcId=202&itemType=3&pageNum=1&totalCount=0");
    const Json::Value& potion = first["resultData"]["items"][0];
    // The good's own id is 5201, the one a purchase sends; articleId names the thing sold, and the
    // two must not be mixed up.
    EXPECT_EQ(potion["articleId"].asInt(), 2001);
    EXPECT_EQ(potion["articleType"].asInt(), 2);
    // The purchase test relies on this price: five potions take 5 x 25 = 125 from the money.
    EXPECT_EQ(potion["listPrice"].asInt(), 25);

    EXPECT_EQ(player_->command("equipmentShop", "npcId=999&itemType=1&subType=0&pageNum=1&totalCount=0")["status"],
              standin::status::kRefused);
    // itemType is left out here, which makes the request malformed rather than merely refused.
    EXPECT_EQ(player_->command("propertyShop", "npcId=202&pageNum=1&totalCount=0")["status"],
              standin::status::kBadRequest);
}

TEST_F(ShopsServerTest, TheMallsOffersByItemType) {
    const Json::Value specials = player_->command("itemsInMall", "itemType=1");
    ASSERT_EQ(specials["status"].asInt(), 0);
    EXPECT_EQ(ids(specials["resultData"]), "6101,6102,6103");
    const Json::Value& timed = specials["resultData"][0];
    EXPECT_EQ(timed["remainTime"].asInt64(), 90061000);
    EXPECT_EQ(timed["currency"].asInt(), 2);
    EXPECT_EQ(timed["onsalePrice"].asInt(), 6);
    // The offer has 7 pieces left, which is why the refusal test asks for 8 of it.
    EXPECT_EQ(timed["stockAmount"].asInt() - timed["soldAmount"].asInt(), 7);
    const Json::Value& soldOut = specials["resultData"][1];
    // Sold out means sold at or above the stock, so the check does not insist on equality. The
    // refusal test buys this same offer, 6102.
    EXPECT_GE(soldOut["soldAmount"].asInt(), soldOut["stockAmount"].asInt());
    EXPECT_EQ(ids(player_->command("itemsInMall", "itemType=2")["resultData"]), "6201,6202,6203");
    EXPECT_EQ(ids(player_->command("itemsInMall", "itemType=5")["resultData"]), "6501,6502");
    EXPECT_EQ(ids(player_->command("itemsInMall", "itemType=3")["resultData"]), "");
}

// Each currency pays for its own goods: token before gold for currency 3.
TEST_F(ShopsServerTest, APurchaseChargesItsCurrencyAndFillsThePack) {
    // All six balances are overwritten, so the table below can state absolute amounts instead of
    // differences from the guest's own.
    role([](standin::Role& r) {
        r.money = 1000;
        r.gold = 100;
        r.token = 10;
        r.honor = 50;
        r.brew = 30;
        r.nectar = 9;
    });
    // The rows build on each other. Two of 5101 at 120 take the money from 1000 to 760. The second
    // potion purchase joins the first one's stack and takes no cell. Three of 6201 cost 24: the 10
    // token go first, then 14 gold, from 94 to 80.
    const struct {
        const char* cmd;
        int itemId;
        int quantity;
        int packType;
        int cells;  // cells taken in that pack
        // The balances expected after the row, with all earlier rows already paid; moving or
        // changing a row shifts every amount below it.
        long long money, gold, token, honor, brew, nectar;
    } cases[] = {
        {"purchaseEquipmentFromShop", 5101, 2, 1, 2, 760, 100, 10, 50, 30, 9},
        {"purchasePropertyFromShop", 5201, 5, 2, 1, 635, 100, 10, 50, 30, 9},
        {"purchasePropertyFromShop", 5201, 3, 2, 0, 560, 100, 10, 50, 30, 9},
        {"purchasePropertyFromMall", 6101, 1, 2, 0, 560, 94, 10, 50, 30, 9},
        {"purchasePropertyFromMall", 6201, 3, 2, 1, 560, 80, 0, 50, 30, 9},
        {"purchasePropertyFromMall", 6103, 2, 2, 0, 560, 80, 0, 26, 30, 9},
        {"purchaseEquipmentFromMall", 6202, 1, 1, 1, 560, 80, 0, 26, 15, 9},
        {"purchasePropertyFromMall", 6501, 2, 2, 0, 560, 80, 0, 26, 15, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " " + std::to_string(c.itemId));
        // Taken before each purchase, so the pack's starting contents do not matter.
        const int before = used(c.packType);
        const Json::Value reply = player_->command(
            c.cmd, "itemId=" + std::to_string(c.itemId) + "&quantity=" + std::to_string(c.quantity));
        ASSERT_EQ(reply["status"].asInt(), 0) << reply;
        EXPECT_EQ(reply["resultData"]["type"].asInt(), c.packType) << "the changed pack";
        EXPECT_EQ(used(c.packType), before + c.cells);
        // All six are compared each time, so a charge to the wrong currency shows even when the
        // right one was charged too.
        role([&](standin::Role& r) {
            EXPECT_EQ(r.money, c.money);
            EXPECT_EQ(r.gold, c.gold);
            EXPECT_EQ(r.token, c.token);
            EXPECT_EQ(r.honor, c.honor);
            EXPECT_EQ(r.brew, c.brew);
            EXPECT_EQ(r.nectar, c.nectar);
        });
    }
    const Json::Value specials = player_->command("itemsInMall", "itemType=1");
    // Only one row bought 6101, and one piece of it, so the count went from 3 to 4.
    EXPECT_EQ(specials["resultData"][0]["soldAmount"].asInt(), 4) << "the special offer sold one more";
}

TEST_F(ShopsServerTest, RefusedPurchasesChangeNothing) {
    // Just too little for one piece: 5101 costs 120 and 6101 costs 6 gold.
    role([](standin::Role& r) {
        r.money = 100;
        r.gold = 5;
    });
    // A missing quantity is a bad request, while 0 and 100 are well formed but refused. Eight of
    // 6101 would cost 48 gold against the 5 held, yet the answer is kSoldOut, so the stock is
    // judged before the balance.
    const struct {
        const char* what;
        const char* cmd;
        const char* fields;
        int status;
    } cases[] = {
        {"no quantity", "purchaseEquipmentFromShop", "itemId=5101", standin::status::kBadRequest},
        {"quantity 0", "purchaseEquipmentFromShop", "itemId=5101&quantity=0", standin::status::kRefused},
        {"quantity 100", "purchasePropertyFromShop", "itemId=5201&quantity=100", standin::status::kRefused},
        {"an equipment bought as a property", "purchasePropertyFromShop", "itemId=5101&quantity=1",
         standin::status::kRefused},
        {"a mall offer bought in a shop", "purchasePropertyFromShop", "itemId=6101&quantity=1",
         standin::status::kRefused},
        {"money short", "purchaseEquipmentFromShop", "itemId=5101&quantity=1", standin::status::kCurrencyShort},
        {"gold short", "purchasePropertyFromMall", "itemId=6101&quantity=1", standin::status::kGoldShort},
        {"token and gold short", "purchasePropertyFromMall", "itemId=6201&quantity=1", standin::status::kGoldShort},
        {"a sold-out offer", "purchaseEquipmentFromMall", "itemId=6102&quantity=1", standin::status::kSoldOut},
        {"more than the offer has left", "purchasePropertyFromMall", "itemId=6101&quantity=8",
         standin::status::kSoldOut},
        {"25 pieces into a pack with 21 cells free", "purchaseEquipmentFromShop", "itemId=5104&quantity=25",
         standin::status::kPackFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both packs are counted because some rows ask for a good through the other kind's
        // command.
        const int bag = used(1), store = used(2);
        EXPECT_EQ(player_->command(c.cmd, c.fields)["status"].asInt(), c.status);
        EXPECT_EQ(used(1), bag);
        EXPECT_EQ(used(2), store);
        // Balances are checked after each row, which also keeps the rows independent: each starts
        // from the same 100 and 5.
        role([](standin::Role& r) {
            EXPECT_EQ(r.money, 100);
            EXPECT_EQ(r.gold, 5);
        });
    }
}

}  // namespace
