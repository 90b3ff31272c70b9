/*
 * Checks the scene tree's node: child and drawing order, entering and leaving a running scene,
 * transforms, cascading colour, the text dump and reference counts. Many tests build a small tree,
 * act on it and compare one string or journal, so the order of events is checked along with the
 * events. Factory-made nodes are autoreleased, so a test that takes a node out of its parent and
 * goes on using it retains it first. Frames are run by hand with fixed steps, which makes timer
 * and action results predictable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scheduler/Scheduler.h"

using namespace engine;
using namespace scene_test;

namespace node_test {

// A class of the game's own, with a field of its own in the dump.
class Badge : public Node {
public:
    ENGINE_CREATE_FUNC(Badge)
    void describe(DumpFields& fields) const override {
        // The base class writes first, so the node's own fields come before this one and the line
        // ends in text="hi".
        Node::describe(fields);
        fields.addText("text", "hi");
    }
};

}  // namespace node_test

namespace {

using node_test::Badge;

class NodeTest : public SceneFixture {
protected:
    // The z set here is the node's own. addChild() without a z uses it, while addChild() with one
    // and the insert functions put another in its place.
    static Node* tagged(int tag, int z = 0) {
        Node* node = Node::create();
        node->setTag(tag);
        node->setZOrder(z);
        return node;
    }
    // The children's tags in child order, with their z: "tag:z ...".
    static std::string order(Node* parent) {
        // Gives for example "2:-1 1:0" for a child tagged 2 at z -1 followed by one tagged 1 at z
        // 0, and an empty string for a childless parent.
        std::string out;
        for (Node* child : each<Node>(parent->getChildren())) {
            if (!out.empty()) out += ' ';
            out += std::to_string(child->getTag()) + ":" + std::to_string(child->getZOrder());
        }
        return out;
    }
};

TEST_F(NodeTest, ChildOrderIsZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(tagged(1), 0);
    parent->addChild(tagged(2), -1);
    parent->addChild(tagged(3), 0);
    parent->addChild(tagged(4), 1);
    parent->addChild(tagged(5, 0));  // the child's own z
    EXPECT_EQ(order(parent), "2:-1 1:0 3:0 5:0 4:1");

    // Re-ordering is an arrival: in front of the equal-z siblings.
    parent->reorderChild(parent->getChildByTag(1), 0);
    EXPECT_EQ(order(parent), "2:-1 3:0 5:0 1:0 4:1");
    parent->getChildByTag(4)->setZOrder(-5);
    EXPECT_EQ(order(parent), "4:-5 2:-1 3:0 5:0 1:0");
}

TEST_F(NodeTest, InsertionsSitNextToTheSiblingWithItsZ) {
    Node* parent = Node::create();
    parent->addChild(tagged(1), -1);
    parent->addChild(tagged(2), 0);
    parent->addChild(tagged(3), 4);
    // The inserted nodes come with z 9, which would sort them to the end. They take the z of the
    // sibling they are placed by instead, 0 for node 10 and -1 for node 11, so the list stays
    // sorted.
    parent->insertChildBefore(tagged(10, 9), parent->getChildByTag(2));
    parent->insertChildAfter(tagged(11, 9), parent->getChildByTag(1));
    parent->insertChildAtIndex(tagged(12, 9), 0);
    parent->insertChildAtIndex(tagged(13, 9), 99);  // past the end: after the last
    EXPECT_EQ(order(parent), "12:-1 1:-1 11:-1 10:0 2:0 3:4 13:4");

    // Later additions still go behind everything of their z.
    parent->addChild(tagged(14), 0);
    EXPECT_EQ(order(parent), "12:-1 1:-1 11:-1 10:0 2:0 14:0 3:4 13:4");

    LogSink::clear();
    // The sibling is a new node outside this parent, so nothing is added and the count stays at 3
    // first, 4 inserted and 1 later child.
    parent->insertChildBefore(tagged(15), Node::create());
    EXPECT_TRUE(LogSink::contains("not a child"));
    EXPECT_EQ(parent->getChildrenCount(), 8u);
}

TEST_F(NodeTest, TagsAreNotUniqueAndLookUpsTakeTheFirstInChildOrder) {
    Node* parent = Node::create();
    Node* later = tagged(7);
    Node* front = tagged(7);
    // Added first but at the higher z, so it comes second in child order. Look-up and removal by
    // tag go by that order, not by arrival.
    parent->addChild(later, 2);
    parent->addChild(front, 1);
    EXPECT_EQ(parent->getChildByTag(7), front);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), later);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_NE(Node::create()->getChildren(), nullptr);  // never none
}

TEST_F(NodeTest, VisitDrawsNegativeZThenTheNodeThenTheRest) {
    JournalNode* root = JournalNode::create("root", &journal);
    root->addChild(JournalNode::create("back", &journal), -1);
    root->addChild(JournalNode::create("far", &journal), -2);
    root->addChild(JournalNode::create("front", &journal), 3);
    root->addChild(JournalNode::create("zero", &journal), 0);
    JournalNode* hidden = JournalNode::create("hidden", &journal);
    hidden->addChild(JournalNode::create("underHidden", &journal));
    // A hidden node cuts off its whole branch: its child is visible itself, yet neither of them is
    // drawn.
    hidden->setVisible(false);
    root->addChild(hidden, 1);
    root->visit();
    EXPECT_EQ(journal, (Journal{"far draw", "back draw", "root draw", "zero draw", "front draw"}));
}

// Notes whether its parent counted as running when it entered and exited.
class Child : public Node {
public:
    static Child* create(Journal* journal) {
        Child* child = new Child();
        child->journal_ = journal;
        child->autorelease();
        return child;
    }
    // Writes its line before the base class acts, so the journal shows the parent's state at the
    // moment the child is told. A Child needs a parent before it enters, as the line asks that
    // parent.
    void onEnter() override {
        journal_->push_back(std::string("child enter, parent running ") + (getParent()->isRunning() ? "yes" : "no"));
        Node::onEnter();
    }
    // The answer here shows that a parent stops running before it tells its children to exit.
    void onExit() override {
        journal_->push_back(std::string("child exit, parent running ") + (getParent()->isRunning() ? "yes" : "no"));
        Node::onExit();
    }

private:
    // Borrowed, so the journal has to outlive the node.
    Journal* journal_ = nullptr;
};

TEST_F(NodeTest, EnteringAndExitingOrderTheNodeAndItsChildren) {
    Scene* scene = runScene();
    JournalNode* parent = JournalNode::create("parent", &journal);
    Child* child = Child::create(&journal);
    parent->addChild(child);

    scene->addChild(parent);
    // Entered before addChild returned: children first, then the node runs.
    EXPECT_EQ(journal, (Journal{"parent enter", "child enter, parent running no", "parent enterDone"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());

    journal.clear();
    parent->retain();
    // Without clean-up the journal stops at the exits, and the node can be added again.
    scene->removeChild(parent, false);
    EXPECT_EQ(journal, (Journal{"parent exitStart", "parent exit", "child exit, parent running no"}));
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(parent->getParent(), nullptr);

    journal.clear();
    // With the scene holding the node again, the extra reference can go. The next removal cleans
    // up, and after the frame nothing holds the node, so the journal runs on to "parent deleted".
    scene->addChild(parent);
    parent->release();
    scene->removeChild(parent, true);
    frame();  // the pool lets go of the last reference
    EXPECT_EQ(journal, (Journal{"parent enter", "child enter, parent running no", "parent enterDone",
                                "parent exitStart", "parent exit", "child exit, parent running no",
                                "parent cleanup", "parent deleted"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsTimersAndActionsWaiting) {
    Scene* scene = runScene();
    JournalNode* node = JournalNode::create("n", &journal);
    scene->addChild(node);
    node->schedule(SCHEDULE_FN(JournalNode::tick));
    // 64 in one second makes 8 for a step of an eighth.
    node->runAction(MoveBy::create(1.0f, Point(64, 0)));
    frame(kEighth);
    ASSERT_EQ(node->ticks, 1);
    ASSERT_FLOAT_EQ(node->getPositionX(), 8);

    node->retain();
    node->removeFromParentAndCleanup(false);
    frames(3, kEighth);
    EXPECT_EQ(node->ticks, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 8);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_TRUE(director()->getScheduler()->isTargetPaused(node));

    // Entering again resumes the timer and the action where they stopped. One more step gives 16;
    // had the three frames outside the scene counted, it would be 40.
    scene->addChild(node);  // another parent would do as well
    node->release();
    frame(kEighth);
    EXPECT_EQ(node->ticks, 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 16);

    node->retain();
    node->removeFromParent();  // with clean-up
    EXPECT_FALSE(director()->getScheduler()->isScheduled(SCHEDULE_FN(JournalNode::tick), node));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();
}

TEST_F(NodeTest, RemoveAllChildrenExitsEachAndHonoursCleanup) {
    Scene* scene = runScene();
    JournalNode* a = JournalNode::create("a", &journal);
    JournalNode* b = JournalNode::create("b", &journal);
    scene->addChild(a);
    scene->addChild(b);
    // The extra reference is why the journal has a "b deleted" line but none for this node.
    a->retain();
    frame();  // now the scene holds the only reference to b
    journal.clear();
    scene->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(journal, (Journal{"a exitStart", "a exit", "a cleanup", "b exitStart", "b exit", "b cleanup",
                                "b deleted"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
    a->release();
}

// One node setting with results worked out by hand. `in` is in the node's own space, where (0, 0)
// is the lower left corner whatever the anchor; `out` and `box` are in the parent's.
struct TransformCase {
    const char* name;
    Point position;
    Point anchor;
    Size size;
    float scaleX, scaleY;
    float rotation;
    bool ignoreAnchor;
    Point in;      // a node point
    Point out;     // where it lands in the parent
    Rect box;      // the bounding box
};

TEST_F(NodeTest, TransformMapsNodePointsIntoTheParent) {
    const Size size(100, 50);
    // A point has the anchor point subtracted, is scaled, turned and then moved by the position.
    // In the doubled case (0, 0) gives ((0 - 50) * 2 + 10, (0 - 25) * 2 + 20) = (-90, -30).
    // Turning 90 clockwise sends (x, y) to (y, -x), so a 100 x 50 node fills 50 x 100 below the x
    // axis. Mirroring sends the left edge to 50, and the box still starts at -50 with a positive
    // width.
    const std::vector<TransformCase> cases = {
        {"plain", {10, 20}, {0, 0}, size, 1, 1, 0, false, {100, 50}, {110, 70}, {10, 20, 100, 50}},
        {"anchor at the centre", {10, 20}, {0.5f, 0.5f}, size, 1, 1, 0, false, {0, 0}, {-40, -5}, {-40, -5, 100, 50}},
        {"scale around the anchor", {10, 20}, {0.5f, 0.5f}, size, 2, 2, 0, false, {0, 0}, {-90, -30},
         {-90, -30, 200, 100}},
        {"clockwise rotation", {0, 0}, {0, 0}, size, 1, 1, 90, false, {1, 0}, {0, -1}, {0, -100, 50, 100}},
        {"ignored anchor: position is the corner", {10, 20}, {0.5f, 0.5f}, size, 1, 1, 0, true, {50, 25},
         {60, 45}, {10, 20, 100, 50}},
        {"mirrored box is normalised", {0, 0}, {0.5f, 0.5f}, size, -1, 1, 0, false, {0, 0}, {50, -25},
         {-50, -25, 100, 50}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        node->ignoreAnchorPointForPosition(c.ignoreAnchor);
        const Point out = node->nodeToParentTransform().apply(c.in);
        // A tolerance is needed because turning goes through floating-point sine and cosine.
        EXPECT_NEAR(out.x, c.out.x, 1e-4);
        EXPECT_NEAR(out.y, c.out.y, 1e-4);
        const Rect box = node->boundingBox();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-4);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-4);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-4);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-4);
    }
}

TEST_F(NodeTest, SpaceConversionsGoThroughEveryAncestor) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 10);
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    parent->addChild(child);
    // (1, 1) is (1 − 10, 1 − 5) from the anchor, so (1, 6) in the parent, (102, 112) in the world.
    const Point world = child->convertToWorldSpace(Point(1, 1));
    EXPECT_FLOAT_EQ(world.x, 102);
    EXPECT_FLOAT_EQ(world.y, 112);
    const Point back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
    const Point fromAnchor = child->convertToNodeSpaceAR(world);
    EXPECT_NEAR(fromAnchor.x, -9, 1e-4);
    EXPECT_NEAR(fromAnchor.y, -4, 1e-4);
    // The zero point here is the anchor itself, which sits at the child's position (10, 10), so 10
    // * 2 + 100 = 120 on both axes.
    const Point anchorInWorld = child->convertToWorldSpaceAR(Point());
    EXPECT_FLOAT_EQ(anchorInWorld.x, 120);
    EXPECT_FLOAT_EQ(anchorInWorld.y, 120);
}

TEST_F(NodeTest, DisplayedColourAndOpacityFollowACascadingParent) {
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor(Rgb(255, 128, 0));
    Node* child = Node::create();
    child->setColor(Rgb(128, 255, 255));
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);  // off by default
    EXPECT_EQ(child->getDisplayedColor(), Rgb(128, 255, 255));

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // Multiplied channel by channel and divided by 255: red 128 * 255 / 255 = 128, green 255 * 128
    // / 255 = 128, blue 255 * 0 / 255 = 0.
    EXPECT_EQ(child->getDisplayedColor(), Rgb(128, 128, 0));
    EXPECT_EQ(child->getOpacity(), 255);  // its own value stays

    // Computed when asked: a child added after the fade follows it, through a chain
    // of cascading nodes only.
    Node* grandchild = Node::create();
    grandchild->setOpacity(200);
    child->addChild(grandchild);
    // The parent cascades but the child does not yet, so the chain breaks at the child and the
    // grandchild keeps its 200.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 200);
    child->setCascadeOpacityEnabled(true);
    // Whole-number arithmetic: 25600 / 255 is 100.39, cut to 100.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 200 * 128 / 255);
}

TEST_F(NodeTest, DumpShowsOneLinePerNodeWithNonDefaultFields) {
    Scene* scene = Scene::create();
    Node* plain = Node::create();
    plain->setTag(5);
    plain->setPosition(10, 20.5f);
    scene->addChild(plain, -1);
    Node* busy = Node::create();
    busy->setContentSize(Size(30, 40));
    busy->setScaleX(2);
    busy->setScaleY(-1);
    busy->setRotation(45);
    busy->setVisible(false);
    busy->setOpacity(100);
    busy->setColor(Rgb(255, 0, 0));
    busy->setVertexZ(3);
    Camera* camera = busy->getCamera();
    // Writing these fields notifies nobody, so setDirty() marks the change.
    camera->radius = 1;
    camera->zAngle = 90;
    camera->setDirty(true);
    busy->runAction(MoveBy::create(1, Point(1, 1)));
    plain->addChild(busy, 2, 8);
    Badge* badge = Badge::create();
    badge->setAnchorPoint(Point(0.5f, 0.5f));
    scene->addChild(badge);

    // Tag, z, position and size stand in every line; other fields turn up when they differ from
    // their default. Children follow their parent two spaces deeper in child order, so the node at
    // z -1 comes before the badge at 0.
    EXPECT_EQ(dumpTree(scene),
              "Scene tag=-1 z=0 pos=(0.00,0.00) size=(480.00,320.00)\n"
              "  Node tag=5 z=-1 pos=(10.00,20.50) size=(0.00,0.00)\n"
              "    Node tag=8 z=2 pos=(0.00,0.00) size=(30.00,40.00) scale=(2.00,-1.00) rotation=45.00 hidden "
              "opacity=100 color=(255,0,0) vertexZ=3.00 camera=(1.00,90.00,0.00) actions=1\n"
              "  node_test::Badge tag=-1 z=0 pos=(0.00,0.00) size=(0.00,0.00) anchor=(0.50,0.50) text=\"hi\"\n");
    EXPECT_EQ(director()->dumpRunningScene(), "");  // nothing runs yet

    std::vector<int> walked;
    // Goes to a parent before its children, hidden nodes included. The -1 at both ends are the
    // untagged scene and badge.
    scene->walk([&](Node* n) { walked.push_back(n->getTag()); });
    EXPECT_EQ(walked, (std::vector<int>{-1, 5, 8, -1}));
}

TEST_F(NodeTest, MisuseWarnsAndChangesNothing) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    struct Case {
        const char* name;
        // Held until the loop calls it, so the log can be emptied right before and the warning
        // found belongs to this case.
        std::function<void()> misuse;
        const char* warning;
    };
    Node* stranger = Node::create();
    const std::vector<Case> cases = {
        {"added twice", [&] { parent->addChild(child); }, "already has a parent"},
        {"added to another parent", [&] { stranger->addChild(child); }, "already has a parent"},
        {"no child", [&] { parent->addChild(nullptr); }, "no child"},
        {"an ancestor as child", [&] { child->addChild(parent); }, "its own descendant"},
        {"re-ordering a stranger", [&] { parent->reorderChild(stranger, 1); }, "not a child"},
        {"removing a missing tag", [&] { parent->removeChildByTag(42); }, "no child with tag 42"},
        {"no action", [&] { child->runAction(nullptr); }, "no action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogSink::clear();
        c.misuse();
        EXPECT_TRUE(LogSink::contains(c.warning));
        // The tree is checked after each misuse, which also lets the cases share it: none may
        // leave a change behind for the next.
        EXPECT_EQ(parent->getChildrenCount(), 1u);
        EXPECT_EQ(child->getParent(), parent);
        EXPECT_EQ(stranger->getChildrenCount(), 0u);
    }
    EXPECT_EQ(AssertState::count(), 0);
}

TEST_F(NodeTest, UserObjectIsRetained) {
    // Made with new and not autoreleased, so the test owns the first reference and the counts can
    // be followed exactly.
    Object* object = new Object();
    Node* node = new Node();
    node->setUserObject(object);
    EXPECT_EQ(object->getReferenceCount(), 2u);
    // A second retain without a release would leave 3, and the object would outlive its last
    // owner.
    node->setUserObject(object);  // the same again changes nothing
    EXPECT_EQ(object->getReferenceCount(), 2u);
    // This is the node's last reference, so it is deleted on the spot and lets go of its object
    // without waiting for a frame to end.
    node->release();
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
}

}  // namespace
