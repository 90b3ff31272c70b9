// The character view: where its children stand, and the touches it turns into
// CETouchEvent events in world coordinates, every one claimed at -200.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "common/ce/CETouchEvent.h"
#include "engine/base/Object.h"
#include "engine/scene/Scene.h"
#include "game/view/RoleInfoView.h"
#include "game/view/control/RIControl.h"
#include "game/view/control/RoleBar.h"
#include "support/ClaimingLayer.h"

namespace {

// Each test creates its own character view and examines it from outside, after the fixture has
// registered the meters' frames. One test walks a table of children and compares parent, position
// and anchor; the other drives touches through the running scene and reads back the events the
// view posts. The listener stores every touch event as a line of text, so one comparison of the
// list covers kind, order, number and place.
class TouchListener : public engine::Object {
public:
    // Events of another class fail the cast and are dropped. Coordinates are cut to whole numbers,
    // so a touch at (150, 90) is stored as its name followed by "@150,90".
    void heard(CEEvent* event) {
        auto* touch = dynamic_cast<CETouchEvent*>(event);
        if (touch) events.push_back(touch->getName() + "@" + std::to_string(int(touch->getPoint().x)) + "," +
                                    std::to_string(int(touch->getPoint().y)));
    }
    std::vector<std::string> events;
};

class RoleInfoViewTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        for (const char* frame : {"progress_fg_001.png", "progress_bg_001.png", "progress_hl_001.png"}) {
            testing_support::addFrame(frame, 40, 8);
        }
    }
};

TEST_F(RoleInfoViewTest, TheChildrenStandWhereTheLayoutPutsThem) {
    RoleInfoView* view = RoleInfoView::create();
    ASSERT_NE(view, nullptr);
    // The anchor decides which way a child extends from its point: the attributes, anchored at
    // (0.5, 1), hang down from y 175, while the role bar, anchored at (0.5, 0), stands up from y
    // 2.
    const struct {
        const char* what;
        engine::Node* node;
        engine::Point position;
        engine::Point anchor;
    } cases[] = {
        {"name", view->getNameLabel(), {105, 230}, {0.5f, 0.5f}},
        {"profession", view->getProLabel(), {105, 205}, {0.5f, 0}},
        {"experience", view->getExpBar(), {24, 205}, {0, 0}},
        {"fitness caption", view->getFitnessTL(), {24, 185}, {0, 0}},
        {"fitness", view->getFitnessBar(), {48, 185}, {0, 0}},
        {"attributes", view->getRIControl(), {105, 175}, {0.5f, 1}},
        {"role bar", view->getRoleBar(), {105, 2}, {0.5f, 0}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.node, nullptr) << c.what;
        EXPECT_EQ(c.node->getParent(), view) << c.what;
        EXPECT_EQ(c.node->getPosition(), c.position) << c.what;
        EXPECT_EQ(c.node->getAnchorPoint(), c.anchor) << c.what;
    }
    // The meters' lengths are those of their backgrounds; the bars run inside.
    EXPECT_EQ(view->getExpBar()->getTotalLength(), 158);
    EXPECT_EQ(view->getFitnessBar()->getTotalLength(), 130);
    EXPECT_EQ(view->getTouchPriority(), -200);
}

TEST_F(RoleInfoViewTest, EveryTouchIsClaimedAndPostedInWorldCoordinates) {
    testing_support::ClaimingLayer* beneath = testing_support::ClaimingLayer::create(0);
    runningScene()->addChild(beneath);
    RoleInfoView* view = RoleInfoView::create();
    // At the scene's origin a local point would equal a world point; the offset keeps the two
    // apart, so events in local coordinates would not match.
    view->setPosition(engine::Point(100, 40));
    runningScene()->addChild(view);
    TouchListener listener;
    for (const char* name : {CETouchEvent::EVENT_TOUCHED_BEGAN, CETouchEvent::EVENT_TOUCHED_MOVED,
                             CETouchEvent::EVENT_TOUCHED_END}) {
        view->addEventListener(&listener, CEEVENT_FN(TouchListener::heard), name);
    }
    touchDown(engine::Point(150, 90));
    touchMove(engine::Point(160, 95));
    touchUp(engine::Point(160, 95));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"EVENT_TOUCHED_BEGAN@150,90", "EVENT_TOUCHED_MOVED@160,95",
                                                         "EVENT_TOUCHED_END@160,95"}));
    EXPECT_EQ(beneath->began, 0) << "claimed";
    // The listener is a local while the view stays on the scene, so each of its three
    // registrations is taken back before it goes out of scope.
    for (const char* name : {CETouchEvent::EVENT_TOUCHED_BEGAN, CETouchEvent::EVENT_TOUCHED_MOVED,
                             CETouchEvent::EVENT_TOUCHED_END}) {
        view->removeEventListener(&listener, name);
    }
}

}  // namespace
