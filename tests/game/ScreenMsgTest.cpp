// The screen messages as the player meets them, on the engine clock: the layers by
// tag, made on first use, their queues and timings, the battle switch, the toasts,
// the award tiles flying into the main screen, the banners, the bulletin, the
// flowers and the evolve effect that blocks touches.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEParticle/CEParticleSystemQuad.h"
#include "ces/CEScreenMsg/CEMultiScreenMsg.h"
#include "ces/CEScreenMsg/CEScreenMsgItem.h"
#include "ces/CEScreenMsg/CESingleScreenMsg.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/clip/ClipNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/MainUIController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/ViewManager.h"
#include "game/view/AchievementNotificationItem.h"
#include "game/view/EvolveEffectNode.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIView.h"
#include "game/view/ScreenMsgView.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "support/ClaimingLayer.h"
#include "support/ScreenMessages.h"

using engine::Point;
using testing_support::kFrame;
using testing_support::screenMessageItems;

namespace {

// Drives every kind of screen message through one controller and checks the layers it makes, by
// stepping the engine clock a known number of frames. A show call queues an item in a layer found
// by its tag; nothing moves from the queue onto the screen until frames run, so tests read the
// queue straight after a show and the layer's children after stepping. Layers remove themselves
// once they are done, which is why they are looked up again by tag. The battle switch is static
// state, set before and after each test.
constexpr int kOverlayTag = 1111;

class ScreenMsgTest : public screen_test::ScreenFixture {
protected:
    // The frames and the open switch have to be in place before a test's first show call, and the
    // base set-up has to come before both.
    void SetUp() override {
        ScreenFixture::SetUp();
        testing_support::addFrame("bg_rect_007_hl.png", 220, 64);
        testing_support::addFrame("scroll_bg_9scale.png", 40, 18);
        ce::CEScreenMsg::isShowScreenMsg = true;
    }
    void TearDown() override {
        // A failed ASSERT leaves a test's body at once, so the switch is put back here and not at
        // the end of the test that closed it.
        ce::CEScreenMsg::isShowScreenMsg = true;
        ScreenFixture::TearDown();
    }

    // The overlay, on the running scene as a map puts it there.
    ScreenMsgController* messages() {
        // Puts the overlay on the scene at the first call and finds it there by tag at later ones,
        // so it is added just once and callers need no set-up step. A null controller is returned
        // as it is.
        ScreenMsgController* controller = ViewManager::getInstance()->getScreenMsgController();
        if (controller && !runningScene()->getChildByTag(kOverlayTag)) {
            runningScene()->addChild(controller->getView(), 10, kOverlayTag);
        }
        return controller;
    }
    template <class T = engine::Node>
    T* layerAt(int tag) {
        // Gives null both when no layer has the tag and when the layer is of another class, so a
        // test that asserts on the result checks its type as well.
        return dynamic_cast<T*>(messages()->layerOf(tag));
    }
    // Rounds to the nearest whole frame: at 64 frames a second 1.4 s is 89.6 frames and runs as
    // 90, while 0.1 s is 6.4 and runs as 6. Checks close to a limit have to allow for that half
    // frame.
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    static AchievementNotificationItem* toast() { return AchievementNotificationItem::create(); }
    // The tag stands for the kind of award and decides where the tile flies: with the main screen
    // up, 6 goes to the mercenary button, 1 and 2 to the portrait.
    static GridTileItem* tile(int tag) {
        GridTileItem* item = GridTileItem::create();
        item->setTag(tag);
        return item;
    }
    // The array is not retained here, so it is meant to be handed straight to a show call and not
    // kept across frames.
    static engine::Array* arrayOf(std::initializer_list<engine::Object*> objects) {
        engine::Array* array = engine::Array::create();
        for (engine::Object* object : objects) array->addObject(object);
        return array;
    }
};

// ---- the layers

TEST_F(ScreenMsgTest, EachShowMakesItsLayerOnceAtItsTagZOrderAndPlace) {
    // Both sizes are needed: the bulletin is placed from the window, the other layers that have a
    // place of their own from shares of the visible area.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const struct Case {
        const char* name;
        int tag;
        Point position;
        std::function<void(ScreenMsgController*)> show;
    } cases[] = {
        {"achievement", 1002, Point(0.5f * visible.width, 0.25f * visible.height),
         [](ScreenMsgController* m) { m->showAchievementMsg(toast()); }},
        {"report", 1003, Point(), [](ScreenMsgController* m) { m->showReportMsg(engine::Node::create(), Point()); }},
        {"fight report", 1004, Point(0.5f * visible.width, 0.76f * visible.height),
         [](ScreenMsgController* m) { m->showFightReportMsg(arrayOf({RTLabel::create("<font>1</font>")})); }},
        {"multi", 1005, Point(0.5f * visible.width, 0.85f * visible.height),
         [](ScreenMsgController* m) { m->showMultiScreenMsg("tip", engine::colors::white); }},
        {"single", 1006, Point(0.5f * visible.width, 0.8f * visible.height),
         [](ScreenMsgController* m) { m->showSingleScreenMsg("one", engine::colors::white); }},
        {"tiles", 1007, Point(0.5f * visible.width, 0.6f * visible.height),
         [](ScreenMsgController* m) { m->showGridTileItemMsg(arrayOf({tile(1)})); }},
        {"banner", 1008, Point(0.5f * visible.width, 0.639f * visible.height),
         [](ScreenMsgController* m) { m->showImgScreenMsg(kImgMsgLevelUp); }},
        {"bulletin", 1009, Point(0.5f * window.width, window.height - 70),
         [](ScreenMsgController* m) { m->showScrollInfo("news"); }},
        {"flowers", 1010, Point(0.5f * visible.width, 1.03f * visible.height),
         [](ScreenMsgController* m) { m->showSendFlowerMsg(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(messages());
        engine::Node* layer = layerAt(c.tag);
        ASSERT_NE(layer, nullptr);
        // The z order follows the tag, 1002 giving 102 and 1010 giving 110, so a layer with a
        // higher tag is drawn over one with a lower tag.
        EXPECT_EQ(layer->getZOrder(), c.tag - 900);
        EXPECT_EQ(layer->getPosition(), c.position);
        // No frame runs between the two shows, so the layer cannot have removed itself and been
        // made anew in between.
        c.show(messages());
        int same = 0;
        for (engine::Object* child : *messages()->getView()->getChildren()) {
            // The comparison binds before the addition, so each child adds 1 or 0.
            same += static_cast<engine::Node*>(child)->getTag() == c.tag;
        }
        EXPECT_EQ(same, 1) << "a second item joins the same layer";
    }
}

TEST_F(ScreenMsgTest, TwoTipsInOneFrameShareALayerAndTheFirstShowsAfterTheStartDelay) {
    messages()->showMultiScreenMsg("first", engine::Rgb(0, 255, 0));
    messages()->showMultiScreenMsg("second", engine::Rgb(0, 255, 0));
    auto* layer = layerAt<ce::CEMultiScreenMsg>(ScreenMsgController::kMultiLineTag);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->queuedCount(), 2u);
    // 1.4 s runs as 90 frames, 1.406 s in all; the 0.2 s after it adds 13 frames and reaches 1.609
    // s, so the two checks stand on either side of the 1.5 s delay.
    stepSeconds(1.4f);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "nothing before 1.5 s";
    stepSeconds(0.2f);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->queuedCount(), 1u) << "the second waits while the first rises";
    stepSeconds(1.0f);
    EXPECT_EQ(layer->getChildrenCount(), 2u);
    // Both leave by themselves; the layer then goes.
    stepSeconds(5.0f);
    EXPECT_EQ(messages()->layerOf(ScreenMsgController::kMultiLineTag), nullptr);
}

TEST_F(ScreenMsgTest, EffectLabelsShowOnceAndAnEmptyReportMakesNoLayer) {
    engine::Node* label = RTLabel::create("<font>+5</font>");
    label->retain();  // watched after it went
    messages()->showReportMsg(label, Point(200, 120));
    auto* layer = layerAt<ReportScreenMsg>(ScreenMsgController::kReportTag);
    ASSERT_NE(layer, nullptr);
    stepSeconds(0.1f);
    ASSERT_EQ(label->getParent(), layer);
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    // Already on screen: not queued again.
    messages()->showReportMsg(label, Point(10, 10));
    EXPECT_EQ(layer->queuedCount(), 0u);
    messages()->showReportMsg(nullptr, Point());
    EXPECT_EQ(layer->queuedCount(), 0u);
    // It rises 40 and is gone after 2 s.
    stepSeconds(1.0f);
    EXPECT_GT(label->getScale(), 1.0f - 1e-3f);
    // About 1.1 s have run by now, so 90 more frames reach 2.5 s and leave room beyond the label's
    // 2 s.
    ASSERT_TRUE(runUntil([&] { return label->getParent() == nullptr; }, 90));
    // The layer goes at its next check.
    stepSeconds(0.7f);
    EXPECT_EQ(messages()->layerOf(ScreenMsgController::kReportTag), nullptr);
    label->release();

    // The cast gives both elements one type; a bare nullptr beside an Array pointer would leave
    // the list's element type undeducible.
    for (engine::Array* empty : {static_cast<engine::Array*>(nullptr), engine::Array::create()}) {
        messages()->showFightReportMsg(empty);
        messages()->showGridTileItemMsg(empty);
        EXPECT_EQ(messages()->layerOf(ScreenMsgController::kFightReportTag), nullptr);
        EXPECT_EQ(messages()->layerOf(ScreenMsgController::kGridTileTag), nullptr);
    }
}

TEST_F(ScreenMsgTest, AReportArrayStopsAtItsFirstWrongElement) {
    // The record of assertions is shared, so it is cleared first for the count of 1 to belong to
    // this call alone, and cleared again at the end so that the expected entry is not counted
    // elsewhere.
    engine::AssertState::reset();
    messages()->showFightReportMsg(
        arrayOf({RTLabel::create("<font>a</font>"), engine::Node::create(), RTLabel::create("<font>c</font>")}));
    // The first label was queued before the plain node was reached, and it stays; the third
    // element, though a proper label, is never taken.
    EXPECT_EQ(screenMessageItems<RTLabel>(ScreenMsgController::kFightReportTag).size(), 1u);
    ASSERT_EQ(engine::AssertState::count(), 1);
    EXPECT_NE(engine::AssertState::messages()[0].find("element type is wrong!"), std::string::npos);
    engine::AssertState::reset();
}

TEST_F(ScreenMsgTest, FlowerOptionsSetTheirCountAndOthersKeepTheListsOwn) {
    const struct {
        int option;
        unsigned particles;
    } cases[] = {{1, 5}, {2, 20}, {3, 120}, {7, 60}, {0, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        messages()->showSendFlowerMsg(c.option);
        const auto showers = screenMessageItems<ce::CEParticleSystemQuad>(ScreenMsgController::kSendFlowersTag);
        ASSERT_FALSE(showers.empty());
        // No frame runs inside the loop, so the showers pile up in the queue and the last one is
        // that of the current option. The options 7 and 0 both leave the 60 particles of the list.
        EXPECT_EQ(showers.back()->getTotalParticles(), c.particles);
    }
    // One shower after the other, each 4.5 s.
    auto* layer = layerAt<SendFlowersScreenMsg>(ScreenMsgController::kSendFlowersTag);
    stepSeconds(0.1f);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    // Five showers were queued by the loop; one is on screen, so four are left.
    EXPECT_EQ(layer->queuedCount(), 4u);
    EXPECT_TRUE(static_cast<ce::CEParticleSystemQuad*>(layer->getChildren()->objectAtIndex(0))->isActive());
}

TEST_F(ScreenMsgTest, DuringABattleTipsWaitWhileBannersBulletinsAndFlowersShow) {
    messages()->closeScreenMsg();
    EXPECT_FALSE(messages()->isScreenMsgOpen());
    messages()->showMultiScreenMsg("wait", engine::colors::white);
    messages()->showAchievementMsg(toast());
    messages()->showImgScreenMsg(kImgMsgLevelUp);
    messages()->showScrollInfo("news");
    messages()->showSendFlowerMsg(1);
    stepSeconds(0.5f);
    ASSERT_NE(layerAt(ScreenMsgController::kImgTag), nullptr);
    EXPECT_EQ(layerAt(ScreenMsgController::kImgTag)->getChildrenCount(), 1u) << "the banner shows";
    auto* bulletin = layerAt<ScrollInfoScreenMsg>(ScreenMsgController::kScrollInfoTag);
    ASSERT_NE(bulletin, nullptr);
    ASSERT_NE(bulletin->getCurrentLabel(), nullptr);
    EXPECT_EQ(layerAt(ScreenMsgController::kSendFlowersTag)->getChildrenCount(), 1u);
    // Well past the tips' start delay, they still wait.
    stepSeconds(1.5f);
    EXPECT_EQ(layerAt(ScreenMsgController::kMultiLineTag)->getChildrenCount(), 0u);
    // The tip is still in its queue: closing holds messages back and does not discard them.
    EXPECT_EQ(layerAt<ce::CEScreenMsg>(ScreenMsgController::kMultiLineTag)->queuedCount(), 1u);
    EXPECT_EQ(layerAt<ce::CEScreenMsg>(ScreenMsgController::kAchievementTag)->queuedCount(), 1u);

    messages()->openScreenMsg();
    // 0.6 s is shorter than the tips' 1.5 s start delay, so the tip can only show here because
    // opening does not start that delay again.
    stepSeconds(0.6f);
    EXPECT_EQ(layerAt(ScreenMsgController::kMultiLineTag)->getChildrenCount(), 1u);
    EXPECT_EQ(layerAt(ScreenMsgController::kAchievementTag)->getChildrenCount(), 1u);
}

// ---- achievement toasts

TEST_F(ScreenMsgTest, AThirdToastMovesTheNewestUpAndTheOlderOneOut) {
    AchievementNotificationItem* toasts[] = {toast(), toast(), toast()};
    // Kept over the frames before they are handed over.
    for (auto* item : toasts) item->retain();
    // The layer exists only after the first show, so the lambda shows the toast and then looks the
    // layer up, which lets the pointer be set where it is declared.
    auto* layer = [&] {
        messages()->showAchievementMsg(toasts[0]);
        return layerAt<ScreenAchievementMsg>(ScreenMsgController::kAchievementTag);
    }();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(toasts[0]->getContentSize(), engine::Size(220, 64));
    EXPECT_EQ(toasts[0]->getAnchorPoint(), Point(0.5f, 0.5f));
    stepSeconds(1.0f);
    EXPECT_EQ(toasts[0]->getPosition(), Point());
    messages()->showAchievementMsg(toasts[1]);
    stepSeconds(1.0f);
    EXPECT_EQ(toasts[0]->getPosition(), Point(0, 55));
    EXPECT_EQ(toasts[1]->getPosition(), Point());

    messages()->showAchievementMsg(toasts[2]);
    // Shown at the next check: rises from 55 below.
    ASSERT_TRUE(runUntil([&] { return toasts[2]->getParent() == layer; }, 64));
    // The wait ends in the frame that put the toast on the layer, before its rise has moved it, so
    // the starting height can still be read.
    EXPECT_NEAR(toasts[2]->getPositionY(), -55, 1e-3);
    stepSeconds(0.7f);
    EXPECT_NEAR(toasts[1]->getPositionY(), 55, 1e-3);
    EXPECT_NEAR(toasts[2]->getPositionY(), 0, 1e-3);
    EXPECT_EQ(toasts[0]->getParent(), nullptr) << "the oldest rose 126.5 and left";
    for (auto* item : toasts) item->release();
}

TEST_F(ScreenMsgTest, AToastRunsItsTargetOnceWhenTouchedAndLeavesAfterFiveSeconds) {
    // Priority -127 comes directly after the toast's -128, so this layer would receive the touch
    // if the toast let it pass.
    testing_support::ClaimingLayer* below = testing_support::ClaimingLayer::create(-127);
    runningScene()->addChild(below);
    struct Target : engine::Object {
        int touched = 0;
        void onTouched(engine::Object*) { ++touched; }
    } target;
    AchievementNotificationItem* touched = toast();
    touched->setTouchTarget(&target, MENU_FN(Target::onTouched));
    messages()->showAchievementMsg(touched);
    stepSeconds(1.0f);
    tap(testing_support::worldCentre(touched));
    EXPECT_EQ(target.touched, 1);
    EXPECT_EQ(below->began, 0) << "the toast swallows at -128";

    AchievementNotificationItem* alone = toast();
    alone->retain();  // watched after it went
    messages()->showAchievementMsg(alone);
    ASSERT_TRUE(runUntil([&] { return alone->getParent() != nullptr; }, 64));
    // The steps add up to 314, 333 and 365 frames, or 4.91, 5.20 and 5.70 s after the toast
    // appeared: still whole, then fading, then gone.
    stepSeconds(4.9f);
    EXPECT_EQ(alone->getOpacity(), 255);
    stepSeconds(0.3f);
    EXPECT_LT(alone->getOpacity(), 255) << "leaving after 5 s";
    stepSeconds(0.5f);
    EXPECT_EQ(alone->getParent(), nullptr);
    alone->release();
}

// ---- award tiles

TEST_F(ScreenMsgTest, AwardTilesFlyToTheMercenaryButtonOrThePortraitAndWithoutAHudOnlyPop) {
    // No main screen kept: the tile pops, waits and shrinks away where it dropped.
    GridTileItem* alone = tile(6);
    alone->retain();
    messages()->showGridTileItemMsg(arrayOf({alone}));
    engine::Node* layer = layerAt(ScreenMsgController::kGridTileTag);
    ASSERT_TRUE(runUntil([&] { return alone->getParent() == layer; }, 64));
    // Drop and bounce take 0.55 s and the wait 1 s, so at 1.5 s the tile has settled and not yet
    // begun to shrink.
    stepSeconds(1.5f);
    // It drifted 30 to 90 right (the engine's moves set the position, so the
    // drift that runs with the drop has the last word on it).
    EXPECT_GE(alone->getPositionX(), 30 - 1e-3);
    EXPECT_LE(alone->getPositionX(), 90 + 1e-3);
    EXPECT_NEAR(alone->getPositionY(), 0, 1e-3);
    stepSeconds(0.3f);
    EXPECT_EQ(alone->getParent(), nullptr);
    EXPECT_TRUE(testing_support::findAllByClass<ce::CEFollowingParticle>(layer).empty()) << "no trail";
    EXPECT_EQ(ViewManager::getInstance()->cachedMainUIController(), nullptr) << "asking built nothing";
    alone->release();
    stepSeconds(1.0f);

    MainUIController* hud = ViewManager::getInstance()->getMainUIController();
    ASSERT_NE(hud, nullptr);
    runningScene()->addChild(hud->getView(), 2, 1);
    const struct {
        const char* name;
        int tag;
        engine::Node* button;
    } cases[] = {{"mercenary", 6, hud->getView()->getMercenaryBtn()},
                 {"article", 1, hud->getView()->getHeaderBtn()},
                 {"equipment", 2, hud->getView()->getHeaderBtn()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridTileItem* item = tile(c.tag);
        item->retain();
        messages()->showGridTileItemMsg(arrayOf({item}));
        // The layer may have removed itself since the last tile, so the pointer is taken anew for
        // each case.
        layer = layerAt(ScreenMsgController::kGridTileTag);
        ASSERT_TRUE(runUntil([&] { return item->getParent() == layer; }, 64));
        // Drop and bounce 0.55 s, wait 1 s, fly 1.5 s.
        stepSeconds(3.1f);
        ASSERT_EQ(item->getParent(), layer);
        // The tile's position is relative to its layer, which stands at 0.6 of the height, while
        // the button belongs to another tree; only world points can be compared.
        const Point at = layer->convertToWorldSpace(item->getPosition());
        const Point centre = testing_support::worldCentre(c.button);
        EXPECT_NEAR(at.x, centre.x, 0.5);
        EXPECT_NEAR(at.y, centre.y, 0.5);
        EXPECT_FALSE(testing_support::findAllByClass<ce::CEFollowingParticle>(layer).empty()) << "its trail";
        stepSeconds(0.3f);
        EXPECT_EQ(item->getParent(), nullptr);
        item->release();
        // A trail still alive from this tile would satisfy the trail check of the next case, hence
        // the long pause.
        stepSeconds(2.5f);
    }
}

// ---- banners and the bulletin

TEST_F(ScreenMsgTest, TwoBannersShowOneAfterTheOtherAtLeastOnePointFiveSecondsApart) {
    messages()->showImgScreenMsg(kImgMsgLevelUp);
    messages()->showImgScreenMsg(kImgMsgTaskCompleted);
    auto* layer = layerAt<ImgScreenMsg>(ScreenMsgController::kImgTag);
    ASSERT_NE(layer, nullptr);
    stepSeconds(0.1f);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* first = static_cast<ImgMsgItem*>(layer->getChildren()->objectAtIndex(0));
    EXPECT_EQ(first->getImgMsgType(), kImgMsgLevelUp);
    // Both factors are GL_ONE, so the light's colour is added to what is already drawn.
    EXPECT_EQ(first->getLightSprite()->getBlendFunc(), (engine::BlendFunc{1, 1}));
    EXPECT_EQ(first->getLightSprite()->getColor(), engine::Rgb(255, 220, 180));
    // Together with the 0.1 s before, this makes 92 frames or 1.44 s, just short of the 1.5 s
    // between banners.
    stepSeconds(1.35f);
    EXPECT_EQ(layer->queuedCount(), 1u) << "the second waits";
    ASSERT_TRUE(runUntil([&] { return layer->queuedCount() == 0; }, 64));
    // The second banner is found at index 0 because the first has already left the layer.
    auto* second = static_cast<ImgMsgItem*>(layer->getChildren()->objectAtIndex(0));
    EXPECT_EQ(second->getImgMsgType(), kImgMsgTaskCompleted);
    stepSeconds(1.6f);
    EXPECT_EQ(messages()->layerOf(ScreenMsgController::kImgTag), nullptr);
}

TEST_F(ScreenMsgTest, ABannerTypeTintsItsLight) {
    const struct {
        int type;
        engine::Rgb light;
    } cases[] = {{1, {255, 220, 180}}, {2, {180, 255, 180}}, {3, {255, 220, 180}},
                 {4, {255, 220, 180}}, {5, {255, 220, 180}}, {6, {255, 220, 180}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The item is made directly, without the controller, so neither queue nor timing plays a
        // part; it is taken off again before the next type.
        ImgMsgItem* item = ImgMsgItem::createWithType(c.type);
        runningScene()->addChild(item);
        EXPECT_EQ(item->getLightSprite()->getColor(), c.light);
        item->removeFromParent();
    }
}

TEST_F(ScreenMsgTest, ABulletinQueuedWhileAnotherScrollsStartsAfterTheFirstLeftTheClip) {
    messages()->showScrollInfo("first bulletin");
    messages()->showScrollInfo("second");
    auto* layer = layerAt<ScrollInfoScreenMsg>(ScreenMsgController::kScrollInfoTag);
    ASSERT_NE(layer, nullptr);
    // The window is 960 wide: the strip doubles.
    EXPECT_FLOAT_EQ(layer->getClipWidth(), 420);
    EXPECT_FLOAT_EQ(layer->getSpeed(), 40);
    ASSERT_TRUE(runUntil([&] { return layer->getCurrentLabel() != nullptr; }, 64));
    engine::Node* first = layer->getCurrentLabel();
    EXPECT_EQ(first->getParent(), layer->getClip());
    // Started at the clip's right edge; it has moved for a frame.
    EXPECT_NEAR(first->getPositionX(), 420, 40 * kFrame + 1e-3);
    EXPECT_EQ(first->getPositionY(), 9);
    const float width = first->getContentSize().width;
    // It needs (420 + width) / 40 seconds to leave.
    stepSeconds((420 + width) / 40 - 0.2f);
    EXPECT_EQ(layer->getCurrentLabel(), first);
    EXPECT_EQ(layer->queuedCount(), 1u);
    // The current label may be null between the two bulletins, so it is tested before the
    // comparison. The first label is only compared by address, since nothing here keeps it alive
    // after it left.
    ASSERT_TRUE(runUntil([&] { return layer->getCurrentLabel() && layer->getCurrentLabel() != first; }, 128));
    EXPECT_EQ(layer->queuedCount(), 0u);
    ASSERT_TRUE(runUntil([&] { return messages()->layerOf(ScreenMsgController::kScrollInfoTag) == nullptr; }, 1600));
}

TEST_F(ScreenMsgTest, ABulletinWithoutTextIsAssertedAndShowsNothing) {
    engine::AssertState::reset();
    messages()->showScrollInfo(std::string());
    // The cast picks the overload for nodes; a bare nullptr would also convert to a string.
    messages()->showScrollInfo(static_cast<engine::Node*>(nullptr));
    EXPECT_EQ(engine::AssertState::count(), 2);
    EXPECT_EQ(messages()->layerOf(ScreenMsgController::kScrollInfoTag), nullptr);
    engine::AssertState::reset();
}

// ---- the evolve effect

TEST_F(ScreenMsgTest, TwoEvolveEffectsStackAndEachBlocksTouchesUntilItsLastItemArrived) {
    testing_support::ClaimingLayer* below = testing_support::ClaimingLayer::create(-200);
    runningScene()->addChild(below);
    engine::Node* end = engine::Node::create();
    end->setContentSize(engine::Size(40, 40));
    end->setPosition(Point(600, 400));
    runningScene()->addChild(end);
    engine::Node* items[] = {engine::Node::create(), engine::Node::create(), engine::Node::create()};
    for (engine::Node* item : items) item->setPosition(Point(100, 100));
    engine::Array* first = arrayOf({items[0], items[1]});
    messages()->showEvolveEffect(first, end);
    messages()->showEvolveEffect(arrayOf({items[2]}), end);
    // The effect works on its own list, so items leaving it do not shrink the array the caller
    // passed.
    EXPECT_EQ(first->count(), 2u) << "the caller's array stays whole";

    // A lookup by tag returns one node, and both effects carry the same tag, so they are collected
    // by class from the overlay's children.
    std::vector<EvolveEffectNode*> effects;
    for (engine::Object* child : *messages()->getView()->getChildren()) {
        if (auto* effect = dynamic_cast<EvolveEffectNode*>(child)) effects.push_back(effect);
    }
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->getTag(), 1001);
    EXPECT_EQ(effects[1]->getTag(), 1001);
    EXPECT_EQ(effects[0]->getLastItem(), items[1]);
    // The earlier item lies in front of the later one.
    EXPECT_GT(items[0]->getZOrder(), items[1]->getZOrder());

    tap(Point(300, 300));
    EXPECT_EQ(below->began, 0) << "blocked";
    // The second effect's one item flies at 0.05 s and is gone by 1.75 s; the first
    // effect's last item leaves at 0.35 s.
    stepSeconds(1.9f);
    EXPECT_EQ(items[2]->getParent(), nullptr);
    EXPECT_EQ(items[0]->getParent(), nullptr);
    EXPECT_NE(items[1]->getParent(), nullptr);
    stepSeconds(0.8f);
    tap(Point(300, 300));
    EXPECT_EQ(below->began, 1) << "both gave touches back";
    // The goal node is back at its own size once the items have arrived.
    EXPECT_EQ(end->getScale(), 1.0f);
    stepSeconds(3.0f);
    EXPECT_EQ(messages()->layerOf(ScreenMsgController::kEvolveEffectTag), nullptr) << "both removed themselves";
}

TEST_F(ScreenMsgTest, AnEmptyEvolveListUnblocksAtItsFirstCheckAndRemovesItself) {
    testing_support::ClaimingLayer* below = testing_support::ClaimingLayer::create(-200);
    runningScene()->addChild(below);
    // With no items there is nothing to fly, so the goal may be null.
    messages()->showEvolveEffect(engine::Array::create(), nullptr);
    auto* effect = layerAt<EvolveEffectNode>(ScreenMsgController::kEvolveEffectTag);
    ASSERT_NE(effect, nullptr);
    // Even an empty effect takes touches at first; it gives them up only when its check runs,
    // which needs a frame.
    EXPECT_TRUE(effect->isTouchEnabled());
    stepSeconds(0.1f);
    EXPECT_EQ(messages()->layerOf(ScreenMsgController::kEvolveEffectTag), nullptr);
    tap(Point(300, 300));
    EXPECT_EQ(below->began, 1);
}

}  // namespace
