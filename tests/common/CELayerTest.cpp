/*
 * Checks what the layer and view classes add to the engine's own: their default geometry, the
 * events they send when shown, hidden, entered or left, and how a layer claims touches. A recorder
 * registered on the nodes writes down the event names, which the tests compare as a whole
 * sequence. Enter, exit and touch need the fixture's running scene, because nodes only get them
 * once they hang in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ce/CELayer.h"
#include "common/ce/CELayerRGBA.h"
#include "common/ce/CENode.h"
#include "common/ce/CEView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using engine::Point;
using testing_support::EngineFixture;

namespace {

using Log = std::vector<std::string>;

class Recorder : public engine::Object {
public:
    // Keeps the name but not the sender, so events of several nodes run together in one log.
    void note(CEEvent* event) { log.push_back(event->getName()); }
    void listenTo(CEEventDispatcher* dispatcher) {
        for (const char* name : {CEEvent::EVENT_ONENTER, CEEvent::EVENT_ONEXIT, CEEvent::EVENT_SHOW,
                                 CEEvent::EVENT_HIDE}) {
            dispatcher->addEventListener(this, CEEVENT_FN(Recorder::note), name);
        }
    }
    Log log;
};

class CELayerTest : public EngineFixture {
protected:
    void TearDown() override {
        recorder_->release();
        EngineFixture::TearDown();
    }
    Recorder* recorder_ = new Recorder();
};

TEST_F(CELayerTest, LayersAreWindowSizedWithTheirAnchorAtTheBottomLeftCountingForThePosition) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    CELayer* layer = CELayer::create();
    CELayerRGBA* rgba = CELayerRGBA::create();
    // The casts give both pointers the common type that the braced list needs.
    for (engine::Layer* l : {static_cast<engine::Layer*>(layer), static_cast<engine::Layer*>(rgba)}) {
        EXPECT_EQ(l->getContentSize(), window);
        EXPECT_EQ(l->getAnchorPoint(), Point(0, 0));
        EXPECT_FALSE(l->isIgnoreAnchorPointForPosition());
    }
    // This is where the two classes differ: only the RGBA layer passes its opacity on to its
    // children.
    EXPECT_FALSE(layer->isCascadeOpacityEnabled());
    EXPECT_TRUE(rgba->isCascadeOpacityEnabled());
}

TEST_F(CELayerTest, EveryVisibilityCallIsAnnouncedAlsoWhenNothingChanges) {
    for (engine::Node* node : {static_cast<engine::Node*>(CELayer::create()),
                               static_cast<engine::Node*>(CELayerRGBA::create()),
                               static_cast<engine::Node*>(CEView::create())}) {
        // The recorder is shared by the three rounds, so each must start with an empty log.
        recorder_->log.clear();
        // An engine::Node pointer does not show the dispatcher side of the object, so the cast
        // finds it at run time.
        recorder_->listenTo(dynamic_cast<CEEventDispatcher*>(node));
        node->setVisible(false);
        node->setVisible(false);
        node->setVisible(true);
        node->setVisible(true);
        EXPECT_EQ(recorder_->log, (Log{"EVENT_HIDE", "EVENT_HIDE", "EVENT_SHOW", "EVENT_SHOW"})) << node->className();
        EXPECT_TRUE(node->isVisible());
    }
}

TEST_F(CELayerTest, NodesAndLayersAnnounceEnterAndExitAfterTheEnginesOwnHandling) {
    CENode* node = CENode::create();
    CELayer* layer = CELayer::create();
    node->addChild(layer);
    recorder_->listenTo(node);
    recorder_->listenTo(layer);
    // When the announcement comes, the node already counts as (no longer) running.
    std::vector<bool> runningWhenHeard;
    class Probe : public engine::Object {
    public:
        // Notes isRunning at the moment of the call, since asking after the dispatch could not
        // show which came first.
        explicit Probe(std::vector<bool>* seen) : seen_(seen) {}
        void onEvent(CEEvent* event) {
            seen_->push_back(dynamic_cast<engine::Node*>(event->getEventTarget())->isRunning());
        }

    private:
        std::vector<bool>* seen_;
    };
    Probe* probe = new Probe(&runningWhenHeard);
    node->addEventListener(probe, CEEVENT_FN(Probe::onEvent), CEEvent::EVENT_ONENTER);
    node->addEventListener(probe, CEEVENT_FN(Probe::onEvent), CEEvent::EVENT_ONEXIT);

    // The scene is already running, so adding the node sends the enter events at once, and
    // removing it sends the exit events.
    runningScene()->addChild(node);
    node->removeFromParent();

    // Children enter and exit first, as the engine has it.
    EXPECT_EQ(recorder_->log, (Log{"EVENT_ONENTER", "EVENT_ONENTER", "EVENT_ONEXIT", "EVENT_ONEXIT"}));
    // The probe listens to the node only, hence two values for the four lines of the recorder.
    EXPECT_EQ(runningWhenHeard, (std::vector<bool>{true, false}));
    node->removeAllEventListener();
    probe->release();
}

TEST_F(CELayerTest, ALayerThatTakesTouchesOneByOneSwallowsEveryTouchThatReachesIt) {
    // Below: a layer at a later priority that would claim everything.
    class Counter : public CELayer {
    public:
        ENGINE_CREATE_FUNC(Counter)
        bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override {
            // Counts first and then leaves the decision to the layer's own ccTouchBegan, which is
            // what the test is about.
            ++began;
            return CELayer::ccTouchBegan(touch, event);
        }
        int began = 0;
    };
    Counter* below = Counter::create();
    below->setTouchMode(engine::Layer::kTouchesOneByOne);
    below->setTouchPriority(1);
    below->setTouchEnabled(true);
    Counter* top = Counter::create();
    top->setContentSize(engine::Size(10, 10));  // the claim does not look at the size
    top->setTouchMode(engine::Layer::kTouchesOneByOne);
    top->setTouchEnabled(true);
    runningScene()->addChild(below);
    runningScene()->addChild(top);

    // The point lies far outside the 10 × 10 content of top, yet top claims the touch and below
    // never hears of it.
    tap(Point(400, 300));
    EXPECT_EQ(top->began, 1);
    EXPECT_EQ(below->began, 0);
}

}  // namespace
