/*
 * Runs message queues frame by frame and checks when their items appear, wait, leave and push each
 * other out. An item added to a queue is only queued at first; a periodic check later makes it a
 * child of the queue, so the tests read "shown" from the item's parent. The fixture retains queues
 * and items through hold, because both drop out of the scene during a test and are inspected
 * afterwards. Expected times come from the queues' own constants, with about a frame of tolerance
 * because time moves in whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ces/CEScreenMsg/CEMultiScreenMsg.h"
#include "ces/CEScreenMsg/CEScreenMsgItem.h"
#include "ces/CEScreenMsg/CESingleScreenMsg.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CEMultiScreenMsg;
using ce::CEScreenMsg;
using ce::CEScreenMsgItem;
using ce::CESingleScreenMsg;
using testing_support::EngineFixture;
using testing_support::kFrame;

namespace {

class CEScreenMsgTest : public EngineFixture {
protected:
    void TearDown() override {
        // The switch is static and shared by all queues, so a test that turns it off would
        // otherwise stall the queues of the tests after it.
        CEScreenMsg::isShowScreenMsg = true;
        // Gives back the one reference that hold took for each object, before the engine is torn
        // down.
        for (Object* held : held_) held->release();
        EngineFixture::TearDown();
    }

    // Kept alive by the test, so it can be inspected after it leaves.
    template <class T>
    T* hold(T* object) {
        object->retain();
        held_.push_back(object);
        return object;
    }

    CEScreenMsgItem* item(const std::string& text) {
        return hold(CEScreenMsgItem::createWithString(text, Rgb(255, 255, 0), 14));
    }

    // Steps frame by frame, noting for every item the time it first became shown.
    std::vector<float> showTimes(CEScreenMsg* queue, const std::vector<CEScreenMsgItem*>& items, float seconds) {
        // -1 marks an item that has not been shown; it stays in the result if the item never
        // appears, which is why callers check for a time above 0.
        std::vector<float> times(items.size(), -1);
        float now = 0;
        for (int frame = 0; now < seconds; ++frame) {
            step();
            now += kFrame;
            for (size_t i = 0; i < items.size(); ++i) {
                // The time is noted after the step, so it can be up to one frame later than the
                // moment the item really appeared. Later frames do not overwrite it, even if the
                // item leaves and its parent changes.
                if (times[i] < 0 && items[i]->getParent() == queue) times[i] = now;
            }
        }
        return times;
    }

    std::vector<Object*> held_;
};

TEST_F(CEScreenMsgTest, SingleQueueShowsItemsInOrderEachAfterThePreviousEntry) {
    CESingleScreenMsg* queue = hold(CESingleScreenMsg::create());
    const std::vector<CEScreenMsgItem*> items = {item("one"), item("two"), item("three")};
    for (CEScreenMsgItem* i : items) queue->addChild(i);
    queue->addChild(nullptr);  // ignored
    EXPECT_EQ(queue->queuedCount(), 3u);
    // Checks twice as often as an entry lasts, so an item that did not wait would come a check early.
    queue->setCheckInterval(CESingleScreenMsg::kFadeTime / 2);
    runningScene()->addChild(queue);

    const std::vector<float> times = showTimes(queue, items, 3.0f);
    ASSERT_GT(times[0], 0);
    EXPECT_NEAR(times[0], CEScreenMsg::kCheckDelay, kFrame);
    for (size_t i = 1; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        // An item waits until the entry before it has ended. With checks at half of kFadeTime,
        // that is the second check after the previous item appeared.
        EXPECT_NEAR(times[i] - times[i - 1], CESingleScreenMsg::kFadeTime, kFrame);
    }
    // Each new item pushed the previous one out.
    EXPECT_EQ(items[0]->getParent(), nullptr);
    EXPECT_EQ(items[1]->getParent(), nullptr);
    EXPECT_EQ(queue->getChildrenCount(), 1u);
    // The last item has finished its entry and rests at its final place, size and opacity.
    EXPECT_EQ(items[2]->getPosition(), Point());
    EXPECT_FLOAT_EQ(items[2]->getScale(), 1.0f);
    EXPECT_EQ(items[2]->getOpacity(), 255);
}

TEST_F(CEScreenMsgTest, ItemsWaitWhileMessagesAreSwitchedOffUnlessForced) {
    CEScreenMsg::isShowScreenMsg = false;
    CESingleScreenMsg* waiting = hold(CESingleScreenMsg::create());
    CESingleScreenMsg* forced = hold(CESingleScreenMsg::create());
    forced->setForceShow(true);
    CEScreenMsgItem* first = item("waits");
    CEScreenMsgItem* second = item("forced");
    waiting->addChild(first);
    forced->addChild(second);
    runningScene()->addChild(waiting);
    runningScene()->addChild(forced);
    // 128 frames are 2 s, enough for the forced queue to show its item. The waiting queue keeps
    // both its item and its place in the scene meanwhile, so the switch delays messages and does
    // not drop them.
    stepFrames(128);
    EXPECT_EQ(waiting->queuedCount(), 1u);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), forced);

    CEScreenMsg::isShowScreenMsg = true;
    stepFrames(33);  // past the next check
    EXPECT_EQ(first->getParent(), waiting);
}

TEST_F(CEScreenMsgTest, ItemsLeaveAfterTheirQueuesShowTimeAndTheEmptyQueueRemovesItself) {
    struct Case {
        const char* name;
        CEScreenMsg* queue;
        float showTime;
        float leaveAnimation;
    };
    const std::vector<Case> cases = {
        {"single", hold(CESingleScreenMsg::create()), CESingleScreenMsg::kShowTime, CESingleScreenMsg::kFadeTime},
        {"multi", hold(CEMultiScreenMsg::createWithItemCount(3, 20)), CEMultiScreenMsg::kShowTime,
         CEMultiScreenMsg::kMoveTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEScreenMsg* queue = c.queue;
        CEScreenMsgItem* only = item(c.name);
        queue->addChild(only);
        runningScene()->addChild(queue);
        const float shownAt = showTimes(queue, {only}, 1.0f)[0];
        ASSERT_GT(shownAt, 0);
        // Shown until its time is up; then it leaves with its animation.
        stepFrames(static_cast<int>((c.showTime - 1.0f + shownAt) / kFrame) - 2);
        EXPECT_EQ(only->numberOfRunningActions(), 0u);
        stepFrames(4);
        EXPECT_GT(only->numberOfRunningActions(), 0u);
        EXPECT_EQ(only->getParent(), queue);
        stepFrames(static_cast<int>(c.leaveAnimation / kFrame) + 1);
        EXPECT_EQ(only->getParent(), nullptr);
        // The queue notices that it is empty only at its next check, so it may outlive its last
        // item by up to one interval.
        stepFrames(static_cast<int>(CEScreenMsg::kCheckInterval / kFrame) + 1);
        EXPECT_EQ(queue->getParent(), nullptr);
    }
}

TEST_F(CEScreenMsgTest, ALastItemThatShowsNothingEndsTheQueueInTheSameCheck) {
    struct Case {
        const char* name;
        CEScreenMsg* queue;
        Node* last;
    };
    // Both items are taken from the queue without being shown: the first because a queue of zero
    // lines has no room, the second because a plain node is no message item. The queue must then
    // end at once, not one interval later.
    const std::vector<Case> cases = {
        {"no room", hold(CEMultiScreenMsg::createWithItemCount(0, 20)), item("unseen")},
        {"not a text", hold(CESingleScreenMsg::create()), hold(Node::create())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.queue->addChild(c.last);
        runningScene()->addChild(c.queue);
        stepFrames(static_cast<int>(CEScreenMsg::kCheckDelay / kFrame) + 2);  // past the first check only
        EXPECT_EQ(c.queue->queuedCount(), 0u);
        EXPECT_EQ(c.last->getParent(), nullptr);
        EXPECT_EQ(c.queue->getParent(), nullptr);
    }
}

TEST_F(CEScreenMsgTest, MultiQueuePushesTheOldestOutWhenFull) {
    constexpr float kLine = 20;
    CEMultiScreenMsg* queue = hold(CEMultiScreenMsg::createWithItemCount(3, kLine));
    // Entries every 0.7 s: the fourth arrives well before the first item's time is up.
    queue->setCheckInterval(0.35f);
    const std::vector<CEScreenMsgItem*> items = {item("a"), item("b"), item("c"), item("d")};
    for (CEScreenMsgItem* i : items) queue->addChild(i);
    runningScene()->addChild(queue);

    // The fourth entry comes about 3 × 0.7 = 2.1 s after the first, so 2.9 s also leaves time for
    // the movements to end before the positions are read.
    const std::vector<float> times = showTimes(queue, items, 2.9f);
    for (float t : times) EXPECT_GT(t, 0);
    EXPECT_EQ(items[0]->getParent(), nullptr);  // faded out by the fourth
    ASSERT_EQ(queue->getChildrenCount(), 3u);
    // The newest item stands at 0 and each older one a line higher: d at 0, c at 20, b at 40.
    EXPECT_FLOAT_EQ(items[1]->getPositionY(), 2 * kLine);
    EXPECT_FLOAT_EQ(items[2]->getPositionY(), kLine);
    EXPECT_FLOAT_EQ(items[3]->getPositionY(), 0);
}

TEST_F(CEScreenMsgTest, LeavingTheSceneClearsShownItemsAndKeepsQueuedOnes) {
    CEMultiScreenMsg* queue = hold(CEMultiScreenMsg::createWithItemCount(2, 20));
    queue->addChild(item("shown"));
    queue->addChild(item("queued"));
    runningScene()->addChild(queue);
    // Eight frames are 0.125 s, which covers the first check but not the second. The queue has
    // room for two, so the second item is held back by time alone.
    stepFrames(8);
    ASSERT_EQ(queue->getChildrenCount(), 1u);
    queue->removeFromParentAndCleanup(true);
    EXPECT_EQ(queue->getChildrenCount(), 0u);
    EXPECT_EQ(queue->queuedCount(), 1u);
}

}  // namespace
