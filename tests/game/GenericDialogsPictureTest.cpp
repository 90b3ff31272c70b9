// The generic dialogs drawn: the article detail popup with its button row beside
// a page, the award dialog's lines and grid, the select dialogs' rows and the
// country choice. The pixels at a few places tell that each part lies inside its
// frame. With ZELK_SCREENSHOT_DIR set the frames are also written there, to be
// looked at.

#include <string>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "PictureTestSupport.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "ces/CEButton/CEButton.h"
#include "engine/base/Array.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/ArticleDetailDelegate.h"
#include "game/controller/AwardController.h"
#include "game/controller/ChooseCountryController.h"
#include "game/controller/MultiSelectController.h"
#include "game/controller/SingleSelectController.h"
#include "game/util/ViewManager.h"
#include "game/view/ArticleDetailView.h"
#include "game/view/AwardView.h"
#include "game/view/ChooseCountryView.h"
#include "game/view/DVButtonItem.h"
#include "game/view/MultiSelectView.h"
#include "game/view/SingleSelectView.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/TMView.h"

using engine::Point;
using engine::Rgba;
using picture_test::at;
using picture_test::picture;
using testing_support::PngPixels;

namespace {

// The four colours differ from one another, so a single exact pixel tells backdrop, panel, frame
// and button apart. Two equal values here would let a check pass on the wrong part.
const Rgba kBackdrop(20, 24, 32, 255);
const Rgba kPanel(70, 50, 40, 255);
const Rgba kFrame(40, 40, 60, 255);
const Rgba kButton(90, 120, 170, 255);

// Gives the detail popup its two buttons and ignores their touches, since the test only looks at
// the picture. The popup test counts the buttons of the row, so another item here changes the
// count expected there.
class TwoButtons : public ArticleDetailDelegate {
public:
    engine::Array* articleDetailButtonItemsData(ArticleDetailController*, ActorArticleVO*) override {
        engine::Array* items = engine::Array::create();
        items->addObject(DVButtonItem::create("Use", 1));
        items->addObject(DVButtonItem::create("Sell", 2));
        return items;
    }
    void articleDetailButtonItemTouched(ArticleDetailController*, int) override {}
};

class GenericDialogsPictureTest : public picture_test::Drawing<item_test::ItemFixture> {
protected:
    // The base set-up comes first because the next line already needs the running scene. The
    // pictures are registered before a test makes its view, and they are painted with the same
    // constants the tests later look for in the shots.
    void SetUp() override {
        Drawing::SetUp();
        runningScene()->addChild(engine::ColorLayer::create(kBackdrop));
        frame("bg_rect_004.png", picture(64, 64, kPanel, Rgba(150, 120, 60, 255), 3));
        frame("bg_rect_001_9scale.png", picture(64, 64, kFrame, Rgba(90, 90, 110, 255), 2));
        // All four button names share one picture, so kButton is found whichever of them a dialog
        // uses.
        for (const char* name : {"button_001_normal.png", "button_001s_normal.png", "button_002_normal.png",
                                 "button_002s_normal.png"}) {
            frame(name, picture(70, 26, kButton, Rgba(40, 60, 100, 255), 2));
        }
        // The two box pictures differ only in their first colour, grey against green, so the two
        // states cannot be mistaken for each other in a shot.
        frame("checkbox_001_normal.png", picture(16, 16, Rgba(200, 200, 200, 255), Rgba(90, 90, 90, 255), 2));
        frame("checkbox_001_selected.png", picture(16, 16, Rgba(0, 200, 0, 255), Rgba(90, 90, 90, 255), 2));
        frame("item_bg_006_normal.png", picture(350, 46, Rgba(60, 45, 35, 255), Rgba(120, 90, 60, 255), 2));
        frame("icon_gold.png", picture(14, 14, Rgba(255, 215, 0, 255), Rgba(160, 120, 0, 255), 1));
        frame("tile_bg_001.png", picture(36, 36, Rgba(60, 60, 70, 255), Rgba(110, 110, 120, 255), 2));
    }
    // TMView is one shared instance, so views pushed by a test would still be in it when the next
    // one starts. It is emptied before the base class takes its own set-up down, and also after
    // the tests that never opened the stack.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        Drawing::TearDown();
    }
    // Three owned properties whose record id equals their article id, the first being id 601,
    // articleId 601, count 2. Each call builds a new list, so two dialogs filled in one test do
    // not share theirs.
    engine::Array* items() {
        engine::Array* list = engine::Array::create();
        for (int articleId : {601, 602, 603}) {
            list->addObject(record<ActorPropertyVO>(R"({"id": )" + std::to_string(articleId) + R"(, "articleId": )" +
                                                    std::to_string(articleId) + R"(, "count": 2})"));
        }
        return list;
    }
    // Has to run before a test calls pushView, as it shows the base view the dialogs are pushed
    // onto. The 40 frames let that view settle first.
    void openStack() {
        TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarActor), DialogViewM::create(),
                                        DialogViewM::create());
        stepFrames(40);
    }
};

TEST_F(GenericDialogsPictureTest, TheArticleDetailPopupWithItsButtonRow) {
    openStack();
    TwoButtons buttons;
    ArticleDetailController* detail = ViewManager::getInstance()->getArticleDetailController();
    // The delegate is in place before the article is set and the view is pushed, so the controller
    // can ask it for the button items at either step.
    detail->setDelegate(&buttons);
    detail->setActorArticle(static_cast<ActorArticleVO*>(items()->objectAtIndex(0)));
    TMView::getInstance()->pushView(detail->getView(), 3);
    stepFrames(40);
    const PngPixels pixels = shot("dialog_article_detail.png");
    // boundingBox is measured in the space of the view's parent, while the buttons below go
    // through getNodeWorldRect. Comparing the two holds only as long as the parent does not shift
    // the view.
    const engine::Rect box = detail->getView()->boundingBox();
    // The frame of the description inside the page (58 to 236 high), the row below it.
    EXPECT_EQ(at(pixels, Point(box.origin.x + 180, box.origin.y + 70)), kFrame);
    const auto row = testing_support::findAllByClass<ce::CEButton>(detail->getView()->getButtons());
    // Fatal, because row[0] is read next.
    ASSERT_EQ(row.size(), 2u);
    const engine::Rect first = EngineUtil::getNodeWorldRect(row[0]);
    // Heights grow upwards, so the top edge of the button has to stay under 58, where the frame
    // begins.
    EXPECT_LT(first.getMaxY(), box.origin.y + 58) << "below the frame";
    EXPECT_EQ(at(pixels, Point(first.origin.x + 4, first.getMidY())), kButton);
}

TEST_F(GenericDialogsPictureTest, TheAwardDialogsLinesAndGrid) {
    AwardController* award = ViewManager::getInstance()->getAwardController();
    engine::Array* list = engine::Array::create();
    // The two kinds are mixed on purpose: the entries of targetType 2 stand second and fourth in
    // the list and still have to land in tiles 0 and 1. The amount 1099511627776 is 2 to the power
    // of 40, more than a 32-bit integer holds.
    for (const char* json : {R"({"targetType": 3, "targetId": 4, "amount": {"baseValue": 1200}})",
                             R"({"targetType": 2, "targetId": 601, "amount": {"baseValue": 3}})",
                             R"({"targetType": 3, "targetId": 7, "amount": {"baseValue": 1099511627776}})",
                             R"({"targetType": 2, "targetId": 602, "amount": {"baseValue": 1}})"}) {
        list->addObject(record<AcquisitionVO>(json));
    }
    award->addAcquisitions(list);
    showDialog(award->getView(), false);
    stepFrames(20);
    const PngPixels pixels = shot("dialog_award.png");
    const engine::Rect box = award->getView()->boundingBox();
    EXPECT_EQ(at(pixels, Point(box.origin.x + 210, box.origin.y + 40)), kFrame) << "the scroll frame";
    // The two articles fill the first tiles of the grid, the tiles after them are empty.
    const auto tiles = testing_support::findAllByClass<GridTileItem>(award->getView());
    // Tiles 0 to 3 are read below, so fewer than four must stop the test here.
    ASSERT_GE(tiles.size(), 4u);
    // The border at the right edge: an article's, or the empty cell's.
    auto edge = [&pixels](GridTileItem* tile) {
        // One point inside the right edge: a cell reaching from x 100 to 136 is sampled at 135, at
        // half its height.
        const engine::Rect cell = EngineUtil::getNodeWorldRect(tile);
        return at(pixels, Point(cell.getMaxX() - 1, cell.getMidY()));
    };
    // The edges are compared with each other and not with fixed colours, so the test does not
    // depend on which border an article gets. The last comparison shows that two empty cells look
    // alike, so a difference comes from the article.
    EXPECT_NE(edge(tiles[0]), edge(tiles[2]));
    EXPECT_NE(edge(tiles[1]), edge(tiles[2]));
    EXPECT_EQ(edge(tiles[2]), edge(tiles[3]));
}

TEST_F(GenericDialogsPictureTest, TheSelectDialogsRows) {
    openStack();
    SingleSelectController* single = ViewManager::getInstance()->getSingleSelectController();
    single->setData(items());
    TMView::getInstance()->pushView(single->getView(), 1);
    MultiSelectController* multi = ViewManager::getInstance()->getMultiSelectController();
    // The limit equals the number of rows touched below, so both choices fit into it.
    multi->setSelectLimit(2);
    multi->setData(items());
    TMView::getInstance()->pushView(multi->getView(), 3);
    stepFrames(40);
    // The rows are touched after the dialogs have settled. No frame is stepped between the touches
    // and the shot, so the marks must not need an animation to show.
    single->getView()->getSelTableView()->setTouchedIdx(1, false);
    multi->getView()->getSelTableView()->setTouchedIdx(0, false);
    multi->getView()->getSelTableView()->setTouchedIdx(2, false);
    const PngPixels pixels = shot("dialog_selects.png");
    const engine::Rect left = single->getView()->boundingBox();
    EXPECT_EQ(at(pixels, Point(left.origin.x + 105, left.origin.y + 18)), kButton) << "the sure button";
    // A touched row is drawn apart from the rows beside it, near its left edge.
    auto rowEdge = [&pixels](auto* view, unsigned row) {
        // Both dialogs offer getSelTableView, so one lambda serves the two view types. Rows 0 to 2
        // are the whole list that items() gives.
        const engine::Rect cell = EngineUtil::getNodeWorldRect(view->getSelTableView()->cellAtIndex(row));
        return at(pixels, Point(cell.origin.x + 3, cell.getMidY()));
    };
    EXPECT_NE(rowEdge(single->getView(), 1), rowEdge(single->getView(), 0)) << "the single choice";
    // With row 1 unlike row 0 and row 0 like row 2, only the touched row stands out.
    EXPECT_EQ(rowEdge(single->getView(), 0), rowEdge(single->getView(), 2));
    EXPECT_NE(rowEdge(multi->getView(), 0), rowEdge(multi->getView(), 1)) << "the first of two choices";
    // Rows 0 and 2 look alike and row 1 does not, so the second touch has added a choice without
    // taking the first one away.
    EXPECT_EQ(rowEdge(multi->getView(), 0), rowEdge(multi->getView(), 2)) << "the second of two choices";
}

TEST_F(GenericDialogsPictureTest, TheCountryChoice) {
    ChooseCountryController* choice = ViewManager::getInstance()->getChooseCountryController();
    showDialog(choice->getView(), false);
    stepFrames(20);
    const PngPixels pixels = shot("dialog_choose_country.png");
    const engine::Rect box = choice->getView()->boundingBox();
    // The buttons end at x 333 of the rows.
    EXPECT_EQ(at(pixels, Point(box.origin.x + 300, box.origin.y + 124)), kButton);
    // The same x, 65 lower, falls on the button of another row.
    EXPECT_EQ(at(pixels, Point(box.origin.x + 300, box.origin.y + 59)), kButton);
}

}  // namespace
