// A player's figure on the map: the walk on the engine clock and what it reports,
// the facing of the figure and its texts, the frames, the title and name
// colours, the VIP halo, stealth, and touches on other players.

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MapFigureFixture.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/Title.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/sprite/Animate.h"
#include "game/JsonText.h"
#include "scenes/map/StaggeredGrid.h"
#include "support/ClaimingLayer.h"

using engine::LogSink;
using engine::Point;
using engine::Rgb;
using game_test::parsed;
using map_test::kHero;
using map_test::MapFigureTest;
using testing::ElementsAre;

namespace {

Point logicOf(int column, int row) { return StaggeredGrid::getLogicPoint(column, row); }

Point centreOf(int column, int row) {
    return StaggeredGrid::getPixelPoint(map_test::kTileWidth, map_test::kTileHeight, map_test::kMapHeight, column,
                                        row);
}

constexpr float kMillisecond = 0.001f;

class MapRoleWalk : public MapFigureTest {
protected:
    // The own role standing on cell (3, 4), logic (1, 5).
    MapRoleSprite* standingRole(int roleType = MapRoleSprite::kOwnRole) {
        MapRoleSprite* role = addRole(roleType, 7);
        role->setPlayerStatus(3, 4);
        return role;
    }

    // Steps frames of one millisecond until the walk ends; how many it took.
    int millisecondsToArrive(MapRoleSprite* role) {
        int ms = 0;
        while (role->isWalking() || ms == 0) {
            step(kMillisecond);
            if (++ms > 5000) break;
        }
        return ms;
    }
};

// Each step of a walk takes its logic distance over 6.0 units a second, scaled
// by how long the step is on the screen: a row step is half a column step.
TEST_F(MapRoleWalk, EachKindOfStepTakesItsTimeOnTheEngineClock) {
    struct Case {
        const char* kind;
        int column, row;
        int milliseconds;
    };
    // From cell (3, 4): to the next column (logic (1, 1)), two rows down (logic
    // (-1, 1)), and to the diagonal neighbour (logic (0, 1)).
    const Case cases[] = {
        {"column", 4, 4, 236},   // sqrt(2) / 6
        {"row", 3, 6, 118},      // sqrt(2) / (6 x 2)
        {"diagonal", 3, 5, 106}, // 1 / (6 x sqrt(2.5))
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MapRoleSprite* role = standingRole();
        delegate_.calls.clear();
        role->setLogicPathVector({logicOf(c.column, c.row)});
        EXPECT_EQ(millisecondsToArrive(role), c.milliseconds);
        EXPECT_EQ(delegate_.count("arrived"), 1u);
        EXPECT_EQ(role->getLogicPosition(), logicOf(c.column, c.row));
        EXPECT_EQ(role->getPosition(), centreOf(c.column, c.row));
        EXPECT_EQ(role->getMyPosition(), Point(c.column, c.row));
        role->removeFromParent();
    }
}

TEST_F(MapRoleWalk, OneAdvanceUsesItsBudgetAndPassesTheTargetOnlyBeyondIt) {
    struct Case {
        const char* name;
        Point target;
        double budget;
        double x, y;
        bool passed;
        double left;
    };
    const double root2 = std::sqrt(2.0);
    const Case cases[] = {
        {"short of a column step", Point(1, 1), root2 / 2, 0.5, 0.5, false, 0},
        {"exactly onto it", Point(1, 1), root2, 1, 1, false, 0},
        {"beyond it", Point(1, 1), 2 * root2, 1, 1, true, root2},
        // A row step counts double on the budget: half of it is on the screen.
        {"exactly onto a row step", Point(-1, 1), root2 / 2, -1, 1, false, 0},
        {"beyond a row step", Point(-1, 1), root2, -1, 1, true, root2 / 2},
        {"onto the point it stands on", Point(0, 0), 0.25, 0, 0, true, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MapRoleSprite::Advance step = MapRoleSprite::advanceToward(0, 0, c.target, c.budget);
        EXPECT_DOUBLE_EQ(step.x, c.x);
        EXPECT_DOUBLE_EQ(step.y, c.y);
        EXPECT_EQ(step.passed, c.passed);
        EXPECT_NEAR(step.budgetLeft, c.left, 1e-12);
    }
}

TEST_F(MapRoleWalk, ALongFramePassesSeveralPointsAndReportsEachWithOneArrival) {
    MapRoleSprite* role = standingRole();
    role->setLogicPathVector({logicOf(4, 4), logicOf(5, 4), logicOf(6, 4)});
    delegate_.calls.clear();
    step(1.0f);  // 6 units: the three column steps need 3 x sqrt(2)
    EXPECT_THAT(delegate_.callsOf("step"),
                ElementsAre("step (2,6) cell (4,4)", "step (3,7) cell (5,4)", "step (4,8) cell (6,4)"));
    EXPECT_THAT(delegate_.callsOf("pixel"), ElementsAre("pixel (288,880)", "pixel (352,880)", "pixel (416,880)"));
    EXPECT_EQ(delegate_.count("reorder role"), 3u);
    EXPECT_EQ(delegate_.calls.back(), "arrived");
    stepFrames(10);
    EXPECT_EQ(delegate_.count("arrived"), 1u);
    EXPECT_FALSE(role->isWalking());
    EXPECT_EQ(role->getPosition(), centreOf(6, 4));
}

TEST_F(MapRoleWalk, TheArrivalComesWithTheTickThatPassesTheLastPoint) {
    MapRoleSprite* role = standingRole();
    role->setLogicPathVector({logicOf(4, 4)});
    // 235 ms bring the role 1.41 of the 1.4142 units: on the point as drawn, but
    // the point stays until a tick passes it.
    step(0.235f);
    EXPECT_EQ(role->getPosition(), centreOf(4, 4));
    EXPECT_TRUE(role->isWalking());
    EXPECT_EQ(delegate_.count("arrived"), 0u);
    step(kMillisecond);
    EXPECT_FALSE(role->isWalking());
    EXPECT_EQ(delegate_.count("arrived"), 1u);
}

TEST_F(MapRoleWalk, ABattleOnANewCellStopsTheWalkWithoutAnArrival) {
    MapRoleSprite* role = standingRole();
    delegate_.battleAtCall = 2;  // the second cell entered
    role->setLogicPathVector({logicOf(4, 4), logicOf(5, 4), logicOf(6, 4)});
    step(1.0f);
    EXPECT_FALSE(role->isWalking());
    EXPECT_EQ(role->getLogicPosition(), logicOf(5, 4));
    EXPECT_EQ(delegate_.count("battle?"), 2u);
    EXPECT_EQ(delegate_.count("arrived"), 0u);
    const size_t reports = delegate_.calls.size();
    stepFrames(10, 0.25f);
    EXPECT_EQ(delegate_.calls.size(), reports);
    EXPECT_EQ(role->getPosition(), centreOf(5, 4));
}

TEST_F(MapRoleWalk, TheFirstTickAfterPlacingCountsAsANewCell) {
    struct Case {
        int roleType;
        std::vector<std::string> firstTick;
    };
    const Case cases[] = {
        {MapRoleSprite::kOwnRole,
         {"step (1.01697,5.01697) cell (3,4)", "pixel (225,880)", "reorder role", "type (3,4)", "battle?"}},
        // Another player reports no steps and is not asked about battles.
        {MapRoleSprite::kOtherPlayer, {"reorder role", "type (3,4)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roleType);
        MapRoleSprite* role = standingRole(c.roleType);
        delegate_.calls.clear();
        role->setLogicPathVector({logicOf(4, 4)});
        step(0.004f);
        EXPECT_EQ(delegate_.calls, c.firstTick);
        // Still on cell (3, 4): only the steps are reported.
        delegate_.calls.clear();
        step(0.004f);
        for (const std::string& call : delegate_.calls) {
            EXPECT_TRUE(call.rfind("step", 0) == 0 || call.rfind("pixel", 0) == 0) << call;
        }
        role->removeFromParent();
    }
}

TEST_F(MapRoleWalk, CellsOfTypeEightShowTheBodyHalfTransparent) {
    MapRoleSprite* role = standingRole();
    delegate_.cellTypes = {{{4, 4}, 8}, {{5, 4}, 8}, {{6, 4}, 9}};
    role->setLogicPathVector({logicOf(7, 4)});
    std::vector<std::string> seen;
    Point cell(-1, -1);
    while (role->isWalking() || seen.empty()) {
        step(kMillisecond);
        if (role->getMyPosition() != cell) {
            cell = role->getMyPosition();
            seen.push_back(map_test::pointText(cell) + " " + std::to_string(role->getBody()->getOpacity()));
        }
    }
    EXPECT_THAT(seen, ElementsAre("(3,4) 255", "(4,4) 128", "(5,4) 128", "(6,4) 255", "(7,4) 255"));
}

TEST_F(MapRoleWalk, ANewPathWhileWalkingTurnsOnTheNextTickAndKeepsTheFrameCount) {
    MapRoleSprite* role = standingRole();
    role->setLogicPathVector({logicOf(9, 4)});  // to the right: mirrored sideways
    step(0.1f);
    EXPECT_EQ(role->getFrameGroup(), 18);
    EXPECT_EQ(role->getScaleX(), -1);
    EXPECT_EQ(role->getBody()->getFrameName(), "hero_20.png");
    const Point reached = role->getLogicPosition();
    role->setLogicPathVector({Point(reached.x - 5, reached.y + 5)});  // down
    EXPECT_EQ(role->getFrameGroup(), 18);
    step(0.02f);
    EXPECT_TRUE(role->isWalking());
    EXPECT_EQ(role->getFrameGroup(), 36);
    EXPECT_EQ(role->getScaleX(), 1);
    // The frame counter goes on from 2 to 3 in the new group.
    EXPECT_EQ(role->getBody()->getFrameName(), "hero_39.png");
    EXPECT_EQ(delegate_.count("arrived"), 0u);
}

// One case per row of the facing table, and the two sides of its 22.5 degrees.
TEST_F(MapFigureTest, FiguresFaceTheirNextPointByTheFacingTable) {
    struct Case {
        double dx, dy;
        int group, mirror;
    };
    const Case cases[] = {
        {0, -1, 9, 1},     // up and to the left
        {1, 0, 9, -1},     // up and to the right
        {0, 1, 27, -1},    // down and to the right
        {-1, 0, 27, 1},    // down and to the left
        {1, -1, 0, 1},     // up
        {1, 1, 18, -1},    // right
        {-1, 1, 36, 1},    // down
        {-1, -1, 18, 1},   // left
        {0.38, -1, 9, 1},  // 21 degrees off the axis: still straight
        {0.42, -1, 0, 1},  // 23 degrees: the quadrant's own direction
    };
    MapRoleSprite* role = addRole(MapRoleSprite::kOwnRole, 7);
    role->doSetRoleTitle(Title::createWithJsonValue(parsed(R"({"name": "Sage", "level": 1})")));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ")");
        role->setPlayerStatus(3, 4);
        const Point start = role->getLogicPosition();
        role->setLogicPathVector({Point(start.x + c.dx, start.y + c.dy)});
        role->updatePlayerDir();
        EXPECT_EQ(role->getFrameGroup(), c.group);
        EXPECT_EQ(role->getScaleX(), c.mirror);
        // The texts take the figure's mirror, so that they read.
        EXPECT_EQ(role->getNameHolder()->getScaleX(), c.mirror);
        EXPECT_EQ(role->getTitleLabel()->getScaleX(), c.mirror);
        EXPECT_EQ(role->getTeamFlag()->getScaleX(), c.mirror);
        role->doStopRoleMove();

        // A follower standing at (0, 0) faces its next trail entry by the same
        // table, in rows 1 (up) to 5 (down).
        MapMercenarySprite* follower = addFollower("wolf");
        follower->doSetPath(Point(c.dx, c.dy));
        follower->updatePlayerDir();
        EXPECT_EQ(follower->getRow(), c.group / 9 + 1);
        EXPECT_EQ(follower->getScaleX(), c.mirror);
    }
}

TEST_F(MapFigureTest, TheBodyWalksThroughItsGroupsFramesAndStandsOnTheFirst) {
    MapRoleSprite* role = addRole(MapRoleSprite::kOwnRole, 7);
    role->setPlayerStatus(3, 4);
    std::vector<Point> path;
    for (int column = 4; column <= 12; ++column) path.push_back(logicOf(column, 4));
    role->setLogicPathVector(path);  // sideways to the right: group 18
    std::vector<std::string> frames;
    for (int i = 0; i < 9; ++i) {
        stepFrames(2, 1.0f / 32);  // 0.0625 s: one frame tick of 0.06 s
        frames.push_back(role->getBody()->getFrameName());
    }
    EXPECT_THAT(frames, ElementsAre("hero_20.png", "hero_21.png", "hero_22.png", "hero_23.png", "hero_24.png",
                                    "hero_25.png", "hero_26.png", "hero_19.png", "hero_20.png"));
    role->doStopRoleMove();
    EXPECT_EQ(role->getBody()->getFrameName(), "hero_18.png");
}

TEST_F(MapFigureTest, FiguresAreBuiltWithTheirPicturesInPlace) {
    MapRoleSprite* own = addRole(MapRoleSprite::kOwnRole, 7);
    EXPECT_EQ(own->getContentSize(), engine::Size(64, 80));
    EXPECT_EQ(own->getBody()->getFrameName(), kHero);
    EXPECT_EQ(own->getBody()->getAnchorPoint(), Point(0.5f, 0));
    EXPECT_EQ(own->getBody()->getPosition(), Point(32, -19));
    EXPECT_EQ(own->getNameHolder()->getPosition(), Point(32, 110));
    EXPECT_EQ(own->getNameHolder()->getContentSize(), own->getNameLabel()->getContentSize());
    EXPECT_EQ(own->getNameLabel()->getString(), "Hero");
    EXPECT_EQ(own->getNameLabel()->getColor(), Rgb(0, 255, 0));
    EXPECT_FALSE(own->getTitleLabel()->isVisible());
    EXPECT_FALSE(own->getFightMarker()->isVisible());
    EXPECT_FALSE(own->getTeamFlag()->isVisible());
    EXPECT_EQ(addRole(MapRoleSprite::kOtherPlayer, 8)->getNameLabel()->getColor(), Rgb(255, 255, 255));

    MapRoleSprite* compact = MapRoleSprite::create();
    compact->doCreateRole(kHero, "Hero", MapRoleSprite::kOwnRole, 7, 0, true);
    runningScene()->addChild(compact);
    EXPECT_FALSE(compact->getNameHolder()->isVisible());
    compact->doSetObjectScaleX(-1);
    EXPECT_FLOAT_EQ(compact->getScaleX(), -0.7f);
    EXPECT_FALSE(LogSink::contains("MapRoleSprite"));
}

TEST_F(MapFigureTest, TitlesTakeTheirLevelsColourAndNamesTheirCountrysColour) {
    // The leading actor is of country 3.
    Json::Value bean(Json::objectValue);
    bean["actor"] = parsed(R"({"id": 7, "country": {"id": 3}})");
    GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(bean));

    struct TitleCase {
        int level;
        Rgb colour;
    };
    const TitleCase titles[] = {{1, Rgb(255, 255, 255)}, {2, Rgb(39, 208, 254)}, {3, Rgb(255, 75, 255)},
                                {4, Rgb(255, 133, 25)},  {5, Rgb(255, 215, 0)},  {9, Rgb(255, 215, 0)}};
    MapRoleSprite* role = addRole(MapRoleSprite::kOtherPlayer, 8);
    for (const TitleCase& c : titles) {
        SCOPED_TRACE(c.level);
        role->doSetRoleTitle(Title::createWithJsonValue(
            parsed(R"({"name": "Sage", "level": )" + std::to_string(c.level) + "}")));
        EXPECT_TRUE(role->getTitleLabel()->isVisible());
        EXPECT_EQ(role->getTitleLabel()->getString(), "Sage");
        // A level without a colour keeps the one before.
        EXPECT_EQ(role->getTitleLabel()->getColor(), c.colour);
    }
    role->doSetRoleTitle(nullptr);
    EXPECT_FALSE(role->getTitleLabel()->isVisible());

    struct NameCase {
        const char* leadingCountry;  // JSON of the leading actor's country
        int countryId;
        Rgb colour;
    };
    const NameCase names[] = {
        {R"({"id": 3})", 3, Rgb(39, 208, 254)},   // a compatriot
        {R"({"id": 3})", 4, Rgb(255, 102, 102)},  // a foreigner
        {R"({"id": 3})", 0, Rgb(255, 255, 255)},  // of no country
        {R"({"id": 0})", 4, Rgb(255, 255, 255)},  // the player is of no country
        {"null", 4, Rgb(255, 255, 255)},          // the player has no country record
    };
    for (const NameCase& c : names) {
        SCOPED_TRACE(testing::Message() << c.leadingCountry << " / " << c.countryId);
        Json::Value actor(Json::objectValue);
        actor["actor"] = parsed(std::string(R"({"id": 7, "country": )") + c.leadingCountry + "}");
        GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(actor));
        role->setActorData(MapPositionVO::createWithJsonValue(
            parsed(R"({"actorId": 8, "actor": {"id": 8, "countryId": )" + std::to_string(c.countryId) + "}}")));
        role->doSetRoleTitle(nullptr);
        EXPECT_EQ(role->getNameLabel()->getColor(), c.colour);
    }

    // The own role has no position record: its name stays green.
    MapRoleSprite* own = addRole(MapRoleSprite::kOwnRole, 7);
    own->doSetRoleTitle(Title::createWithJsonValue(parsed(R"({"name": "Sage", "level": 2})")));
    EXPECT_EQ(own->getNameLabel()->getColor(), Rgb(0, 255, 0));
}

TEST_F(MapFigureTest, ATitleLiftsTheTeamFlagAndTheFightMarker) {
    MapRoleSprite* role = addRole(MapRoleSprite::kOtherPlayer, 8);
    const float halfFlag = role->getTeamFlag()->getContentSize().width / 2;
    role->doShowTeamInfo(1);
    role->doSetFightState(true);
    EXPECT_TRUE(role->getTeamFlag()->isVisible());
    EXPECT_EQ(role->getTeamFlag()->getPosition(), Point(32, halfFlag + 108));
    EXPECT_EQ(role->getFightMarker()->getPosition(), Point(32, 122));

    role->doSetRoleTitle(Title::createWithJsonValue(parsed(R"({"name": "Sage", "level": 1})")));
    role->doSetFightState(true);
    EXPECT_EQ(role->getTeamFlag()->getPosition(), Point(32, halfFlag + 120));
    EXPECT_EQ(role->getFightMarker()->getPosition(), Point(32, 132));
    // The marker bobs 5 points up in 0.6 s and back.
    step(0.3f);
    EXPECT_FLOAT_EQ(role->getFightMarker()->getPositionY(), 134.5f);
    step(0.6f);
    EXPECT_FLOAT_EQ(role->getFightMarker()->getPositionY(), 134.5f);

    role->doShowTeamInfo(7);  // neither hides nor shows
    EXPECT_TRUE(role->getTeamFlag()->isVisible());
    role->doShowTeamInfo(0);
    role->doSetFightState(false);
    EXPECT_FALSE(role->getTeamFlag()->isVisible());
    EXPECT_FALSE(role->getFightMarker()->isVisible());
    EXPECT_EQ(role->getFightMarker()->numberOfRunningActions(), 0u);
}

TEST_F(MapFigureTest, TheVipHaloGrowsWithTheLevel) {
    struct Case {
        int level;
        const char* animation;  // none: no halo
        const char* frame;      // shown before the animation runs
    };
    const Case cases[] = {
        {0, nullptr, nullptr},
        {5, nullptr, nullptr},
        {6, "v2gf", "v2-480-0.png"},
        {8, "v2gf", "v2-480-0.png"},
        {9, "v3gf", "v3-480-0.png"},
        {10, "v3gf", "v3-480-0.png"},
        {11, "v4gf", "v4-480-0.png"},
        {30, "v4gf", "v4-480-0.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MapRoleSprite* role = addRole(MapRoleSprite::kOtherPlayer, 8, c.level);
        engine::Sprite* halo = role->getVipHalo();
        EXPECT_EQ(halo->getPosition(), Point(32, 76));
        EXPECT_EQ(halo->isVisible(), c.animation != nullptr);
        if (!c.animation) continue;
        EXPECT_EQ(halo->getFrameName(), c.frame);
        ASSERT_NE(role->getAnimate(), nullptr);
        EXPECT_EQ(role->getAnimate()->getAnimation(),
                  engine::AnimationCache::getInstance()->animationByName(c.animation));
        EXPECT_EQ(halo->numberOfRunningActions(), 1u);
    }

    // A lower level after a higher one: 9 shows its own first frame, 6 to 8 keep
    // the frame shown until their animation runs.
    MapRoleSprite* role = addRole(MapRoleSprite::kOtherPlayer, 8, 11);
    role->doShowVipAnimate(9);
    EXPECT_EQ(role->getVipHalo()->getFrameName(), "v3-480-0.png");
    role->doShowVipAnimate(7);
    EXPECT_EQ(role->getVipHalo()->getFrameName(), "v3-480-0.png");
    role->doShowVipAnimate(3);
    EXPECT_FALSE(role->getVipHalo()->isVisible());
    EXPECT_EQ(role->getVipHalo()->numberOfRunningActions(), 0u);
}

TEST_F(MapFigureTest, TheVipHaloPlaysOnceAndRestsThreeSeconds) {
    MapRoleSprite* role = addRole(MapRoleSprite::kOtherPlayer, 8, 6);
    engine::Sprite* halo = role->getVipHalo();
    const float frame = 1.0f / 64;
    stepFrames(32, frame);  // 0.5 s into six frames of 0.1 s
    EXPECT_EQ(halo->numberOfRunningActions(), 1u);
    stepFrames(32, frame);  // 1.0 s
    EXPECT_EQ(halo->numberOfRunningActions(), 0u);
    stepFrames(160, frame);  // 3.5 s: still resting
    EXPECT_EQ(halo->numberOfRunningActions(), 0u);
    stepFrames(16, frame);  // 3.75 s: playing again
    EXPECT_EQ(halo->numberOfRunningActions(), 1u);
    EXPECT_TRUE(halo->isVisible());

    // A new level during the rest plays at once and then rests on its own time:
    // the rest that was pending does not start it again.
    MapRoleSprite* other = addRole(MapRoleSprite::kOtherPlayer, 9, 6);
    stepFrames(64, frame);  // 1.0 s: resting until 3.6 s
    EXPECT_EQ(other->getVipHalo()->numberOfRunningActions(), 0u);
    other->doShowVipAnimate(11);
    EXPECT_EQ(other->getVipHalo()->numberOfRunningActions(), 1u);
    stepFrames(176, frame);  // 3.75 s: the new halo rests from 1.6 s to 4.6 s
    EXPECT_EQ(other->getVipHalo()->numberOfRunningActions(), 0u);
}

TEST_F(MapFigureTest, StealthHidesTheRoleAndItsFollowerForSixteenSeconds) {
    for (bool battleOpen : {false, true}) {
        SCOPED_TRACE(battleOpen);
        MapRoleSprite* role = addRole(MapRoleSprite::kOtherPlayer, 8);
        MapMercenarySprite* follower = addFollower("wolf");
        role->setMercenary(follower);
        ZQAI::getAI()->setIsBattleView_Open(battleOpen);
        role->doSetStealthMode(3);
        EXPECT_FALSE(role->isVisible());
        EXPECT_FALSE(follower->isVisible());
        stepFrames(63, 0.25f);  // 15.75 s
        EXPECT_FALSE(role->isVisible());
        step(0.25f);  // 16 s
        // Under an open battle view the figure stays hidden, and the tick is over.
        EXPECT_EQ(role->isVisible(), !battleOpen);
        EXPECT_EQ(follower->isVisible(), !battleOpen);
        ZQAI::getAI()->setIsBattleView_Open(false);
        stepFrames(40, 0.25f);
        EXPECT_EQ(role->isVisible(), !battleOpen);
    }
}

class OtherPlayerTouches : public MapFigureTest {
protected:
    void SetUp() override {
        MapFigureTest::SetUp();
        behind_ = testing_support::ClaimingLayer::create(1);
        runningScene()->addChild(behind_);
        player_ = addRole(MapRoleSprite::kOtherPlayer, 8);
        player_->setActorData(
            MapPositionVO::createWithJsonValue(parsed(R"({"actorId": 8, "actor": {"id": 8, "name": "Eve"}})")));
        player_->setPosition(Point(300, 200));
        step();
    }

    // The touch rectangle runs from 15 points left of the anchor to 20 right of
    // it, and from the anchor 60 points up.
    const Point inside_{300, 230};
    const Point outside_{300, 195};

    testing_support::ClaimingLayer* behind_ = nullptr;
    MapRoleSprite* player_ = nullptr;
};

TEST_F(OtherPlayerTouches, ATouchOnAnotherPlayerSelectsItAndItsReleaseSaysSo) {
    tap(inside_);
    EXPECT_THAT(delegate_.calls, ElementsAre("select 8", "select -999"));
    ASSERT_EQ(delegate_.selectedActors.size(), 2u);
    EXPECT_EQ(delegate_.selectedActors[0], player_->getActorData()->getActor());
    EXPECT_EQ(player_->getBody()->getColor(), Rgb(200, 0, 0));
    EXPECT_EQ(behind_->began, 0);  // claimed

    // Released elsewhere: no release; a touch off the figure clears the tint.
    delegate_.calls.clear();
    touchDown(inside_);
    step();
    touchUp(Point(600, 600));
    step();
    EXPECT_THAT(delegate_.calls, ElementsAre("select 8"));
    tap(outside_);
    EXPECT_EQ(player_->getBody()->getColor(), Rgb(255, 255, 255));
    EXPECT_EQ(behind_->began, 1);
    tap(Point(321, 230));
    EXPECT_EQ(behind_->began, 2);
    EXPECT_THAT(delegate_.calls, ElementsAre("select 8"));
}

TEST_F(OtherPlayerTouches, NoSelectionWhileHiddenDuringTheTreasureTutorialOrOfTheOwnRole) {
    player_->doSetStealthMode(1);
    tap(inside_);
    player_->setVisible(true);
    ZQAI::getAI()->StepType = 25;
    tap(inside_);
    ZQAI::getAI()->StepType = -1;
    player_->setRoleType(MapRoleSprite::kOwnRole);
    tap(inside_);
    EXPECT_TRUE(delegate_.calls.empty());
    EXPECT_EQ(behind_->began, 3);
    EXPECT_EQ(player_->getBody()->getColor(), Rgb(255, 255, 255));
}

TEST_F(MapFigureTest, NamesFromOutsideAndMissingPicturesLeaveTheBodyEmpty) {
    for (const char* picture : {"../Xrolehero.png", "/tmp/Xrolehero.png", "a/../../Xrole.png"}) {
        SCOPED_TRACE(picture);
        LogSink::clear();
        MapRoleSprite* role = addRole(MapRoleSprite::kOtherPlayer, 8, 0, picture);
        EXPECT_EQ(role->getBody()->getTexture(), nullptr);
        EXPECT_EQ(role->getBody()->getFrameName(), "");
        EXPECT_TRUE(LogSink::contains("MapRoleSprite: refused the picture name"));
    }

    // Without any sheet the figure is still made, shows nothing and says so once.
    engine::SpriteFrameCache::getInstance()->removeAllFrames();
    engine::AnimationCache::getInstance()->removeAnimationByName(kHero);
    LogSink::clear();
    MapRoleSprite* role = addRole(MapRoleSprite::kOwnRole, 7, 11);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getBody()->getTexture(), nullptr);
    EXPECT_EQ(LogSink::count("MapRoleSprite: no picture"), 1u);
    role->setPlayerStatus(3, 4);
    role->setLogicPathVector({logicOf(5, 4)});
    stepFrames(40);
    EXPECT_EQ(LogSink::count("MapRoleSprite: no frame"), 1u);
    EXPECT_EQ(delegate_.count("arrived"), 1u);
}

}  // namespace
