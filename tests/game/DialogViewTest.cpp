// The dialog frame: presets, close button corners, dim layer, touch priorities of
// what is added, single dialogs shown and closed, and the close button's way out.

#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/controller/DialogController.h"
#include "game/view/control/DialogView.h"
#include "support/ClaimingLayer.h"

using engine::Point;
using engine::Size;
using testing_support::ClaimingLayer;
using testing_support::findAllByClass;
using testing_support::worldCentre;

namespace {

// Builds the two preset dialogs, changes one property at a time and reads back size, position,
// touch priority and parent. The later tests put a view on the running scene with showDialog, step
// frames of 1/64 s to catch the 0.2 s animations before and after their end, and take it off with
// closeDialog or a tap on its close button. A ClaimingLayer beneath the dialog tells whether a tap
// got through. Where a view or controller is still asked about after it has left the scene, the
// test retains it first and releases it at the end.
class DialogViewTest : public screen_test::ScreenFixture {
protected:
    // A touch-taking layer that a preset would re-base.
    static engine::Layer* touchLayer() {
        engine::Layer* layer = engine::Layer::create();
        layer->setTouchEnabled(true);
        return layer;
    }
    // Looks at direct children only, which is where setModal puts the layer. The child list is
    // dereferenced unchecked; a preset has children from the start, its background and close
    // button.
    static int dimLayers(DialogView* view) {
        int count = 0;
        for (engine::Object* child : *view->getChildren()) count += dynamic_cast<engine::ColorLayer*>(child) ? 1 : 0;
        return count;
    }
};

TEST_F(DialogViewTest, PresetsAreOneByOneAtMinus200WithTheirSizeBackgroundAndCloseButton) {
    struct Case {
        DialogView* view;
        Size size;
    };
    for (const Case& c : {Case{DialogViewL::create(), Size(420, 256)}, Case{DialogViewM::create(), Size(210, 256)}}) {
        ASSERT_NE(c.view, nullptr);
        EXPECT_EQ(c.view->getContentSize(), c.size);
        EXPECT_EQ(c.view->getTouchPriority(), -200);
        EXPECT_EQ(c.view->getTouchMode(), engine::Layer::kTouchesOneByOne);
        EXPECT_EQ(c.view->getLayoutAlign(), 2);
        ASSERT_NE(c.view->getBackground(), nullptr);
        EXPECT_EQ(c.view->getBackground()->getContentSize(), c.size);
        EXPECT_EQ(c.view->getBackground()->getCapInsets(), engine::Rect(10, 40, 10, 10));
        ASSERT_NE(c.view->getCloseButton(), nullptr);
        // The button stands 3 points outside the right edge and 3 below the top: (423, 253) for
        // the 420 wide preset and (213, 253) for the 210 wide one.
        EXPECT_EQ(c.view->getCloseButton()->getPosition(), Point(c.size.width + 3, 253));
        // The close button was added like any control.
        EXPECT_EQ(c.view->getCloseButton()->getTouchPriority(), -205);
    }
}

TEST_F(DialogViewTest, AMissingFramePictureGivesNoView) {
    for (const char* missing : {"bg_rect_004.png", "button_close_001_normal.png"}) {
        // One picture is missing at a time. The frames are registered again at the end of the
        // pass, so the second pass fails because of the button's picture and not because the
        // background is still gone.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(missing);
        EXPECT_EQ(DialogViewL::create(), nullptr) << missing;
        EXPECT_EQ(DialogViewM::create(), nullptr) << missing;
        testing_support::addScreenFrames();
    }
}

TEST_F(DialogViewTest, TheCloseButtonSitsOnTheTopLeftCornerOnlyForAlignOne) {
    struct Case {
        int align;
        Point anchor;
        Point position;
    };
    const Case cases[] = {
        {1, {0, 1}, {-3, 253}}, {2, {1, 1}, {423, 253}}, {3, {1, 1}, {423, 253}}, {0, {1, 1}, {423, 253}}};
    // One view goes through all the cases, so align 2 right after align 1 also shows that the
    // button moves back from (-3, 253) to (423, 253) and takes its right-hand anchor again.
    DialogViewL* view = DialogViewL::create();
    for (const Case& c : cases) {
        view->setLayoutAlign(c.align);
        EXPECT_EQ(view->getLayoutAlign(), c.align);
        EXPECT_EQ(view->getCloseButton()->getAnchorPoint(), c.anchor) << c.align;
        EXPECT_EQ(view->getCloseButton()->getPosition(), c.position) << c.align;
    }
}

TEST_F(DialogViewTest, OnlyTheWholePanelFollowsANewSizeWithItsFrame) {
    DialogViewL* whole = DialogViewL::create();
    whole->setContentSize(Size(300, 200));
    EXPECT_EQ(whole->getBackground()->getContentSize(), Size(300, 200));
    // 300 + 3 and 200 - 3: the offsets from the corner stay the same at the new size.
    EXPECT_EQ(whole->getCloseButton()->getPosition(), Point(303, 197));

    DialogViewM* half = DialogViewM::create();
    half->setContentSize(Size(300, 200));
    // The half panel keeps its 210 by 256 frame whatever content size it is given, so the button
    // stays at (213, 253) too.
    EXPECT_EQ(half->getBackground()->getContentSize(), Size(210, 256));
    EXPECT_EQ(half->getCloseButton()->getPosition(), Point(213, 253));
}

TEST_F(DialogViewTest, ControlsAddedTakeMinus205AndALaterPriorityMovesOnlyTheCloseButton) {
    DialogViewL* view = DialogViewL::create();
    ce::CEButton* button = ce::CEButton::createWithFrameName("button_close_001_normal.png", nullptr, nullptr,
                                                             ce::kCEButtonTypeDarken);
    view->addChild(button, 3, 77);
    EXPECT_EQ(button->getTouchPriority(), -205);

    view->setTouchPriority(-300);
    EXPECT_EQ(view->getTouchPriority(), -300);
    // The close button now stands one before the view, at -300 - 1, and no longer the 5 it had
    // when it was added. The other button keeps the priority it got on being added, so a caller
    // who changes the view's priority must move such controls himself.
    EXPECT_EQ(view->getCloseButton()->getTouchPriority(), -301);
    EXPECT_EQ(button->getTouchPriority(), -205);

    // A node and its direct child layers are re-based; deeper layers and layers
    // that take no touches are not. Every addChild form does it.
    for (int form = 0; form < 3; ++form) {
        engine::Node* holder = engine::Node::create();
        engine::Layer* child = touchLayer();
        engine::Layer* idle = engine::Layer::create();
        engine::Layer* grandchild = touchLayer();
        holder->addChild(child);
        holder->addChild(idle);
        child->addChild(grandchild);
        if (form == 0) view->addChild(holder);
        if (form == 1) view->addChild(holder, 1);
        if (form == 2) view->addChild(holder, 1, 5);
        // -305 is the view's present priority of -300 less 5. The base is read when a child is
        // added, so children added before and after setTouchPriority end up with different
        // priorities.
        EXPECT_EQ(child->getTouchPriority(), -305) << form;
        EXPECT_EQ(idle->getTouchPriority(), 0) << form;
        EXPECT_EQ(grandchild->getTouchPriority(), 0) << form;
    }
}

TEST_F(DialogViewTest, ModalAddsOneDimLayerCoveringTheScreenBehindTheContent) {
    DialogViewM* view = DialogViewM::create();
    view->setModal(false);  // never modal: nothing
    EXPECT_EQ(dimLayers(view), 0);
    view->setModal(true);
    // The repeated call must not stack a second layer, which would darken the screen twice.
    view->setModal(true);
    ASSERT_EQ(dimLayers(view), 1);
    engine::ColorLayer* dim = findAllByClass<engine::ColorLayer>(view).front();
    EXPECT_EQ(dim->getContentSize(), Size(4800, 3200));
    // Half of the 210 by 256 panel. With the anchor at its middle the layer is centred on the
    // panel and reaches 2400 by 1600 points to either side.
    EXPECT_EQ(dim->getPosition(), Point(105, 128));
    EXPECT_EQ(dim->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(dim->getZOrder(), -9);
    EXPECT_EQ(dim->getOpacity(), 128);
    view->setModal(false);
    EXPECT_EQ(dimLayers(view), 0);
    view->setModal(true);
    EXPECT_EQ(dimLayers(view), 1);
    EXPECT_NE(findAllByClass<engine::ColorLayer>(view).front(), dim);
}

TEST_F(DialogViewTest, ADialogGrowsAtTheCentreIn0_2sAndSwallowsATapBelowIt) {
    ClaimingLayer* map = ClaimingLayer::create(0);
    runningScene()->addChild(map);
    DialogViewL* view = DialogViewL::create();
    view->setModal(true);
    view->setTouchEnabled(true);
    showDialog(view, true);

    EXPECT_EQ(view->getParent(), runningScene());
    EXPECT_EQ(view->getZOrder(), 9);
    EXPECT_EQ(view->getPosition(), Point(480, 320));
    EXPECT_FLOAT_EQ(view->getScale(), 0.3f);
    stepFrames(6);  // 6/64 s: still springing towards full size
    // Only inequality is asked for, because a spring may be below or beyond full size at this
    // moment.
    EXPECT_NE(view->getScale(), 1.0f);
    EXPECT_EQ(view->numberOfRunningActions(), 1u);
    stepFrames(7);  // 13/64 s: past 0.2 s
    EXPECT_FLOAT_EQ(view->getScale(), 1.0f);
    EXPECT_EQ(view->numberOfRunningActions(), 0u);

    tap(Point(100, 60));  // on the dim layer, well outside the panel
    EXPECT_EQ(map->began, 0);
    EXPECT_NE(dump().find("DialogViewL"), std::string::npos);
}

TEST_F(DialogViewTest, AClosedDialogShrinksAwayAndAPlainShowKeepsItsScale) {
    DialogViewL* view = DialogViewL::create();
    // Leaving the scene drops the scene's hold on the view, and the test goes on to read its
    // parent and scale and to show it again.
    view->retain();
    showDialog(view, false);
    EXPECT_FLOAT_EQ(view->getScale(), 1.0f);
    closeDialog(view, true);
    // 12/64 s is 0.1875 s, just short of the 0.2 s close; the two further frames make 0.219 s, by
    // when the view must be gone.
    stepFrames(12);
    EXPECT_EQ(view->getParent(), runningScene());
    stepFrames(2);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_FLOAT_EQ(view->getScale(), 0.3f);

    showDialog(view, false);
    // A plain show does not touch the scale, so a dialog that shrank away comes back at 0.3.
    // Reusing one at full size takes an animated show or a scale set by hand.
    EXPECT_FLOAT_EQ(view->getScale(), 0.3f);
    closeDialog(view, false);
    EXPECT_EQ(view->getParent(), nullptr);
    closeDialog(view, false);  // not on screen: nothing
    view->release();
}

TEST_F(DialogViewTest, ADialogShownAgainWhileItShrinksAwayStaysAndShows) {
    ClaimingLayer* map = ClaimingLayer::create(0);
    runningScene()->addChild(map);
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated" : "plain");
        DialogViewL* view = DialogViewL::create();
        view->retain();  // the test still asks about it once the scene lets it go
        view->setModal(true);
        view->setTouchEnabled(true);
        showDialog(view, false);
        closeDialog(view, true);
        stepFrames(6);  // half-way through the 0.2 s close
        showDialog(view, animated);
        EXPECT_EQ(view->getParent(), runningScene());
        EXPECT_EQ(view->getZOrder(), 9);
        stepFrames(20);  // well past the close's end
        ASSERT_EQ(view->getParent(), runningScene()) << "the close no longer removes it";
        EXPECT_EQ(view->numberOfRunningActions(), 0u);
        // The plain pass makes no claim on the scale, since such a show keeps whatever size the
        // interrupted shrinking had reached.
        if (animated) { EXPECT_FLOAT_EQ(view->getScale(), 1.0f); }
        tap(Point(100, 60));
        EXPECT_EQ(map->began, 0) << "the dialog on screen takes the touches";
        // An unanimated close takes the view off at once, so the next pass begins with nothing
        // above the map layer.
        closeDialog(view, false);
        EXPECT_EQ(view->getParent(), nullptr);
        view->release();
    }
}

TEST_F(DialogViewTest, TheCloseButtonOfASingleDialogClosesItThroughItsController) {
    DialogViewL* view = DialogViewL::create();
    DialogController* controller = DialogController::create(view);
    controller->retain();
    showDialog(view, false);
    EXPECT_TRUE(view->hasEventListener(controller, CEEvent::EVENT_CLOSE));

    tap(worldCentre(view->getCloseButton()));
    // 14/64 s is 0.219 s, past the 0.2 s the animated close takes. The listener must be gone as
    // well, or the controller would still be called by a view it has finished with.
    stepFrames(14);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_FALSE(view->hasEventListener(controller, CEEvent::EVENT_CLOSE));
    controller->release();
}

TEST_F(DialogViewTest, DialogsWithoutAViewOnlyLog) {
    // Passing null must return after logging; a dereference would crash the test before it reads
    // the log.
    showDialog(nullptr, true);
    closeDialog(nullptr, true);
    EXPECT_TRUE(engine::LogSink::contains("showDialog: no view"));
    EXPECT_TRUE(engine::LogSink::contains("closeDialog: no view"));
}

}  // namespace
