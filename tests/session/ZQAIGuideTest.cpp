// The novice guide on the game scene as the player meets it: the mask goes dark at
// once and cuts the hole 2 points inside its target after the delay; a target gone
// or covered meanwhile leaves no hole; requests while a battle view or the world
// map is open are dropped; the aperiodic event rule; the map guide after a map load
// for a novice and never on the timed event map.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/ActorTaskVO.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/MainUIController.h"
#include "game/controller/TaskInfoObj.h"
#include "game/util/ViewManager.h"
#include "ces/CEButton/CEButton.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUIView.h"
#include "platform/EngineUtil.h"
#include "scenes/MapSceneFixture.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/GuideTestSupport.h"
#include "session/ZQAI.h"
#include "session/ZQMaskLabel.h"
#include "session/ZQMaskView.h"
#include "support/ClaimingLayer.h"
#include "support/Frames.h"

using engine::Point;
using engine::Rect;
using engine::Size;
using testing_support::ClaimingLayer;

namespace {

// The tag under which the mask is expected as a child of the running scene.
constexpr int kMaskTag = 9000;

// Runs the guide on a real map scene with stepped time, so that the delay between a request and
// the hole can be watched. Tests call addTarget() for something to point at and passes() to find
// out whether a touch gets through the mask.
class ZQAIGuideTest : public map_testing::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        testing_support::addScreenFrames();
        // The task panel's tracked-task button, which the map guide points at.
        testing_support::addFrame("button_002_normal.png", 60, 24);
        guide_testing::resetGuide();
    }
    void TearDown() override {
        // Done while the scene still stands: it cancels a measurement that is still waiting and
        // makes the guide drop the nodes it holds before the base class takes the scene down.
        guide_testing::resetGuide();
        MapSceneFixture::TearDown();
    }

    static ZQAI* ai() { return ZQAI::getAI(); }
    static ZQMaskView* mask() { return ViewManager::getInstance()->cachedMaskView(); }
    // There may be no mask yet if nothing has asked for one, so a missing mask counts as not
    // showing. Tests assert this before they use mask() directly.
    static bool maskShows() { return mask() && mask()->getIsMaskOpen(); }

    // On the game scene: a screen below that takes every touch, and a panel at
    // (50, 60) holding the target, 80 x 40, centred on (200, 150) of the panel.
    engine::Node* addTarget() {
        below_ = ClaimingLayer::create(-100);
        runningScene()->addChild(below_);
        panel_ = engine::Node::create();
        // The panel is moved away from the origin so that its own coordinates differ from the
        // world's. The target's centre (200, 150) becomes (250, 210) in the world, the point the
        // tests tap, and a hole cut without the conversion would land in the wrong place.
        panel_->setPosition(Point(50, 60));
        runningScene()->addChild(panel_);
        engine::Node* target = engine::Node::create();
        target->setContentSize(Size(80, 40));
        target->setAnchorPoint(Point(0.5f, 0.5f));
        target->setPosition(Point(200, 150));
        panel_->addChild(target);
        return target;
    }
    // Taps a world point and tells whether the layer below the mask got the touch, by comparing
    // its count before and after. It needs addTarget() to have run, since that makes the layer.
    bool passes(const Point& at) {
        const int before = below_->began;
        tap(at);
        return below_->began > before;
    }

    // Both are set by addTarget() and held by the scene. A second call overwrites them, so a test
    // that calls it in a loop removes the old pair first.
    ClaimingLayer* below_ = nullptr;
    engine::Node* panel_ = nullptr;
};

TEST_F(ZQAIGuideTest, TheScreenGoesDarkAtOnceAndTheHoleLiesTwoPointsInsideTheTargetAfterTheDelay) {
    startScene();
    engine::Node* target = addTarget();
    ai()->convertAnchorToPointZero(panel_, target, true, "U_ZQAI_045", ZQMaskView::kDirectionRight, 0.2f);

    ASSERT_TRUE(maskShows());
    EXPECT_EQ(runningScene()->getChildByTag(kMaskTag), mask());
    EXPECT_EQ(mask()->getHoleRect(), Rect()) << "no hole before the delay";
    EXPECT_FALSE(passes(Point(250, 210))) << "the dark screen swallows touches until the hole is cut";

    stepSeconds(0.1f);
    EXPECT_EQ(mask()->getHoleRect(), Rect());
    // 0.1 and 0.15 seconds make 0.25, past the delay of 0.2, so the hole is there now.
    stepSeconds(0.15f);
    // The target spans (210, 190) to (290, 230) in the world.
    EXPECT_EQ(mask()->getHoleRect(), Rect(212, 192, 76, 36));
    EXPECT_EQ(mask()->getDirection(), ZQMaskView::kDirectionRight);
    EXPECT_TRUE(mask()->getIsMask());
    // These two points lie on either side of the hole's left edge at 212. The second, at 211, is
    // still on the target, which starts at 210, so it shows that the 2-point margin blocks touches
    // too.
    EXPECT_TRUE(passes(Point(213, 210)));
    EXPECT_FALSE(passes(Point(211, 210)));
    EXPECT_EQ(ai()->getConvertCtrl(), nullptr) << "measured, the target is no longer held";
    EXPECT_EQ(ai()->getConvertView(), nullptr);
}

TEST_F(ZQAIGuideTest, ATargetGoneOrCoveredBeforeTheDelayEndsLeavesNoHoleAndEveryTouchPasses) {
    struct Case {
        const char* name;
        void (*meanwhile)(engine::Node* target);
    };
    const Case cases[] = {
        {"the target's screen closed", [](engine::Node* target) { target->removeFromParent(); }},
        {"a battle view opened", [](engine::Node*) { ZQAI::getAI()->maskCall_BattleViewOpen(); }},
        {"the world map opened", [](engine::Node*) { ZQAI::getAI()->setIsWorldMap_Open(true); }},
    };
    startScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* target = addTarget();
        // Keeps the node alive after the case removes it from its parent, so that its reference
        // count can still be read. The release() further down balances it.
        target->retain();
        ai()->convertAnchorToPointZero(panel_, target, true, "U_ZQAI_045", ZQMaskView::kDirectionLeft, 0.2f);
        c.meanwhile(target);
        stepFrames(1);  // the frame's autoreleases are done
        // Taken while the guide still waits to measure and so still holds the target. The test
        // compares the change and not a fixed number, because the panel holds a reference in two
        // of the cases but not in the one that removes the target.
        const unsigned waiting = target->getReferenceCount();
        stepSeconds(0.3f);
        EXPECT_EQ(mask()->getHoleRect(), Rect());
        EXPECT_FALSE(mask()->getIsMask());
        EXPECT_TRUE(passes(Point(250, 210)));
        EXPECT_TRUE(passes(Point(20, 20)));
        EXPECT_EQ(ai()->getConvertCtrl(), nullptr);
        EXPECT_EQ(target->getReferenceCount(), waiting - 1) << "the guide let go of it";
        target->release();
        // The open flags live in the guide and the layers in the scene, so both are cleared for
        // the next case. An old touch layer left behind could take the taps meant for the new one.
        ai()->setIsBattleView_Open(false);
        ai()->setIsWorldMap_Open(false);
        below_->removeFromParent();
        panel_->removeFromParent();
    }
}

TEST_F(ZQAIGuideTest, APointingWhileTheBattleViewOrTheWorldMapIsOpenIsDroppedAndNotKeptForLater) {
    startScene();
    engine::Node* target = addTarget();
    for (bool battle : {true, false}) {
        SCOPED_TRACE(battle ? "battle view" : "world map");
        if (battle) {
            ai()->maskCall_BattleViewOpen();
        } else {
            ai()->setIsWorldMap_Open(true);
        }
        // The flag is set before the request here, while the test above sets it during the delay.
        // The request is refused at the start, so no target is held and the mask does not open.
        ai()->convertAnchorToPointZero(panel_, target, true, "U_ZQAI_045", 2, 0.2f);
        EXPECT_EQ(ai()->getConvertCtrl(), nullptr);
        EXPECT_FALSE(maskShows());
        // Closed again: the dropped target does not come back.
        ai()->setIsBattleView_Open(false);
        ai()->setIsWorldMap_Open(false);
        // Longer than the delay of 0.2 seconds, so a measurement scheduled in spite of the refusal
        // would have shown by now.
        stepSeconds(0.3f);
        EXPECT_FALSE(maskShows());
        EXPECT_TRUE(passes(Point(250, 210)));
    }
}

TEST_F(ZQAIGuideTest, AnAperiodicEventSwallowsTheFirstPointingForAPlayerWhoIsNoNovice) {
    startScene();
    engine::Node* target = addTarget();
    ai()->setAperiodicityEvent(3);
    ai()->convertAnchorToPointZero(panel_, target, true, "U_ZQAI_045", 2, 0.2f);
    // The event went from 3 to 0 when it used up the request, which is why the same request a few
    // lines down gets through.
    EXPECT_EQ(ai()->getAperiodicityEvent(), 0);
    EXPECT_EQ(ai()->getConvertCtrl(), nullptr);
    EXPECT_FALSE(maskShows());
    ai()->convertAnchorToPointZero(panel_, target, true, "U_ZQAI_045", 2, 0.2f);
    EXPECT_EQ(ai()->getConvertCtrl(), target) << "the next pointing shows";
    EXPECT_TRUE(maskShows());

    // A novice is guided at once and the event stays.
    setLeadingActor(",\"novice\":1");
    ai()->setAperiodicityEvent(3);
    ai()->convertAnchorToPointZero(panel_, target, true, "U_ZQAI_045", 2, 0.2f);
    // Still 3: for a novice the request neither spends the event nor is blocked by it.
    EXPECT_EQ(ai()->getAperiodicityEvent(), 3);
    EXPECT_EQ(ai()->getConvertCtrl(), target);
}

TEST_F(ZQAIGuideTest, TheLearnStepDarkensTheMaskAtOnceWhateverTheLastPointingLeft) {
    startScene();
    engine::Node* target = addTarget();
    ai()->convertAnchorToPointZero(panel_, target, true, "U_ZQAI_045", ZQMaskView::kDirectionRight, 0.2f);
    stepSeconds(0.3f);
    // These two checks make sure that the first pointing left a hole and a tip, or the checks
    // further down would find nothing to have been cleared.
    ASSERT_NE(mask()->getHoleRect(), Rect());
    ASSERT_TRUE(mask()->getTipLabel()->isVisible());

    // Its own pointing is dropped while the world map is open: the mask still
    // goes dark, with no hole, tip or arrow, and swallows every touch.
    ai()->setIsWorldMap_Open(true);
    // The part before the colon selects the kind of step, here "learn", as the step type checked
    // next confirms.
    ai()->ai_doStartByCode("learn:sk_fire");
    EXPECT_EQ(ai()->ai_CurrentStepType(), ZQAI::kLearn);
    ASSERT_TRUE(maskShows());
    EXPECT_EQ(mask()->getHoleRect(), Rect());
    EXPECT_TRUE(mask()->getIsMask());
    EXPECT_FALSE(mask()->getTipLabel()->isVisible());
    EXPECT_FALSE(mask()->getArrowTip()->isVisible());
    // The same point lay inside the hole a moment ago, so a touch stopped here shows that the old
    // hole is really gone.
    EXPECT_FALSE(passes(Point(250, 210)));
    ai()->setIsWorldMap_Open(false);
}

TEST_F(ZQAIGuideTest, AfterAMapLoadANoviceIsPointedAtTheTaskButtonWithTheTipOfTheTrackedTask) {
    struct Case {
        const char* name;
        const char* task;  // "" for none tracked
        const char* tip;
    };
    const Case cases[] = {
        {"no task tracked", "", "U_ZQAI_041"},
        {"a task under way", R"({"status":2,"task":{"id":100001}})", "U_ZQAI_018"},
        {"a task complete", R"({"status":3,"task":{"id":100001}})", "U_ZQAI_019"},
    };
    setLeadingActor(",\"novice\":1");
    MainUIController* main = ViewManager::getInstance()->getMainUIController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The task is set before the map loads, because the guide picks its tip from the task that
        // is tracked at that time.
        main->setMyTask(*c.task ? ActorTaskVO::createWithJsonValue(game_test::parsed(c.task)) : nullptr);
        MainUIGroup* group = main->getView()->getGroupView();
        // The list starts out closed, so finding it open at the end of the case shows that the
        // guide opened it.
        group->doShowListView(false);
        startScene();
        stepSeconds(0.4f);
        ASSERT_TRUE(maskShows());
        engine::Node* button = group->getTaskButton();
        const Rect world = EngineUtil::getNodeWorldRect(button);
        // The hole lies 2 points inside the button on each side, so width and height each lose 4:
        // a button of 60 x 24 would get a hole of 56 x 20.
        EXPECT_EQ(mask()->getHoleRect(),
                  Rect(world.origin.x + 2, world.origin.y + 2, world.size.width - 4, world.size.height - 4));
        EXPECT_EQ(mask()->getMaskLabel()->getPlayerTL()->getString(), LOC_TEXT(c.tip));
        EXPECT_EQ(mask()->getDirection(), ZQMaskView::kDirectionRight);
        EXPECT_FALSE(mask()->getIsMask()) << "the map guide blocks nothing";
        EXPECT_TRUE(group->getTogButton3()->isSelected()) << "the task list is open";
    }
    // The main controller is shared through the ViewManager, so the task is taken off it again for
    // later tests.
    main->setMyTask(nullptr);
}

TEST_F(ZQAIGuideTest, TheTrackedTaskCompletedShowsTheMapGuideAgainWithTheTipOfADoneTask) {
    setLeadingActor(",\"novice\":1");
    MainUIController* main = ViewManager::getInstance()->getMainUIController();
    ActorTaskVO* task =
        ActorTaskVO::createWithJsonValue(game_test::parsed(R"({"id":51,"status":2,"task":{"id":100001}})"));
    main->setMyTask(task);
    startScene();
    // The panel lists the tracked task.
    main->doSetTaskData(TaskInfoObj::creatWithName("tracked", false, task, TaskInfoObj::kOwnTask));
    stepSeconds(0.4f);
    ASSERT_TRUE(maskShows());
    ZQMaskLabel* label = mask()->getMaskLabel();
    EXPECT_EQ(label->getPlayerTL()->getString(), LOC_TEXT("U_ZQAI_018"));

    // A changed status does not update the tip by itself. The tip changes once the controller is
    // told that task 51 is complete, and the notice for 52 in between shows that the id has to
    // match.
    task->setStatus(3);
    main->doSetTaskCompleted(52);  // another task: nothing new
    stepSeconds(0.4f);
    EXPECT_EQ(label->getPlayerTL()->getString(), LOC_TEXT("U_ZQAI_018"));
    main->doSetTaskCompleted(51);
    stepSeconds(0.4f);
    EXPECT_EQ(label->getPlayerTL()->getString(), LOC_TEXT("U_ZQAI_019"));
    main->setMyTask(nullptr);
}

// Opens and closes the dialog over a finished pointing and counts which of the guide's hooks the
// close runs. For a talk step, type 5, a novice gets an exit and the map guide, while any other
// player gets the next step. A novice's task and shop steps, types 10 and 18, run neither and get
// the mask back.
TEST_F(ZQAIGuideTest, TheNpcDialogHidesTheHoleAndItsCloseGoesOnByTheStepTypeAndWhetherThePlayerIsANovice) {
    startScene();
    engine::Node* target = addTarget();
    struct Case {
        const char* name;
        int novice;
        int type;
        bool exits;     // auto-play ends and the map guide shows
        bool nextStep;  // auto-play runs its next step
    };
    const Case cases[] = {
        {"a novice's talk step", 1, 5, true, false},
        {"a talk step of a player who is no novice", 0, 5, false, true},
        {"a novice's task step", 1, 10, false, false},
        {"a novice's shop step", 1, 18, false, false},
        {"a novice's walking step", 1, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLeadingActor(c.novice ? ",\"novice\":1" : ",\"novice\":0");
        ai()->setIsAIStart(true);
        ai()->StepType = c.type;
        ai()->convertAnchorToPointZero(panel_, target, true, "U_ZQAI_045", 2, 0.2f);
        stepSeconds(0.3f);
        ASSERT_TRUE(mask()->getIsMask());

        // The dialog opens: the hole goes, every touch passes, the flag is kept.
        ai()->maskCall_DialogViewOpen();
        EXPECT_TRUE(ai()->getCurrentMask());
        EXPECT_FALSE(mask()->getIsMask());
        EXPECT_TRUE(passes(Point(20, 20)));

        // Counted after the dialog has opened, so that the differences below belong to the close
        // alone.
        const unsigned exits = ai()->hookCalls("ai_Exit");
        const unsigned mapGuides = ai()->hookCalls("maskCall_GameMapLoad");
        const unsigned nextSteps = ai()->hookCalls("ai_doNextStep");
        ai()->maskCall_DialogViewClose();
        // The next step of an empty queue ends auto-play too.
        EXPECT_EQ(ai()->hookCalls("ai_Exit"), exits + (c.exits || c.nextStep ? 1 : 0));
        EXPECT_EQ(ai()->hookCalls("maskCall_GameMapLoad"), mapGuides + (c.exits ? 1 : 0));
        EXPECT_EQ(ai()->hookCalls("ai_doNextStep"), nextSteps + (c.nextStep ? 1 : 0));
        // A novice's mask gets its flag back, unless the map guide took over (it
        // points the mask anew).
        if (!c.exits) { EXPECT_EQ(mask()->getIsMask(), c.novice == 1); }
        EXPECT_FALSE(ai()->getCurrentMask() && c.novice == 1);
        // The restored mask would block touches into the next case, so blocking is switched off
        // here.
        mask()->setIsMask(false);
    }
}

// Each case breaks one condition of the map guide and keeps the other two, so a guide that showed
// would point to the one condition being ignored.
TEST_F(ZQAIGuideTest, NoMapGuideOnTheTimedEventMapNorForAPlayerWhoIsNoNoviceNorWhileAutoPlayRuns) {
    struct Case {
        const char* name;
        const char* map;
        const char* actor;
        bool running;
    };
    const Case cases[] = {
        {"the timed event map", R"({"mapId":"town","serialCode":"DTS"})", ",\"novice\":1", false},
        {"no novice", R"({"mapId":"town"})", ",\"novice\":0", false},
        {"auto-play running", R"({"mapId":"town"})", ",\"novice\":1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMapInfo(c.map);
        setLeadingActor(c.actor);
        // Set before the scene starts, because the map load itself already asks for the map guide.
        ai()->setIsAIStart(c.running);
        startScene();
        ai()->maskCall_GameMapLoad();  // as the world map closing asks again
        stepSeconds(0.4f);
        // An open mask without a hole is accepted; what must not appear is a hole around a target.
        // The first half also keeps mask() from being used while there is no mask.
        EXPECT_FALSE(maskShows() && mask()->getHoleRect().size.width > 0);
        EXPECT_EQ(ai()->getConvertCtrl(), nullptr);
    }
}

}  // namespace
