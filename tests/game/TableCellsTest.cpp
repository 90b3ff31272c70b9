// The table cells, the value box, the button row of detail dialogs and the use
// pop-ups of the main screen: each cell's layout as the scene dump shows it, the
// button row on its own copy of the items, and the pop-up the player taps being the
// one used and taken away.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Array.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/MainUIController.h"
#include "support/FrameSteps.h"
#include "support/ScreenMessages.h"
#include "game/controller/RoleInfoController.h"
#include "services/GameService.h"
#include "game/util/ViewManager.h"
#include "game/view/DVButtonItem.h"
#include "game/view/control/ArticleInfoCell.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/PlayerInfoCell.h"
#include "game/view/control/SingleLineInfoCell.h"
#include "game/view/control/UseableArticleTips.h"
#include "session/ZQAI.h"
#include "support/ClaimingLayer.h"
#include "support/EngineFixture.h"

using engine::Point;
using engine::Size;
using testing_support::worldCentre;

namespace {

// The background pair of a cell of that size as the dump shows it, frames of 20 x 20.
std::string backgrounds(const char* family, float width, float height) {
    // The dump prints two decimals, so the numbers are formatted the same way; the text is
    // compared character by character.
    const std::string size = engine::formatString("size=(%.2f,%.2f)", width, height);
    // A 20 x 20 frame is stretched to the cell: 178 x 42 gives scale=(8.90,2.10). Frames
    // registered at another size in SetUp would make this division wrong.
    const std::string scale = engine::formatString("scale=(%.2f,%.2f)", width / 20, height / 20);
    // Two holders of the cell's size, each with one stretched sprite: the normal one shows, the
    // _hl one is there from the start but hidden. The leading spaces are the depth below the cell,
    // whose own line has none.
    return "  Node tag=-1 z=0 pos=(0.00,0.00) " + size + "\n" +
           "    Sprite tag=-1 z=0 pos=(0.00,0.00) size=(20.00,20.00) anchor=(0.00,0.00) " + scale + " frame=\"" +
           family + "_normal.png\"\n" + "  Node tag=-1 z=0 pos=(0.00,0.00) " + size + " hidden\n" +
           "    Sprite tag=-1 z=0 pos=(0.00,0.00) size=(20.00,20.00) anchor=(0.00,0.00) " + scale + " frame=\"" +
           family + "_hl.png\"\n";
}

// An empty item tile by the point `anchor` at `position`.
std::string tile(const char* position, const char* anchor, const std::string& indent = "  ") {
    // The default indent puts the tile directly under the cell, and its sprites and label two
    // spaces deeper. The label is empty, hence its zero size and no text entry.
    return indent + "GridTileItem tag=-1 z=0 pos=" + position + " size=(36.00,36.00) anchor=" + anchor +
           " touch=-201 swallow\n" +
           indent + "  Sprite tag=-1 z=0 pos=(18.00,18.00) size=(36.00,36.00) frame=\"tile_bg_001.png\"\n" + indent +
           "  Sprite tag=-1 z=7 pos=(18.00,18.00) size=(36.00,36.00) hidden frame=\"tile_selected_001.png\"\n" +
           indent +
           "  ce::CELabelTTFStroke tag=-1 z=10 pos=(36.00,-1.00) size=(0.00,0.00) anchor=(1.00,0.00) "
           "color=(0,255,0) fontSize=10.00\n";
}

// Layouts are compared as whole dumps, so the frames behind them need fixed, known sizes: sprite
// sizes and scales are part of the expected text.
class TableCellsTest : public item_test::ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png", "item_bg_006_normal.png",
                                  "item_bg_006_hl.png", "item_bg_001.png"}) {
            // The size that backgrounds() divides by; the value box's scale of 4.00 for a width of
            // 80 rests on it too.
            testing_support::addFrame(frame, 20, 20);
        }
        testing_support::addFrame("icon_gold.png", 16, 16);
        testing_support::addFrame("button_001_normal.png", 60, 20);
        // A use pop-up takes its size from this frame, which is why the tip tests expect 74 x 82.
        testing_support::addFrame("bg_rect_008.png", 74, 82);
    }

    // The cell's subtree in the scene dump, the cell standing on the scene.
    std::string layoutOf(engine::Node* cell) {
        // The cell stays on the scene after the call, so the cells of one test pile up there; the
        // dump starts at the cell itself and shows none of the others.
        runningScene()->addChild(cell);
        return engine::dumpTree(cell);
    }
};

TEST_F(TableCellsTest, ArticleCellsShowTileNameLevelCurrencyAndPrice) {
    ArticleInfoCell* cell = ArticleInfoCell::create();
    ASSERT_NE(cell, nullptr);
    cell->getNameTL()->setString("Iron Sword");
    cell->getLevelTL()->setString("Lv 10");
    // This currency is the one with the gold icon; the next call has to leave that sprite alone
    // rather than blank it.
    cell->setCurrencyImg(2);
    cell->setCurrencyImg(42);  // no icon: the gold stays
    cell->getPriceTL()->setString("5000");
    // Children appear in the order they are listed here, so reordering them in the cell breaks the
    // text even if nothing moves. The level is anchored at its right edge: 33 wide at x=172, it
    // covers 139 to 172 and grows to the left. The price starts 5 right of the icon, 44 + 16 + 5 =
    // 65.
    EXPECT_EQ(
        layoutOf(cell),
        "ArticleInfoCell tag=-1 z=0 pos=(0.00,0.00) size=(178.00,42.00)\n" + backgrounds("item_bg_005", 178, 42) +
            tile("(4.00,21.00)", "(0.00,0.50)") +
            "  ce::CELabelTTFStroke tag=-1 z=0 pos=(44.00,28.00) size=(62.00,15.00) anchor=(0.00,0.50) "
            "text=\"Iron Sword\" fontSize=11.00\n"
            "  ce::CELabelTTFStroke tag=-1 z=0 pos=(172.00,28.00) size=(33.00,15.00) anchor=(1.00,0.50) "
            "color=(200,250,250) text=\"Lv 10\" fontSize=11.00\n"
            "  Sprite tag=-1 z=0 pos=(44.00,12.00) size=(16.00,16.00) anchor=(0.00,0.50) frame=\"icon_gold.png\"\n"
            "  ce::CELabelTTFStroke tag=-1 z=0 pos=(65.00,11.00) size=(25.00,13.00) anchor=(0.00,0.50) "
            "text=\"5000\" fontSize=9.00\n");

    ShortArticleInfoCell* narrow = ShortArticleInfoCell::create();
    EXPECT_EQ(narrow->getContentSize(), Size(160, 42));
    // The level ends 9 short of the right edge here (160 - 151), against 6 in the wide cell (178 -
    // 172), so its place cannot be worked out from the width alone. The name stays where it was.
    EXPECT_EQ(narrow->getLevelTL()->getPosition(), Point(151, 28));
    EXPECT_EQ(narrow->getNameTL()->getPosition(), Point(44, 28));
    EXPECT_EQ(narrow->getCurrencyIcon()->getContentSize(), Size(0, 0)) << "no icon before a currency is set";
}

TEST_F(TableCellsTest, LineAndPlayerCellsPlaceTheirLabelsByTheirCorners) {
    SingleLineInfoCell* line = SingleLineInfoCell::create();
    line->getLeftTL()->setString("Wins");
    line->getRightTL()->setString("12");
    // The right label hangs by its lower right corner: "12" is 16 wide and covers 148 to 164, so
    // longer values spread towards the left label.
    EXPECT_EQ(layoutOf(line),
              "SingleLineInfoCell tag=-1 z=0 pos=(0.00,0.00) size=(178.00,30.00)\n" +
                  backgrounds("item_bg_005", 178, 30) +
                  "  ce::CELabelTTFStroke tag=-1 z=0 pos=(12.00,7.00) size=(29.00,15.00) anchor=(0.00,0.00) "
                  "text=\"Wins\" fontSize=11.00\n"
                  "  ce::CELabelTTFStroke tag=-1 z=0 pos=(164.00,7.00) size=(16.00,15.00) anchor=(1.00,0.00) "
                  "text=\"12\" fontSize=11.00\n");

    // Both player cells must print exactly these children, so a change to the shared part shows up
    // in both comparisons. The tile stands by its corner at y=3, the same place as in the article
    // cell, where its middle is at 21 and half its height is 18.
    const std::string player =
        "  ce::CELabelTTFStroke tag=-1 z=0 pos=(44.00,22.00) size=(24.00,15.00) anchor=(0.00,0.00) text=\"Ann\" "
        "fontSize=11.00\n"
        "  ce::CELabelTTFStroke tag=-1 z=0 pos=(44.00,6.00) size=(14.00,13.00) anchor=(0.00,0.00) "
        "color=(200,250,250) text=\"12\" fontSize=9.00\n"
        "  ce::CELabelTTFStroke tag=-1 z=0 pos=(74.00,6.00) size=(32.00,13.00) anchor=(0.00,0.00) "
        "color=(200,250,250) text=\"Archer\" fontSize=9.00\n" +
        tile("(4.00,3.00)", "(0.00,0.00)");
    EXPECT_EQ(layoutOf(PlayerInfoCell::createWithTitles("Ann", "12", "Archer")),
              "PlayerInfoCell tag=-1 z=0 pos=(0.00,0.00) size=(178.00,42.00)\n" + backgrounds("item_bg_005", 178, 42) +
                  player);
    // The long cell adds two captions and two values after the shared part. The captions come out
    // as their text keys, 169 wide; the values stay at x=252 whatever width the caption has.
    EXPECT_EQ(layoutOf(LongPlayerInfoCell::createWithTitles("Ann", "12", "Archer", "Zhou", "Wolves")),
              "LongPlayerInfoCell tag=-1 z=0 pos=(0.00,0.00) size=(392.00,42.00)\n" +
                  backgrounds("item_bg_006", 392, 42) + player +
                  "  ce::CELabelTTFStroke tag=-1 z=0 pos=(222.00,22.00) size=(169.00,15.00) anchor=(0.00,0.00) "
                  "color=(210,180,140) text=\"C_LONGPLAYERINFOCELL_001\" fontSize=11.00\n"
                  "  ce::CELabelTTFStroke tag=-1 z=0 pos=(222.00,6.00) size=(169.00,15.00) anchor=(0.00,0.00) "
                  "color=(210,180,140) text=\"C_LONGPLAYERINFOCELL_002\" fontSize=11.00\n"
                  "  ce::CELabelTTFStroke tag=-1 z=0 pos=(252.00,23.00) size=(26.00,13.00) anchor=(0.00,0.00) "
                  "text=\"Zhou\" fontSize=9.00\n"
                  "  ce::CELabelTTFStroke tag=-1 z=0 pos=(252.00,7.00) size=(35.00,13.00) anchor=(0.00,0.00) "
                  "text=\"Wolves\" fontSize=9.00\n");

    // Titles may be null: the cell is still made, and the label concerned holds an empty string.
    PlayerInfoCell* unnamed = PlayerInfoCell::createWithTitles(nullptr, nullptr, nullptr);
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->getNameTL()->getString(), "");
    EXPECT_EQ(unnamed->getProfeTL()->getString(), "");
    // A null title does not affect its neighbours; the name given beside four nulls still arrives.
    LongPlayerInfoCell* stateless = LongPlayerInfoCell::createWithTitles("Bo", nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(stateless->getClanTL()->getString(), "");
    EXPECT_EQ(stateless->getNameTL()->getString(), "Bo");
}

TEST_F(TableCellsTest, PlainCellsAndTheValueBox) {
    // With no text set, the label has no size and the dump prints no text entry, but the node is
    // already in place.
    EXPECT_EQ(layoutOf(LabelCell::create(Size(100, 20))),
              "LabelCell tag=-1 z=0 pos=(0.00,0.00) size=(100.00,20.00)\n"
              "  ce::CELabelTTFStroke tag=-1 z=0 pos=(0.00,0.00) size=(0.00,0.00) anchor=(0.00,0.00) "
              "fontSize=11.00\n");
    // The label sits at half the cell's size, (89,15) of 178 x 30, so it stays in the middle for
    // other sizes.
    EXPECT_EQ(layoutOf(MoreCell::create(Size(178, 30))),
              "MoreCell tag=-1 z=0 pos=(0.00,0.00) size=(178.00,30.00)\n"
              "  ce::CELabelTTFStroke tag=-1 z=0 pos=(89.00,15.00) size=(102.00,15.00) color=(200,250,250) "
              "text=\"C_MORECELL_001\" fontSize=11.00\n");

    // The label is 72 wide for a box of 80, and the frame is stretched by 80 / 20 = 4. The colour
    // is handed on to the text, as the label's color entry shows.
    ItemLabel* box = ItemLabel::createWithSize(Size(80, 20));
    box->setString("1200");
    box->setColor(engine::Rgb(221, 190, 6));
    EXPECT_EQ(layoutOf(box),
              "ItemLabel tag=-1 z=0 pos=(0.00,0.00) size=(80.00,20.00)\n"
              "  Sprite tag=-1 z=0 pos=(0.00,0.00) size=(20.00,20.00) anchor=(0.00,0.00) scale=(4.00,1.00) "
              "frame=\"item_bg_001.png\"\n"
              "  ce::CELabelTTFStroke tag=-1 z=0 pos=(40.00,-1.00) size=(72.00,20.00) anchor=(0.50,0.00) "
              "color=(221,190,6) text=\"1200\" fontSize=11.00\n");
    EXPECT_EQ(box->getColor(), engine::Rgb(255, 255, 255)) << "the box itself keeps its colour";
}

// Keeps the action codes of the touched buttons.
class ButtonListener : public engine::Object {
public:
    // The event carries the touched button as its data, and the button's tag is the action code of
    // its item. The cast is unchecked, so this listener fits only events whose data is a node.
    void onTouched(CEEvent* event) { codes.push_back(static_cast<engine::Node*>(event->getData())->getTag()); }
    std::vector<int> codes;
};

TEST_F(TableCellsTest, TheButtonRowLaysOutItsOwnCopyOfAtMostSixItems) {
    engine::Array* items = engine::Array::create();
    // One item more than the row takes, with codes 100 to 106; the last, 106, gets no button.
    for (int i = 0; i < 7; ++i) items->addObject(DVButtonItem::create("B" + std::to_string(i), 100 + i));
    DVButtons* row = DVButtons::create(items);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(items->count(), 7u) << "the caller's array is left as it was";
    EXPECT_EQ(DVButtons::create(items)->getButtons()->count(), 6u) << "and gives the same row again";
    // Two rows make a height of 42 and one row makes 20, as the shorter rows below show.
    EXPECT_EQ(row->getContentSize(), Size(186, 42));
    ASSERT_EQ(row->getButtons()->count(), 6u);
    // Filled from left to right, upper row first. y grows upwards, so the upper row's top edge is
    // at 42 and the lower one's at 20; columns are 66 apart.
    const std::vector<Point> topLeft = {Point(0, 42), Point(66, 42), Point(132, 42),
                                        Point(0, 20), Point(66, 20), Point(132, 20)};
    for (unsigned i = 0; i < 6; ++i) {
        auto* button = static_cast<ce::CEButton*>(row->getButtons()->objectAtIndex(i));
        // The box is in the row's own coordinates, so the row needs no position or parent yet.
        const engine::Rect box = button->boundingBox();
        EXPECT_EQ(Point(box.getMinX(), box.getMaxY()), topLeft[i]) << i;
        EXPECT_EQ(button->getTag(), static_cast<int>(100 + i));
    }

    // Rows around the limit of three per line: 3 items stay on one line, the 4th opens a second,
    // and an empty array still gives a row, without buttons. The width is 186 for one line as for
    // two.
    auto rowOf = [](int count) {
        engine::Array* few = engine::Array::create();
        for (int i = 0; i < count; ++i) few->addObject(DVButtonItem::create("B", i));
        return DVButtons::create(few);
    };
    EXPECT_EQ(rowOf(3)->getContentSize(), Size(186, 20));
    EXPECT_EQ(rowOf(4)->getContentSize(), Size(186, 42));
    EXPECT_EQ(rowOf(0)->getButtons()->count(), 0u);

    ButtonListener listener;
    row->addEventListener(&listener, CEEVENT_FN(ButtonListener::onTouched), DVButtons::EVENT_IITEM_TOUCHED);
    row->setPosition(Point(400, 300));
    // The row has to be on the running scene before the tap, and its position set, as worldCentre
    // works from where the button finally stands.
    runningScene()->addChild(row);
    // Index 4 is the middle button of the lower row, made from the item with code 104. Exactly one
    // code may arrive, so a touch reported twice fails as well.
    tap(worldCentre(static_cast<engine::Node*>(row->getButtons()->objectAtIndex(4))));
    EXPECT_EQ(listener.codes, std::vector<int>{104});
    // The listener lives on the stack while the row stays on the scene, so it must be taken off
    // before the test returns.
    row->removeEventListener(&listener, DVButtons::EVENT_IITEM_TOUCHED);
}

// Adds the main screen to the cell fixture: the base brings the frames for the tips and their
// buttons, the tips themselves are queued by the main controller and drawn in its view.
class UseableTipsTest : public TableCellsTest {
protected:
    void SetUp() override {
        TableCellsTest::SetUp();
        // The player is set before the main controller is fetched and its view shown, so the
        // screen comes up with an actor in place.
        holdActor(R"({"id": 7, "level": {"level": 20}, "profession": {"id": 1}, "realm": {"id": 1}})");
        main = ViewManager::getInstance()->getMainUIController();
        ASSERT_NE(main, nullptr);
        runningScene()->addChild(main->getView());
        // Loading started by the view has to end before a test taps, or the taps could meet a
        // loading message instead of a tip.
        testing_support::runWhileLoading();
        ZQAI::getAI()->ai_doStartByCode("");
    }
    // The index is not checked and must be below the count. Indices move up when a tip is taken
    // away, so fetch a tip again after each tap rather than reuse its number.
    UseableArticleTips* tipAt(unsigned index) const {
        return static_cast<UseableArticleTips*>(main->getUseableTips()->objectAtIndex(index));
    }
    // The tip's user object is the record it was made for. Reading it through ActorArticleVO
    // serves both properties and equipment.
    int itemOf(unsigned index) const { return static_cast<ActorArticleVO*>(tipAt(index)->getUserObject())->getId(); }

    // Borrowed from the ViewManager; the fixture never releases it.
    MainUIController* main = nullptr;
};

TEST_F(UseableTipsTest, TheTipsQueueAtTheBottomRightTheNewerUnderTheOlder) {
    main->addUseableTips(record<ActorPropertyVO>(R"({"id": 11, "articleId": 2001, "count": 2})"));
    // An equipment shows its enhancement level with a star, "*1", where a property shows its
    // count, "2".
    main->addUseableTips(record<ActorEquipmentVO>(R"({"id": 12, "articleId": 1004, "enhancementLevel": 1})"));
    ASSERT_EQ(main->getUseableTips()->count(), 2u);
    UseableArticleTips* first = tipAt(0);
    EXPECT_EQ(first->getParent(), main->getView());
    EXPECT_EQ(first->getContentSize(), Size(74, 82));
    const engine::Rect box = first->boundingBox();
    // The lower right corner stands 50 in from the right and bottom edges; at 74 x 82 the tip
    // reaches up to y=132.
    EXPECT_EQ(Point(box.getMaxX(), box.getMinY()), Point(main->getView()->getContentSize().width - 50, 50));
    // Each later tip goes one z lower, so the oldest covers those queued after it.
    EXPECT_EQ(first->getZOrder(), 99);
    EXPECT_EQ(tipAt(1)->getZOrder(), 98);
    EXPECT_EQ(first->getTouchPriority(), UseableArticleTips::kTouchPriority);
    EXPECT_EQ(first->getButton()->getTouchPriority(), UseableArticleTips::kTouchPriority);
    EXPECT_EQ(first->getItem()->getLabel()->getString(), "2") << "the item's label";
    EXPECT_EQ(tipAt(1)->getItem()->getLabel()->getString(), "*1");
    // The tile inside gives up its own touch, so a tap on it counts for the tip.
    EXPECT_FALSE(first->getItem()->isTouchEnabled());
}

TEST_F(UseableTipsTest, OfStackedTipsTheOneOnTopIsTheOneTapped) {
    // None of the three is moved, so they lie over each other at z 99, 98 and 97 and one point
    // hits them all.
    for (int id : {11, 12, 13}) {
        main->addUseableTips(record<ActorPropertyVO>("{\"id\": " + std::to_string(id) + ", \"articleId\": 2001}"));
    }
    // The dispatcher asks the newest first; the oldest is drawn on top.
    tap(worldCentre(tipAt(0)));
    ASSERT_EQ(main->getUseableTips()->count(), 2u);
    // 11, the topmost, is gone and the others keep their order. Had the order of asking decided,
    // 13 would be missing.
    EXPECT_EQ(itemOf(0), 12);
    EXPECT_EQ(itemOf(1), 13);
}

TEST_F(UseableTipsTest, TheTappedTipIsTheOneUsedAndTakenAway) {
    // Each tip has a different article, so the started step tells which one was used.
    main->addUseableTips(record<ActorPropertyVO>(R"({"id": 11, "articleId": 2001})"));
    main->addUseableTips(record<ActorPropertyVO>(R"({"id": 12, "articleId": 501})"));
    main->addUseableTips(record<ActorEquipmentVO>(R"({"id": 13, "articleId": 1004})"));
    // Spread out, so that each can be tapped on its own.
    for (unsigned i = 0; i < 3; ++i) tipAt(i)->setPosition(Point(300.0f + 100 * i, 300));

    tap(worldCentre(tipAt(1)));
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "pack:3,501") << "the middle tip's property";
    ASSERT_EQ(main->getUseableTips()->count(), 2u);
    // 13 has moved from index 2 to 1, which is where the next step picks it up.
    EXPECT_EQ(itemOf(0), 11);
    EXPECT_EQ(itemOf(1), 13);

    // The equipment tip puts the piece on through the character screen.
    UseableArticleTips* equipment = tipAt(1);
    // Taking the tip away drops the references of its parent and the list; without this one,
    // getParent() below could read a freed object. The release after it restores the balance.
    equipment->retain();
    tap(worldCentre(equipment->getButton()));
    EXPECT_EQ(equipment->getParent(), nullptr);
    equipment->release();
    ASSERT_EQ(main->getUseableTips()->count(), 1u);
    EXPECT_EQ(itemOf(0), 11);
    // The cached getter does not make the controller, so a non-null result shows that the tap
    // itself brought the character screen into being.
    RoleInfoController* roleInfo = ViewManager::getInstance()->cachedRoleInfoController();
    ASSERT_NE(roleInfo, nullptr);
    EXPECT_TRUE(roleInfo->getShowEquipmentMountedTips());
    // Out, or, with no server behind this fixture, already failed in transport.
    EXPECT_TRUE(GameService::getInstance()->getParkedCount() == 1u || !testing_support::shownMessage().empty())
        << "the mount request is out";
}

TEST_F(UseableTipsTest, ATouchOutsideIsSwallowedWhileTheTipShows) {
    // Counts the touches that get past the tip.
    testing_support::ClaimingLayer* beneath = testing_support::ClaimingLayer::create(0);
    runningScene()->addChild(beneath);
    main->addUseableTips(record<ActorPropertyVO>(R"({"id": 11, "articleId": 2001})"));
    tap(Point(100, 500));
    EXPECT_EQ(beneath->began, 0) << "swallowed";
    EXPECT_EQ(main->getUseableTips()->count(), 1u) << "and nothing used";
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "");

    // Same point, same layer, only the tip's visibility differs: the count goes from 0 to 1, so
    // the first tap was indeed held back by the tip.
    main->setViewVisible(1, false);
    tap(Point(100, 500));
    EXPECT_EQ(beneath->began, 1) << "a hidden tip takes no touch";

    // An equipment that is no owned equipment record: the tip closes, nothing mounts.
    main->setViewVisible(1, true);
    // Article 1004 is used as equipment in the other tests, but this record is an ActorPropertyVO.
    // The tip is second in the queue, behind 11, and is moved away so that the tap reaches it
    // alone.
    main->addUseableTips(record<ActorPropertyVO>(R"({"id": 14, "articleId": 1004})"));
    tipAt(1)->setPosition(Point(400, 300));
    tap(worldCentre(tipAt(1)));
    EXPECT_EQ(main->getUseableTips()->count(), 1u);
    EXPECT_EQ(GameService::getInstance()->getParkedCount(), 0u);
}

}  // namespace
