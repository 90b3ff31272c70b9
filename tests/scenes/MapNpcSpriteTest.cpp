// Map items and NPC figures: touches on the inner rectangle through the harness,
// names coloured by type, the fallback picture, the standby animation and its
// sheet, the status icon, and the names refused from records.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MapFigureFixture.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Values.h"
#include "scenes/map/MapNpcSprite.h"
#include "support/ClaimingLayer.h"

using engine::LogSink;
using engine::Point;
using engine::Rgb;
using map_test::MapFigureTest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class MapItems : public MapFigureTest {
protected:
    void SetUp() override {
        MapFigureTest::SetUp();
        behind_ = testing_support::ClaimingLayer::create(1);
        runningScene()->addChild(behind_);
    }

    // A still item of the 48 x 40 picture "monster.png" centred at `at`.
    MapNpcSprite* addItem(int itemType, const Point& at, const std::string& picture = "monster.png",
                          const std::string& standby = "") {
        MapNpcSprite* item = MapNpcSprite::create(picture, itemType, standby);
        if (!item) return nullptr;
        item->setMapNpcData(engine::Integer::create(itemType));
        item->setDelegate(&delegate_);
        item->setPosition(at);
        runningScene()->addChild(item);
        return item;
    }

    testing_support::ClaimingLayer* behind_ = nullptr;
};

TEST_F(MapItems, OnlyTheInnerRectangleHighlightsAndTellsAndNoTouchIsClaimed) {
    // The picture spans (376, 280) to (424, 320); its inner rectangle leaves out
    // the left 12 and the bottom 10 points.
    MapNpcSprite* item = addItem(FDPixelSprite::kMonster, Point(400, 300));
    struct Case {
        const char* where;
        Point at;
        bool told;
    };
    const Case cases[] = {
        {"centre", {400, 300}, true},
        {"left quarter", {385, 300}, false},
        {"bottom quarter", {400, 287}, false},
        {"inner corner", {388, 290}, true},
        {"top right corner", {424, 320}, true},
        {"outside", {430, 300}, false},
    };
    int touches = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        delegate_.calls.clear();
        tap(c.at);
        ++touches;
        EXPECT_EQ(delegate_.calls, c.told ? std::vector<std::string>{"item 2"} : std::vector<std::string>{});
        EXPECT_EQ(item->getHighlight()->isVisible(), c.told);
        EXPECT_EQ(behind_->began, touches);  // the map layer beneath sees every touch
    }
    ASSERT_FALSE(delegate_.touchedItems.empty());
    EXPECT_EQ(delegate_.touchedItems.back(), item->getMapNpcData());
}

TEST_F(MapItems, OverlappingItemsAreAllToldButHiddenOnesNot) {
    addItem(FDPixelSprite::kMonster, Point(400, 300));
    MapNpcSprite* article = addItem(FDPixelSprite::kArticle, Point(410, 305));
    MapNpcSprite* hidden = addItem(FDPixelSprite::kNpc, Point(405, 300));
    hidden->setVisible(false);
    tap(Point(412, 308));
    EXPECT_THAT(delegate_.calls, UnorderedElementsAre("item 2", "item 3"));
    article->setVisible(false);
    delegate_.calls.clear();
    tap(Point(412, 308));
    EXPECT_THAT(delegate_.calls, ElementsAre("item 2"));
}

TEST_F(MapItems, StillAndAnimatedItemsLayOutTheirPictureAndHighlight) {
    MapNpcSprite* still = addItem(FDPixelSprite::kMonster, Point(400, 300));
    EXPECT_EQ(still->getFrameName(), "monster.png");
    EXPECT_EQ(still->getMapName(), "monster.png");
    EXPECT_EQ(still->getRoleSprite()->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(still->getRoleSprite()->getPosition(), Point(0, 0));
    EXPECT_EQ(still->getHighlight()->getBlendFunc().dst, engine::gl_blend::ONE);
    EXPECT_EQ(still->getHighlight()->getBlendFunc().src, engine::gl_blend::SRC_ALPHA);
    EXPECT_EQ(still->getHighlight()->getOpacity(), 150);
    EXPECT_FALSE(still->getHighlight()->isVisible());

    MapNpcSprite* animated = addItem(FDPixelSprite::kNpc, Point(200, 300), "mapnpc.bundle/elder", "elder");
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(animated->getFrameName(), "");  // only the picture child shows
    EXPECT_EQ(animated->getContentSize(), engine::Size(50, 70));
    EXPECT_EQ(animated->getRoleSprite()->getPosition(), Point(25, 35));
    EXPECT_EQ(animated->getHighlight()->getBlendFunc().src, engine::gl_blend::ONE);
    EXPECT_EQ(animated->getHighlight()->getOpacity(), 180);

    // A picture that is neither a frame nor an image file shows the fallback.
    MapNpcSprite* unknown = addItem(FDPixelSprite::kArticle, Point(600, 300), "nothing.png");
    EXPECT_EQ(unknown->getRoleSprite()->getFrameName(), "defaultNPC.png");
    EXPECT_EQ(unknown->getMapName(), "nothing.png");
    EXPECT_EQ(unknown->getMapItemID(), 0);
    EXPECT_EQ(unknown->getMapArticleID(), -1);
    EXPECT_EQ(unknown->getMapPositionX(), -1);
    EXPECT_EQ(unknown->getMapPositionY(), -1);
}

TEST_F(MapItems, NamesAreColouredByItemTypeAndFollowTheMirror) {
    struct Case {
        int itemType;
        Rgb colour;
    };
    const Case cases[] = {{FDPixelSprite::kNpc, Rgb(255, 255, 0)},
                          {FDPixelSprite::kMonster, Rgb(255, 102, 102)},
                          {FDPixelSprite::kArticle, Rgb(0, 255, 0)},
                          {FDPixelSprite::kTown, Rgb(0, 255, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemType);
        MapNpcSprite* item = addItem(c.itemType, Point(400, 300));
        item->setNpcName("Old Wu");
        ce::CELabelTTFStroke* name = item->getNameLabel();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "Old Wu");
        EXPECT_EQ(name->getColor(), c.colour);
        EXPECT_EQ(name->getFontSize(), 10);
        EXPECT_EQ(name->getFontName(), "ArialRoundedMTBold");
        EXPECT_EQ(name->getPosition(), Point(24, 50));
        item->setScaleX(-1);
        item->doSetFilp(-1);
        EXPECT_EQ(name->getScaleX(), -1);
        // Renaming keeps the one label.
        item->setNpcName("Wu");
        EXPECT_EQ(item->getChildrenCount(), 3u);
        item->removeFromParent();
    }
}

TEST_F(MapItems, TheStandbyAnimationLoopsItsFramesAndStopsAtAMissingFrameZero) {
    MapNpcSprite* elder = addItem(FDPixelSprite::kNpc, Point(200, 300), "mapnpc.bundle/elder", "elder");
    MapNpcSprite* ghost = addItem(FDPixelSprite::kNpc, Point(500, 300), "mapnpc.bundle/ghost", "ghost");
    EXPECT_EQ(elder->getRoleSprite()->getFrameName(), "elder_0.png");
    EXPECT_EQ(ghost->getRoleSprite()->getFrameName(), "defaultNPC.png");
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        step(0.125f);  // one tick of 0.1 s a frame
        shown.push_back(elder->getRoleSprite()->getFrameName());
        // The ghost's sheet has frames 1 and 2 but no frame 0: it never plays.
        EXPECT_EQ(ghost->getRoleSprite()->getFrameName(), "defaultNPC.png");
    }
    EXPECT_THAT(shown, ElementsAre("elder_0.png", "elder_1.png", "elder_2.png", "elder_0.png", "elder_1.png"));
    elder->doClear();
    stepFrames(3, 0.125f);
    EXPECT_EQ(elder->getRoleSprite()->getFrameName(), "elder_1.png");

    // The standby sheet goes with its item.
    elder->removeFromParent();
    step();
    EXPECT_EQ(ZQUtils::getDisplayFrameByName("elder_1.png"), nullptr);

    // A standby name holding ".png" is a still picture.
    MapNpcSprite* still = addItem(FDPixelSprite::kNpc, Point(300, 300), "monster.png", "monster.png");
    EXPECT_EQ(still->getStandbyName(), "");
    EXPECT_EQ(still->getFrameName(), "monster.png");
}

TEST_F(MapItems, TheStatusIconBobsAboveTheItemUnlessItHasNoPicture) {
    MapNpcSprite* npc = addItem(FDPixelSprite::kNpc, Point(400, 300));
    npc->doSetStatusSprite("quest.png");
    engine::Sprite* icon = npc->getStatusSprite();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getFrameName(), "quest.png");
    EXPECT_EQ(icon->getPosition(), Point(24, 70));
    EXPECT_TRUE(icon->isVisible());
    step(0.3f);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 72.5f);

    // A change in mid-bob bobs from the icon's own place.
    npc->doChangeStatusSprite("quest_done.png", true);
    EXPECT_EQ(icon->getFrameName(), "quest_done.png");
    EXPECT_EQ(icon->getPosition(), Point(24, 70));
    // An empty name shows the icon's own picture again.
    npc->doChangeStatusSprite("", false);
    EXPECT_EQ(icon->getFrameName(), "quest.png");
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->numberOfRunningActions(), 1u);

    // Without any picture it only shows or hides; a missing one leaves it empty.
    MapNpcSprite* plain = addItem(FDPixelSprite::kNpc, Point(200, 300));
    plain->doSetStatusSprite("");
    EXPECT_EQ(plain->getStatusSprite()->numberOfRunningActions(), 0u);
    plain->doChangeStatusSprite("", false);
    EXPECT_FALSE(plain->getStatusSprite()->isVisible());
    EXPECT_EQ(plain->getStatusSprite()->numberOfRunningActions(), 0u);
    plain->doChangeStatusSprite("no_such_icon.png", true);
    EXPECT_EQ(plain->getStatusSprite()->getFrameName(), "");
    EXPECT_EQ(plain->getStatusSprite()->numberOfRunningActions(), 1u);
}

TEST_F(MapItems, PictureAndStandbyNamesFromOutsideAreRefused) {
    for (const char* name : {"../elder", "/data/elder", "npc/../../elder"}) {
        SCOPED_TRACE(name);
        LogSink::clear();
        // A refused standby sheet: the item stands still on its picture.
        MapNpcSprite* standby = addItem(FDPixelSprite::kNpc, Point(200, 300), "monster.png", name);
        EXPECT_TRUE(LogSink::contains("MapNpcSprite: refused the standby name"));
        EXPECT_EQ(standby->getStandbyName(), "");
        EXPECT_EQ(standby->getFrameName(), "monster.png");
        // A refused picture: the fallback shows, and no file of that name is read.
        MapNpcSprite* picture = addItem(FDPixelSprite::kNpc, Point(300, 300), std::string(name) + ".png");
        EXPECT_TRUE(LogSink::contains("FDPixelSprite: refused the picture name"));
        EXPECT_EQ(picture->getFrameName(), "defaultNPC.png");
    }
}

TEST_F(MapItems, AnItemWithoutAnyPictureIsStillMadeAndSaysSoOnce) {
    engine::SpriteFrameCache::getInstance()->removeAllFrames();
    LogSink::clear();
    MapNpcSprite* item = addItem(FDPixelSprite::kMonster, Point(400, 300), "monster.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTexture(), nullptr);
    EXPECT_EQ(item->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(LogSink::count("FDPixelSprite: no picture \"monster.png\", \"defaultNPC.png\""), 1u);
}

}  // namespace
