// What each article and character action of the character screen sends: the
// command and its fields as they reach the game server, and what a reply whose
// amounts pass 32 bits does to the purse.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FlowTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Title.h"
#include "database/TestGameDatabase.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"

using flow_test::FlowFixture;
using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// The player 7 with the pack 80 (a sword 60 returning 2 500 000 000, five ore 61,
// a chest 62, a map 63) and the pack 81, wearing the talisman 50 in slot 11; its
// mercenary 301 wears the cap 70 in slot 2.
const char* const kActor = R"({"id": 7, "level": {"level": 20}, "realm": {"id": 2}, "money": 10,
    "packs": {"80": {"id": 80, "type": 1, "pack": {"id": 1, "size": 24, "cost": 500},
                     "equipments": {"60": {"id": 60, "actorPackId": 80, "articleId": 1001}},
                     "properties": {"61": {"id": 61, "actorPackId": 80, "articleId": 501, "count": 5},
                                    "62": {"id": 62, "actorPackId": 80, "articleId": 2001, "count": 1},
                                    "63": {"id": 63, "actorPackId": 80, "articleId": 2001, "count": 2}}},
              "81": {"id": 81, "type": 2, "pack": {"id": 2, "size": 24, "cost": 900}}},
    "mountedEquipments": {"11": {"id": 50, "actorPackId": 80, "articleId": 1201}},
    "mercenaries": [{"id": 301, "mercenary": {"monster": {"grade": 5, "level": 20, "attackType": 1}},
                     "mountedEquipments": {"2": {"id": 70, "actorPackId": 80, "articleId": 1003}}}]})";

class RoleInfoActionsTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        database_ = std::make_unique<database_test::TestGameDatabase>();
        openSession();
        GameData::getInstance()->setInitialBean(
            InitialBean::createWithJsonValue(game_test::parsed(std::string(R"({"actor": )") + kActor + "}")));
    }
    void TearDown() override {
        FlowFixture::TearDown();
        database_.reset();
    }

    static RoleInfoController* roleInfo() { return ViewManager::getInstance()->getRoleInfoController(); }
    static LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
    static ActorPackVO* pack(int id) {
        return dynamic_cast<ActorPackVO*>(actor()->getPacks()->objectForKey(std::to_string(id)));
    }
    template <class T>
    static T* item(int id) {
        for (engine::Dictionary* items : {pack(80)->getEquipments(), pack(80)->getProperties()}) {
            if (auto* found = dynamic_cast<T*>(items->objectForKey(std::to_string(id)))) return found;
        }
        return nullptr;
    }
    static ActorEquipmentVO* worn(FigureVO* figure, int slot) {
        return dynamic_cast<ActorEquipmentVO*>(figure->getMountedEquipments()->objectForKey(std::to_string(slot)));
    }
    static ActorMercenaryVO* mercenary() {
        return static_cast<ActorMercenaryVO*>(actor()->getMercenaries()->objectAtIndex(0));
    }

    std::unique_ptr<database_test::TestGameDatabase> database_;
};

TEST_F(RoleInfoActionsTest, EachActionSendsItsCommandWithItsFields) {
    // Refused, so that no reply changes the records the next case sends.
    server_.reply(flow_test::kGamePath, StandInReply::ok(gameReply(8002)));
    using Fields = std::vector<std::pair<const char*, const char*>>;
    const struct {
        std::function<void()> act;
        const char* command;
        Fields fields;
    } cases[] = {
        {[] { roleInfo()->mountEquipment(item<ActorEquipmentVO>(60)); }, "mountEquipment",
         {{"actorEquipmentId", "60"}, {"position", "1"}}},
        {[] { roleInfo()->unmountEquipment(worn(actor(), 11)); }, "mountEquipment",
         {{"actorEquipmentId", "50"}, {"position", "11"}}},
        {[] { roleInfo()->mountEquipment(item<ActorEquipmentVO>(60), mercenary()); }, "mountMercenaryEquipment",
         {{"actorMercenaryId", "301"}, {"actorEquipmentId", "60"}, {"position", "1"}}},
        {[] { roleInfo()->unmountEquipment(worn(mercenary(), 2), mercenary()); }, "mountMercenaryEquipment",
         {{"actorMercenaryId", "301"}, {"actorEquipmentId", "70"}, {"position", "2"}}},
        {[] { roleInfo()->extractEquipment(item<ActorEquipmentVO>(60)); }, "extractEquipment",
         {{"aeid", "60"}}},
        {[] { roleInfo()->sellActorArticle(item<ActorEquipmentVO>(60)); }, "sellEquipmentToShop",
         {{"actorEquipmentIds", "[ 60 ]\n"}}},
        {[] { roleInfo()->sellActorArticle(item<ActorPropertyVO>(61)); }, "sellPropertyToShop",
         {{"actorPropertyId", "61"}, {"quantity", "5"}}},
        {[] {
             engine::Array* batch = engine::Array::create();
             batch->addObject(item<ActorPropertyVO>(61));
             batch->addObject(item<ActorEquipmentVO>(60));
             roleInfo()->sellActorArticles(batch);
         },
         "sellArticleToShop", {{"actorArticleIds", "[ 61, 60 ]\n"}}},
        {[] { roleInfo()->useProperty(item<ActorPropertyVO>(63), 301); }, "consumeProperty",
         {{"actorPropertyId", "63"}, {"targetId", "301"}}},
        {[] { roleInfo()->refill(); }, "refill", {}},
        {[] { roleInfo()->openMysteryChest(item<ActorPropertyVO>(62)); }, "openMysteryChest", {{"apid", "62"}}},
        {[] { roleInfo()->openTreasureMap(item<ActorPropertyVO>(63)); }, "openTreasureMap", {{"apid", "63"}}},
        {[] { roleInfo()->mergeArticle(item<ActorPropertyVO>(61)); }, "articleMerge", {{"articleId", "501"}}},
        {[] { roleInfo()->tidyupPack(81); }, "tidyupPack", {{"actorPackId", "81"}}},
        {[] { roleInfo()->unlockActorPack(pack(81)); }, "upgradePack", {{"apkid", "81"}}},
        {[] { roleInfo()->bankActorArticles(80, engine::Array::createWithObject(item<ActorEquipmentVO>(60))); },
         "bankArticles", {{"fromPackId", "80"}, {"articleIds", "[ 60 ]\n"}}},
        {[] {
             roleInfo()->switchTitle(ActorTitle::createWithJsonValue(game_test::parsed(R"({"id": 5})")));
         },
         "showTitle", {{"atid", "5"}}},
        {[] { roleInfo()->getActorInfoById(12); }, "actorInfo", {{"actorId", "12"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const size_t before = gameRequests(c.command).size();
        c.act();
        ASSERT_TRUE(untilGameRequests(c.command, before + 1));
        const testing_support::ReceivedRequest sent = gameRequests(c.command).back();
        for (const auto& field : c.fields) EXPECT_EQ(sent.field(field.first), field.second) << field.first;
        ce::removeMsg();
    }
}

TEST_F(RoleInfoActionsTest, SalePricesKeepTheir64Bits) {
    replyGame("sellEquipmentToShop", StandInReply::ok(gameReply(0, "true")));
    replyGame("sellArticleToShop", StandInReply::ok(gameReply(0, "true")));
    roleInfo()->sellActorArticle(item<ActorEquipmentVO>(60));
    ASSERT_TRUE(untilGameRequests("sellEquipmentToShop", 1));
    EXPECT_EQ(actor()->getMoney(), 10 + 2500000000LL);
    EXPECT_EQ(item<ActorEquipmentVO>(60), nullptr);

    // The batch: the ore's 5 at 20 beside a second sword.
    pack(80)->updateActorArticle(ActorEquipmentVO::createWithJsonValue(
        game_test::parsed(R"({"id": 64, "actorPackId": 80, "articleId": 1001})")));
    engine::Array* batch = engine::Array::create();
    batch->addObject(item<ActorPropertyVO>(61));
    batch->addObject(item<ActorEquipmentVO>(64));
    roleInfo()->sellActorArticles(batch);
    batch->removeAllObjects();
    ASSERT_TRUE(untilGameRequests("sellArticleToShop", 1));
    EXPECT_EQ(actor()->getMoney(), 10 + 2 * 2500000000LL + 100) << "the sale kept its own list";
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_ROLEINFO_022")));
}

}  // namespace
