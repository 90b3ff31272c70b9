// The battle scene: the field laid out for the visible area and the cell
// projection, fighters placed with their depth, tag and cell, the sheets it loads
// once and unloads at its end, the hub's battle layer, the touches it takes, the
// waiting animation, and its start a second after entering.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Models/model/FightResultVO.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/tilemap/TileMap.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/GameUtil.h"
#include "scenes/BattleFixture.h"
#include "scenes/battle/BattleViewLayer.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/text/TtfLabel.h"
#include "scenes/battle/FindPath.h"
#include "session/ZQAI.h"
#include "support/ClaimingLayer.h"
#include "utils/ZQUtils.h"

using battle_test::BattleFixture;
using battle_test::StepRecorder;
using battle_test::ViewRemovedWatcher;
using engine::Point;
using testing_support::StandInReply;

namespace {

// Points are compared as text so that a failure prints both coordinates. std::to_string writes six
// decimals, so a half point is kept: 40.5 reads "40.500000".
std::string pointText(const Point& p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

class BattleSceneTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The fixtures' figure sheets and sounds.
        engine::Files::getInstance()->addSearchPath("scenes/battle");
    }

    // A fighter of the fixtures' report description, on a cell with hit points.
    static RoleVO* role(int zqId, const std::string& fighter, int x, int y, int hp) {
        RoleVO* made = RoleVO::create(zqId, FightRoleVO::createWithJsonValue(game_test::parsed(fighter)));
        made->setMapX(x);
        made->setMapY(y);
        made->setCurrentHp(hp);
        // The maximum is at least 100, so a fallen fighter with 0 hit points still has a maximum
        // above zero, and 80 hit points are not a full bar.
        made->setMaxHp(std::max(hp, 100));
        return made;
    }
    // Type 1 with an image: its sheet is then "Rhero", while the wolves below use their resource
    // name "wolf" as it stands.
    static RoleVO* hero(int x = 6, int y = 3, int hp = 80) {
        return role(1000, R"({"roleType": 1, "roleId": 5, "image": "hero"})", x, y, hp);
    }
    // The playback id doubles as the role id, so wolves with different numbers are also different
    // fighters.
    static RoleVO* wolf(int zqId, int x, int y, int hp) {
        return role(zqId, R"({"roleType": 4, "roleId": )" + std::to_string(zqId) + R"(, "resource": "wolf"})", x, y,
                    hp);
    }

    // Keeps the list's order, so the comparisons below check the order of loading as well as the
    // names.
    static std::vector<std::string> names(const engine::Array* list) {
        std::vector<std::string> all;
        for (const engine::String* name : engine::each<engine::String>(list)) all.push_back(name->str());
        return all;
    }
};

TEST_F(BattleSceneTest, TheFieldAndTheCellProjectionFollowTheVisibleArea) {
    // One step in x moves a fighter 30 right and 15 down, one step in y 30 left and 15 down: half
    // of a 60 x 30 tile. The anchor is map x + 270 + 30 * (x - y) and map y + 195 - 15 * (x + y).
    // At 480 x 320, cell (8, 6) gives -58 + 270 + 60 = 272 and 40 + 195 - 210 = 25. At 533 x 321,
    // cell (0, 1) gives 40.5 + 195 - 15 = 220.5, cut to 220.
    const struct {
        float width, height;
        Point map;
        std::vector<std::pair<Point, Point>> cells;  // cell -> fighter anchor
    } cases[] = {
        {480, 320, Point(-58, 40),
         {{Point(0, 1), Point(182, 220)}, {Point(0, 0), Point(212, 235)}, {Point(8, 6), Point(272, 25)},
          {Point(4, 3), Point(242, 130)}}},
        // Odd sizes: the map keeps the half point up, the fighters cut it toward zero.
        {533, 321, Point(-31, 40.5f), {{Point(0, 1), Point(209, 220)}, {Point(8, 0), Point(479, 115)}}},
        {568, 320, Point(-14, 40), {{Point(0, 1), Point(226, 220)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Shown whole, the visible area is the design size.
        engine::GlView::getInstance()->setDesignResolutionSize(c.width, c.height, engine::kResolutionShowAll);
        // Created directly and not through the hub, as only the layout is read. The size has to be
        // set before this, because the positions are checked straight after creation with no frame
        // run in between.
        BattleScene* scene = BattleScene::create(1, 0, 401, nullptr);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getGw(), nullptr);
        EXPECT_EQ(pointText(scene->getGw()->getPosition()), pointText(c.map));
        for (const auto& cell : c.cells) {
            EXPECT_EQ(pointText(scene->getRolePositionByTilePoint(cell.first)), pointText(cell.second))
                << pointText(cell.first);
        }
    }
}

TEST_F(BattleSceneTest, SetUpBuildsTheFieldTheWaitTheGridAndTheHudAndPlaysTheBattleMusic) {
    // The battle asked for after a second stays unanswered, so that the scene stands
    // for the whole fade however soon a reply could come.
    server.replyWhen("/session/jsoncontr", "cmd", "startPVCBattle", StandInReply::ok("{}").heldUntilReleased());
    // Has to be set before the battle opens, since opening it is what starts the music.
    GameData::getInstance()->setBackgroundMusicFlag(true);
    BattleScene* scene = openBattle(1, 401, nullptr);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(battleLayer(), scene);
    EXPECT_EQ(scene->getZOrder(), ZQPublicCtrl::kBattleLayerZOrder);
    EXPECT_EQ(manager()->getDelegate(), scene);

    ASSERT_NE(scene->getLy(), nullptr);
    EXPECT_EQ(scene->getLy()->getLayerName(), "Ground");
    EXPECT_EQ(scene->getLy()->getMapTileSize().width, 60);
    EXPECT_EQ(scene->getLy()->getMapTileSize().height, 30);
    EXPECT_EQ(scene->getGw()->getZOrder(), 0);
    ASSERT_NE(scene->getBattleView(), nullptr);
    EXPECT_EQ(scene->getBattleView()->getParent(), scene);
    EXPECT_EQ(scene->getBattleView()->getZOrder(), BattleScene::kHudZOrder);
    EXPECT_EQ(scene->getWaitSprite()->getZOrder(), BattleScene::kWaitZOrder);
    EXPECT_EQ(pointText(scene->getWaitSprite()->getPosition()), pointText(Point(240, 160)));
    EXPECT_EQ(scene->getLeadFindPath()->getWidth(), 9);
    EXPECT_EQ(scene->getLeadFindPath()->getHeight(), 7);
    const int* const* grid = scene->getGrid();
    ASSERT_NE(grid, nullptr);
    // The grid is indexed by column and then by row, grid[x][y]. With no fighter placed, every
    // cell is free.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 7; ++y) EXPECT_EQ(grid[x][y], 0);
    }
    // This sheet is loaded with the scene itself, so it comes first in the list, ahead of the
    // sheets that fighters bring.
    EXPECT_EQ(names(scene->getPrvSrc()), std::vector<std::string>{"fightUtil"});

    engine::Audio* audio = engine::Audio::getInstance();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_NE(audio->getBackgroundMusicPath().find("sound/battle.mp3"), std::string::npos);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.3f);

    // The mask fades in over 1.5 s.
    engine::Node* mask = testing_support::findByClass<engine::Sprite>(scene);
    // The search returns the first sprite it meets, which has to be the mask. The position below
    // cannot tell the two apart, as the wait sprite stands at (240, 160) too.
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(pointText(mask->getPosition()), pointText(Point(240, 160)));
    stepFrames(48);  // 0.75 s
    // Halfway through a steady fade the opacity is about 127. The bounds of 64 and 192 leave room
    // for a frame more or less, but fail if the mask jumps to its end value or never starts.
    EXPECT_GT(mask->getOpacity(), 64);
    EXPECT_LT(mask->getOpacity(), 192);
    stepFrames(48);
    EXPECT_EQ(mask->getOpacity(), 255);
}

TEST_F(BattleSceneTest, FightersTakeTheirCellDepthAndTagAndEachSheetLoadsOnce) {
    BattleScene* scene = openBattle(1, 401, nullptr);
    // The first argument puts the fighter among the attackers or the defenders, and the last one
    // asks for the appearance effect. The fallen wolf comes without it, so that its effect name
    // can be checked as empty further down.
    FightPlayer* ann = scene->doAddRoleToMap(true, 1, hero(), true);
    FightPlayer* first = scene->doAddRoleToMap(false, 2, wolf(2000, 2, 3, 50), true);
    FightPlayer* fallen = scene->doAddRoleToMap(false, 2, wolf(2001, 3, 2, 0), false);
    ASSERT_TRUE(ann && first && fallen);

    // The tag is the playback id and the depth is x + y: 6 + 3 = 9 for Ann, 2 + 3 = 5 and 3 + 2 =
    // 5 for the wolves. Attackers face "L" and defenders "R".
    const struct {
        FightPlayer* fighter;
        int tag, z;
        const char* facing;
        int kind;
        Point at;
    } placed[] = {
        {ann, 1000, 9, "L", FightPlayer::kPlayerFigure, scene->getRolePositionByTilePoint(6, 3)},
        {first, 2000, 5, "R", FightPlayer::kOtherFigure, scene->getRolePositionByTilePoint(2, 3)},
        {fallen, 2001, 5, "R", FightPlayer::kOtherFigure, scene->getRolePositionByTilePoint(3, 2)},
    };
    for (const auto& p : placed) {
        SCOPED_TRACE(p.tag);
        EXPECT_EQ(scene->getChildByTag(p.tag), p.fighter);
        EXPECT_EQ(p.fighter->getZOrder(), p.z);
        EXPECT_EQ(p.fighter->getPDirection(), p.facing);
        EXPECT_EQ(p.fighter->getFigureKind(), p.kind);
        EXPECT_EQ(pointText(p.fighter->getPosition()), pointText(p.at));
        // The middle of the figure's lower edge stands on the cell's point, so figures of
        // different heights share one ground line.
        EXPECT_EQ(pointText(p.fighter->getAnchorPoint()), pointText(Point(0.5f, 0)));
        EXPECT_TRUE(p.fighter->getSrcExists()) << "the sheet's standby frame shows";
    }
    // The frame name starts with the sheet's name and the facing, so it shows that both were
    // applied to the sprite.
    EXPECT_EQ(ann->getRoleSprite()->getFrameName(), "Rhero_L_1_0.png");
    // Lower on the screen draws later: the two wolves of equal depth before Ann.
    const engine::Array* children = scene->getChildren();
    // The two wolves have the same depth, so nothing is asked about their order between each
    // other.
    EXPECT_LT(children->indexOfObject(first), children->indexOfObject(ann));
    EXPECT_LT(children->indexOfObject(fallen), children->indexOfObject(ann));

    // Living fighters hold their cells; the fallen one leaves its own free.
    const int* const* grid = scene->getGrid();
    // Hit points decide who blocks a cell: the wolf on (3, 2) came with 0, and its cell can be
    // walked on.
    EXPECT_EQ(grid[6][3], 1);
    EXPECT_EQ(grid[2][3], 1);
    EXPECT_EQ(grid[3][2], 0);
    EXPECT_EQ(scene->getPp(), ann);
    EXPECT_EQ(scene->getAttackers()->count(), 1u);
    EXPECT_EQ(scene->getDefensers()->count(), 2u);
    EXPECT_EQ(scene->getPlayList()->count(), 3u);

    // The appearance effect for those who appear; each sheet once.
    EXPECT_EQ(first->getSfxName(), "zhaohuan");
    EXPECT_EQ(first->getSfxDirect(), "0");
    EXPECT_EQ(fallen->getSfxName(), "");
    // A third wolf brings a known sheet and a known effect, so neither list may grow. The sheets
    // stand in the order of their first use.
    scene->doAddRoleToMap(false, 2, wolf(2002, 1, 1, 9), true);
    EXPECT_EQ(names(scene->getPrvSrc()), (std::vector<std::string>{"fightUtil", "Rhero", "wolf"}));
    EXPECT_EQ(names(scene->getPrvSfxSrc()), std::vector<std::string>{"zhaohuan"});

    // The fallen one plays its death (five frames of 0.06 s) and then lies dead.
    EXPECT_FALSE(fallen->getIsDeath());
    // 30 frames are about 0.47 s, enough for the 0.3 s of the death animation. The flag is set by
    // its end and not when the fighter is added, hence the check before it.
    stepFrames(30);
    EXPECT_TRUE(fallen->getIsDeath());
    EXPECT_FALSE(first->getIsDeath());
    EXPECT_FALSE(ann->getIsDeath());
}

TEST_F(BattleSceneTest, TheLayerOpensOnceAndItsEndUnloadsFreesAndGivesTheMapBack) {
    GameData::getInstance()->setBackgroundMusicFlag(true);
    // Gives the hub a map music to return to; the end of the battle must start this one again.
    hub()->setCurrentBGMusic("city");
    ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController();
    BattleScene* scene = openBattle(1, 401, nullptr);
    EXPECT_FALSE(messages->isScreenMsgOpen());
    EXPECT_TRUE(ZQAI::getAI()->getIsBattleView_Open());
    // A second battle while one is open changes nothing.
    hub()->doStartBattleLayer(2, 0, 9, nullptr);
    // The second call asks for kind 2, so a scene still of kind 1 shows that it was neither
    // replaced nor set up again.
    EXPECT_EQ(BattleScene::instance(), scene);
    EXPECT_EQ(scene->getKind(), 1);

    scene->doAddRoleToMap(true, 1, hero(), false);
    // Without this check the later one for null would also pass if the sheet had never been
    // loaded.
    ASSERT_NE(ZQUtils::getDisplayFrameByName("Rhero_L_1_0.png"), nullptr);
    // The skip flag and the pending map change are set on the hub so that the end of the battle
    // has something to clear and something to carry out.
    hub()->setIsSkipBattle(true);
    hub()->setMsgChangeMapID("xiqi");
    scene->doEndBattle();

    // From here on the checks go through the hub, the manager and the scene's static instance,
    // because the scene has been taken down and its pointer must not be used.
    EXPECT_EQ(ZQUtils::getDisplayFrameByName("Rhero_L_1_0.png"), nullptr) << "the figure's sheet is unloaded";
    EXPECT_EQ(battleLayer(), nullptr);
    EXPECT_EQ(BattleScene::instance(), nullptr);
    EXPECT_EQ(manager()->getDelegate(), nullptr);
    EXPECT_TRUE(messages->isScreenMsgOpen());
    EXPECT_FALSE(ZQAI::getAI()->getIsBattleView_Open());
    EXPECT_FALSE(hub()->getIsSkipBattle());
    EXPECT_FALSE(hub()->getIsBattleStart());
    // The map's own music again, at full volume; the change asked for meanwhile made.
    EXPECT_NE(engine::Audio::getInstance()->getBackgroundMusicPath().find("sound/city.mp3"), std::string::npos);
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(hub()->getTempCurrentMapID(), "xiqi");
    EXPECT_EQ(hub()->getMsgChangeMapID(), "");
}

// A session that ends while a battle is open (the online check refused, the login
// lost while fighting) takes the game scene and its battle layer along without
// closing the battle: nothing of it may stay for the next session, whose figure
// would stay hidden and whose tips would wait for a battle's end.
TEST_F(BattleSceneTest, ASessionThatEndsMidBattleLeavesNoBattleForTheNextOne) {
    const struct {
        const char* way;
        std::function<void()> end;
    } ways[] = {
        {"the online check refused", [] { ZQPublicCtrl::getInstance()->unOnlineClear(); }},
        {"back to role selection", [] { GameUtil::getInstance()->switchToSelectRoleView(); }},
        {"back to the first scene", [] { GameUtil::getInstance()->switchToHelloView(false); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Every pass needs a running scene of its own, as the way tried before has taken the last
        // one along.
        runScene(engine::Scene::create());
        ASSERT_NE(openBattle(1, 401, nullptr), nullptr);
        // Set by hand, because no frame is run here and so no fight starts that would set it.
        hub()->setIsBattleStart(true);
        hub()->setIsSkipBattle(true);
        hub()->setMsgChangeMapID("xiqi");
        hub()->doAddTipsInfoToArray("LEVEL_UP");
        // Had the tip been shown at once, the count of 0 after the session's end would prove
        // nothing.
        ASSERT_EQ(hub()->getTipsInfo()->count(), 1u) << "kept for the battle's end";

        way.end();

        // Unlike after a normal end, the pending map change is dropped and not carried out, and
        // the queued tip is thrown away.
        EXPECT_FALSE(ZQAI::getAI()->getIsBattleView_Open());
        EXPECT_FALSE(hub()->getIsBattleStart());
        EXPECT_FALSE(hub()->getIsSkipBattle());
        EXPECT_EQ(hub()->getMsgChangeMapID(), "");
        EXPECT_EQ(hub()->getTipsInfo()->count(), 0u);
    }
}

TEST_F(BattleSceneTest, TheBattleLayerTakesEveryTouchThatReachesIt) {
    // Stands in for the map under the battle and counts the touches that get through to it.
    testing_support::ClaimingLayer* map = testing_support::ClaimingLayer::create(0);
    runningScene()->addChild(map);
    // With the reply held back no fight can start or end, so the layer is sure to be open for the
    // first tap.
    server.replyWhen("/session/jsoncontr", "cmd", "startPVCBattle", StandInReply::ok("{}").heldUntilReleased());
    BattleScene* scene = openBattle(1, 401, nullptr);
    tap(Point(100, 100));
    EXPECT_EQ(map->began, 0);
    scene->doEndBattle();
    // The same tap must now reach the map, which proves that the 0 above was the battle layer's
    // doing and not a map that takes no touches.
    tap(Point(100, 100));
    EXPECT_EQ(map->began, 1);
}

TEST_F(BattleSceneTest, TheWaitLoopsItsFirstSixFramesUntilAFightStartsThenPlaysOutAndHides) {
    server.replyWhen("/session/jsoncontr", "cmd", "startPVCBattle", StandInReply::ok("{}").heldUntilReleased());
    BattleScene* scene = openBattle(1, 401, nullptr);
    engine::Sprite* wait = scene->getWaitSprite();
    EXPECT_TRUE(wait->isVisible());
    EXPECT_FLOAT_EQ(wait->getScale(), 0.1f);

    // The frame shown after each tick of 0.1 s.
    auto shownFrames = [&](int ticks) {
        // Each visible tick adds one digit, the character after "battleWait" in the frame's name.
        // The sprite is looked at again after the step, since that tick may be the one that hides
        // it.
        std::string shown;
        for (int t = 0; t < ticks && wait->isVisible(); ++t) {
            step(0.1f);
            if (wait->isVisible()) shown += wait->getFrameName().substr(std::string("battleWait").size(), 1);
        }
        return shown;
    };
    // Two full rounds of 0 to 5 and then 0 and 1. Stopping in the middle of a round matters for
    // the next check, which has to go on from 2.
    EXPECT_EQ(shownFrames(14), "01234501234501");

    scene->bm_battleStart(manager(), "Ann", "Wolves");
    // With the last frame moved to 8, the animation runs on past 5 and no longer returns to 0.
    EXPECT_EQ(scene->getLastWaitFrame(), 8);
    // Ten ticks are asked for but only seven show a frame: the eighth hides the sprite and ends
    // the loop.
    EXPECT_EQ(shownFrames(10), "2345678");
    EXPECT_FALSE(wait->isVisible());
    // 14 and 8 ticks make 2.2 s, so the growth from 0.1 is over by now.
    EXPECT_FLOAT_EQ(wait->getScale(), 1.0f) << "grown in 1.5 s";
    // About three more ticks, to see that the hidden animation does not begin again.
    stepFrames(20);
    EXPECT_FALSE(wait->isVisible());
}

TEST_F(BattleSceneTest, AReadyReportWithTheSkipFlagSetGoesStraightToTheOutcome) {
    // One fight, one round and one action keep the recorded steps short. There is no defenderName,
    // which is why the start below reads "Ann-" with nothing after the dash.
    const std::string text = R"({"battleId": 8, "victory": true, "fights": [{"attackerName": "Ann",
        "roles": [{"roleType": 1, "roleId": 5}, {"roleType": 4, "roleId": 9}],
        "rounds": [{"initRoleStatus": [{"roleType": 1, "roleId": 5, "hp": 9, "x": 6, "y": 3}],
                    "actions": [{"type": 6, "actorId": 5, "actorType": 1}]}]}]})";
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        // New in each pass, so the outcome of the first battle cannot end the wait for the second.
        ViewRemovedWatcher watcher;
        hub()->setIsSkipBattle(skip);
        BattleReportVO* ready = battle_test::report(text);
        // Keeps the report alive over the frames that are run below; the release at the end of the
        // pass is its counterpart.
        ready->retain();
        BattleScene* scene = openBattle(0, 0, ready);
        StepRecorder recorder(scene);
        // Takes the scene's place as delegate before any frame is run. The playback starts a
        // second after entering, so no step is missed.
        manager()->setDelegate(&recorder);
        ASSERT_TRUE(runUntil([&] { return !watcher.posts.empty(); }, 200));
        EXPECT_EQ(watcher.posts, std::vector<std::string>{"true"});
        // When skipped, not even the start or the end is announced, yet the result is posted just
        // as after a full playback.
        EXPECT_EQ(recorder.steps(),
                  skip ? "" : "start Ann- | round 0: 1000 | action 6 | round end 0 | end");
        EXPECT_FALSE(hub()->getIsSkipBattle());
        EXPECT_FALSE(hub()->getIsBattleStart()) << "cleared when the layer closed";
        EXPECT_EQ(battleLayer(), nullptr);
        ready->release();
    }
}

TEST_F(BattleSceneTest, ThePlaybackPlacesEachRoundsFightersAndClearsTheFieldForTheNextFight) {
    // Lost, so that the field stays under the result dialog.
    BattleReportVO* played = battle_test::report(R"({"battleId": 8, "victory": false, "fights": [
        {"attackerName": "Ann", "defenderName": "Wolves",
         "roles": [{"roleType": 1, "roleId": 5, "image": "hero"}, {"roleType": 4, "roleId": 9, "resource": "wolf"},
                   {"roleType": 4, "roleId": 10, "resource": "wolf"}],
         "rounds": [{"initRoleStatus": [{"roleType": 1, "roleId": 5, "hp": 9, "x": 6, "y": 3},
                                        {"roleType": 4, "roleId": 9, "hp": 5, "x": 2, "y": 3},
                                        {"roleType": 4, "roleId": 10, "hp": 5, "x": 2, "y": 5}]}]},
        {"attackerName": "Ann", "defenderName": "Golem",
         "roles": [{"roleType": 1, "roleId": 5, "image": "hero"}, {"roleType": 4, "roleId": 11}],
         "rounds": [{"initRoleStatus": [{"roleType": 1, "roleId": 5, "hp": 9, "x": 6, "y": 3},
                                        {"roleType": 4, "roleId": 11, "hp": 50, "x": 1, "y": 1}],
                     "actions": [{"type": 6, "actorId": 5, "actorType": 1}]},
                    {"initRoleStatus": [{"roleType": 1, "roleId": 5, "hp": 9, "x": 5, "y": 3},
                                        {"roleType": 4, "roleId": 11, "hp": 0, "x": 1, "y": 1}],
                     "actions": [{"type": 6, "actorId": 5, "actorType": 1}]}]}]})");
    BattleScene* scene = openBattle(0, 0, played);
    ASSERT_TRUE(playOut(played));

    // The second fight's field: Ann moved by the last round, the golem where it stood.
    EXPECT_EQ(scene->getPlayList()->count(), 2u);
    // Numbers start again with each fight: 2000 was the first wolf and is the golem now, while
    // 2001 was given only in the first fight. The golem has neither image nor resource and still
    // gets its place on the field.
    auto* ann = dynamic_cast<FightPlayer*>(scene->getChildByTag(1000));
    auto* golem = dynamic_cast<FightPlayer*>(scene->getChildByTag(2000));
    ASSERT_TRUE(ann && golem);
    EXPECT_EQ(scene->getChildByTag(2001), nullptr) << "the first fight's second wolf is gone";
    // The first round put her on (6, 3) and the second on (5, 3), so a round's start state moves a
    // fighter that already stands on the field.
    EXPECT_EQ(pointText(ann->getPosition()), pointText(scene->getRolePositionByTilePoint(5, 3)));
    // The last round gives the golem 0 hit points, but a fallen fighter keeps its figure and its
    // place.
    EXPECT_EQ(pointText(golem->getPosition()), pointText(scene->getRolePositionByTilePoint(1, 1)));
    // This was the first wolf's cell, and nobody stands there in the second fight.
    EXPECT_EQ(scene->getGrid()[2][3], 0) << "the first fight's cells are free";
    // The second fight has two rounds that list the same two fighters. A count of one for each
    // side shows that a later round does not add them again.
    EXPECT_EQ(scene->getAttackers()->count(), 1u);
    EXPECT_EQ(scene->getDefensers()->count(), 1u);
    EXPECT_EQ(scene->getBattleView()->getLeftName()->getString(), "Ann");
    EXPECT_EQ(scene->getBattleView()->getRightName()->getString(), "Golem");
    // The number is padded to two digits.
    EXPECT_EQ(scene->getBattleView()->getBoutName()->getString(), "02");
    EXPECT_TRUE(scene->getBattleView()->getQuickBattle()->isVisible());
}

}  // namespace
