// The NPC dialog window drawn on the game scene, a frame of 480 x 320 pixels (one
// pixel a point): the greeting of an NPC with four function buttons, its portrait
// slid in, its name and greeting above the lower box. The pixels at a few places
// tell that bars, portrait and buttons land where the window lays them out, and
// that the buttons lie on the lower box, inside the screen. With
// ZELK_SCREENSHOT_DIR set, the frame is also written there as "npc_dialog.png".

#include <gtest/gtest.h>

#include "../game/PictureTestSupport.h"
#include "Models/model/LeadingActorVO.h"
#include "ZQDialogViewFixture.h"
#include "game/util/GameData.h"
#include "ces/CEButton/CEButton.h"
#include "engine/render/Renderer.h"

using dialog_testing::DialogFixture;
using engine::Point;
using engine::Rgba;
using picture_test::at;
using picture_test::picture;
using testing_support::PngPixels;

namespace {

const Rgba kLowerBox(30, 40, 90, 255);
const Rgba kUpperBar(20, 20, 30, 255);
const Rgba kPortrait(200, 120, 60, 255);
const Rgba kButton(120, 70, 30, 255);
const Rgba kEdge(230, 200, 120, 255);

class ZQDialogPictureTest : public picture_test::Drawing<DialogFixture> {
protected:
    engine::Size frameSize() const override { return {480, 320}; }
    void SetUp() override {
        Drawing::SetUp();
        frame("dialogBg1.png", picture(24, 24, kLowerBox, kEdge, 2));
        frame("dialogBg2.png", picture(24, 24, kUpperBar, kEdge, 2));
        frame("zq_dialog_defimg.png", picture(110, 130, kPortrait, Rgba(120, 60, 30, 255), 3));
        frame("button_002s_normal.png", picture(70, 26, kButton, kEdge, 2));
        frame("button_001_normal.png", picture(60, 24, kButton, kEdge, 2));
    }
    void TearDown() override {
        engine::Renderer::getInstance()->setDrawingEnabled(false);
        DialogFixture::TearDown();
    }
};

TEST_F(ZQDialogPictureTest, TheGreetingWithItsFunctionRowsDrawsOnTheLowerBox) {
    ZQDialogView* dialog = open(nullptr,
                                npc(R"({"npc":{"id":12,"mapName":"Jiang Ziya","welcomeMsg":"Welcome, traveller. )"
                                    R"(What brings you to the west?","bitmap":)" +
                                    std::to_string((1u << 2) | (1u << 3) | (1u << 14) | (1u << 18)) + "}}"),
                                1);
    ASSERT_NE(dialog, nullptr);
    stepSeconds(1.0f);  // the portrait's slide and the buttons' fade are over
    const PngPixels drawn = shot("npc_dialog.png");
    ASSERT_EQ(drawn.width, 480);

    // The lower box stands open from 0 to 80 over the whole width, the upper bar
    // from 285 to the top.
    EXPECT_EQ(at(drawn, Point(240, 70)), kLowerBox);
    EXPECT_EQ(at(drawn, Point(240, 300)), kUpperBar);
    EXPECT_NE(at(drawn, Point(240, 200)), kLowerBox) << "the map shows between the bars";
    // The portrait at (0, 10), the buttons from x 380 leftwards at y 5.
    EXPECT_EQ(at(drawn, Point(50, 60)), kPortrait);
    for (int type : {18, 14, 3, 2}) {
        SCOPED_TRACE(type);
        engine::Node* button = dialog->mask_getFunItemSpriteById(type);
        ASSERT_NE(button, nullptr);
        const Point corner = button->getPosition();
        EXPECT_GE(corner.x, 110) << "right of the portrait";
        EXPECT_LE(corner.x + button->getContentSize().width, 480) << "inside the screen";
        EXPECT_EQ(at(drawn, corner + Point(4, 4)), kButton);
    }
}

// The role's own picture is not in the package: its page still opens, and the
// portrait shows as the engine's outlined box (magenta) where the picture stands.
TEST_F(ZQDialogPictureTest, ARolePortraitThatCannotBeReadShowsAsTheOutlinedBox) {
    GameData::getInstance()->getLeadingActor()->setOriginalImage("9");
    ZQDialogView* dialog = open(nullptr, pages(R"({"speakerId":0,"content":"mine"})"), 5);
    ASSERT_NE(dialog, nullptr);
    stepSeconds(1.0f);
    ASSERT_TRUE(dialog->getRolePortrait()->isVisible());
    EXPECT_EQ(dialog->getRolePortrait()->getFrameName(), "npcdialog.bundle/dialog_role_9h.png");
    const PngPixels drawn = shot("npc_dialog_missing_portrait.png");
    const Point corner = dialog->getRolePortrait()->getPosition();  // (370, 10)
    const Rgba magenta(255, 0, 255, 255);
    EXPECT_EQ(at(drawn, corner + Point(0, 60)), magenta) << "the box's left side";
    EXPECT_EQ(at(drawn, corner + Point(60, 129)), magenta) << "its top";
    EXPECT_NE(at(drawn, corner + Point(20, 100)), magenta) << "open inside";
}

}  // namespace
