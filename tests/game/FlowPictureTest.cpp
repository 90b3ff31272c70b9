/*
 * Draws two real screens, the option menu opened on another role and an item's detail page, and
 * checks them by their pixels as well as by their nodes. The fixture writes the button titles and
 * plain two-coloured frame pictures before a screen is built. Each test then opens its screen
 * through the game's own entry point, takes one shot, finds the buttons in the node tree and reads
 * the shot at points worked out from their world positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "ItemTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorVO.h"
#include "PictureTestSupport.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/NineSlice.h"
#include "game/controller/ArticleDetailController.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/ArticleDetailView.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/TMView.h"

using engine::Point;
using engine::Rgba;
using picture_test::at;
using picture_test::picture;
using testing_support::PngPixels;

namespace {

// The four colours differ from each other and from the backdrop (20, 24, 32), so one pixel tells
// whether panel, button, edge or bare scene was drawn there.
const Rgba kPanel(60, 50, 40, 255);
const Rgba kPanelEdge(150, 120, 80, 255);
const Rgba kButton(80, 80, 140, 255);
const Rgba kButtonEdge(150, 150, 210, 255);

// The role option menu and an item's detail with its buttons, drawn as the player
// sees them (content scale 1: pixels are points).
class FlowPictureTest : public picture_test::Drawing<item_test::ItemFixture> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        // Titles of the length the game gives them.
        writeFile("root/data/LANGUAGE_sc",
                  R"({"OPTION_BTN_001": "View", "OPTION_BTN_029": "Feats", "OPTION_BTN_002": "Whisper",)"
                  R"("OPTION_BTN_003": "Mail", "OPTION_BTN_017": "Invite", "OPTION_BTN_011": "Follow",)"
                  R"("OPTION_BTN_019": "Attack", "OPTION_BTN_012": "Admire", "OPTION_BTN_013": "Flowers",)"
                  R"("BTN_096": "Split", "BTN_044": "Sell"})");
        // Comes after the file is written, because the titles are looked up in what this call
        // loads.
        ASSERT_TRUE(GameLocalize::getInstance()->init());
        frame("bg_rect_004.png", picture(24, 24, kPanel, kPanelEdge, 3));
        frame("bg_rect_001_9scale.png", picture(24, 24, kPanel, kPanelEdge, 3));
        frame("button_003_normal.png", picture(96, 26, kButton, kButtonEdge, 2));
        // The highlighted picture swaps fill and edge, so a button drawn as pressed would fail a
        // comparison with kButton.
        frame("button_003_hl.png", picture(96, 26, kButtonEdge, kButton, 2));
        frame("button_001_normal.png", picture(60, 24, kButton, kButtonEdge, 2));
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
        setLeadingActor(2, 20)->setId(7);
    }
    void TearDown() override {
        // The screen stack outlives a test unless dismissed, so it goes while the fixture's engine
        // is still up.
        TMView::getInstance()->dismiss();
        ItemFixture::TearDown();
    }
};

TEST_F(FlowPictureTest, TheRoleOptionMenuStandsInItsFrameAtTheWindowCentre) {
    ActorOptionUtil::getInstance()->showRoleOptionWithType(
        ActorOptionUtil::kNearby, ActorVO::createWithJsonValue(game_test::parsed(R"({"id": 8, "name": "Bo"})")));
    ce::CEOptionPrompt* menu = testing_support::findByClass<ce::CEOptionPrompt>(runningScene());
    ASSERT_NE(menu, nullptr);
    const PngPixels pixels = shot("role-options.png");
    // Every option's button lies inside the list's frame, and the frame is centred.
    for (const auto& option : ActorOptionUtil::getInstance()->getOptions()) {
        SCOPED_TRACE(option.first);
        engine::Node* button = testing_support::findByTag(menu, option.first);
        ASSERT_NE(button, nullptr);
        const Point centre = testing_support::worldCentre(button);
        // The sample lies 40 left of the centre: the picture is 96 wide with an edge of 2, so its
        // fill reaches 46 to the left, and the point misses both the edge and the middle of the
        // title.
        EXPECT_EQ(at(pixels, centre + Point(-40, 0)), kButton);
        EXPECT_NEAR(centre.x, 480, 1);
    }
}

TEST_F(FlowPictureTest, AnItemsDetailShowsItsDescriptionAboveItsButtons) {
    ViewManager* screens = ViewManager::getInstance();
    ArticleDetailController* detail = screens->getArticleDetailController();
    detail->setDelegate(ActorArticleDetailDelegateImpl::getInstance());
    detail->setActorArticle(ActorPropertyVO::createWithJsonValue(
        game_test::parsed(R"({"id": 70, "articleId": 2001, "actorPackId": 80, "count": 3})")));
    TMView::getInstance()->showView(screens->createTabbar(kTabbarActor), DialogViewM::create(),
                                    detail->getView());
    // Gives the page time to come to rest before it is measured and shot.
    stepFrames(60);
    ArticleDetailView* view = detail->getView();
    DVButtons* row = view->getButtons();
    ASSERT_NE(row, nullptr);
    const PngPixels pixels = shot("article-detail.png");
    // The row stands below the description's frame, inside the page.
    const engine::Rect frameBox = view->getBgScale9Sprite()->boundingBox();
    const engine::Rect rowBox = row->boundingBox();
    // Y grows upwards, so "below" means that the row's top is at or under the frame's bottom.
    EXPECT_LE(rowBox.getMaxY(), frameBox.getMinY());
    EXPECT_GE(rowBox.getMinY(), 0);
    for (engine::Node* button : engine::each<engine::Node>(row->getChildren())) {
        const Point centre = testing_support::worldCentre(button);
        // This button picture is 60 wide with an edge of 2: its fill reaches 28 to the left, so 25
        // is still inside it.
        EXPECT_EQ(at(pixels, centre + Point(-25, 0)), kButton);
    }
}

}  // namespace
