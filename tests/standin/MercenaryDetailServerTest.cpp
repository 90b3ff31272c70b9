// The stand-in game server's release, take-off and sacrifice of a role's own
// mercenaries: what each changes, and the refusals that change nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/MercenaryDetailRoad.h"
#include "standin/StandinTesting.h"

using mercenary_road::record;
using standin_testing::ScriptedPlayer;

namespace {

// Sends release, take-off and sacrifice commands to a server whose guest role has been given a
// small fixed party and stock, and reads the outcome both from the reply and from the stored role.
// SetUp writes the records directly into the state after the player has entered, so the numbers in
// the tests depend on those records and not on the world's own stock. stateNow() is the measure
// for the refusals: equal copies before and after mean that the mercenaries, packs and follower
// were left alone.
constexpr int kRole = standin_testing::kWorldGuestRole;

class MercenaryDetailServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        player_.reset(new ScriptedPlayer(*server_));
        ASSERT_TRUE(player_->enterGame(standin_testing::kWorldGuestMac, kRole));
        // In the party: 11 (wearing a piece, following) and 12 (fully grown); in
        // stock: 21 and 22 of 11's family, 23 of none.
        server_->inspect([&](standin::State& state) {
            standin::Role& role = *state.role(kRole);
            role.mercenaries = Json::Value(Json::arrayValue);
            role.mercenaries.append(record({11, "Wolf", 2, 6, 10, 1, "wolf", {{1, 1001}}}, 1));
            // An upNeidan of 0 marks 12 as fully grown, which the sacrifice refused with 8076
            // relies on.
            role.mercenaries.append(record({12, "Old", 3, 0, 0, 1}, 1));
            role.stockedMercenaries = Json::Value(Json::arrayValue);
            role.stockedMercenaries.append(record({21, "Pup", 2, 0, 10, 2, "wolf"}, 2));
            role.stockedMercenaries.append(record({22, "Cub", 2, 0, 10, 3, "wolf"}, 2));
            role.stockedMercenaries.append(record({23, "Rat", 2, 0, 10, 5}, 2));
            role.showMercenary = 11;
        });
    }
    // Copies the parts of the role that these commands could touch into one value, so a single
    // comparison covers them. The packs belong to it because a take-off moves pieces there.
    Json::Value stateNow() {
        Json::Value now;
        server_->inspect([&](standin::State& state) {
            const standin::Role& role = *state.role(kRole);
            now["party"] = role.mercenaries;
            now["stock"] = role.stockedMercenaries;
            now["packs"] = role.packs;
            now["show"] = role.showMercenary;
        });
        return now;
    }

    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ScriptedPlayer> player_;
};

// The victim lists are percent-encoded JSON arrays: %5B21%2C21%5D is [21,21]. Refused are an
// unknown mercenary, an empty list, a victim named twice, the mercenary itself and 12, which is in
// the party. The long list has 13 victims, ten of them not owned, and still gets 8077, so its
// length is judged before its ids. Leaving the field out is a bad request, unlike sending an empty
// list.
TEST_F(MercenaryDetailServerTest, RefusalsChangeNothing) {
    const struct {
        const char* cmd;
        const char* fields;
        int status;
    } cases[] = {
        {"releaseMercenary", "actorMercenaryId=99", standin::status::kRefused},
        {"unmountMercenaryEquipments", "actorMercenaryId=99", standin::status::kRefused},
        {"sacrificeMercenary", "amid=99&victimIds=%5B21%5D", standin::status::kRefused},
        {"sacrificeMercenary", "amid=11&victimIds=%5B%5D", standin::status::kRefused},
        {"sacrificeMercenary", "amid=11&victimIds=%5B21%2C21%5D", standin::status::kRefused},
        {"sacrificeMercenary", "amid=11&victimIds=%5B11%5D", standin::status::kRefused},
        {"sacrificeMercenary", "amid=11&victimIds=%5B12%5D", standin::status::kRefused},
        {"sacrificeMercenary", "amid=12&victimIds=%5B21%5D", 8076},
        {"sacrificeMercenary", "amid=11&victimIds=%5B21%2C22%2C23%2C1%2C2%2C3%2C4%2C5%2C6%2C7%2C8%2C9%2C10%5D", 8077},
        {"sacrificeMercenary", "amid=11", standin::status::kBadRequest},
    };
    // Taken once before the loop, so a change that slipped through in one case would also fail the
    // cases after it.
    const Json::Value before = stateNow();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + "?" + c.fields);
        EXPECT_EQ(player_->command(c.cmd, c.fields)["status"].asInt(), c.status);
        EXPECT_EQ(stateNow(), before);
    }
}

TEST_F(MercenaryDetailServerTest, ASacrificeGrowsTheMercenaryAndTakesTheVictimsOut) {
    // 2 x 3 + 3 x 3 + 5 = 20 on top of 6: grade 2 needs 10, grade 3 needs 20
    // (mercenaries.json), so 26 makes grade 3 with 16 of 20.
    const Json::Value reply = player_->command("sacrificeMercenary", "amid=11&victimIds=%5B23%2C21%2C22%5D");
    ASSERT_EQ(reply["status"].asInt(), 0) << reply;
    const Json::Value& changes = reply["resultData"];
    ASSERT_EQ(changes["removed"].size(), 3u);
    // The removed ids come as text and in the order of the request, which names 23 first.
    EXPECT_EQ(changes["removed"][0].asString(), "23");
    const Json::Value& grown = changes["modified"][0];
    EXPECT_EQ(grown["id"].asInt(), 11);
    EXPECT_EQ(grown["mercenary"]["monster"]["grade"].asInt(), 3);
    EXPECT_EQ(grown["neidan"].asInt(), 16);
    EXPECT_EQ(grown["mercenary"]["upNeidan"].asInt(), 20);
    EXPECT_EQ(stateNow()["stock"].size(), 0u);
    // The reply must carry the mercenary exactly as it is now stored in the party, not a
    // separately made summary.
    EXPECT_EQ(stateNow()["party"][0], grown);
}

TEST_F(MercenaryDetailServerTest, TakingOffNeedsRoomForEveryPieceAndReleasingEndsTheFollowing) {
    // A full bag: nothing comes off.
    server_->inspect([&](standin::State& state) {
        for (const std::string& key : state.role(kRole)->packs.getMemberNames()) {
            Json::Value& pack = state.role(kRole)->packs[key];
            // The size is set to the number of things already in the pack, which leaves no free
            // place whatever the role started with.
            if (pack["type"].asInt() == 1) pack["pack"]["size"] = static_cast<int>(pack["equipments"].size() + pack["properties"].size());
        }
    });
    // Read only after the packs were changed, otherwise the comparison would see the test's own
    // edit as a difference.
    Json::Value before = stateNow();
    EXPECT_EQ(player_->command("unmountMercenaryEquipments", "actorMercenaryId=11")["status"].asInt(),
              standin::status::kPackFull);
    EXPECT_EQ(stateNow(), before);

    // The bag is still full and 11 still wears its piece, yet the release succeeds: unlike a
    // take-off, it needs no room.
    EXPECT_EQ(player_->command("releaseMercenary", "actorMercenaryId=11")["status"].asInt(), 0);
    EXPECT_EQ(stateNow()["party"].size(), 1u);
    EXPECT_EQ(stateNow()["show"].asInt(), 0);
}

}  // namespace
