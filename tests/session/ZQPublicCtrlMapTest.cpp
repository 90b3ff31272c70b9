// The hub's map change and online check against the game server stood in for on
// loopback, with the game scene standing: the status table of a change (a refused
// change keeps map, cell and players), the fresh re-entry after an online check,
// and the ends of a session.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/LeadingActorVO.h"
#include "scenes/MapSceneFixture.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/map/MultiLayerScene.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "session/ZQAI.h"
#include "support/Frames.h"

using engine::Point;
using map_testing::gameReply;
using map_testing::MapSceneFixture;
using testing_support::StandInReply;

namespace {

// The hub is a singleton reached through getInstance(), so its map, cell, player list and loading
// type carry over from one table row to the next. The looping tests therefore put back the state
// they depend on at the top of each row instead of relying on SetUp, which runs once per test.
class ZQPublicCtrlMapTest : public MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // The first scene that an ended session returns to.
        testing_support::addLoginPanelFrames();
        // The settings screen, whose role change a meditating player takes.
        testing_support::addScreenFrames();
        // Town, cell (4, 5) and a single player with actor id 9 form the known starting state.
        hub()->setCurrentMapID("town");
        hub()->setStPtx(4);
        hub()->setStPty(5);
        setPlayers(R"([{"actorId":9,"x":3,"y":3,"actor":{"id":9}}])");
    }
    ZQPublicCtrl* hub() const { return ZQPublicCtrl::getInstance(); }
};

// Each row asks for a move from town (4, 5) to field (2, 3) and checks the hub twice: while the
// request is open, and after its reply. With status 8100, for example, the map stays town, the
// cell (4, 5), the player list the same object and the loading type 0; with status 0 and a player
// list all four change.
TEST_F(ZQPublicCtrlMapTest, AMapChangeTakesEffectOnlyWhenTheServerAcceptsIt) {
    struct Case {
        const char* name;
        StandInReply reply;
        const char* message;  // the failure message's key, "" for none
    };
    // Three statuses have a text of their own, and other refusals share M_ZQPUBLICCTRL_001. Status
    // 0 alone is not enough for acceptance: without a player list the reply counts as a refusal
    // with that same shared text. A transport fault has a separate key.
    const Case cases[] = {
        {"accepted", StandInReply::ok(gameReply(0, R"([{"actorId":7,"actor":{"id":7}}])")), ""},
        {"map closed", StandInReply::ok(gameReply(8100)), "M_ZQPUBLICCTRL_006"},
        {"8101", StandInReply::ok(gameReply(8101)), "M_ZQPUBLICCTRL_007"},
        {"8000", StandInReply::ok(gameReply(8000)), "M_ZQPUBLICCTRL_008"},
        {"another refusal", StandInReply::ok(gameReply(9)), "M_ZQPUBLICCTRL_001"},
        {"accepted without players", StandInReply::ok(gameReply(0)), "M_ZQPUBLICCTRL_001"},
        {"transport fault", StandInReply::withStatus(500), "U_GAME_001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The accepted first row leaves the hub on field at (2, 3) with loading type 1. Without
        // this reset the refused rows after it would be compared with the wrong starting state.
        hub()->setCurrentMapID("town");
        hub()->setStPtx(4);
        hub()->setStPty(5);
        hub()->setLoadingType(0);
        setPlayers(R"([{"actorId":9,"x":3,"y":3,"actor":{"id":9}}])");
        // Kept as a pointer because the later check compares identity: a refusal that rebuilt an
        // equal list would fail it too.
        engine::Array* players = hub()->getMapRoleList();
        MultiLayerScene* scene = startScene();
        replyGame("enterMap", c.reply);
        // Auto-play waits on a screen step; a failed entry ends it.
        ZQAI::getAI()->ai_doStartByCode("chat");
        // Set by hand so that the false expected after a refusal proves a reset and not merely an
        // untouched default.
        scene->getGameLayer()->setCheckLink(true);

        hub()->doChangeMapByMapID("field", 2, 3, false);
        EXPECT_NE(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "the loading message while asked";
        // While the request is open the target is held only as the temporary map id; the current
        // id is judged after the reply.
        EXPECT_EQ(hub()->getTempCurrentMapID(), "field");
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        // An empty message key marks the accepted row, and this flag then selects between the new
        // and the old state in the checks below.
        const bool accepted = *c.message == '\0';
        EXPECT_EQ(hub()->getCurrentMapID(), accepted ? "field" : "town");
        EXPECT_EQ(Point(hub()->getStPtx(), hub()->getStPty()), accepted ? Point(2, 3) : Point(4, 5));
        // Acceptance must bring in a different list object, here the one with actor 7, and a
        // refusal must leave the old object in place.
        EXPECT_EQ(hub()->getMapRoleList() == players, !accepted);
        EXPECT_EQ(hub()->getLoadingType(), accepted ? 1 : 0);
        EXPECT_EQ(scene->getChildByTag(MultiLayerScene::kCurtainTag) != nullptr, accepted);
        if (!accepted) {
            EXPECT_TRUE(messageShows(c.message));
            EXPECT_FALSE(ZQAI::getAI()->getIsAIStart()) << "auto-play hears of the failure";
            EXPECT_FALSE(scene->getGameLayer()->getCheckLink()) << "the exit can be used again";
            EXPECT_EQ(scene->getGameLayer()->getGridColumns(), 10) << "the player stays on the map";
        }
    }
}

// Here the entry itself succeeds and it is the map description, asked for next, that is refused.
// Statuses 8100, 8101 and 8000 show their own text over the standing game scene, while status 9
// leads to role selection carrying M_ZQPUBLICCTRL_002.
TEST_F(ZQPublicCtrlMapTest, ADescriptionRefusedWithItsOwnTextAfterAChangeKeepsTheGameScene) {
    struct Case {
        const char* name;
        int status;
        const char* message;
        bool roleSelection;
    };
    const Case cases[] = {
        {"8100", 8100, "M_ZQPUBLICCTRL_006", false},
        {"8101", 8101, "M_ZQPUBLICCTRL_007", false},
        {"8000", 8000, "M_ZQPUBLICCTRL_008", false},
        {"another refusal", 9, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiLayerScene* scene = startScene();
        // The entry has to be accepted with a player list, or the change would end before a
        // description is requested.
        replyGame("enterMap", StandInReply::ok(gameReply(0, R"([{"actorId":7,"actor":{"id":7}}])")));
        replyGame("mapInfo", StandInReply::ok(gameReply(c.status)));
        ZQAI::getAI()->ai_doStartByCode("chat");
        // Requests pile up across rows, so the wait below looks for one more than this count and
        // not for a fixed total.
        const size_t asked = gameRequests("mapInfo").size();
        hub()->doChangeMapByMapID("field", 2, 3, false);
        // The first wait sees the description request arrive at the server and the second sees its
        // reply handled. Both are needed because the change takes two requests, one after the
        // other.
        ASSERT_TRUE(waitFor([&] { return gameRequests("mapInfo").size() == asked + 1; }));
        ASSERT_TRUE(waitForReplies());
        // Gives timed effects 1.5 seconds to play out, so that a scene still standing and a
        // curtain gone are judged at rest.
        stepSeconds(1.5f);
        if (c.roleSelection) {
            ASSERT_TRUE(waitFor([] { return ZQCreateRoleScene::instance() != nullptr; }));
            EXPECT_EQ(ZQCreateRoleScene::instance()->getInfo(), "M_ZQPUBLICCTRL_002");
            // Role selection has replaced the game scene by now, so the checks on the kept scene
            // do not apply to this row.
            continue;
        }
        EXPECT_EQ(MultiLayerScene::instance(), scene) << "no scene change";
        EXPECT_EQ(ZQCreateRoleScene::instance(), nullptr);
        EXPECT_TRUE(messageShows(c.message));
        EXPECT_EQ(scene->getChildByTag(MultiLayerScene::kCurtainTag), nullptr) << "the change's curtain lifted";
        EXPECT_FALSE(scene->getWorldMapOpen()) << "the map takes touches again";
        EXPECT_FALSE(ZQAI::getAI()->getIsAIStart()) << "auto-play hears of the failure";
    }
}

// The outcome depends on the reply, on whether a game scene stands and on the leading actor. The
// same status 500 ends at the login inside the game but changes nothing outside it, and a
// meditating player goes to role selection with no check sent at all.
TEST_F(ZQPublicCtrlMapTest, TheOnlineCheckReentersTheMapFreshlyOrEndsTheSession) {
    struct Case {
        const char* name;
        // A non-empty value begins with a comma because it is added after members that are already
        // there.
        const char* actor;  // the leading actor's members
        StandInReply reply;
        bool inGame;
        const char* outcome;  // "map", "roles", "login", "stays"
    };
    const Case cases[] = {
        {"fresh success", "", StandInReply::ok(gameReply(0)), true, "map"},
        {"refused", "", StandInReply::ok(gameReply(9)), true, "login"},
        {"lost in the game", "", StandInReply::withStatus(500), true, "login"},
        {"lost outside the game", "", StandInReply::withStatus(500), false, "stays"},
        {"meditating", R"(,"meditation":{"id":1})", StandInReply::ok(gameReply(0)), true, "roles"},
    };
    // The description served on re-entry has the same single link as the one set in each row, so
    // the rebuilt map should hold the same contents as before.
    replyGame("mapInfo", StandInReply::ok(gameReply(0, R"({"mapId":"town","baseMapId":"town","open":true,)"
                                                       R"("links":[{"id":4,"sourceX":1,"sourceY":1}]})")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLeadingActor(c.actor);
        // A row that ends at the login clears the map info and the leading actor, so the actor,
        // map id and map info are set again for every row.
        hub()->setCurrentMapID("town");
        setMapInfo(R"({"mapId":"town","baseMapId":"town","open":true,"links":[{"id":4,"sourceX":1,"sourceY":1}]})");
        replyGame("checkOnline", c.reply);
        engine::Scene* before = c.inGame ? runningScene() : nullptr;
        MultiLayerScene* scene = nullptr;
        if (c.inGame) {
            scene = startScene();
            before = runningScene();
            // The two entries are the exit made from the link and the player. This starting count
            // gives meaning to the later drop to 0 and the return to 2.
            ASSERT_EQ(scene->getGameLayer()->getBulidList()->count(), 2u);
        } else {
            runScene(engine::Scene::create());
            before = runningScene();
        }
        // Both counts are taken after the scene is up, so that requests made by starting it, or by
        // earlier rows, are left out of the comparison.
        const size_t checks = gameRequests("checkOnline").size();
        const size_t entries = gameRequests("enterMap").size();
        ZQAI::getAI()->ai_doStartByCode("chat");

        hub()->doCheckOnline();
        // Checked before waiting for replies: auto-play stops and the map empties as soon as the
        // check is asked for, whatever the answer turns out to be.
        EXPECT_FALSE(ZQAI::getAI()->getIsAIStart()) << "the check ends auto-play";
        if (scene) { EXPECT_EQ(scene->getGameLayer()->getBulidList()->count(), 0u) << "the contents go at once"; }
        ASSERT_TRUE(waitForReplies());
        stepSeconds(1.1f);  // past a fade
        const std::string outcome = c.outcome;
        // The meditating row adds 0 checks and each of the others exactly 1.
        EXPECT_EQ(gameRequests("checkOnline").size(), checks + (outcome == "roles" ? 0 : 1));
        if (outcome == "map") {
            EXPECT_EQ(runningScene(), before) << "the player stays on the same map";
            ASSERT_EQ(gameRequests("enterMap").size(), entries + 1);
            // The fresh flag goes out with the newest description request and is down again
            // afterwards, so a later ordinary request would not carry it.
            EXPECT_EQ(gameRequests("mapInfo").back().field("fresh"), "true");
            EXPECT_FALSE(hub()->getIsFresh());
            EXPECT_EQ(scene->getGameLayer()->getBulidList()->count(), 2u) << "its exit and the player came back";
            EXPECT_EQ(scene->getGameLayer()->getGridColumns(), 10);
        } else if (outcome == "login") {
            EXPECT_NE(testing_support::findByClass<HelloViewScene>(runningScene()), nullptr);
            // Ending the session must drop the map info and the leading actor as well as change
            // the scene, or the next login would start with the old player's data.
            EXPECT_EQ(hub()->getMapInfo(), nullptr);
            EXPECT_EQ(GameData::getInstance()->getLeadingActor(), nullptr);
        } else if (outcome == "roles") {
            EXPECT_NE(testing_support::findByClass<ZQCreateRoleScene>(runningScene()), nullptr);
        } else {
            EXPECT_EQ(runningScene(), before);
            EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
            EXPECT_NE(hub()->getMapInfo(), nullptr);
        }
    }
}

// With no initial bean set, the check must return without sending anything and without raising the
// loading message, which no reply would come to take down. The five frames give a wrongly sent
// request time to show up.
TEST_F(ZQPublicCtrlMapTest, NoCheckIsSentBeforeAGameIsEntered) {
    GameData::getInstance()->setInitialBean(nullptr);
    runScene(engine::Scene::create());
    hub()->doCheckOnline();
    stepFrames(5);
    EXPECT_EQ(gameRequests("checkOnline").size(), 0u);
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
}

}  // namespace
