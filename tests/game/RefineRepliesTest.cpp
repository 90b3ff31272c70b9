// What a refine reply does to the chosen spirit, with replies the stand-in world
// never gives: the server may leave the used spirit out of the reply's pack
// changes, and then the client takes the one spirit off its own stack.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FlowTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "database/TestGameDatabase.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/controller/RefineController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"

using flow_test::FlowFixture;
using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// The player 7 wears the sword 60; its property pack 82 holds the ore spirit 61.
std::string actorWithSpirits(int count) {
    // The count is spliced between two raw literals. A count of 3 yields "count": 3}}}}, where the
    // four braces close the spirit, its properties, the pack 82 and the packs.
    return R"({"id": 7, "level": {"level": 20}, "gold": 100, "token": 50,
        "packs": {"80": {"id": 80, "type": 1, "pack": {"id": 1, "size": 24}},
                  "82": {"id": 82, "type": 2, "pack": {"id": 2, "size": 24},
                         "properties": {"61": {"id": 61, "actorPackId": 82, "articleId": 501, "count": )" +
           std::to_string(count) + R"(}}}},
        "mountedEquipments": {"1": {"id": 60, "actorPackId": 80, "articleId": 1001}}})";
}

// Gives the refine test a session with its own database. The actor is not set here, because each
// case needs a different stack.
class RefineRepliesTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        database_ = std::make_unique<database_test::TestGameDatabase>();
        openSession();
    }
    void TearDown() override {
        // The base is torn down while the database still exists; the database goes last.
        FlowFixture::TearDown();
        database_.reset();
    }

    static RefineController* refine() { return ViewManager::getInstance()->getRefineController(); }
    // Looks the spirit up afresh on each call, since a case replaces the whole actor and a reply
    // may drop the stack. Null means that the pack 82 or its entry 61 is gone.
    static ActorPropertyVO* spirit() {
        ActorPackVO* pack = dynamic_cast<ActorPackVO*>(
            GameData::getInstance()->getLeadingActor()->getPacks()->objectForKey("82"));
        return pack ? dynamic_cast<ActorPropertyVO*>(pack->getProperties()->objectForKey("61")) : nullptr;
    }

    std::unique_ptr<database_test::TestGameDatabase> database_;
};

TEST_F(RefineRepliesTest, ASpiritTheChangesLeaveOutIsUsedUpByTheClientOnce) {
    const std::string piece = R"({"id": 60, "actorPackId": 80, "articleId": 1001})";
    const struct {
        const char* what;
        int count;
        std::string changes;
        int left;  // the stack's count after the reply, 0: gone
    } cases[] = {
        {"left out: one taken off the stack of 3", 3, R"({"modified": {}, "removed": {}})", 2},
        {"left out: the last one, the stack and the choice go", 1, R"({})", 0},
        {"named: the server's count, not one less again", 3,
         R"({"modified": {"61": {"id": 61, "actorPackId": 82, "articleId": 501, "count": 2}}})", 2},
        {"named as removed", 1, R"({"removed": {"82": ["61"]}})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new actor per case, so the count that one reply leaves never becomes the start of the
        // next.
        GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(
            game_test::parsed(R"({"actor": )" + actorWithSpirits(c.count) + "}")));
        // The token falls from 50 to 40 in each reply, which shows that the reply was applied even
        // where its changes are empty.
        replyGame("enchantEquipment",
                  StandInReply::ok(gameReply(0, R"({"equipment": )" + piece + R"(, "changes": )" + c.changes +
                                                    R"(, "token": 40, "gold": 100, "position": 0})")));
        // The choice comes from the offered list, as the controller builds it, and not from the
        // pack. The assertion guards the access to index 0.
        engine::Array* offered = RefineController::mergedSpirits();
        ASSERT_EQ(offered->count(), 1u);
        refine()->setMaterial(static_cast<ActorPropertyVO*>(offered->objectAtIndex(0)));
        // Taken before the call, so that the wait is for one request more than the earlier cases
        // made.
        const size_t sent = gameRequests("enchantEquipment").size();
        refine()->enchantEquipment(60, 501, {});
        ASSERT_TRUE(untilGameRequests("enchantEquipment", sent + 1));
        EXPECT_EQ(spirit() ? spirit()->getCount() : 0, c.left);
        // The controller's choice has to follow the pack: 2 after a stack of 3, and no choice once
        // the last spirit is used.
        EXPECT_EQ(refine()->getMaterial() ? refine()->getMaterial()->getCount() : 0, c.left);
        EXPECT_EQ(GameData::getInstance()->getLeadingActor()->getToken(), 40);
        // The controller outlives the case, so the choice is cleared before the next actor
        // replaces this one.
        refine()->setMaterial(nullptr);
        ce::removeMsg();
    }
}

}  // namespace
