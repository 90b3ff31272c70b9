// The grid of tiles as a player meets it: a 2 x 3 grid with gaps (4, 8) on the
// screen, filled through its delegate and tapped at design points, in single and
// multiple choice; and the tile's own marks, blinking, flash and grey picture.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "common/ce/CEEvent.h"
#include "common/extensions/BYGraySprite.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/Audio.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameData.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileDelegate.h"
#include "game/view/control/GridTileItem.h"
#include "support/EngineFixture.h"

using engine::Point;
using engine::Size;

namespace {

using testing_support::worldCentre;

// Only looks the frame up, so the name must already be in the cache. The screen's answers and the
// tests that set a picture by hand both use it.
engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// A screen that shows a text per tile, with the picture and border `looks` gives
// that text (by default the unknown picture in the common border), and writes down
// every call, as "call index".
class RecordingScreen : public engine::Object, public GridTileDelegate {
public:
    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override { note("touched", grid, item); }
    // Notes the question and leaves the answer to the default of GridTileDelegate, so the tests
    // run under that rule and not under one of their own.
    bool gridTileItemWillSeleted(GridTile* grid, GridTileItem* item) override {
        note("will", grid, item);
        return GridTileDelegate::gridTileItemWillSeleted(grid, item);
    }
    void gridTileItemSelected(GridTile* grid, GridTileItem* item) override { note("selected", grid, item); }
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override {
        note("content", grid, item);
        return frame(look(item).picture);
    }
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override {
        note("border", grid, item);
        return frame(look(item).border);
    }
    // Takes the tile's data for a String without a check, as look() does. That holds because the
    // grid asks these questions for filled tiles only, which the filling test pins down.
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override {
        note("label", grid, item);
        return static_cast<engine::String*>(item->getData())->str();
    }

    struct Look {
        const char* picture = "tile_unknown.png";
        const char* border = "tile_fg_002.png";
    };
    // Keyed by the text and not by the tile, so a look follows its record wherever the record is
    // shown. An entry must be set before setGridData, which is when the grid asks for it.
    std::map<std::string, Look> looks;
    std::vector<std::string> calls;

private:
    // A text without an entry gets the defaults: "t3" is shown with tile_unknown.png inside
    // tile_fg_002.png.
    Look look(GridTileItem* item) const {
        const auto found = looks.find(static_cast<engine::String*>(item->getData())->str());
        return found == looks.end() ? Look{} : found->second;
    }
    // The index is the tile's place in the grid's own array, so a touch on the third tile is
    // written down as "touched 2".
    void note(const char* call, GridTile* grid, GridTileItem* item) {
        calls.push_back(std::string(call) + " " + std::to_string(grid->getTiles()->indexOfObject(item)));
    }
};

// texts(3) holds "t0", "t1" and "t2", so the text names the tile that should show it. Each call
// makes new String objects; the refill test relies on equal texts in different objects.
engine::Array* texts(int count) {
    engine::Array* data = engine::Array::create();
    for (int i = 0; i < count; ++i) data->addObject(engine::String::create("t" + std::to_string(i)));
    return data;
}

class GridTileTest : public item_test::ItemFixture {
protected:
    // The sound flag is switched on here for every test, because clicks() can count only what is
    // played. The grid check is fatal, as the next lines use the pointer.
    void SetUp() override {
        ItemFixture::SetUp();
        GameData::getInstance()->setSoundEffectFlag(true);
        grid = GridTile::create(&screen, 2, 3, 4, 8);
        ASSERT_NE(grid, nullptr);
        grid->setPosition(Point(300, 200));
        runningScene()->addChild(grid);
    }

    GridTileItem* tile(int index) const { return grid->getTile(index); }
    void tapTile(int index) { tap(worldCentre(tile(index))); }
    // The indices come in the order of the selection list, not in grid order: tapping 4 and then 0
    // gives {4, 0}.
    std::vector<int> selected() const {
        std::vector<int> indices;
        for (GridTileItem* item : engine::each<GridTileItem>(grid->getMultiSelectedItems())) {
            indices.push_back(static_cast<int>(grid->getTiles()->indexOfObject(item)));
        }
        return indices;
    }
    // Hands out the calls noted so far and leaves the list empty, so each expectation sees only
    // what happened since the last one. Called without using the result, it drops the calls of a
    // preparing step.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> calls;
        calls.swap(screen.calls);
        return calls;
    }
    // Counts over the whole journal and clears nothing, so the number adds up through a test until
    // clearJournal is called.
    static unsigned clicks() {
        unsigned count = 0;
        for (const std::string& line : engine::Audio::getInstance()->getJournal()) {
            if (line == "playEffect sound/click.mp3") ++count;
        }
        return count;
    }

    // The grid is given the address of this member, so it has to live as long as the grid may call
    // it.
    RecordingScreen screen;
    // A plain pointer. The scene the grid was added to keeps it alive, so a test that takes it out
    // of the scene must retain it first.
    GridTile* grid = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(GridTileTest, RowsStandFromTheTopWithTheirGaps) {
    // No rows or no columns give no grid at all, not an empty one.
    EXPECT_EQ(GridTile::create(&screen, 0, 3, 4, 8), nullptr);
    EXPECT_EQ(GridTile::create(&screen, 2, 0, 4, 8), nullptr);
    // Three tiles of 36 with two gaps of 4 make 116, and two tiles of 36 with one gap of 8 make
    // 80.
    EXPECT_EQ(grid->getContentSize(), Size(116, 80));
    ASSERT_EQ(grid->getTiles()->count(), 6u);
    // Corners are measured in the grid's own space with y growing upwards, so the first row starts
    // at 80. Tile 2 stands at x 2 * (36 + 4) = 80, and tile 3 begins the second row at y 80 - (36
    // + 8) = 36.
    auto topLeft = [&](int index) {
        const engine::Rect box = tile(index)->boundingBox();
        return Point(box.getMinX(), box.getMaxY());
    };
    EXPECT_EQ(topLeft(0), Point(0, 80));
    EXPECT_EQ(topLeft(2), Point(80, 80));
    EXPECT_EQ(topLeft(3), Point(0, 36));
    EXPECT_EQ(topLeft(5), Point(80, 36));
    EXPECT_EQ(tile(0)->getContentSize(), Size(36, 36));
    EXPECT_EQ(tile(0)->getTouchPriority(), GridTileItem::kDefaultTouchPriority);
    grid->setTouchPriority(-205);
    // The last tile is asked, which shows that the grid hands its priority on to its tiles.
    EXPECT_EQ(tile(5)->getTouchPriority(), -205);
}

TEST_F(GridTileTest, FillingAsksTheDelegateForEachFilledTileInOrder) {
    grid->setGridData(texts(8));
    // Eight texts meet six tiles, so 6 * 3 = 18 questions are asked, and "t6" and "t7" cause none.
    EXPECT_EQ(takeCalls().size(), 18u) << "three questions for each of the six tiles";
    EXPECT_EQ(grid->getData()->count(), 8u) << "the objects beyond the tiles are kept";
    EXPECT_EQ(tile(5)->getLabel()->getString(), "t5");

    // Add-mark state 2 is what puts the add mark on the empty tiles checked below. It is set
    // before the refill.
    grid->setISMState(2);
    grid->setGridData(texts(4));
    EXPECT_EQ(takeCalls(), (Calls{"content 0", "border 0", "label 0", "content 1", "border 1", "label 1",
                                  "content 2", "border 2", "label 2", "content 3", "border 3", "label 3"}));
    EXPECT_NE(tile(3)->getContentSprite(), nullptr);
    EXPECT_NE(tile(3)->getBorderSprite(), nullptr);
    EXPECT_FALSE(tile(3)->getBgSprite()->isVisible()) << "the border stands for the background";
    EXPECT_EQ(tile(3)->getMarkSprite(), nullptr) << "a filled tile shows no add mark";
    // Tiles 4 and 5 showed "t4" and "t5" after the first filling, so this also checks that a
    // shorter list takes the old picture and caption away.
    for (int empty : {4, 5}) {
        EXPECT_EQ(tile(empty)->getData(), nullptr);
        EXPECT_EQ(tile(empty)->getContentSprite(), nullptr);
        EXPECT_TRUE(tile(empty)->getBgSprite()->isVisible());
        EXPECT_EQ(tile(empty)->getLabel()->getString(), "");
        ASSERT_NE(tile(empty)->getMarkSprite(), nullptr) << empty;
        EXPECT_EQ(tile(empty)->getMarkSprite()->getFrameName(), "tile_add.png");
    }

    // No data empties the whole grid without asking the delegate anything.
    grid->setGridData(nullptr);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(tile(0)->getData(), nullptr);
    EXPECT_NE(tile(0)->getMarkSprite(), nullptr) << "emptied tiles keep the add mark";
}

// A refill keeps what a tile shows alike: the same picture sprites and the same
// caption picture; a tile whose record changes shows its new picture and border on
// the sprites it has and draws its caption alone again.
TEST_F(GridTileTest, ARefillKeepsWhatStaysAlikeAndDrawsOnlyWhatChanged) {
    engine::Array* first = texts(4);
    grid->setGridData(first);
    std::vector<engine::Node*> contents, borders;
    std::vector<engine::RenderTarget*> captions;
    for (int i = 0; i < 4; ++i) {
        contents.push_back(tile(i)->getContentSprite());
        borders.push_back(tile(i)->getBorderSprite());
        // The canvas stands for the drawn caption: the same pointer after the refill means the
        // text was not drawn again.
        captions.push_back(tile(i)->getLabel()->getCanvas());
    }
    // Selected only so that the refill has something to unselect.
    tile(1)->setSelected(true);
    engine::Array* second = texts(4);
    second->replaceObjectAtIndex(2, engine::String::create("other"));
    screen.looks["other"] = {"tile_fg_000.png", "tile_fg_001.png"};
    grid->setGridData(second);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The data are new objects even where the texts are equal, so a tile has to take the new
        // record although its picture and caption stay.
        EXPECT_EQ(tile(i)->getData(), second->objectAtIndex(static_cast<unsigned>(i)));
        EXPECT_EQ(tile(i)->getContentSprite(), contents[static_cast<size_t>(i)]);
        EXPECT_EQ(tile(i)->getBorderSprite(), borders[static_cast<size_t>(i)]);
        // For tiles 0, 1 and 3 the canvas must be the old one, and for tile 2 it must be another,
        // so the two sides agree in each case.
        EXPECT_EQ(tile(i)->getLabel()->getCanvas() == captions[static_cast<size_t>(i)], i != 2) << "caption drawn again";
        EXPECT_FALSE(tile(i)->isSelected());
    }
    EXPECT_EQ(tile(2)->getLabel()->getString(), "other");
    EXPECT_EQ(tile(2)->getContentSprite()->getFrameName(), "tile_fg_000.png");
    EXPECT_EQ(tile(2)->getBorderSprite()->getFrameName(), "tile_fg_001.png");
    EXPECT_EQ(tile(1)->getContentSprite()->getFrameName(), "tile_unknown.png");
}

TEST_F(GridTileTest, SingleChoiceKeepsTheLastTappedFilledTile) {
    grid->setGridData(texts(4));
    // Drops the questions of the filling, so that only the taps are seen below.
    takeCalls();
    engine::Audio::getInstance()->clearJournal();

    tapTile(1);
    // The order matters to a screen: it is asked first, then told of the touch, and told of the
    // selection last.
    EXPECT_EQ(takeCalls(), (Calls{"will 1", "touched 1", "selected 1"}));
    EXPECT_EQ(selected(), std::vector<int>{1});
    EXPECT_TRUE(tile(1)->getSelectedSprite()->isVisible());
    EXPECT_EQ(clicks(), 1u);

    tapTile(2);
    EXPECT_EQ(takeCalls(), (Calls{"will 2", "touched 2", "selected 2"}));
    EXPECT_EQ(selected(), std::vector<int>{2});
    EXPECT_FALSE(tile(1)->isSelected());
    EXPECT_FALSE(tile(1)->getSelectedSprite()->isVisible());

    tapTile(2);
    EXPECT_EQ(takeCalls(), (Calls{"will 2", "touched 2", "selected 2"})) << "the selected tile is reported again";
    EXPECT_EQ(selected(), std::vector<int>{2});

    tapTile(5);
    EXPECT_EQ(takeCalls(), (Calls{"will 5", "touched 5"})) << "an empty tile is touched, not selected";
    EXPECT_EQ(selected(), std::vector<int>{2});
    // The taps on tiles 1, 2 and 2 make three clicks, and the tap on the empty tile 5 adds none.
    EXPECT_EQ(clicks(), 3u) << "an empty tile plays no click";

    GameData::getInstance()->setSoundEffectFlag(false);
    tapTile(0);
    EXPECT_EQ(clicks(), 3u) << "sound effects off";

    // A drag is no tap.
    takeCalls();
    // A move of 25 leaves the tile, whose half width is 18, crosses the gap of 4 and ends 3 inside
    // tile 4. Neither tile may report a touch.
    drag(worldCentre(tile(3)), worldCentre(tile(3)) + Point(25, 0));
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(GridTileTest, MultipleChoiceTogglesTilesAndKeepsTheirOrder) {
    grid->setGridData(texts(6));
    grid->setChoiceMode(kGridTileMultipleChoice);
    takeCalls();
    tapTile(4);
    tapTile(0);
    EXPECT_EQ(selected(), (std::vector<int>{4, 0}));
    // In multiple choice the single selected item is the one chosen last.
    EXPECT_EQ(grid->singleSelectedItem(), tile(0));
    takeCalls();

    tapTile(4);
    EXPECT_EQ(takeCalls(), (Calls{"will 4", "touched 4"})) << "a second touch unselects without selecting";
    EXPECT_EQ(selected(), std::vector<int>{0});

    grid->setChoiceMode(kGridTileMultipleChoice);
    EXPECT_EQ(selected(), std::vector<int>{0}) << "the same mode keeps the selection";
    // Only a real change of the mode clears the selection; setting the present mode again has just
    // left it alone.
    grid->setChoiceMode(kGridTileSingleChoice);
    EXPECT_TRUE(selected().empty()) << "a new mode unselects everything";
    EXPECT_EQ(grid->singleSelectedItem(), nullptr);
}

TEST_F(GridTileTest, SelectingInCodeCanPostTheTouchAsATapWould) {
    grid->setGridData(texts(6));
    takeCalls();
    // Valid indices run from 0 to 5. The values just outside are ignored, even with a touch to
    // post.
    grid->selectItemByIndex(-1, true);
    grid->selectItemByIndex(6, true);
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(takeCalls().empty());

    grid->selectItemByIndex(3, false);
    EXPECT_EQ(selected(), std::vector<int>{3});
    EXPECT_TRUE(takeCalls().empty()) << "no post, no report";
    grid->selectItemByIndex(2, true);
    EXPECT_EQ(takeCalls(), (Calls{"will 2", "touched 2", "selected 2"}));
    EXPECT_EQ(selected(), std::vector<int>{2});
    // The call ends early on a tile that is selected already, whereas a tap on it would be
    // reported again.
    grid->selectItemByIndex(2, true);
    EXPECT_TRUE(takeCalls().empty()) << "already selected";

    // In multiple choice the posted touch finds the tile selected and unselects it.
    grid->setChoiceMode(kGridTileMultipleChoice);
    // The change of mode has cleared tile 2. Tile 1 is selected first and touched afterwards, so
    // the touch toggles it off and no "selected" follows.
    grid->selectItemByIndex(1, true);
    EXPECT_EQ(takeCalls(), (Calls{"will 1", "touched 1"}));
    EXPECT_TRUE(selected().empty());

    // Nothing is selected at this point, so an empty list afterwards shows that the tap chose
    // nothing.
    grid->setDelegate(nullptr);
    tapTile(1);
    EXPECT_TRUE(selected().empty()) << "without a delegate a tap selects nothing";
}

TEST_F(GridTileTest, AnEmptiedTileKeepsItsGreyFlag) {
    grid->setGridData(texts(1));
    // The flag belongs to the tile and not to its sprite: clear() removes the sprite, and the one
    // made later for the new picture comes out grey.
    tile(0)->grayingContent(true);
    EXPECT_TRUE(tile(0)->getContentSprite()->isGray());
    grid->clear();
    EXPECT_EQ(tile(0)->getContentSprite(), nullptr);
    tile(0)->setContentImage(frame("tile_unknown.png"));
    ASSERT_NE(tile(0)->getContentSprite(), nullptr);
    EXPECT_TRUE(tile(0)->getContentSprite()->isGray());
}

TEST_F(GridTileTest, TheMarkBlinksFromTheNextDrawAndAgainAfterTheTileCameBack) {
    GridTileItem* item = tile(0);
    item->setMarkImage(frame("tile_add.png"));
    engine::Sprite* mark = item->getMarkSprite();
    // Setting the mark only raises a flag, and the next draw works out whether it blinks. A step
    // is therefore needed before the actions can be counted.
    EXPECT_TRUE(item->isMarkAnimateDirty());
    step();
    EXPECT_FALSE(item->isMarkAnimateDirty());
    EXPECT_EQ(mark->numberOfRunningActions(), 0u) << "neither twinkling nor in add-mark state 1";
    EXPECT_TRUE(engine::LogSink::contains("GridTileItem::visit()-->updataMarkSpriteAnimate()"));

    // Asked for twice, the blinking must still be one action and not two running on the same
    // sprite.
    item->setMarkIsTwinkle(true);
    item->setMarkIsTwinkle(true);
    step();
    EXPECT_EQ(mark->numberOfRunningActions(), 1u);
    stepFrames(45);  // 0.7 s: faded out, waiting
    EXPECT_LT(mark->getOpacity(), 10);

    // Held by hand while it is out of the scene, or removing it could destroy it. The release
    // comes after addChild, when the scene holds it again.
    grid->retain();
    grid->removeFromParentAndCleanup(false);
    // Removal without clean-up does not end the actions by itself, so the tile stops its own
    // blinking on leaving and raises the flag for its return.
    EXPECT_EQ(mark->numberOfRunningActions(), 0u);
    EXPECT_TRUE(item->isMarkAnimateDirty());
    runningScene()->addChild(grid);
    grid->release();
    step();
    EXPECT_EQ(mark->numberOfRunningActions(), 1u) << "blinking again";
    // The mark had faded below 10 before it left, so 255 means that the blinking began anew
    // instead of going on.
    EXPECT_EQ(mark->getOpacity(), 255) << "from the start";

    // Twinkling is turned off first, so the one action counted next comes from the add-mark state
    // alone.
    item->setMarkIsTwinkle(false);
    item->setISMState(1);  // an empty tile in add-mark state 1 blinks too
    step();
    EXPECT_EQ(mark->numberOfRunningActions(), 1u);
    item->setData(engine::String::create("x"));
    EXPECT_EQ(item->getMarkSprite(), nullptr) << "a filled tile drops the add mark";
}

TEST_F(GridTileTest, AFlashRunsTwiceThenGoes) {
    GridTileItem* item = tile(0);
    item->palyFlashAnimate();
    engine::Sprite* flash = item->getFlashSprite();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getZOrder(), GridTileItem::kZFlash);
    EXPECT_EQ(flash->getBlendFunc().dst, engine::gl_blend::ONE) << "additive";
    stepFrames(64);  // 1.0 s
    item->palyFlashAnimate();
    EXPECT_EQ(item->getFlashSprite(), flash) << "a second flash starts again on the same sprite";
    // Two seconds after the second call are three after the first. The flash is still there only
    // because the second call set its time back.
    stepFrames(128);  // 2.0 s: not yet over
    EXPECT_EQ(item->getFlashSprite(), flash);
    // Together 144 frames of 1/64 s have passed since the restart, and the flash has taken its
    // sprite away by then.
    stepFrames(16);  // 2.25 s
    EXPECT_EQ(item->getFlashSprite(), nullptr);
    EXPECT_EQ(item->getChildrenCount(), 3u) << "background, selected frame and caption";
}

}  // namespace
