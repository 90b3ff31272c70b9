/*
 * Drives the director one frame at a time and checks the order in which a step runs queued
 * functions, scheduler passes, scene changes, drawing and the freeing of autoreleased objects.
 * Test scenes hold journal nodes that add their life-cycle events to one shared journal, so a
 * whole step compares as a list of strings. Scene changes take effect only within a frame, so a
 * test has to run one after runWithScene before it can use the running scene. The last part covers
 * the application singleton and the mapping of design points onto frame pixels in the GL view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PlatformTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/actions/IntervalActions.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Application.h"
#include "engine/scheduler/Scheduler.h"

using namespace engine;
using namespace scene_test;

namespace {

// An update entry that runs a function.
class Hook : public Object {
public:
    explicit Hook(std::function<void(float)> fn) : fn_(std::move(fn)) {}
    void update(float dt) override { fn_(dt); }

private:
    std::function<void(float)> fn_;
};

// Owns the hooks that a test schedules through everyPass. Their functions refer to locals of the
// test body, so no scheduler pass may run once the body has returned.
class DirectorTest : public SceneFixture {
protected:
    void TearDown() override {
        // Gives back the reference that came with new in everyPass, before the base fixture takes
        // down the rest.
        for (Hook* hook : hooks_) hook->release();
        SceneFixture::TearDown();
    }

    // Calls fn(dt) in every scheduler pass.
    void everyPass(std::function<void(float)> fn) {
        // The vector keeps the reference from new until TearDown, so the hook stays alive whether
        // or not the scheduler holds one of its own.
        hooks_.push_back(new Hook(std::move(fn)));
        director()->getScheduler()->scheduleUpdate(hooks_.back(), 0, false);
    }

    // A new scene holding one journal node of that name.
    Scene* sceneWith(const std::string& name) {
        Scene* scene = Scene::create();
        // Tests get this node back with getChildAtIndex(0).
        scene->addChild(JournalNode::create(name, &journal));
        return scene;
    }

private:
    std::vector<Hook*> hooks_;
};

TEST_F(DirectorTest, FrameStepRunsItsStepsInOrder) {
    director()->runWithScene(sceneWith("old"));
    // A frame of zero length makes the scene the running one without using up time, so the action
    // added below starts with nothing elapsed.
    frame(0);
    Node* old = director()->getRunningScene()->getChildAtIndex(0);
    // 64 points in one second: the frame of an eighth brings the node to 64 / 8 = 8. The hook
    // reads x=8, which proves that actions have moved their nodes before the hook's turn in the
    // pass.
    old->runAction(MoveBy::create(1, Point(64, 0)));
    everyPass([&](float) { journal.push_back("pass, actions done: x=" + std::to_string(int(old->getPositionX()))); });
    director()->runOnGlThread([&] { journal.push_back("gl queue"); });
    director()->setDrawHook([&] { journal.push_back("draw hook"); });
    Scene* next = sceneWith("new");
    director()->replaceScene(next);
    EXPECT_NE(director()->getRunningScene(), next);  // only at the next step
    // Drops the enter and draw events of the first frame, so that the journal holds one step only.
    journal.clear();
    const double before = Clock::getInstance().monotonic();

    frame(kEighth);
    // The old scene is left, cleaned up and deleted before the new one enters, and the new one is
    // drawn in the same step. No frame shows neither or both.
    EXPECT_EQ(journal, (Journal{"gl queue", "pass, actions done: x=8", "old exitStart", "old exit", "old cleanup",
                                "old deleted", "new enter", "new enterDone", "new draw", "draw hook"}));
    EXPECT_EQ(director()->getRunningScene(), next);
    // The step also moves the monotonic clock on by its delta, once.
    EXPECT_DOUBLE_EQ(Clock::getInstance().monotonic() - before, kEighth);
}

TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheEndOfTheStep) {
    runScene();
    bool dead = false;
    bool aliveAtDraw = false;
    // Made inside the step, so the object is autoreleased while the step is running. The draw hook
    // comes later in the same step and must still find it alive.
    director()->runOnGlThread([&] { (new Mortal<Object>(&dead))->autorelease(); });
    director()->setDrawHook([&] { aliveAtDraw = !dead; });
    frame();
    EXPECT_TRUE(aliveAtDraw);
    EXPECT_TRUE(dead);

    // Also when a stopped director returns early.
    dead = false;
    // A stopped director skips the work of the step but still has to empty the pool, or objects
    // autoreleased meanwhile would pile up.
    director()->stopAnimation();
    (new Mortal<Object>(&dead))->autorelease();
    frame();
    EXPECT_TRUE(dead);
}

TEST_F(DirectorTest, SceneChangesWaitForTheStepAndTheLastCallWins) {
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    Scene* first = sceneWith("first");
    director()->runWithScene(first);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    LogSink::clear();
    // No scene runs yet, but one is already waiting. The call therefore logs its complaint and
    // puts the second scene in the place of the first.
    director()->runWithScene(sceneWith("second"));  // acts as a replacement
    EXPECT_TRUE(LogSink::contains("already running"));
    Scene* third = sceneWith("third");
    director()->replaceScene(third);
    frame();
    EXPECT_EQ(director()->getRunningScene(), third);
    // Just the last scene enters. The two overtaken ones get no enter, exit or cleanup event, and
    // go after the draw, when the step frees its autoreleased objects.
    EXPECT_EQ(journal, (Journal{"third enter", "third enterDone", "third draw", "first deleted", "second deleted"}));
}

TEST_F(DirectorTest, PausingStoppingAndTheZeroDeltaAfterwards) {
    runScene();
    std::vector<float> passes;
    int glRuns = 0;
    int visits = 0;
    everyPass([&](float dt) { passes.push_back(dt); });
    director()->setDrawHook([&] { ++visits; });
    const double start = Clock::getInstance().monotonic();

    frame(kEighth);
    director()->pause();
    frame(kEighth);  // no pass, still drawn
    director()->resume();
    frame(kEighth);
    frame(kEighth);
    director()->stopAnimation();
    director()->runOnGlThread([&] { ++glRuns; });
    frame(kEighth);  // nothing at all, but time passes
    EXPECT_EQ(glRuns, 0);
    director()->startAnimation();
    frame(kEighth);

    // The first frame passes an eighth and the paused one adds no entry. The first frame after
    // resume passes 0, so that the time spent paused does not arrive as a jump, and the next
    // passes an eighth again. The stopped frame adds nothing, and the first one after
    // startAnimation passes 0 once more.
    EXPECT_EQ(passes, (std::vector<float>{kEighth, 0, kEighth, 0}));
    // Six frames ran and the stopped one was not drawn: 6 - 1 = 5. The paused frame counts.
    EXPECT_EQ(visits, 5);
    // The function posted while the director was stopped stayed in the queue and ran in the first
    // frame after the restart.
    EXPECT_EQ(glRuns, 1);
    EXPECT_DOUBLE_EQ(Clock::getInstance().monotonic() - start, 6 * kEighth);
}

TEST_F(DirectorTest, GlQueueRunsInPostingOrderFromAnyThread) {
    std::vector<int> order;
    director()->runOnGlThread([&] {
        order.push_back(1);
        // Posted while the queue is being run, so it waits for the next step. A function that
        // posts itself again therefore cannot keep a step from ending.
        director()->runOnGlThread([&] { order.push_back(3); });  // next step
    });
    std::thread worker([&] { director()->runOnGlThread([&] { order.push_back(2); }); });
    // The join fixes the order: 1 was posted before the worker started, and 2 is in the queue
    // before the frame begins. The worker only posts; the vector is changed by the functions when
    // the frame runs them.
    worker.join();
    frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(DirectorTest, EndExitsPurgesFlushesAndStopsAtTheNextStep) {
    platform_test::TempFolder temp;
    // Both singletons start anew and the writable path is set before Settings is used again, so
    // that the settings file lands in the temporary folder.
    Settings::destroyInstance();
    Files::destroyInstance();
    Files::getInstance()->setWritablePath(temp.path());
    Settings::getInstance()->setStringForKey("key", "value");
    const std::string file = temp.path() + Settings::kFileName;

    director()->runWithScene(sceneWith("s"));
    frame();
    int purges = 0;
    const int purgeId = Director::addPurgeHook([&] { ++purges; });
    bool endHookRan = false;
    director()->setEndHook([&] {
        // Without this flag the test would pass when the hook is not called, since the two
        // expectations below would then not run at all.
        endHookRan = true;
        EXPECT_EQ(purges, 1);
        EXPECT_TRUE(fileExists(file));
    });
    int visits = 0;
    director()->setDrawHook([&] { ++visits; });

    director()->end();
    // end() only asks for the end. The settings are not yet on disk here; the next step writes
    // them, before it calls the end hook.
    EXPECT_FALSE(fileExists(file));
    journal.clear();
    frame();
    EXPECT_TRUE(endHookRan);
    EXPECT_EQ(journal, (Journal{"s exitStart", "s exit", "s cleanup", "s deleted"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    frame();
    // Neither the step that ends the director nor the one after it draws.
    EXPECT_EQ(visits, 0);
    EXPECT_TRUE(director()->isEnded());

    // Purge hooks are registered through a static call, and this one refers to a local counter, so
    // it has to go before the test returns.
    Director::removePurgeHook(purgeId);
    Settings::destroyInstance();
    Files::destroyInstance();
}

TEST_F(DirectorTest, DestroyingTheDirectorExitsTheSceneAndResetsTheScheduler) {
    director()->runWithScene(sceneWith("s"));
    frame();
    Node* node = director()->getRunningScene()->getChildAtIndex(0);
    node->schedule(SCHEDULE_FN(JournalNode::tick));
    EXPECT_NE(director()->dumpRunningScene().find("JournalNode tag=-1"), std::string::npos);
    journal.clear();
    // Destroying the director runs the whole exit sequence at once, without waiting for a frame as
    // replaceScene does.
    Director::destroyInstance();
    EXPECT_EQ(journal, (Journal{"s exitStart", "s exit", "s cleanup", "s deleted"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    // The node is already deleted, so the pointer serves only as a key for the look-up and must
    // not be dereferenced.
    EXPECT_FALSE(director()->getScheduler()->isTargetPaused(node));  // knows nothing of it
}

// ---- application

class TestApplication : public Application {
public:
    bool onLaunchFinished() override {
        calls.push_back("launch");
        return true;
    }
    void onEnterBackground() override { calls.push_back("background"); }
    void onEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

TEST(ApplicationTest, LaunchesOnceAndForwardsPauseAndResume) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        TestApplication app;
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_TRUE(app.run());
        // The second run() also succeeds but does not launch again, which is why the list below
        // holds a single "launch".
        EXPECT_TRUE(app.run());
        app.enterBackground();
        app.enterForeground();
        EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
        EXPECT_EQ(app.getTargetPlatform(), kTargetAndroid);
        app.setTargetPlatform(kTargetIpad);
        EXPECT_EQ(app.getTargetPlatform(), kTargetIpad);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);

    // Starts at -1 because 0 is the status passed below; only a call of the hook can turn it into
    // 0.
    int status = -1;
    Application::setExitHook([&](int s) { status = s; });
    Application::exitProcess(0);
    EXPECT_EQ(status, 0);
    // The hook refers to a local, so it is taken out before the test returns.
    Application::setExitHook(nullptr);
}

// ---- GL view

struct ResolutionCase {
    const char* name;
    Size frame;
    Size design;
    int policy;
    float scaleX, scaleY;
    // In design points, as is the origin; the viewport is in frame pixels and may start below
    // zero.
    Size visible;
    Point origin;
    Rect viewport;
};

TEST_F(DirectorTest, ResolutionPoliciesMapTheDesignOntoTheFrame) {
    // No border takes the larger ratio: for 1280 x 720 and 480 x 320 that is 1280 / 480 = 2.667,
    // not 720 / 320 = 2.25. The visible height is 720 / 2.667 = 270, so (320 - 270) / 2 = 25
    // points are lost at the top and bottom each. Show all takes 2.25 instead: 480 * 2.25 = 1080
    // pixels, which leaves bars of (1280 - 1080) / 2 = 100. Exact fit scales each axis by itself.
    const std::vector<ResolutionCase> cases = {
        {"no border, 3:2", {960, 640}, {480, 320}, kResolutionNoBorder, 2, 2, {480, 320}, {0, 0}, {0, 0, 960, 640}},
        {"no border, 4:3", {1024, 768}, {512, 384}, kResolutionNoBorder, 2, 2, {512, 384}, {0, 0}, {0, 0, 1024, 768}},
        {"no border cuts the top and bottom", {1280, 720}, {480, 320}, kResolutionNoBorder, 1280.0f / 480,
         1280.0f / 480, {480, 270}, {0, 25}, {0, -66.6667f, 1280, 853.3333f}},
        {"show all letterboxes", {1280, 720}, {480, 320}, kResolutionShowAll, 2.25f, 2.25f, {480, 320}, {0, 0},
         {100, 0, 1080, 720}},
        {"exact fit stretches", {1000, 500}, {500, 500}, kResolutionExactFit, 2, 1, {500, 500}, {0, 0},
         {0, 0, 1000, 500}},
    };
    GlView* view = GlView::getInstance();
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY);
        // A fixed tolerance, because the table gives values such as 853.3333 rounded to four
        // places.
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 1e-3);
        EXPECT_NEAR(view->getViewPortRect().origin.x, c.viewport.origin.x, 1e-3);
        EXPECT_NEAR(view->getViewPortRect().origin.y, c.viewport.origin.y, 1e-3);
        EXPECT_NEAR(view->getViewPortRect().size.width, c.viewport.size.width, 1e-3);
        EXPECT_NEAR(view->getViewPortRect().size.height, c.viewport.size.height, 1e-3);
        // Whatever the policy cuts off or adds, the window size stays the design size as it was
        // given.
        EXPECT_EQ(director()->getWinSize(), c.design);
    }
}

TEST_F(DirectorTest, NoBorderFollowsItsFormulaForTheGamesWideFrames) {
    // The game's design sizes for wide frames are 320 points high.
    GlView* view = GlView::getInstance();
    for (const Size frameSize : {Size(1280, 720), Size(800, 480), Size(854, 480), Size(1024, 600)}) {
        SCOPED_TRACE(frameSize.width);
        // Gives the design the shape of the frame: 1280 x 720 makes it 320 * 1280 / 720 = 568.9
        // points wide.
        const Size design(320 * frameSize.width / frameSize.height, 320);
        view->setFrameSize(frameSize.width, frameSize.height);
        view->setDesignResolutionSize(design.width, design.height, kResolutionNoBorder);
        const float s = std::max(frameSize.width / design.width, frameSize.height / design.height);
        const Size visible = frameSize / s;
        EXPECT_FLOAT_EQ(view->getScaleX(), s);
        EXPECT_FLOAT_EQ(director()->getVisibleSize().width, visible.width);
        EXPECT_FLOAT_EQ(director()->getVisibleSize().height, visible.height);
        // Both ratios agree here up to rounding, so almost nothing is cut off. The origin is
        // compared with the formula and not with zero, since rounding may leave a tiny rest.
        EXPECT_FLOAT_EQ(director()->getVisibleOrigin().x, (design.width - visible.width) / 2);
        EXPECT_FLOAT_EQ(director()->getVisibleOrigin().y, (design.height - visible.height) / 2);
    }
}

}  // namespace
