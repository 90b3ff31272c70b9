// Render targets (what is visited into them), clipping nodes (the stencil's life and
// where it lies) and shape nodes (what they record).

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/clip/ClipNode.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShapeNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"
#include "engine/text/TtfLabel.h"
#include "support/EngineFixture.h"

using namespace engine;
using scene_test::Journal;
using scene_test::JournalNode;
using testing_support::EngineFixture;

namespace {

using RenderTargetTest = EngineFixture;

// The stroked label's drawing: the text in black, upside down, once per outline
// step one point off the centre, then twice in white at the centre.
TEST_F(RenderTargetTest, CountsTheOutlineCopiesAndFillsOfAStrokedLabel) {
    // At a scale of 2 the target of 41 x 17 points gets a texture of 82 x 34 pixels, while its
    // sprite keeps its size in points.
    Director::getInstance()->setContentScaleFactor(2);
    RenderTarget* target = RenderTarget::create(41, 17);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getSprite()->getTexture()->getPixelsWide(), 82u);
    EXPECT_EQ(target->getSprite()->getTexture()->getPixelsHigh(), 34u);
    EXPECT_EQ(target->getSprite()->getContentSize(), Size(41, 17));

    TtfLabel* text = TtfLabel::create("Sword", "Arial", 12);
    const Point centre(20, 8);
    text->setScaleY(-1);
    target->begin();
    text->setColor(colors::black);
    // Steps of 40 degrees from 0 to 320 make nine outline copies. With the two white fills that is
    // the count of 11 expected below.
    const int step = 40;  // 80 / content scale 2
    for (int angle = 0; angle < 360; angle += step) {
        const float radians = degreesToRadians(static_cast<float>(angle));
        // Sine goes to x and cosine to y, so the angle runs clockwise from the top rather than
        // from the right.
        text->setPosition(centre.x + std::sin(radians), centre.y + std::cos(radians));
        text->visit();
    }
    text->setColor(colors::white);
    text->setPosition(centre);
    text->visit();
    text->visit();
    target->end();
    text->visit();  // after the end: not in the picture

    // One label was visited over and over, so the record must keep colour, scale and position as
    // they were at the moment of a visit. Pointers to the node alone would show the last state
    // eleven times.
    const std::vector<RenderTarget::Visit>& visits = target->getVisits();
    ASSERT_EQ(visits.size(), 11u);
    EXPECT_EQ(target->visitCountOf(text), 11u);
    for (size_t i = 0; i < visits.size(); ++i) {
        const bool outline = i < 9;
        EXPECT_EQ(visits[i].color, outline ? colors::black : colors::white) << i;
        EXPECT_EQ(visits[i].scaleY, -1) << i;
        // The offsets come from float sines and cosines, so a distance is near 1 rather than
        // exactly 1.
        EXPECT_NEAR(visits[i].position.distance(centre), outline ? 1.0f : 0.0f, 1e-5f) << i;
    }
    EXPECT_EQ(visits[0].position, Point(20, 9));  // angle 0 is straight up
}

TEST_F(RenderTargetTest, RecordsEachVisibleNodeOfEveryCopyOfASubtree) {
    RenderTarget* target = RenderTarget::create(64, 64);
    Node* root = Node::create();
    Node* behind = Node::create();
    Node* front = Node::create();
    Node* hidden = Node::create();
    Node* underHidden = Node::create();
    // The children are added with z -1, 1 and the default, and the recorded order has to follow z.
    // The hidden one also shields its own child, which is visible in itself.
    root->addChild(behind, -1);
    root->addChild(front, 1);
    root->addChild(hidden);
    hidden->addChild(underHidden);
    hidden->setVisible(false);

    root->visit();  // before begin
    target->begin();
    for (int copy = 0; copy < 3; ++copy) root->visit();
    target->end();

    // Three visible nodes times three copies; the visit made before begin adds nothing.
    EXPECT_EQ(target->getVisits().size(), 9u);
    EXPECT_EQ(target->visitCountOf(root), 3u);
    EXPECT_EQ(target->visitCountOf(behind), 3u);
    EXPECT_EQ(target->visitCountOf(front), 3u);
    EXPECT_EQ(target->visitCountOf(hidden), 0u);
    EXPECT_EQ(target->visitCountOf(underHidden), 0u);
    // In the order of the visits: a node before its children, they by z.
    EXPECT_EQ(target->getVisits()[0].node, root);
    EXPECT_EQ(target->getVisits()[1].node, behind);
    EXPECT_EQ(target->getVisits()[2].node, front);
}

TEST_F(RenderTargetTest, TheRecordIsThePictureUntilItIsCleared) {
    RenderTarget* target = RenderTarget::create(8, 8);
    Node* node = Node::create();
    target->begin();
    node->visit();
    target->end();
    // A plain begin continues the earlier picture, so the second visit is added to the first and
    // the count becomes 2.
    target->begin();
    node->visit();
    target->end();
    EXPECT_EQ(target->visitCountOf(node), 2u);

    // Clearing drops the two older visits, which leaves only the one that follows. The channel 0.5
    // becomes 128, since 127.5 is rounded up.
    target->beginWithClear(1, 0, 0.5f, 1);
    node->visit();
    target->end();
    EXPECT_EQ(target->visitCountOf(node), 1u);
    EXPECT_EQ(target->getClearColor(), Rgba(255, 0, 128, 255));

    target->clear(0, 0, 0, 0);
    EXPECT_TRUE(target->getVisits().empty());
    // beginWithClear counts as one clear and the direct call as the other; the plain begins add
    // none.
    EXPECT_EQ(target->getClearCount(), 2u);
}

TEST_F(RenderTargetTest, NestedTargetsTakeTheVisitsOfTheInnermost) {
    RenderTarget* outer = RenderTarget::create(8, 8);
    RenderTarget* inner = RenderTarget::create(8, 8);
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    outer->begin();
    a->visit();
    // Starting the inner target suspends the outer one without ending it. Visit b goes to the
    // inner target alone, and after its end the outer one takes over again for c.
    inner->begin();
    b->visit();
    inner->end();
    c->visit();
    outer->end();

    EXPECT_EQ(outer->visitCountOf(a), 1u);
    EXPECT_EQ(outer->visitCountOf(b), 0u);
    EXPECT_EQ(outer->visitCountOf(c), 1u);
    EXPECT_EQ(inner->visitCountOf(b), 1u);
    EXPECT_EQ(inner->getVisits().size(), 1u);
}

TEST_F(RenderTargetTest, MisuseWarnsAndLeavesTheRecordingConsistent) {
    EXPECT_EQ(RenderTarget::create(0, 10), nullptr);
    EXPECT_TRUE(LogSink::contains("RenderTarget: no picture of 0 x 10"));
    // A height of 2^30 is refused just like a width of 0. Callers have to expect null from create.
    EXPECT_EQ(RenderTarget::create(10, 1 << 30), nullptr);

    RenderTarget* target = RenderTarget::create(8, 8);
    target->end();
    EXPECT_TRUE(LogSink::contains("RenderTarget::end: not begun"));
    target->begin();
    // The second begin is refused with a warning and does not nest, so the single end below is
    // enough to close the target and the node is recorded once.
    target->begin();
    EXPECT_TRUE(LogSink::contains("RenderTarget::begin: already begun"));
    Node* node = Node::create();
    node->visit();
    target->end();
    EXPECT_FALSE(target->isBegun());
    EXPECT_EQ(target->visitCountOf(node), 1u);

    // A target that goes while begun stops recording; later visits find no target.
    RenderTarget* lost = RenderTarget::create(8, 8);
    // The retain and the release cancel out, which leaves the reference held by the pool. It goes
    // with the frame run by step, while the target is still begun.
    lost->retain();
    lost->begin();
    lost->release();
    step();
    EXPECT_TRUE(LogSink::contains("RenderTarget: destroyed while begun"));
    Node* later = Node::create();
    // If the destroyed target were still the current one, this visit would write into freed
    // memory.
    later->visit();
    EXPECT_EQ(later->getDrawCount(), 1u);
}

TEST_F(RenderTargetTest, TheFrameVisitOfTheSceneIsNotRecorded) {
    RenderTarget* target = RenderTarget::create(8, 8);
    // The target is on the scene but not begun, so the frame draws the node once and records
    // nothing.
    runningScene()->addChild(target);
    Node* node = Node::create();
    runningScene()->addChild(node);
    step();
    EXPECT_TRUE(target->getVisits().empty());
    EXPECT_EQ(node->getDrawCount(), 1u);
}

// ---- clipping

class ClipNodeTest : public EngineFixture {
protected:
    // The nodes of a test write into this one list through its address, so it shows the order of
    // events across several nodes.
    Journal journal;
};

TEST_F(ClipNodeTest, AStencilWithoutParentEntersAndExitsWithTheClipper) {
    JournalNode* stencil = JournalNode::create("stencil", &journal);
    ClipNode* clipper = ClipNode::create(stencil);
    ASSERT_NE(clipper, nullptr);
    EXPECT_EQ(clipper->getStencil(), stencil);
    // The stencil is neither a child nor has it a parent, so the clipper itself must pass on
    // enter, exit, cleanup and drawing. Without that its timers and actions would stand still.
    EXPECT_EQ(stencil->getParent(), nullptr);
    EXPECT_EQ(clipper->getChildrenCount(), 0u);
    EXPECT_EQ(clipper->getAlphaThreshold(), 1);
    EXPECT_FALSE(clipper->isInverted());

    runningScene()->addChild(clipper);
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_EQ(journal, (Journal{"stencil enter", "stencil enterDone"}));

    // It is drawn with the clipper, and its timers run while the clipper is on the scene.
    stencil->schedule(SCHEDULE_FN(JournalNode::tick));
    step();
    EXPECT_EQ(stencil->getDrawCount(), 1u);
    EXPECT_EQ(stencil->ticks, 1);

    journal.clear();
    // Keeps the stencil readable after the clipper is gone, since the frame below can free what
    // was removed.
    stencil->retain();
    clipper->removeFromParentAndCleanup(true);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_EQ(journal, (Journal{"stencil exitStart", "stencil exit", "stencil cleanup"}));
    // The cleanup has stopped the timer, so another frame leaves the count at 1.
    step();
    EXPECT_EQ(stencil->ticks, 1);
    stencil->release();
}

TEST_F(ClipNodeTest, ReplacingTheStencilOfARunningClipperSwapsTheirLives) {
    JournalNode* first = JournalNode::create("first", &journal);
    JournalNode* second = JournalNode::create("second", &journal);
    ClipNode* clipper = ClipNode::create(first);
    runningScene()->addChild(clipper);
    journal.clear();
    first->retain();

    // The old stencil leaves completely before the new one enters. It gets exit but no cleanup
    // line, unlike a stencil whose clipper is removed with cleanup.
    clipper->setStencil(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(journal, (Journal{"first exitStart", "first exit", "second enter", "second enterDone"}));
    first->release();
}

// The guide mask: an outer clipper whose stencil is the dark layer, holding an
// inverted clipper (threshold 0.05) whose child is that same dark layer and whose
// stencil is a node holding the hole.
TEST_F(ClipNodeTest, TheGuideMaskStructureEntersTheSharedStencilOnceAndLocatesTheHole) {
    const Size screen(480, 320);
    JournalNode* dark = JournalNode::create("dark", &journal);
    dark->setContentSize(screen);
    ClipNode* outer = ClipNode::create(dark);
    outer->setContentSize(screen);
    Node* holes = Node::create();
    Node* hole = Node::create();
    hole->setContentSize(Size(82, 36));
    // The hole lies at (240, 140) from its lower left corner, because a plain node is not centred
    // on its position. The view adds (10, 5), hence the rectangle starting at (250, 145) below.
    hole->setPosition(screen.width * 0.5f, screen.height * 0.5f - 20);
    holes->addChild(hole);
    ClipNode* inner = ClipNode::create(holes);
    inner->setInverted(true);
    inner->setAlphaThreshold(0.05f);
    // The dark layer is now a real child here and still the stencil of the outer clipper. Both
    // paths would send it enter and exit, so the clippers have to notice that it is already
    // running.
    inner->addChild(dark);
    outer->addChild(inner);
    Node* view = Node::create();
    view->setPosition(10, 5);
    view->addChild(outer);

    // The whole tree enters at once. The journal shows one enter for the shared layer, and the
    // holder of the hole, which has no parent, runs together with its child.
    runningScene()->addChild(view);
    EXPECT_EQ(journal, (Journal{"dark enter", "dark enterDone"}));
    EXPECT_TRUE(holes->isRunning());
    EXPECT_TRUE(hole->isRunning());

    EXPECT_EQ(inner->getStencilWorldRect(), Rect(250, 145, 82, 36));
    EXPECT_EQ(outer->getStencilWorldRect(), Rect(10, 5, 480, 320));
    const std::string line = inner->description();
    EXPECT_NE(line.find("stencil=Node inverted alpha=0.05"), std::string::npos) << line;

    // Moving the hole moves the rectangle; a hidden hole covers nothing.
    hole->setContentSize(Size(20, 10));
    hole->setPosition(0, 0);
    // The rectangle is worked out anew from the current nodes: 0 + 10 and 0 + 5 give its corner,
    // and the new size is used as it is.
    EXPECT_EQ(inner->getStencilWorldRect(), Rect(10, 5, 20, 10));
    hole->setVisible(false);
    EXPECT_EQ(inner->getStencilWorldRect(), Rect());

    journal.clear();
    view->removeFromParentAndCleanup(true);
    // Leaving keeps the same rule as entering: the shared layer gets one exit and one cleanup, not
    // two.
    EXPECT_EQ(journal, (Journal{"dark exitStart", "dark exit", "dark cleanup"}));
}

// The bulletin: a clipper of the clip's size, centred, cut by a white rectangle.
TEST_F(ClipNodeTest, AShapeStencilCoversItsShapes) {
    ShapeNode* rectangle = ShapeNode::create();
    const Point corners[] = {{0, 0}, {210, 0}, {210, 18}, {0, 18}};
    // The border width is 0, so the bounds are exactly 210 x 18 with nothing added round them.
    rectangle->drawPolygon(corners, 4, ColorF(1, 1, 1, 1), 0, ColorF(1, 1, 1, 1));
    ClipNode* clip = ClipNode::create(rectangle);
    clip->setContentSize(Size(210, 18));
    // The clip is centred on its position: 240 - 105 = 135 and 160 - 9 = 151. The polygon starts
    // at the clip's lower left corner, so the stencil and the bounding box coincide.
    clip->setAnchorPoint(Point(0.5f, 0.5f));
    clip->setPosition(240, 160);
    runningScene()->addChild(clip, 10);

    EXPECT_EQ(clip->getStencilWorldRect(), Rect(135, 151, 210, 18));
    EXPECT_EQ(clip->getStencilWorldRect(), clip->boundingBox());
    // A clipper without a stencil answers with an empty rectangle.
    EXPECT_EQ(ClipNode::create()->getStencilWorldRect(), Rect());
}

using ShapeNodeTest = EngineFixture;

TEST_F(ShapeNodeTest, RecordsShapesAndTheirBounds) {
    ShapeNode* shapes = ShapeNode::create();
    EXPECT_EQ(shapes->getShapesBounds(), Rect());

    const Point triangle[] = {{0, 0}, {10, 0}, {5, 8}};
    shapes->drawPolygon(triangle, 3, ColorF(1, 0, 0, 1), 2, ColorF(0, 0, 0, 1));
    shapes->drawDot(Point(20, 20), 3, ColorF(0, 1, 0, 1));
    shapes->drawSegment(Point(-5, 4), Point(0, 4), 1, ColorF(0, 0, 1, 0.5f));

    ASSERT_EQ(shapes->getShapes().size(), 3u);
    const ShapeNode::Shape& polygon = shapes->getShapes()[0];
    EXPECT_EQ(polygon.kind, ShapeNode::Shape::kPolygon);
    EXPECT_EQ(polygon.points.size(), 3u);
    EXPECT_EQ(polygon.color, ColorF(1, 0, 0, 1));
    EXPECT_EQ(polygon.width, 2);
    EXPECT_EQ(polygon.border, ColorF(0, 0, 0, 1));
    EXPECT_EQ(shapes->getShapes()[1].kind, ShapeNode::Shape::kDot);
    EXPECT_EQ(shapes->getShapes()[2].kind, ShapeNode::Shape::kSegment);
    // The border reaches half its width out, the dot and the segment their radius.
    EXPECT_EQ(shapes->getShapesBounds(), Rect(-6, -1, 29, 24));
    EXPECT_NE(shapes->description().find("shapes=3"), std::string::npos);

    LogSink::clear();
    // Two corners are too few, and a null array is refused even with a count of 4. Both give the
    // same warning and record nothing, so three shapes remain.
    shapes->drawPolygon(triangle, 2, ColorF(), 0, ColorF());
    shapes->drawPolygon(nullptr, 4, ColorF(), 0, ColorF());
    EXPECT_EQ(LogSink::count("ShapeNode::drawPolygon: a polygon needs 3 corners"), 2u);
    EXPECT_EQ(shapes->getShapes().size(), 3u);

    shapes->clear();
    EXPECT_TRUE(shapes->getShapes().empty());
    EXPECT_EQ(shapes->getShapesBounds(), Rect());
}

}  // namespace
