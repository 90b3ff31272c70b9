// The guide mask as the player meets it: taps at design points through the GL view
// reach the control under the hole and tell the guide, and are swallowed one point
// outside it; the bouncing label on either side of the target on the engine clock;
// hiding between steps; and the guide placing the mask on the game scene over a
// page of the screen stack, whose return button the player can press only through
// the hole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/MapSceneFixture.h"
#include "game/ScreenTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/clip/ClipNode.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/util/ViewManager.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "game/controller/DialogController.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQAI.h"
#include "session/ZQMaskLabel.h"
#include "session/ZQMaskView.h"
#include "support/ClaimingLayer.h"
#include "support/Frames.h"

using engine::Point;
using engine::Rect;
using testing_support::ClaimingLayer;
using testing_support::worldCentre;

namespace {

constexpr int kMaskTag = 9000;
const Rect kTarget(100, 200, 80, 40);

void expectNear(const Point& actual, const Point& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

class ZQMaskViewTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // What lies under the mask: a screen that takes every touch it is given.
        below_ = ClaimingLayer::create(-100);
        runningScene()->addChild(below_);
        mask_ = ZQMaskView::create();
        ASSERT_NE(mask_, nullptr);
        // Where the game scene hosts it.
        runningScene()->addChild(mask_, 1000, kMaskTag);
    }

    // Whether a tap at `at` reached the screen below; and the guide's count of
    // touches in the hole grows by `toldGuide`.
    bool passes(const Point& at) {
        const int before = below_->began;
        tap(at);
        return below_->began > before;
    }
    static unsigned holeTouches() { return ZQAI::getAI()->hookCalls("maskCall_TreasureStep"); }

    ClaimingLayer* below_ = nullptr;
    ZQMaskView* mask_ = nullptr;
};

TEST_F(ZQMaskViewTest, WhileItMasksOnlyTouchesInsideTheHolePassAndTellTheGuide) {
    mask_->doSetMaskPosition(kTarget, "Dig", true);
    EXPECT_TRUE(mask_->getIsMask());
    EXPECT_EQ(mask_->getHoleRect(), kTarget);

    struct Case {
        Point at;
        bool passes;
    };
    const Case cases[] = {
        {{100, 200}, true},  {{180, 240}, true},  {{140, 220}, true},  // corners and centre
        {{99, 220}, false},  {{181, 220}, false},                      // one point left, right
        {{140, 199}, false}, {{140, 241}, false},                      // one point below, above
        {{800, 600}, false},
    };
    for (const Case& c : cases) {
        const unsigned told = holeTouches();
        EXPECT_EQ(passes(c.at), c.passes) << c.at.x << "," << c.at.y;
        EXPECT_EQ(holeTouches(), told + (c.passes ? 1 : 0)) << c.at.x << "," << c.at.y;
        if (c.passes) {
            EXPECT_EQ(ZQAI::getAI()->getLastTreasureEvent(), 10);
        }
    }

    // Without the filter the mask is drawn but every touch passes, unannounced.
    mask_->setIsMask(false);
    const unsigned told = holeTouches();
    for (const Case& c : cases) EXPECT_TRUE(passes(c.at)) << c.at.x << "," << c.at.y;
    EXPECT_EQ(holeTouches(), told);
}

TEST_F(ZQMaskViewTest, HidingLeavesNoHoleAndTheFlagGivenDecidesForEveryTouch) {
    mask_->doSetMaskPosition(kTarget, "Dig", true);
    step();
    mask_->doHideTouchAndTip(true);
    EXPECT_EQ(mask_->getHoleRect(), Rect());
    EXPECT_FALSE(passes(Point(140, 220))) << "the old hole is dark";
    EXPECT_FALSE(passes(Point(0, 0))) << "a hole of no size lets nothing through at its point";
    EXPECT_FALSE(mask_->getMaskLabel()->isVisible());
    EXPECT_FALSE(mask_->getTipLabel()->isVisible());
    EXPECT_FALSE(mask_->getArrowTip()->isVisible());
    // The label stopped bouncing where it stood.
    const Point stood = mask_->getMaskLabel()->getPosition();
    step(0.2f);
    EXPECT_EQ(mask_->getMaskLabel()->getPosition(), stood);

    mask_->doHideTouchAndTip(false);
    EXPECT_TRUE(passes(Point(140, 220)));
    EXPECT_TRUE(passes(Point(800, 600)));

    // Off the scene it takes no touches; back on it filters once again.
    mask_->setIsMask(true);
    mask_->retain();
    mask_->removeFromParent();
    EXPECT_TRUE(passes(Point(800, 600)));
    runningScene()->addChild(mask_, 1000, kMaskTag);
    mask_->release();
    EXPECT_FALSE(passes(Point(800, 600)));
}

TEST_F(ZQMaskViewTest, TheLabelStandsBesideTheTargetOnTheSideOfItsDirection) {
    // The label is 134 x 35: it stands 17 points above the target's centre line
    // (its icon and text sit on its lower edge), right of the target's right edge
    // or left of its left edge, and bounces 5 points towards the target.
    struct Case {
        const char* what;
        int direction;
        Rect rect;
        int storedDirection;
        Point rest;
        Point bounce;
        float arrowRotation;
        float iconScaleX;
        Point textAt;
    };
    const Case cases[] = {
        {"right", 2, kTarget, 2, {180, 237}, {175, 237}, -90, -1, {28, 0}},
        {"left", 4, kTarget, 4, {-34, 237}, {-29, 237}, -270, 1, {3, 0}},
        {"none counts as left", 0, kTarget, 4, {-34, 237}, {-29, 237}, -270, 1, {3, 0}},
        // Points are truncated: the centre line 220.75 to 220, the right edge 401.2 to 401.
        {"fractions", 2, Rect(300.7f, 200.6f, 100.5f, 40.3f), 2, {401, 237}, {396, 237}, -90, -1, {28, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mask_->setDirection(c.direction);
        mask_->doSetMaskPosition(c.rect, "Here", true);
        EXPECT_EQ(mask_->getDirection(), c.storedDirection);
        ZQMaskLabel* label = mask_->getMaskLabel();
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getPlayerTL()->getString(), "Here");
        EXPECT_TRUE(label->getPlayerTL()->isVisible());
        EXPECT_EQ(label->getPosition(), c.rest);
        EXPECT_EQ(mask_->getArrowTip()->getRotation(), c.arrowRotation);
        EXPECT_EQ(label->getArrowIcon()->getScaleX(), c.iconScaleX);
        EXPECT_EQ(label->getPlayerTL()->getPosition(), c.textAt);
        // The tip is centred 25 points above the centre line.
        engine::TtfLabel* tip = mask_->getTipLabel();
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->getPositionX(), c.rect.origin.x + c.rect.size.width * 0.5f);
        EXPECT_EQ(tip->getPositionY(), (c.rest.y - 17 + 25) + tip->getContentSize().height * 0.5f);

        // 0.3 s towards the target, 0.3 s back, for ever.
        step(0.15f);
        expectNear(label->getPosition(), (c.rest + c.bounce) * 0.5f, "half way there");
        step(0.15f);
        expectNear(label->getPosition(), c.bounce, "at the target");
        step(0.3f);
        expectNear(label->getPosition(), c.rest, "back");
        step(0.3f);
        expectNear(label->getPosition(), c.bounce, "again");
    }
}

TEST_F(ZQMaskViewTest, AnUnknownDirectionMovesNeitherLabelNorTipAndAnEmptyTextLeavesTheIconAlone) {
    mask_->setDirection(2);
    mask_->doSetMaskPosition(kTarget, "Here", true);
    const Point tipAt = mask_->getTipLabel()->getPosition();

    mask_->setDirection(3);
    mask_->doSetMaskPosition(Rect(500, 400, 60, 30), "", true);
    EXPECT_EQ(mask_->getDirection(), 3);
    EXPECT_EQ(mask_->getHoleRect(), Rect(500, 400, 60, 30)) << "the hole moves all the same";
    EXPECT_EQ(mask_->getMaskLabel()->getPosition(), Point(180, 237));
    EXPECT_EQ(mask_->getTipLabel()->getPosition(), tipAt);
    EXPECT_TRUE(mask_->getMaskLabel()->isVisible());
    EXPECT_FALSE(mask_->getMaskLabel()->getPlayerTL()->isVisible()) << "no text: only the icon bounces";
    EXPECT_TRUE(mask_->getMaskLabel()->getArrowIcon()->isVisible());
}

TEST_F(ZQMaskViewTest, ItIsBuiltAsTwoClippersAroundTheDarkLayerWithTheHoleAtTheCentre) {
    EXPECT_EQ(ZQMaskView::instance(), mask_);
    engine::ClipNode* outer = mask_->getPOuterClipper();
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(mask_->getChildAtIndex(0), static_cast<engine::Node*>(outer));
    EXPECT_EQ(outer->getContentSize(), engine::Size(960, 640));
    auto* inner = dynamic_cast<engine::ClipNode*>(outer->getChildAtIndex(0));
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->isInverted());
    EXPECT_FLOAT_EQ(inner->getAlphaThreshold(), 0.05f);
    EXPECT_EQ(inner->getStencil(), mask_->getPHolesStencil());
    // One dark layer: the outer clipper's stencil and the inner one's child.
    ASSERT_EQ(inner->getChildrenCount(), 1u);
    EXPECT_EQ(outer->getStencil(), inner->getChildAtIndex(0));
    EXPECT_EQ(mask_->getHoleStencil()->getParent(), mask_->getPHolesStencil());
    EXPECT_EQ(mask_->getHoleRect(), Rect(480, 300, 82, 36));
    // Before any step nothing stands in the view's corner.
    EXPECT_FALSE(mask_->getArrowTip()->isVisible());
    EXPECT_FALSE(mask_->getTipLabel()->isVisible());
    EXPECT_FALSE(mask_->getMaskLabel()->isVisible());

    // The last one made is named until it goes.
    mask_->removeFromParent();
    mask_ = nullptr;
    step();
    EXPECT_EQ(ZQMaskView::instance(), nullptr);
    engine::Scene* alone = ZQMaskView::scene();
    ASSERT_NE(alone, nullptr);
    EXPECT_NE(testing_support::findByClass<ZQMaskView>(alone), nullptr);
}

// ---- on the game scene

class ZQMaskOnTheGameSceneTest : public map_testing::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        testing_support::addScreenFrames();
    }
    void TearDown() override {
        if (controller_) controller_->release();
        MapSceneFixture::TearDown();
    }
    // A page of the screen stack, slid in.
    DialogViewL* openPage() {
        DialogViewL* page = DialogViewL::create();
        if (controller_) controller_->release();
        controller_ = DialogController::create(page);
        controller_->retain();
        TMView::getInstance()->showView(MyTabbar::create(kTabbarTopup), page);
        stepFrames(10);
        return page;
    }
    static ZQMaskView* mask() { return ViewManager::getInstance()->cachedMaskView(); }

    DialogController* controller_ = nullptr;
};

TEST_F(ZQMaskOnTheGameSceneTest, TheGuidesHoleOverTheReturnButtonIsTheOnlyWayOut) {
    startScene();
    openPage();
    ASSERT_NE(TMView::getInstance()->topComplexView(), nullptr);
    engine::Node* button = TMView::getInstance()->getReturnButton();
    const Rect world = button->boundingBox();
    const Rect hole(button->getParent()->convertToWorldSpace(world.origin) + Point(2, 2),
                    engine::Size(world.size.width - 4, world.size.height - 4));
    ZQAI* ai = ZQAI::getAI();

    ai->mask_SetView(hole, "Back", true, "Close the page");
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(runningScene()->getChildByTag(kMaskTag), mask()) << "the game scene hosts it";
    EXPECT_EQ(mask()->getZOrder(), 1000);
    EXPECT_TRUE(mask()->getIsMaskOpen());
    EXPECT_EQ(mask()->getTipLabel()->getString(), "Close the page");
    const std::vector<std::string> lines = dumpLines("ZQMaskView");
    ASSERT_EQ(lines.size(), 1u);
    // Over every screen, first to take touches, filtering, with the label left of
    // the hole (no direction given).
    EXPECT_NE(lines[0].find(" touch=-9000 swallow mask open direction=4 hole="), std::string::npos) << lines[0];

    // On the button, one point left of the hole: swallowed, the page stays.
    const unsigned closes = ai->getViewCloseCalls();
    tap(Point(hole.getMinX() - 1, hole.getMidY()));
    stepFrames(10);
    EXPECT_NE(TMView::getInstance()->topComplexView(), nullptr);
    EXPECT_EQ(ai->getViewCloseCalls(), closes);

    // Inside: the button takes it, the page closes and the guide hears of both.
    const unsigned told = ai->hookCalls("maskCall_TreasureStep");
    tap(Point(hole.getMinX() + 1, hole.getMidY()));
    stepFrames(10);
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
    EXPECT_EQ(ai->getViewCloseCalls(), closes + 1);
    EXPECT_EQ(ai->hookCalls("maskCall_TreasureStep"), told + 1);

    // A second pointing does not add a second mask.
    ai->mask_SetView(Rect(10, 10, 50, 50), "", true, "");
    EXPECT_EQ(testing_support::findAllByClass<ZQMaskView>(runningScene()).size(), 1u);

    // A screen opening hides the hole: dark, but every touch passes; the view stays.
    ai->mask_HidenMask();
    EXPECT_FALSE(mask()->getIsMask());
    EXPECT_EQ(mask()->getHoleRect(), Rect());
    EXPECT_EQ(runningScene()->getChildByTag(kMaskTag), mask());
    openPage();
    tap(worldCentre(TMView::getInstance()->getReturnButton()));
    stepFrames(10);
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
}

TEST_F(ZQMaskOnTheGameSceneTest, HidingAsksNothingOfAMaskNeverMadeOrNotOnTheScene) {
    ZQAI::getAI()->mask_HidenMask();
    EXPECT_EQ(mask(), nullptr) << "hiding does not make it";
    // Made but not open: hiding leaves its filter as it is.
    ZQMaskView* made = ViewManager::getInstance()->getMaskView();
    made->setIsMask(true);
    ZQAI::getAI()->mask_HidenMask();
    EXPECT_TRUE(made->getIsMask());
    made->setIsMask(false);
}

}  // namespace
