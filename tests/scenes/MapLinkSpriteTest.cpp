// Exits: the caption and portal animation for each kind of exit, the touch area
// that claims through the harness, and an exit whose pictures are missing.

#include <string>

#include <gtest/gtest.h>

#include "MapFigureFixture.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/JsonText.h"
#include "support/ClaimingLayer.h"

using engine::LogSink;
using engine::Point;
using engine::Rgb;
using game_test::parsed;
using map_test::MapFigureTest;

namespace {

// Each test gets its own scene and recording delegate from the base fixture; addExit puts a
// finished exit on that scene, and the tests then read its caption, its portal frame or the calls
// the delegate recorded.
class Exits : public MapFigureTest {
protected:
    MapLinkSprite* addExit(const std::string& linkJson, const Point& at = Point(600, 300)) {
        // Every exit starts on the same picture whatever its type, so a different frame seen later
        // can only come from the style chosen for its link.
        MapLinkSprite* exit = MapLinkSprite::ZQcreate("cs1.png");
        exit->setMapLinkData(MapLinkVO::createWithJsonValue(parsed(linkJson)));
        exit->setDelegate(&delegate_);
        exit->setPosition(at);
        // The link data goes in before the style is built, because caption text, colour and portal
        // all depend on it.
        exit->doInitMapLinkStyle();
        runningScene()->addChild(exit);
        return exit;
    }
};

// Runs one exit per row through the same checks. The M_MAPLINKSPRITE keys appear as themselves in
// the expected captions.
TEST_F(Exits, TheCaptionAndPortalFollowTheKindOfExit) {
    const Rgb yellow(255, 255, 0), white(255, 255, 255);
    struct Case {
        const char* kind;
        // Serial code of the map the player is on; empty means it belongs to no series.
        const char* currentSeries;
        const char* link;
        const char* caption;
        Rgb colour;
        const char* portalFrame;
    };
    // The suffix depends on more than the type. Types 2 and 3 gain a bracketed line when the
    // target is the first map of another series; being in that series already, or a shared target,
    // drops it, and shared also turns the caption white. Type 5 has its own line, placed after the
    // series line when both apply.
    const Case cases[] = {
        {"plain", "", R"({"id": 1, "type": 1, "name": "East Gate", "targetMapInfo": {"baseMapId": "town2"}})",
         "East Gate", yellow, "cs1.png"},
        {"to the world map", "",
         R"({"id": 2, "type": 1, "name": "Out", "targetMapInfo": {"baseMapId": "world"}})", "M_MAPLINKSPRITE_001",
         yellow, "cs1.png"},
        {"into a series", "",
         R"({"id": 3, "type": 3, "name": "Cave",
             "targetMapInfo": {"baseMapId": "fb1", "serialCode": "FB1", "serialFirst": true}})",
         "Cave\n[ M_MAPLINKSPRITE_002 ]", yellow, "jyfbcs1.png"},
        {"into an instance", "",
         R"({"id": 4, "type": 2, "name": "Den",
             "targetMapInfo": {"baseMapId": "fb2", "serialCode": "FB2", "serialFirst": true}})",
         "Den\n[ M_MAPLINKSPRITE_003 ]", yellow, "fbcs1.png"},
        {"within the same series", "FB2",
         R"({"id": 5, "type": 2, "name": "Den",
             "targetMapInfo": {"baseMapId": "fb2", "serialCode": "FB2", "serialFirst": true}})",
         "Den", yellow, "fbcs1.png"},
        {"into a shared map", "",
         R"({"id": 6, "type": 2, "name": "Hub",
             "targetMapInfo": {"baseMapId": "hub", "serialCode": "H", "serialFirst": true, "shared": true}})",
         "Hub", white, "fbcs1.png"},
        {"into a building", "", R"({"id": 7, "type": 4, "name": "Inn", "targetMapInfo": {"baseMapId": "inn"}})",
         "Inn", yellow, "jzcs1.png"},
        {"into a hall", "", R"({"id": 8, "type": 5, "name": "Arena", "targetMapInfo": {"baseMapId": "arena"}})",
         "Arena\n[ M_MAPLINKSPRITE_004 ]", yellow, "fbcs1.png"},
        {"into the first hall of a series", "",
         R"({"id": 9, "type": 5, "name": "Tower",
             "targetMapInfo": {"baseMapId": "t1", "serialCode": "T", "serialFirst": true}})",
         "Tower\n[ M_MAPLINKSPRITE_003 ]\n[ M_MAPLINKSPRITE_004 ]", yellow, "fbcs1.png"},
        {"without a target", "", R"({"id": 10, "type": 1, "name": "Gap"})", "Gap", yellow, "cs1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Set before the exit is made, since its caption is compared with the current series: with
        // FB2 here the Den link loses the suffix it has with an empty code.
        ZQPublicCtrl::getInstance()->setMapInfo(
            MapInfoVO::createWithJsonValue(parsed(std::string(R"({"serialCode": ")") + c.currentSeries + "\"}")));
        MapLinkSprite* exit = addExit(c.link);
        ce::CELabelTTFStroke* caption = exit->getCaption();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), c.caption);
        EXPECT_EQ(caption->getColor(), c.colour);
        EXPECT_EQ(caption->getFontSize(), 11);
        EXPECT_EQ(caption->getPosition(), Point(26, 0));
        // A short step lets the portal animation put its own frame in place of the starting
        // picture.
        step(0.05f);
        EXPECT_EQ(exit->getFrameName(), c.portalFrame);
        // Where the expected frame is cs1.png, the same as the starting picture, only this running
        // action shows that the animation plays.
        EXPECT_EQ(exit->numberOfRunningActions(), 1u);
        exit->removeFromParent();
    }
}

TEST_F(Exits, AnExitClaimsOnlyTouchesInItsAreaAndNeverWhileHidden) {
    testing_support::ClaimingLayer* behind = testing_support::ClaimingLayer::create(1);
    runningScene()->addChild(behind);
    MapLinkSprite* exit = addExit(R"({"id": 5, "type": 1, "name": "East Gate"})");
    // The area runs 26 points to either side of the anchor, from 28 below it to 2 above.
    struct Case {
        const char* where;
        Point at;
        bool claimed;
    };
    // With the anchor at (600, 300) the area covers x from 574 and y from 272 to 302. Its edges
    // count as inside, so (574, 272) is claimed while x 573 or y 271, one point further, is not.
    const Case cases[] = {
        {"on the anchor", {600, 300}, true},         {"at the top edge", {600, 302}, true},
        {"20 points above", {600, 320}, false},      {"at the bottom left corner", {574, 272}, true},
        {"left of it", {573, 290}, false},           {"below it", {600, 271}, false},
    };
    // Running total of taps the exit let through; the layer behind counts cumulatively too, so a
    // claimed tap must leave its count unchanged.
    int unclaimed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        delegate_.calls.clear();
        tap(c.at);
        if (!c.claimed) ++unclaimed;
        EXPECT_EQ(delegate_.calls, c.claimed ? std::vector<std::string>{"exit 5"} : std::vector<std::string>{});
        EXPECT_EQ(behind->began, unclaimed);
    }
    exit->setVisible(false);
    delegate_.calls.clear();
    tap(Point(600, 300));
    EXPECT_TRUE(delegate_.calls.empty());
    // The hidden exit is tapped on its anchor, which it claimed while visible, so the extra touch
    // behind comes from visibility alone.
    EXPECT_EQ(behind->began, unclaimed + 1);
}

TEST_F(Exits, AnExitWithoutItsPicturesIsStillMadeAndSaysSo) {
    // Type 4 plays this animation, so the exit below lacks both its still picture and its portal.
    engine::AnimationCache::getInstance()->removeAnimationByName("jzcs");
    LogSink::clear();
    // Made without addExit, which would give it the existing cs1.png.
    MapLinkSprite* exit = MapLinkSprite::ZQcreate("jz99.png");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->getTexture(), nullptr);
    EXPECT_EQ(LogSink::count("MapLinkSprite: no picture \"jz99.png\""), 1u);
    exit->setMapLinkData(MapLinkVO::createWithJsonValue(parsed(R"({"id": 7, "type": 4, "name": "Inn"})")));
    exit->doInitMapLinkStyle();
    runningScene()->addChild(exit);
    EXPECT_EQ(exit->numberOfRunningActions(), 0u);
    EXPECT_EQ(LogSink::count("MapLinkSprite: no animation \"jzcs\""), 1u);
    // The caption does not depend on the pictures, so the exit can still be read.
    EXPECT_EQ(exit->getCaption()->getString(), "Inn");
}

}  // namespace
