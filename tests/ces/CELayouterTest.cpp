/*
 * Builds rows and columns of plain boxes with known sizes and checks the positions, anchors and
 * total size the layouter gives them, each worked out by hand from sizes, gaps and left padding.
 * Adding, inserting, hiding and changing a setting lay the line out at once, so their results are
 * read straight after the call; removing does not, and waits for reLayout. The origin is at the
 * bottom left, so a column's first child has the greatest y. The last test uses the same layouter
 * as a mix-in on a Layer and on an object that is no node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ces/CELayouter/CELayouter.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CEAlignment;
using ce::CENodeLayouter;
using testing_support::EngineFixture;

namespace {

Node* box(float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

// The bottom left corner of a child in the layouter's space.
Point corner(const Node* child) { return child->boundingBox().origin; }

class CELayouterTest : public EngineFixture {};

TEST_F(CELayouterTest, AColumnPutsTheFirstChildOnTop) {
    CENodeLayouter* column = CENodeLayouter::createWithGap(false, 2, ce::kCEAlignmentTopOrLeft);
    Node* a = box(40, 10);
    Node* b = box(60, 20);
    Node* c = box(50, 30);
    column->addChildren(a, b, c, nullptr);
    // Width is that of the widest child, 60; height is 10 + 20 + 30 plus two gaps of 2, so 64.
    // From the top, a starts at 64 - 10 = 54, b at 54 - 2 - 20 = 32 and c at 32 - 2 - 30 = 0. The
    // nullptr that ends the list counts as no child.
    EXPECT_EQ(column->getContentSize(), Size(60, 64));
    EXPECT_EQ(corner(a), Point(0, 54));
    EXPECT_EQ(corner(b), Point(0, 32));
    EXPECT_EQ(corner(c), Point(0, 0));
}

TEST_F(CELayouterTest, AlignmentAcrossTheLine) {
    struct Case {
        bool horizontal;
        CEAlignment alignment;
        Point anchor;
        Point firstAt;  // the first child (20 × 10) in a line 30 across
    };
    // Rows: 20 × 10 then 40 × 30, gap 4, left padding 5: 69 × 30.
    // Columns: 20 × 10 on top of 40 × 30, gap 4, left padding 5: 45 × 44.
    const Case cases[] = {
        {true, ce::kCEAlignmentTopOrLeft, Point(0, 1), Point(5, 30)},
        {true, ce::kCEAlignmentCenter, Point(0, 0.5f), Point(5, 15)},
        {true, ce::kCEAlignmentBottomOrRight, Point(0, 0), Point(5, 0)},
        {false, ce::kCEAlignmentTopOrLeft, Point(0, 0), Point(5, 34)},
        {false, ce::kCEAlignmentCenter, Point(0.5f, 0), Point(25, 34)},
        {false, ce::kCEAlignmentBottomOrRight, Point(1, 0), Point(45, 34)},
    };
    for (const Case& c : cases) {
        CENodeLayouter* line = CENodeLayouter::createWithGap(c.horizontal, 4, c.alignment);
        line->setLeftPadding(5);
        Node* first = box(20, 10);
        Node* second = box(40, 30);
        line->addChildren(first, second, nullptr);
        EXPECT_EQ(line->getContentSize(), c.horizontal ? Size(69, 30) : Size(45, 44));
        // The layouter sets the child's anchor from the alignment, and firstAt is where that
        // anchor lands, not the corner: in a top aligned row the box hangs from y = 30, in a right
        // aligned column its right edge is at 5 + 40 = 45.
        EXPECT_EQ(first->getAnchorPoint(), c.anchor);
        EXPECT_EQ(first->getPosition(), c.firstAt);
        // The alignment has no effect along the line: in a row the second box starts at 5 + 20 + 4
        // = 29, in a column it rests on the bottom.
        EXPECT_EQ(c.horizontal ? second->getPositionX() : second->getPositionY(), c.horizontal ? 29 : 0);
    }
}

TEST_F(CELayouterTest, AnUnknownAlignmentKeepsPlacesButSizesTheNode) {
    CENodeLayouter* row = CENodeLayouter::createWithGap(true, 1, static_cast<CEAlignment>(7));
    Node* a = box(10, 10);
    a->setPosition(Point(3, 4));
    row->addChild(a);
    row->addChild(box(10, 20));
    // The size is still worked out, 10 + 1 + 10 = 21 by the taller 20, although no child is moved.
    EXPECT_EQ(row->getContentSize(), Size(21, 20));
    EXPECT_EQ(a->getPosition(), Point(3, 4));
}

TEST_F(CELayouterTest, HidingAChildClosesItsPlaceButKeepsItsGap) {
    CENodeLayouter* row = CENodeLayouter::createWithGap(true, 3, ce::kCEAlignmentBottomOrRight);
    Node* a = box(10, 10);
    Node* b = box(20, 40);
    Node* c = box(30, 10);
    row->addChildren(a, b, c, nullptr);
    EXPECT_EQ(c->getPositionX(), 36);

    row->setChildVisible(b, false);
    // The hidden box adds no width, so c starts at 10 + 3 = 13, but the total still counts both
    // gaps: 10 + 3 + 3 + 30 = 46. The height drops to 10 because the hidden box was the tallest.
    EXPECT_EQ(c->getPositionX(), 13);
    EXPECT_EQ(row->getContentSize(), Size(46, 10));

    row->setChildVisible(b, true);
    EXPECT_EQ(c->getPositionX(), 36);
    // A null child is ignored: the full width 10 + 3 + 20 + 3 + 30 = 66 stays.
    row->setChildVisible(nullptr, false);
    EXPECT_EQ(row->getContentSize(), Size(66, 40));
}

TEST_F(CELayouterTest, RemovingLaysNothingOutUntilTheNextLayout) {
    CENodeLayouter* row = CENodeLayouter::createWithGap(true, 0, ce::kCEAlignmentBottomOrRight);
    Node* a = box(10, 10);
    Node* b = box(10, 10);
    row->addChildren(a, b, nullptr);
    row->removeChild(a);
    EXPECT_EQ(b->getPositionX(), 10);
    EXPECT_EQ(row->getContentSize(), Size(20, 10));
    row->reLayout();
    EXPECT_EQ(b->getPositionX(), 0);
    row->removeChild(b);
    row->reLayout();
    EXPECT_EQ(row->getContentSize(), Size());
}

TEST_F(CELayouterTest, InsertsBeforeOrAfterAChildOnly) {
    CENodeLayouter* row = CENodeLayouter::createWithGap(true, 0, ce::kCEAlignmentBottomOrRight);
    Node* a = box(10, 10);
    Node* c = box(30, 10);
    row->addChildren(a, c, nullptr);

    Node* b = box(20, 10);
    row->insertChildWithNode(b, c, true);
    Node* d = box(40, 10);
    row->insertChildWithNode(d, c, false);
    Node* first = box(5, 10);
    row->insertChildWithIndex(first, 0);
    const std::vector<float> xs = {first->getPositionX(), a->getPositionX(), b->getPositionX(), c->getPositionX(),
                                   d->getPositionX()};
    // The flag true inserts before the given child and false after it, giving widths 5, 10, 20,
    // 30, 40 in that order; each x is the sum of the widths to its left.
    EXPECT_EQ(xs, (std::vector<float>{0, 5, 15, 35, 65}));

    Node* stranger = box(10, 10);
    Node* notAdded = box(10, 10);
    // Both calls must leave the row alone: stranger is not one of its children, and index 9 lies
    // beyond its five.
    row->insertChildWithNode(notAdded, stranger, true);
    row->insertChildWithIndex(notAdded, 9);
    EXPECT_EQ(notAdded->getParent(), nullptr);
    EXPECT_EQ(row->getChildrenCount(), 5u);
    EXPECT_EQ(row->getContentSize(), Size(105, 10));
}

TEST_F(CELayouterTest, EveryAddedChildCountsItsAnchor) {
    CENodeLayouter* row = CENodeLayouter::createWithGap(true, 0, ce::kCEAlignmentBottomOrRight);
    Layer* layer = Layer::create();  // a layer ignores its anchor by default
    layer->setContentSize(Size(10, 10));
    Array* nodes = Array::create();
    nodes->addObject(layer);
    nodes->addObject(Integer::create(3));  // not a node: left out
    nodes->addObject(box(10, 10));
    row->addChildren(nodes);
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(row->getChildrenCount(), 2u);
    EXPECT_EQ(row->getContentSize(), Size(20, 10));
    EXPECT_FALSE(row->isIgnoreAnchorPointForPosition());
}

TEST_F(CELayouterTest, SettersLayOutOnlyOnChange) {
    CENodeLayouter* row = CENodeLayouter::createWithGap(true, 2, ce::kCEAlignmentBottomOrRight);
    Node* a = box(10, 10);
    row->addChild(a);
    a->setPosition(Point(50, 50));  // moved by hand: a layout would put it back
    row->setGap(2);
    row->setAlignment(ce::kCEAlignmentBottomOrRight);
    row->setLeftPadding(0);
    row->setHorizontal(true);
    EXPECT_EQ(a->getPosition(), Point(50, 50));
    row->setLeftPadding(4);
    // The new padding triggers a layout, which moves the box back from (50, 50) to the start of
    // the line. In the column below, the same padding still widens the node: 4 + 10 = 14.
    EXPECT_EQ(a->getPosition(), Point(4, 0));
    row->setHorizontal(false);
    EXPECT_EQ(row->getContentSize(), Size(14, 10));
}

// The mix-in on another kind of node, and on something that is no node at all.
class LayoutLayer : public Layer, public ce::CELayouter {
public:
    static LayoutLayer* create() {
        LayoutLayer* layer = new LayoutLayer();
        layer->Layer::init();
        layer->initWithGap(false, 1, ce::kCEAlignmentTopOrLeft);
        layer->autorelease();
        return layer;
    }
};

class NotANode : public ce::CELayouter {};

TEST_F(CELayouterTest, TheMixInLaysOutTheNodeItIsPartOf) {
    LayoutLayer* layer = LayoutLayer::create();
    Node* a = box(10, 10);
    layer->addChildren(a, box(10, 5), nullptr);
    // A column with gap 1: the height is 10 + 1 + 5 = 16, and the first box sits above the second
    // at 5 + 1 = 6.
    EXPECT_EQ(layer->getContentSize(), Size(10, 16));
    EXPECT_EQ(a->getPosition(), Point(0, 6));

    NotANode loose;
    loose.reLayout();
    // Laying out something that is no node is reported once and then returns. The count also shows
    // that the layouts above raised no assertion.
    EXPECT_EQ(AssertState::count(), 1);
    EXPECT_TRUE(LogSink::contains("reLayout"));
}

}  // namespace
