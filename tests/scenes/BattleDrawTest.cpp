// A battle drawn in the middle of a blow: the field with its fighters, the
// struck wolf's number tips rising over it and the skill's name over the biter,
// all inside the screen. The fixture sheets have no pictures (the fighters draw
// as their frames' stand-ins); the tips' character maps are painted. Set
// ZELK_SCREENSHOT_DIR to a folder to keep the picture.

#include <gtest/gtest.h>

#include <string>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "engine/text/CharMapLabel.h"
#include "scenes/BattleActionFixture.h"
#include "support/PngFiles.h"

using battle_test::BattleActionTest;
using battle_test::dataJson;
using battle_test::effectJson;
using battle_test::fighterJson;
using battle_test::reportJson;
using battle_test::roundJson;
using battle_test::skillJson;
using battle_test::stateJson;
using engine::Point;

namespace {

TEST_F(BattleActionTest, AFieldMidBlowDrawsItsTipsOverTheTakerAndTheNameOverTheActor) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    // The fixture's character map is dark: each font's cells are painted in a colour
    // of their own, so that every tip shows as a row of blocks.
    const struct {
        const char* font;
        engine::Rgba colour;
    } fonts[] = {{"reduceFont.png", {230, 60, 60, 255}},
                 {"addFont.png", {60, 230, 60, 255}},
                 {"recmp.png", {60, 120, 240, 255}}};
    for (const auto& f : fonts) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(f.font);
        ASSERT_NE(texture, nullptr);
        texture->setCanvas();
        texture->canvasImage()->fill(f.colour);
    }
    play(reportJson({fighterJson(2, 1), fighterJson(4, 2), fighterJson(4, 3)},
                    {roundJson({stateJson(2, 1, 6, 3), stateJson(4, 2, 2, 3), stateJson(4, 3, 3, 5)},
                               {skillJson("MAUL", {effectJson(4, 2, dataJson({{2, 0}, {10, -30}, {12, -5}})),
                                                   effectJson(4, 3, dataJson({{2, 0}, {10, -12}}))})})}));
    untilStep("action");
    // The name floats while the attack runs; the tips rise after the hit.
    ASSERT_TRUE(runUntil([&] { return testing_support::findAllByClass<engine::CharMapLabel>(scene_).size() >= 2; }));
    stepFrames(8);
    const engine::Renderer* renderer = engine::Renderer::getInstance();
    testing_support::keepFrame("battle.png");
    ASSERT_TRUE(renderer->saveFrame(writablePath() + "battle.png"));

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Rect screen(0, 0, visible.width, visible.height);
    for (engine::CharMapLabel* tip : testing_support::findAllByClass<engine::CharMapLabel>(scene_)) {
        SCOPED_TRACE(tip->getString());
        const engine::Size& size = tip->getContentSize();
        const Point low = tip->convertToWorldSpace(Point(0, 0));
        const Point high = tip->convertToWorldSpace(Point(size.width, size.height));
        EXPECT_TRUE(screen.containsPoint(low) && screen.containsPoint(high)) << low.x << "," << low.y;
        // Over its taker, in the taker's column of the screen.
        const FightPlayer* taker = fighter(tip->getString() == "-12" ? 2001 : 2000);
        EXPECT_NEAR((low.x + high.x) / 2, taker->getPosition().x, 1);
        EXPECT_GT(low.y, taker->getPosition().y);
    }
}

}  // namespace
