/*
 * Checks how layers and scenes size themselves, how a layer's touch settings become a registration
 * with the dispatcher, and how a fade passes from one scene to the next. Touches are sent in
 * through the view and counted by delegates. Scene changes are followed in a journal to which
 * nodes add a line at each step of their life, so the tests compare exact order as well as
 * content. Time moves only when a test runs a frame, and a scene replacement takes effect in the
 * next frame, not at the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

using namespace engine;
using namespace scene_test;

namespace {

// Counts what reaches it by either road; targeted begins keep the layer's own answer.
class TapLayer : public Layer {
public:
    ENGINE_CREATE_FUNC(TapLayer)
    bool ccTouchBegan(Touch* touch, Event* event) override {
        // Counted before the answer is worked out, so a touch that the layer declines still shows
        // as asked.
        ++targetedBegins;
        return Layer::ccTouchBegan(touch, event) || claims;
    }
    void onTouchesBegan(ObjectSet*, Event*) override { ++standardBegins; }

    int targetedBegins = 0;
    int standardBegins = 0;
    bool claims = false;
};

// Claims everything at a low priority: tells whether a touch got through.
class Floor : public Object, public TargetedTouchDelegate {
public:
    bool ccTouchBegan(Touch*, Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class LayerSceneTest : public SceneFixture {
protected:
    void TearDown() override {
        // Delegates are dropped before the base fixture takes the scene apart, so a test that
        // stops early leaves none registered.
        director()->getTouchDispatcher()->removeAllDelegates();
        SceneFixture::TearDown();
    }

    static TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }
    static void tap() {
        int id = 1;
        float x = 480, y = 320;
        GlView::getInstance()->pixelTouchesBegan(1, &id, &x, &y);
        GlView::getInstance()->pixelTouchesEnded(1, &id, &x, &y);
    }
    // The frames' journal lines that mention `what`.
    size_t count(const std::string& what) const { return std::count(journal.begin(), journal.end(), what); }
};

TEST_F(LayerSceneTest, LayersAndScenesFillTheWindowFromTheirCorner) {
    // The casts give the braced list one element type; three different pointer types would not
    // deduce.
    for (Node* node : {static_cast<Node*>(Layer::create()), static_cast<Node*>(Scene::create()),
                       static_cast<Node*>(ColorLayer::create())}) {
        SCOPED_TRACE(node->className());
        EXPECT_EQ(node->getContentSize(), Size(480, 320));
        EXPECT_EQ(node->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());
        // With the anchor ignored, the position is the lower left corner. Were it applied, the
        // middle anchor would put the box's origin at (-240, -160).
        EXPECT_EQ(node->boundingBox(), Rect(0, 0, 480, 320));
    }
}

TEST_F(LayerSceneTest, ColorLayerTakesItsColourOpacityAndSize) {
    // The fourth component becomes the node's opacity, apart from the colour; with no size given
    // the layer fills the window.
    ColorLayer* backdrop = ColorLayer::create(Rgba(0, 0, 0, 120));
    EXPECT_EQ(backdrop->getColor(), Rgb(0, 0, 0));
    EXPECT_EQ(backdrop->getOpacity(), 120);
    EXPECT_EQ(backdrop->getContentSize(), Size(480, 320));

    ColorLayer* strip = ColorLayer::create(Rgba(10, 20, 30, 255), 100, 40);
    EXPECT_EQ(strip->getContentSize(), Size(100, 40));
    strip->changeWidth(2400);
    strip->changeHeight(1600);
    EXPECT_EQ(strip->getContentSize(), Size(2400, 1600));
    const BlendFunc alpha{gl_blend::SRC_ALPHA, gl_blend::ONE_MINUS_SRC_ALPHA};
    EXPECT_EQ(strip->getBlendFunc(), alpha);
}

TEST_F(LayerSceneTest, LayerRegistersWhileRunningByItsModeAndPriority) {
    Scene* scene = runScene();
    TapLayer* layer = TapLayer::create();
    layer->setTouchEnabled(true);
    layer->setTouchMode(Layer::kTouchesOneByOne);
    layer->setTouchPriority(-128);
    // Enabling touches only records the wish: registration waits until the layer enters a running
    // scene.
    EXPECT_FALSE(dispatcher()->isTargetedDelegate(layer));  // not before it enters

    scene->addChild(layer);
    frame();  // the scene and the dispatcher hold it now
    EXPECT_TRUE(dispatcher()->isTargetedDelegate(layer));
    EXPECT_TRUE(dispatcher()->isSwallowing(layer));
    EXPECT_EQ(dispatcher()->priorityOf(layer), -128);
    EXPECT_NE(layer->description().find("touch=-128 swallow"), std::string::npos);

    // While the layer runs, changes act on the dispatcher at once, and the new priority has to
    // survive the change of mode below.
    layer->setTouchPriority(-500);  // moves the registration
    EXPECT_EQ(dispatcher()->priorityOf(layer), -500);
    layer->setTouchMode(Layer::kTouchesAllAtOnce);  // registers anew, as standard
    EXPECT_FALSE(dispatcher()->isTargetedDelegate(layer));
    EXPECT_TRUE(dispatcher()->isStandardDelegate(layer));
    EXPECT_EQ(dispatcher()->priorityOf(layer), -500);

    layer->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher()->isStandardDelegate(layer));
    layer->setTouchEnabled(true);  // while running: at once
    EXPECT_TRUE(dispatcher()->isStandardDelegate(layer));

    // Removal drops the references of the scene and the dispatcher. Without this one the layer
    // would be gone before the checks that follow, and the final count of 1 is this reference
    // alone.
    layer->retain();
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher()->isStandardDelegate(layer));
    EXPECT_EQ(layer->getReferenceCount(), 1u);  // the dispatcher let go too
    layer->release();
}

TEST_F(LayerSceneTest, TouchModeDecidesWhichHandlersALayerGets) {
    Scene* scene = runScene();
    TapLayer* layer = TapLayer::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);

    tap();  // all at once: a standard delegate never sees ccTouchBegan
    EXPECT_EQ(layer->targetedBegins, 0);
    EXPECT_EQ(layer->standardBegins, 1);

    Floor floor;
    // Registered to swallow at priority 10, behind the layer, so its count rises only when the
    // layer lets a touch pass.
    dispatcher()->addTargetedDelegate(&floor, 10, true);
    layer->setTouchMode(Layer::kTouchesOneByOne);
    tap();  // asked first, but a layer's own answer claims nothing
    EXPECT_EQ(layer->targetedBegins, 1);
    EXPECT_EQ(floor.touches, 1);

    layer->claims = true;
    tap();  // claimed and swallowed
    EXPECT_EQ(layer->targetedBegins, 2);
    EXPECT_EQ(floor.touches, 1);
    // Still 1 from the first tap: changing the mode replaced the standard registration instead of
    // adding a second one.
    EXPECT_EQ(layer->standardBegins, 1);
    // The floor lives on the stack, so it must leave the dispatcher before this function returns;
    // TearDown runs too late for that.
    dispatcher()->removeDelegate(&floor);
}

class FadeTest : public LayerSceneTest {
protected:
    void SetUp() override {
        LayerSceneTest::SetUp();
        outgoing_ = Scene::create();
        JournalNode* a = JournalNode::create("a", &journal);
        // A timer that writes "a tick" each frame shows whether the outgoing scene is still being
        // updated.
        a->schedule(SCHEDULE_FN(JournalNode::tick));
        outgoing_->addChild(a);
        director()->runWithScene(outgoing_);
        frame(0);

        // Made after the frame above, so no frame passes between its creation and the replaceScene
        // that takes it over.
        incoming_ = Scene::create();
        incoming_->addChild(JournalNode::create("b", &journal));
        layer_ = TapLayer::create();
        layer_->setTouchEnabled(true);
        layer_->setTouchMode(Layer::kTouchesOneByOne);
        incoming_->addChild(layer_);
        // Drops the lines written while setting up, so each test starts from an empty journal.
        journal.clear();
    }

    Scene* outgoing_ = nullptr;
    Scene* incoming_ = nullptr;
    TapLayer* layer_ = nullptr;
};

TEST_F(FadeTest, FadeEntersAtOnceAndFinishesAfterItsDurationOfFrameTime) {
    director()->replaceScene(FadeTransition::create(1.0f, incoming_));
    EXPECT_EQ(director()->getRunningScene(), outgoing_);

    frame(kEighth);  // the step that applies it
    // The new scene enters before the old one starts to leave, yet the old one is still drawn, as
    // the fade is at its beginning.
    EXPECT_EQ(journal, (Journal{"a tick", "b enter", "a exitStart", "a draw"}));
    EXPECT_EQ(director()->getRunningScene(), incoming_);
    EXPECT_TRUE(director()->isInTransition());

    // 0.875 s later: still fading, the old scene's timers still run, touches wait.
    journal.clear();
    // The step that applied the fade added no time to it, so these frames stand at 0.125 to 0.875
    // s. The first three, below 0.5, draw the old scene, and the four from 0.5 on draw the new
    // one.
    frames(7, kEighth);
    tap();
    EXPECT_EQ(layer_->targetedBegins, 0);
    EXPECT_EQ(count("a tick"), 7u);
    EXPECT_EQ(count("a draw"), 3u);  // the first half shows the old scene
    EXPECT_EQ(count("b draw"), 4u);
    EXPECT_EQ(count("b enterDone"), 0u);
    EXPECT_EQ(director()->getRunningScene(), incoming_);

    journal.clear();
    frame(kEighth);  // 1.0 s of frame time since the start
    // The old scene gets one last tick, then is torn down completely before the new one hears that
    // its entry is done.
    EXPECT_EQ(journal, (Journal{"a tick", "a exit", "a cleanup", "a deleted", "b enterDone", "b draw"}));
    EXPECT_FALSE(director()->isInTransition());
    // The same tap that was held back during the fade now reaches the layer.
    tap();
    EXPECT_EQ(layer_->targetedBegins, 1);
}

TEST_F(FadeTest, AnotherSceneChangeCutsTheFadeShort) {
    director()->replaceScene(FadeTransition::create(1.0f, incoming_));
    frame(kEighth);
    Scene* third = Scene::create();
    third->addChild(JournalNode::create("c", &journal));
    director()->replaceScene(third);
    journal.clear();
    frame(kEighth);
    // The fade is completed first, not dropped: the old scene goes and the new one gets its
    // enterDone, and only then does it leave in turn, without having been drawn. Each enter is
    // thus matched by an exit. Since b is deleted here, incoming_ and layer_ must not be used
    // after this frame.
    EXPECT_EQ(journal, (Journal{"a tick", "a exit", "a cleanup", "a deleted", "b enterDone", "b exitStart",
                                "b exit", "b cleanup", "b deleted", "c enter", "c enterDone", "c draw"}));
    EXPECT_EQ(director()->getRunningScene(), third);
    EXPECT_FALSE(director()->isInTransition());
}

}  // namespace
