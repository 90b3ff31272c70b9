// Walking on the map as the player meets it: taps on the ground through the GL
// view walk the leading actor under the click marker and report the cell where
// he stops to the game server (with the task check on value-9 cells); taps that
// come while a battle, a dig or the world map holds the map walk nowhere; the
// camera stays inside the map; figures are sorted in depth as they cross; a
// press of one second on another player opens his options, or a fight on the
// timed event map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "engine/scene/Scene.h"
#include "game/util/ActorOptionUtil.h"
#include "engine/sprite/Sprite.h"
#include "platform/ScreenResolutionStrategy.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/map/MapMercenarySprite.h"
#include "scenes/map/MapRoleSprite.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

using engine::Point;
using map_testing::MapSceneFixture;
using map_testing::MapSpec;
using testing_support::StandInReply;

namespace {

class GameLayerWalkTest : public MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        replyGame("mapPosition", StandInReply::ok(map_testing::gameReply(0, "true")));
        // A town larger than the screen: 20 columns of 64 and 40 rows of 16 pixels.
        writeMap("town", MapSpec::ground(20, 40).cell(6, 9, 9).cell(8, 2, 1));
    }

    std::vector<std::string> reports() const {
        std::vector<std::string> found;
        for (const auto& request : gameRequests("mapPosition")) {
            found.push_back(request.field("toMapId") + "@" + request.field("toX") + "," + request.field("toY") + ":" +
                            request.field("taskCheck"));
        }
        return found;
    }
};

TEST_F(GameLayerWalkTest, ATapWalksThereUnderTheMarkerAndTheStopIsReportedWithTheTaskCheckOnlyOnNine) {
    startScene();
    ASSERT_EQ(layer()->getStartCell(), Point(1, 2));
    struct Case {
        const char* name;
        int column, row;
        const char* report;
    };
    const Case cases[] = {
        {"a plain cell", 4, 6, "town@4,6:false"},
        {"a task-check cell", 6, 9, "town@6,9:true"},
        {"back to a plain one", 3, 8, "town@3,8:false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = reports().size();
        // Auto-play walks a route; the touch ends it.
        ZQAI::getAI()->setIsAIStart(true);
        ZQAI::getAI()->StepType = ZQAI::kRoute;
        tapCell(c.column, c.row);
        EXPECT_FALSE(ZQAI::getAI()->getIsAIStart()) << "every touch stops auto-play";
        ASSERT_TRUE(hero()->isWalking());
        EXPECT_TRUE(layer()->getClickMarker()->isVisible());
        EXPECT_EQ(layer()->getClickMarker()->getPosition(), layer()->getPixelPoint(c.column, c.row));
        ASSERT_TRUE(walkEnds());
        EXPECT_EQ(layer()->getStartCell(), Point(c.column, c.row));
        EXPECT_FALSE(layer()->getClickMarker()->isVisible()) << "the marker goes when he stops";
        ASSERT_TRUE(waitFor([&] { return reports().size() == before + 1; }));
        EXPECT_EQ(reports().back(), c.report);
    }
}

TEST_F(GameLayerWalkTest, ATapOnHisOwnCellOrOnAWallWalksNowhereAndReportsNothing) {
    startScene();
    for (Point cell : {Point(1, 2), Point(8, 2)}) {
        SCOPED_TRACE(cell.x);
        tapCell(static_cast<int>(cell.x), static_cast<int>(cell.y));
        stepSeconds(0.5f);
        EXPECT_FALSE(hero()->isWalking());
        EXPECT_FALSE(layer()->getClickMarker()->isVisible());
        EXPECT_EQ(layer()->getStartCell(), Point(1, 2));
    }
    stepSeconds(0.5f);
    EXPECT_TRUE(reports().empty());
}

TEST_F(GameLayerWalkTest, WhileABattleADigOrTheWorldMapHoldsTheMapATapWalksNowhere) {
    MultiLayerScene* scene = startScene();
    struct Case {
        const char* name;
        void (*hold)(MultiLayerScene*, bool);
    };
    const Case cases[] = {
        {"a battle", [](MultiLayerScene* s, bool on) { s->getGameLayer()->setIsBattle(on); }},
        {"a dig", [](MultiLayerScene* s, bool on) { s->getGameLayer()->setIsTreasuer(on); }},
        {"the world map", [](MultiLayerScene* s, bool on) { s->setWorldMapOpen(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold(scene, true);
        tapCell(4, 6);
        EXPECT_FALSE(hero()->isWalking());
        EXPECT_FALSE(layer()->getClickMarker()->isVisible());
        c.hold(scene, false);
    }
    tapCell(4, 6);
    EXPECT_TRUE(hero()->isWalking()) << "free again, the tap walks";
}

TEST_F(GameLayerWalkTest, OpeningTheWorldMapStopsHimAndHisFollowerAndHidesTheMarker) {
    setLeadingActor(R"(,"showMercenary":5,"mercenaries":[{"id":5,"mercenary":{"monster":{"resource":"wolf"}}}])");
    MultiLayerScene* scene = startScene();
    MapMercenarySprite* follower = hero()->getMercenary();
    ASSERT_NE(follower, nullptr);
    tapCell(12, 30);
    stepSeconds(0.5f);
    ASSERT_TRUE(hero()->isWalking());
    ASSERT_TRUE(follower->isWalking());
    ASSERT_TRUE(layer()->getClickMarker()->isVisible());

    scene->onOpenWorldMap();
    EXPECT_FALSE(hero()->isWalking());
    EXPECT_FALSE(follower->isWalking());
    EXPECT_FALSE(layer()->getClickMarker()->isVisible());
    const Point stood = hero()->getPosition();
    stepSeconds(1.0f);
    EXPECT_EQ(hero()->getPosition(), stood);
    EXPECT_FALSE(layer()->getClickMarker()->isVisible());
    scene->onCloseWorldMap();
}

TEST_F(GameLayerWalkTest, TheCameraFollowsHimInsideTheMapInWholeDevicePixels) {
    startScene();
    GameLayer* map = layer();
    const float w = 480, h = 320;
    struct Case {
        const char* name;
        float x, y;
        Point layerAt;
    };
    const Case cases[] = {
        {"at the left and bottom edges", 10, 10, Point(0, 0)},
        {"in the middle", 600, 250, Point(-(600 - w / 2), -(250 - h / 2))},
        {"past the right and top edges", 5000, 5000, Point(static_cast<float>(map->getMinX()),
                                                           static_cast<float>(map->getMinY()))},
    };
    ASSERT_LT(map->getMinX(), 0);
    ASSERT_LT(map->getMinY(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->roleDelegate_doSetMapPosition(c.x, c.y);
        EXPECT_EQ(map->getPosition(), ScreenResolutionStrategy::convertToRoundingBasePixel(c.layerAt));
    }

    // Walking right, the camera moves with him and the screen still shows him.
    map->roleDelegate_doSetMapPosition(hero()->getPositionX(), hero()->getPositionY());
    tapCell(12, 20);
    ASSERT_TRUE(walkEnds());
    EXPECT_LT(map->getPositionX(), 0);
    const Point seen = onScreen(12, 20);
    EXPECT_GT(seen.x, 0);
    EXPECT_LT(seen.x, w);
}

TEST_F(GameLayerWalkTest, CrossingAnotherPlayerPutsTheFigureInFrontByItsRow) {
    setPlayers(R"([{"actorId":7,"x":5,"y":10,"actor":{"id":7,"name":"Li","image":"hero"}}])");
    startScene();
    auto* li = dynamic_cast<MapRoleSprite*>(layer()->getChildByTag(7));
    ASSERT_NE(li, nullptr);
    EXPECT_EQ(li->getZOrder(), 12);

    // He walks past Li on a lower row and stops next to him below: in front.
    tapCell(5, 12);
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(hero()->getZOrder(), 14);
    EXPECT_GT(hero()->getZOrder(), li->getZOrder());
    // And back above him: behind.
    tapCell(5, 9);
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(hero()->getZOrder(), 11);
    EXPECT_LT(hero()->getZOrder(), li->getZOrder());
}

TEST_F(GameLayerWalkTest, APressOfOneSecondOnAnotherPlayerOpensHisOptionsOnceOrAFightOnTheEventMap) {
    setPlayers(R"([{"actorId":7,"x":5,"y":10,"actor":{"id":7,"name":"Li","image":"hero"}}])");
    struct Case {
        const char* name;
        const char* serialCode;
        float heldSeconds;
        size_t options;
        bool fight;
    };
    const Case cases[] = {
        {"held on a town", "", 3.0f, 1, false},
        {"released early", "", 0.5f, 0, false},
        {"held on the event map", "DTS", 1.2f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMapInfo(std::string(R"({"mapId":"town","baseMapId":"town","serialCode":")") + c.serialCode + R"("})");
        startScene();
        auto* li = dynamic_cast<MapRoleSprite*>(layer()->getChildByTag(7));
        ASSERT_NE(li, nullptr);
        // Players arrive hidden on the event map for a while.
        ASSERT_TRUE(waitFor([li] { return li->isVisible(); }));
        const Point at = li->convertToWorldSpaceAR(Point(0, 20));
        touchDown(at);
        stepSeconds(c.heldSeconds);
        // The fight opens while the finger is still down (its request then fails
        // against this server, which closes it again).
        BattleScene* battle = dynamic_cast<BattleScene*>(runningScene()->getChildByTag(MultiLayerScene::kBattleTag));
        ASSERT_EQ(battle != nullptr, c.fight);
        if (battle) {
            EXPECT_EQ(battle->getKind(), 2);
            EXPECT_EQ(battle->getPvpType(), 3);
            EXPECT_EQ(battle->getTargetId(), 7);
        }
        touchUp(at);
        stepSeconds(2.0f);
        const auto lists = testing_support::findAllByClass<ce::CEOptionPrompt>(runningScene());
        ASSERT_EQ(lists.size(), c.options);
        if (!lists.empty()) {
            // The list of a player on the map, titled with his name.
            EXPECT_EQ(ActorOptionUtil::getInstance()->getActorId(), 7);
            EXPECT_EQ(ActorOptionUtil::getInstance()->getActorName(), "Li");
            EXPECT_NE(testing_support::findByTag(lists.front(), ActorOptionUtil::kViewInfo), nullptr);
        }
        EXPECT_FALSE(hero()->isWalking()) << "a touch on a player is no walk";
        ZQPublicCtrl::getInstance()->doRemoveBattleLayer();
        runScene(engine::Scene::create());
    }
}

}  // namespace
