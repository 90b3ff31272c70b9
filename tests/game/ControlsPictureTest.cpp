// The shared controls drawn: a grid with filled, selected and empty tiles, the table
// cells, a button row, a value box and rich-text lines, on one frame with drawing
// on. The pixels at a few places tell that each part lands where its layout puts
// it and above what it should cover. With ZELK_SCREENSHOT_DIR set, the frame is
// also written there as "controls.png", to be looked at.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/view/DVButtonItem.h"
#include "game/view/control/ArticleInfoCell.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileDelegate.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/PlayerInfoCell.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/SingleLineInfoCell.h"
#include "PictureTestSupport.h"

using engine::Point;
using engine::Rgba;
using engine::Size;
using picture_test::at;
using picture_test::picture;
using testing_support::PngPixels;

namespace {

const Rgba kClear(0, 0, 0, 0);
const Rgba kTileBg(60, 60, 70, 255);
const Rgba kTileEdge(110, 110, 120, 255);
const Rgba kSelected(0, 230, 255, 255);
const Rgba kBorder(255, 200, 0, 255);
const Rgba kCellBg(70, 50, 40, 255);
const Rgba kGold(255, 215, 0, 255);

class Shelf : public GridTileDelegate {
public:
    engine::SpriteFrame* gridTileItemContnet(GridTile*, GridTileItem* item) override {
        const std::string name = static_cast<engine::String*>(item->getData())->str();
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name == "potion" ? "potion.png"
                                                                                           : "sword.png");
    }
    engine::SpriteFrame* gridTileItemBorder(GridTile*, GridTileItem*) override {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName("tile_fg_002.png");
    }
    std::string gridTileItemLabel(GridTile*, GridTileItem* item) override {
        return static_cast<engine::String*>(item->getData())->str() == "potion" ? "5" : "*2";
    }
};

class ControlsPictureTest : public picture_test::Drawing<item_test::ItemFixture> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        // Every frame the controls use, as a coloured picture in points (content
        // scale 1 here: pixels are points).
        frame("tile_bg_001.png", picture(36, 36, kTileBg, kTileEdge, 2));
        frame("tile_selected_001.png", picture(40, 40, kClear, kSelected, 3));
        frame("tile_fg_002.png", picture(36, 36, kClear, kBorder, 2));
        frame("tile_add.png", picture(36, 36, kClear, Rgba(255, 255, 255, 90), 6));
        frame("sword.png", picture(28, 28, Rgba(200, 40, 40, 255), Rgba(120, 20, 20, 255), 2));
        frame("potion.png", picture(28, 28, Rgba(40, 180, 60, 255), Rgba(20, 90, 30, 255), 2));
        // Cell backgrounds are stretched over the cell: plain, so that no edge grows.
        frame("item_bg_005_normal.png", picture(20, 20, kCellBg, kCellBg, 0));
        frame("item_bg_005_hl.png", picture(20, 20, Rgba(110, 80, 50, 255), Rgba(110, 80, 50, 255), 0));
        frame("item_bg_006_normal.png", picture(20, 20, kCellBg, kCellBg, 0));
        frame("item_bg_006_hl.png", picture(20, 20, Rgba(110, 80, 50, 255), Rgba(110, 80, 50, 255), 0));
        frame("item_bg_001.png", picture(20, 20, Rgba(30, 30, 30, 255), Rgba(30, 30, 30, 255), 0));
        frame("icon_gold.png", picture(14, 14, kGold, Rgba(180, 140, 0, 255), 2));
        frame("button_001_normal.png", picture(60, 20, Rgba(80, 80, 140, 255), Rgba(150, 150, 210, 255), 2));
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
    }

    Shelf shelf;
};

TEST_F(ControlsPictureTest, GridCellsButtonsAndRichTextDrawWhereTheyAreLaidOut) {
    GridTile* grid = GridTile::create(&shelf, 2, 3, 4, 8);
    grid->setPosition(Point(40, 480));
    grid->setISMState(2);
    engine::Array* data = engine::Array::create();
    for (const char* name : {"sword", "potion", "sword", "potion"}) data->addObject(engine::String::create(name));
    grid->setGridData(data);
    grid->selectItemByIndex(1, false);
    runningScene()->addChild(grid);

    ArticleInfoCell* article = ArticleInfoCell::create();
    article->getSpiritItem()->setContentImage(
        engine::SpriteFrameCache::getInstance()->spriteFrameByName("sword.png"));
    article->getSpiritItem()->setLabel("*3");
    article->getNameTL()->setString("Iron Sword");
    article->getLevelTL()->setString("Lv 10");
    article->setCurrencyImg(2);
    article->getPriceTL()->setString("5000");
    article->setPosition(Point(220, 520));
    runningScene()->addChild(article);

    SingleLineInfoCell* line = SingleLineInfoCell::create();
    line->getLeftTL()->setString("Wins");
    line->getRightTL()->setString("12");
    line->setPosition(Point(220, 480));
    runningScene()->addChild(line);

    PlayerInfoCell* player = PlayerInfoCell::createWithTitles("Ann", "Lv 12", "Archer");
    player->setPosition(Point(220, 420));
    runningScene()->addChild(player);
    LongPlayerInfoCell* longPlayer = LongPlayerInfoCell::createWithTitles("Bob", "Lv 30", "Mage", "Zhou", "Wolves");
    longPlayer->setPosition(Point(420, 520));
    runningScene()->addChild(longPlayer);

    engine::Array* items = engine::Array::create();
    for (const char* title : {"Use", "Sell", "Split", "Bank"}) items->addObject(DVButtonItem::create(title, 1));
    DVButtons* buttons = DVButtons::create(items);
    buttons->setPosition(Point(420, 440));
    runningScene()->addChild(buttons);

    ItemLabel* box = ItemLabel::createWithSize(Size(90, 22));
    box->setString("123456");
    box->setPosition(Point(640, 450));
    runningScene()->addChild(box);

    const std::vector<std::string> lines = {
        "<img src='icon_gold.png' type='2' /><font color='0xddbe06' size='12'> 1200</font><font> / 5000</font>",
        "<font size='14' color='0x00ff00'>Level 30</font><font color='0xff0000'> needs realm 2</font>",
        "<font>HP < 10</font>",
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        RTLabel* label = RTLabel::create(lines[i]);
        label->setPosition(Point(40, 300 - 30 * static_cast<float>(i)));
        runningScene()->addChild(label);
    }

    const PngPixels pixels = shot("controls.png");
    // Tile 1 (top row, middle) is selected: the selected frame's edge sits 2 points
    // outside the 36-point tile, above its border.
    EXPECT_EQ(at(pixels, Point(40 + 40 + 18, 480 + 80 + 1)), kSelected);
    // Tile 0: the border over the content, the content in the middle.
    EXPECT_EQ(at(pixels, Point(40 + 1, 480 + 80 - 18)), kBorder);
    EXPECT_EQ(at(pixels, Point(40 + 18, 480 + 80 - 18)), Rgba(200, 40, 40, 255));
    // Tile 5 (bottom right) is empty: its background shows.
    EXPECT_EQ(at(pixels, Point(40 + 80 + 18, 480 + 18)), kTileBg);
    // The article cell's background and its currency icon left of the price.
    EXPECT_EQ(at(pixels, Point(220 + 170, 520 + 3)), kCellBg);
    EXPECT_EQ(at(pixels, Point(220 + 44 + 7, 520 + 12)), kGold);
    // The rich-text line's icon stands on the base line at its left.
    EXPECT_EQ(at(pixels, Point(40 + 7, 300 + 7)), kGold);
}

}  // namespace
