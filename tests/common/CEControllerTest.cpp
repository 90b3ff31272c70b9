/*
 * Checks the bond between a controller and its view: the controller retains the view and listens
 * to it, while the view points back. The tests follow that bond through creation, entering and
 * leaving the scene, unload, destruction and a failed init. Reference counts and listener queries
 * show whether each side has let go of the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ce/CEController.h"
#include "common/ce/CEView.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using testing_support::EngineFixture;

namespace {

using Log = std::vector<std::string>;

// Writes down the events its handlers receive, and can be told to fail its init.
class NotedController : public CEController {
public:
    CE_CONTROLLER_CREATE_FUNC(NotedController, CEView)

    explicit NotedController(CEView* view) : CEController(view) {}
    bool init() override { return !failInit; }
    void onViewEnter(CEEvent* event) override { log.push_back("enter:" + event->getName()); }
    void onViewExit(CEEvent* event) override { log.push_back("exit:" + event->getName()); }

    // Static because it has to be set before create makes the object whose init reads it.
    static bool failInit;
    Log log;
};
bool NotedController::failInit = false;

class CEControllerTest : public EngineFixture {
protected:
    void TearDown() override {
        // The flag outlives the test that sets it, so without this later controllers would fail to
        // be created.
        NotedController::failInit = false;
        EngineFixture::TearDown();
    }
};

TEST_F(CEControllerTest, IsMadeWithItsViewWhichItRetainsAndPointsBackToIt) {
    CEView* view = CEView::create();
    const unsigned before = view->getReferenceCount();
    NotedController* controller = NotedController::create(view);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getView(), view);
    EXPECT_EQ(view->getController(), controller);
    // Exactly one more: the controller's own hold on the view.
    EXPECT_EQ(view->getReferenceCount(), before + 1);
    EXPECT_TRUE(view->hasEventListener(controller, CEEvent::EVENT_ONENTER));
    EXPECT_TRUE(view->hasEventListener(controller, CEEvent::EVENT_ONEXIT));
}

TEST_F(CEControllerTest, HearsItsViewEnterAndLeaveTheRunningSceneThroughItsOwnHandlers) {
    CEView* view = CEView::create();
    NotedController* controller = NotedController::create(view);
    runningScene()->addChild(view);
    view->removeFromParent();
    EXPECT_EQ(controller->log, (Log{"enter:EVENT_ONENTER", "exit:EVENT_ONEXIT"}));
}

TEST_F(CEControllerTest, NoLongerHearsTheViewAfterUnload) {
    CEView* view = CEView::create();
    NotedController* controller = NotedController::create(view);
    // Unloading comes before the view enters the scene, so an empty log means that neither event
    // got through.
    controller->unload();
    runningScene()->addChild(view);
    view->removeFromParentAndCleanup(false);
    EXPECT_TRUE(controller->log.empty());
    EXPECT_FALSE(view->hasEventListener(controller, CEEvent::EVENT_ONENTER));
    EXPECT_FALSE(view->hasEventListener(controller, CEEvent::EVENT_ONEXIT));
}

TEST_F(CEControllerTest, AControllerThatGoesIsForgottenByTheViewThatStays) {
    CEView* view = CEView::create();
    runningScene()->addChild(view);
    // Made with new, not create, so this test holds the reference and release destroys the
    // controller at once instead of leaving it to the pool.
    NotedController* controller = new NotedController(view);
    controller->release();

    EXPECT_EQ(view->getController(), nullptr);
    EXPECT_EQ(view->getListeners()->count(), 0u);
    // Leaving the scene calls nobody that is gone (the sanitizers would tell).
    view->removeFromParent();
}

TEST_F(CEControllerTest, AFailedInitGivesNoControllerAndLetsTheViewGo) {
    CEView* view = CEView::create();
    const unsigned before = view->getReferenceCount();
    NotedController::failInit = true;
    EXPECT_EQ(NotedController::create(view), nullptr);
    // The count is back already, so the failed controller gave up its hold before create returned.
    EXPECT_EQ(view->getReferenceCount(), before);
    EXPECT_EQ(view->getController(), nullptr);
}

TEST_F(CEControllerTest, ANullViewIsReportedAndNothingElseHappens) {
    NotedController* controller = NotedController::create(nullptr);
    // A null view still yields a controller, just one without a view, and unload has to cope with
    // that.
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(engine::AssertState::count(), 1);
    ASSERT_EQ(engine::AssertState::messages().size(), 1u);
    EXPECT_NE(engine::AssertState::messages().front().find("aView must be not NULL."), std::string::npos);
    EXPECT_EQ(controller->getView(), nullptr);
    controller->unload();
    engine::AssertState::reset();
}

}  // namespace
