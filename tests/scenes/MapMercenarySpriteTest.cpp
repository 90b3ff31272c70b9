// The follower behind a player's figure: the trail replayed 16 entries behind,
// its walk pictures, halos by grade, the shared sheet counts, and the names it
// refuses.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MapFigureFixture.h"
#include "engine/scene/Application.h"
#include "scenes/map/StaggeredGrid.h"

using engine::LogSink;
using engine::Point;
using map_test::MapFigureTest;
using testing::ElementsAre;

namespace {

bool sheetLoaded(const char* name) {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name) != nullptr;
}

class Follower : public MapFigureTest {
protected:
    // The follower's pixel position for a logic point of the test map.
    static Point pixelOf(const Point& logic) {
        return StaggeredGrid::getWalkPixelPoint(map_test::kTileWidth, map_test::kTileHeight, map_test::kMapHeight,
                                                logic.x, logic.y);
    }
    // Trail entries one column step apart along row 4, from logic (1, 5).
    static Point entry(int i) { return Point(1 + i, 5 + i); }
};

TEST_F(Follower, StandsUntilItsQueuePassesSixteenThenWalksTheSurplus) {
    MapMercenarySprite* follower = addFollower("wolf");
    for (int i = 0; i < 16; ++i) follower->doSetPath(entry(i));
    stepFrames(5);
    EXPECT_FALSE(follower->isWalking());
    EXPECT_EQ(follower->getQueuedSteps(), 16u);
    EXPECT_EQ(follower->getPosition(), Point(0, 0));

    // Four more: it walks one entry a frame, four frames, and stands 16 behind.
    for (int i = 16; i < 20; ++i) follower->doSetPath(entry(i));
    std::vector<Point> positions;
    for (int frame = 0; frame < 6; ++frame) {
        step();
        positions.push_back(follower->getPosition());
    }
    EXPECT_THAT(positions, ElementsAre(pixelOf(entry(0)), pixelOf(entry(1)), pixelOf(entry(2)), pixelOf(entry(3)),
                                       pixelOf(entry(3)), pixelOf(entry(3))));
    EXPECT_EQ(follower->getQueuedSteps(), 16u);
    EXPECT_FALSE(follower->isWalking());
    EXPECT_EQ(follower->getMyPosition(), Point(6, 4));  // entry 3: logic (4, 8)
    EXPECT_EQ(delegate_.count("reorder follower"), 4u);
}

TEST_F(Follower, TakesOneEntryAFrameWhileItsRoleAddsOneForEveryPointPassed) {
    MapRoleSprite* role = addRole(MapRoleSprite::kOwnRole, 7);
    MapMercenarySprite* follower = addFollower("wolf");
    role->setMercenary(follower);
    role->setPlayerStatus(3, 4);
    for (int i = 0; i < 17; ++i) follower->doSetPath(entry(0));

    // A second's frame takes the role past three points.
    role->setLogicPathVector({entry(1), entry(2), entry(3)});
    step(1.0f);
    EXPECT_EQ(delegate_.count("arrived"), 1u);
    EXPECT_EQ(follower->getQueuedSteps(), 17u + 3u - 1u);
    EXPECT_EQ(follower->getPosition(), pixelOf(entry(0)));

    // The role stands: the follower walks the three left above 16, then stands.
    stepFrames(5);
    EXPECT_EQ(follower->getQueuedSteps(), 16u);
    EXPECT_FALSE(follower->isWalking());

    // Short walks add up: entries of two walks of the role join one queue.
    for (const Point& target : {entry(4), entry(5)}) {
        role->setLogicPathVector({target});
        step(1.0f);
    }
    EXPECT_EQ(follower->getQueuedSteps(), 16u + 2u - 1u);
}

TEST_F(Follower, ATabletKeepsItTwentyEntriesBehind) {
    class Tablet : public engine::Application {
    public:
        bool onLaunchFinished() override { return true; }
        void onEnterBackground() override {}
        void onEnterForeground() override {}
    };
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet);
        Tablet application;
        application.setTargetPlatform(tablet ? engine::kTargetIpad : engine::kTargetAndroid);
        MapMercenarySprite* follower = addFollower("wolf");
        for (int i = 0; i < 25; ++i) follower->doSetPath(entry(i));
        stepFrames(10);
        EXPECT_EQ(follower->getQueuedSteps(), tablet ? 20u : 16u);
        follower->removeFromParent();
    }
}

TEST_F(Follower, CyclesFourWalkPicturesOfItsRowAndStandsOnColumnZero) {
    MapMercenarySprite* follower = addFollower("wolf");
    EXPECT_EQ(follower->getBody()->getFrameName(), "wolf_r5_c0.png");
    // Walking up, entry after entry: row 1, unmirrored.
    for (int i = 0; i < 40; ++i) follower->doSetPath(Point(1 + i, 5 - i));
    // The pictures as they change, one every 0.08 s.
    std::vector<std::string> pictures;
    for (int frame = 0; frame < 24 && pictures.size() < 6; ++frame) {
        step(1.0f / 32);
        const std::string& shown = follower->getBody()->getFrameName();
        if (shown != "wolf_r5_c0.png" && (pictures.empty() || pictures.back() != shown)) pictures.push_back(shown);
    }
    EXPECT_THAT(pictures, ElementsAre("wolf_r1_c1.png", "wolf_r1_c2.png", "wolf_r1_c3.png", "wolf_r1_c4.png",
                                      "wolf_r1_c1.png", "wolf_r1_c2.png"));
    EXPECT_EQ(follower->getScaleX(), 1);
    follower->doStopRoleMove();
    EXPECT_EQ(follower->getBody()->getFrameName(), "wolf_r1_c0.png");
    EXPECT_FALSE(follower->getIsFollow());
}

TEST_F(Follower, StandsOnItsRowsStandingPictureAfterAWalkAndAfterAChangeOfMercenary) {
    MapMercenarySprite* follower = addFollower("wolf");
    // Four entries up the map beyond the sixteen: it walks them, then stands on row 1.
    for (int i = 0; i < 20; ++i) follower->doSetPath(Point(1 + i, 5 - i));
    stepFrames(8);
    ASSERT_FALSE(follower->isWalking());
    EXPECT_EQ(follower->getBody()->getFrameName(), "wolf_r1_c0.png");
    // A change shows the standing picture of row 5; the next tick turns it back to its row.
    follower->doChaneMercenary("wolf", 4);
    EXPECT_EQ(follower->getBody()->getFrameName(), "wolf_r5_c0.png");
    step();
    EXPECT_EQ(follower->getBody()->getFrameName(), "wolf_r1_c0.png");
}

TEST_F(Follower, CellsOfTypeEightShowItHalfTransparent) {
    MapMercenarySprite* follower = addFollower("wolf");
    delegate_.cellTypes = {{{4, 4}, 8}};
    for (int i = 0; i < 19; ++i) follower->doSetPath(entry(i));
    std::vector<int> opacities;
    for (int i = 0; i < 3; ++i) {
        step();
        opacities.push_back(follower->getBody()->getOpacity());
    }
    EXPECT_THAT(opacities, ElementsAre(255, 128, 255));  // cells (3, 4), (4, 4), (5, 4)
}

TEST_F(Follower, TheHaloFollowsTheGrade) {
    struct Case {
        int grade;
        const char* framePrefix;  // none: no halo
    };
    const Case cases[] = {{0, nullptr},          {3, nullptr},         {4, "follow4_"},
                          {5, "follow_"},        {9, "follow_"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        MapMercenarySprite* follower = addFollower("wolf", c.grade);
        step(0.05f);
        engine::Sprite* halo = follower->getHalo();
        EXPECT_EQ(halo->getPosition(), Point(32, 40));
        EXPECT_EQ(halo->isVisible(), c.framePrefix != nullptr);
        if (c.framePrefix) {
            EXPECT_EQ(halo->getFrameName().rfind(c.framePrefix, 0), 0u) << halo->getFrameName();
            EXPECT_EQ(halo->numberOfRunningActions(), 1u);
        }
    }
    MapMercenarySprite* follower = addFollower("wolf", 5);
    follower->doSetHalo(2);
    EXPECT_FALSE(follower->getHalo()->isVisible());
    EXPECT_EQ(follower->getHalo()->numberOfRunningActions(), 0u);
}

TEST_F(Follower, FollowersOfOneMercenaryShareItsSheetUntilTheLastGoes) {
    MapMercenarySprite* first = addFollower("wolf");
    MapMercenarySprite* second = addFollower("wolf");
    EXPECT_TRUE(sheetLoaded("wolf_r5_c0.png"));

    // Taken from its role, and later removed: the sheet is given back once.
    first->doRemovMercenary();
    EXPECT_FALSE(first->getHalo()->isVisible());
    first->removeFromParent();
    step();  // gone with the frame's pool
    EXPECT_TRUE(sheetLoaded("wolf_r5_c0.png"));

    // A change to the same mercenary keeps the count.
    second->doChaneMercenary("wolf", 4);
    EXPECT_TRUE(sheetLoaded("wolf_r5_c0.png"));
    EXPECT_TRUE(second->getHalo()->isVisible());

    // A change to another gives the old sheet back and shows the new picture.
    second->doChaneMercenary("bear", 0);
    EXPECT_FALSE(sheetLoaded("wolf_r5_c0.png"));
    EXPECT_TRUE(sheetLoaded("bear_r5_c0.png"));
    EXPECT_EQ(second->getBody()->getFrameName(), "bear_r5_c0.png");
    EXPECT_EQ(second->doGetCutMercName(), "bear");

    second->removeFromParent();
    step();
    EXPECT_FALSE(sheetLoaded("bear_r5_c0.png"));

    // A follower that gave its sheet back before changing holds only the new one.
    MapMercenarySprite* third = addFollower("wolf");
    MapMercenarySprite* fourth = addFollower("bear");
    third->doRemovMercenary();
    third->doChaneMercenary("bear", 0);
    third->removeFromParent();
    step();
    EXPECT_TRUE(sheetLoaded("bear_r5_c0.png"));
    fourth->removeFromParent();
    step();
    EXPECT_FALSE(sheetLoaded("bear_r5_c0.png"));
}

TEST_F(Follower, ResourceNamesFromOutsideAreRefusedAndMissingPicturesLeaveItEmpty) {
    for (const char* resource : {"../wolf", "/wolf", "x/../../wolf"}) {
        SCOPED_TRACE(resource);
        LogSink::clear();
        MapMercenarySprite* follower = addFollower(resource);
        EXPECT_TRUE(LogSink::contains("MapMercenarySprite: refused the mercenary resource name"));
        EXPECT_EQ(follower->getBody()->getTexture(), nullptr);
        EXPECT_EQ(follower->doGetCutMercName(), "");
        // A change to such a name changes nothing.
        MapMercenarySprite* wolf = addFollower("wolf");
        wolf->doChaneMercenary(resource, 5);
        EXPECT_EQ(wolf->doGetCutMercName(), "wolf");
        EXPECT_FALSE(wolf->getHalo()->isVisible());
        wolf->removeFromParent();
        step();
        EXPECT_FALSE(sheetLoaded("wolf_r5_c0.png"));
    }

    // A resource without a sheet: made, showing nothing, said once.
    LogSink::clear();
    MapMercenarySprite* ghost = addFollower("ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getBody()->getTexture(), nullptr);
    EXPECT_EQ(LogSink::count("MapMercenarySprite: no picture"), 1u);
    for (int i = 0; i < 20; ++i) ghost->doSetPath(entry(i));
    stepFrames(8);
    EXPECT_EQ(ghost->getQueuedSteps(), 16u);
    EXPECT_EQ(LogSink::count("MapMercenarySprite: no picture"), 1u);
}

}  // namespace
