/*
 * Measures the visible children of a node, sizes the node to them and then sets their anchor
 * points and positions. Changed settings, additions and insertions end in reLayout(), which
 * computes everything anew from the children. The mix-in reaches its node by a cast on itself, so
 * that node has to be initialised before initWithGap() works on it. Adding several children raises
 * holdLayout_, which makes the layouts asked for in between return at once.
 */
#include "ces/CELayouter/CELayouter.h"

#include <algorithm>
#include <cstdarg>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace ce {

using engine::Node;
using engine::Point;
using engine::Size;

// ---- CELayouter

void CELayouter::setGap(float gap) {
    if (gap == gap_) return;
    gap_ = gap;
    reLayout();
}

void CELayouter::setAlignment(CEAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    reLayout();
}

void CELayouter::setLeftPadding(float padding) {
    if (padding == leftPadding_) return;
    leftPadding_ = padding;
    reLayout();
}

void CELayouter::setHorizontal(bool horizontal) {
    if (horizontal == horizontal_) return;
    horizontal_ = horizontal;
    reLayout();
}

bool CELayouter::initWithGap(bool horizontal, float gap, CEAlignment alignment) {
    horizontal_ = horizontal;
    gap_ = gap;
    alignment_ = alignment;
    leftPadding_ = 0;
    Node* node = layoutNode();
    if (!node) return false;
    node->ignoreAnchorPointForPosition(false);
    node->setContentSize(Size());
    return true;
}

Node* CELayouter::layoutNode() {
    // A cross-cast: CELayouter is no Node itself, the complete object is. While the CELayouter
    // base is still being constructed it finds nothing.
    Node* node = dynamic_cast<Node*>(this);
    ENGINE_ASSERT(node, "reLayout");
    return node;
}

template <class Each>
void CELayouter::addAll(Each&& each) {
    Node* node = layoutNode();
    if (!node) return;
    // CENodeLayouter::addChild() calls reLayout() for each child; while this is set those calls
    // return at once, so three children cost one layout, not four.
    holdLayout_ = true;
    each([node](Node* child) {
        child->ignoreAnchorPointForPosition(false);
        node->addChild(child);
    });
    holdLayout_ = false;
    reLayout();
}

void CELayouter::addChildren(Node* first, ...) {
    va_list args;
    va_start(args, first);
    addAll([&](auto add) {
        // The list must end in nullptr, or reading runs on past the arguments. va_arg converts
        // nothing, so what follows the first argument has to be passed as Node* already.
        for (Node* child = first; child; child = va_arg(args, Node*)) add(child);
    });
    va_end(args);
}

void CELayouter::addChildren(engine::Array* nodes) {
    if (!nodes) return;
    addAll([nodes](auto add) {
        for (engine::Object* object : *nodes) {
            if (Node* child = dynamic_cast<Node*>(object)) add(child);
        }
    });
}

void CELayouter::reLayout() {
    if (holdLayout_) return;
    Node* node = layoutNode();
    if (!node) return;
    engine::Array* children = node->getChildren();
    if (children->count() == 0) {
        node->setContentSize(Size());
        return;
    }
    float along = 0;   // sum over the line
    float across = 0;  // largest across the line
    for (engine::Object* object : *children) {
        const Node* child = static_cast<Node*>(object);
        if (!child->isVisible()) continue;
        const Size& size = child->getContentSize();
        along += horizontal_ ? size.width : size.height;
        across = std::max(across, horizontal_ ? size.height : size.width);
    }
    // count() is at least 1 here and includes hidden children. In an unpadded row with gap 10 and
    // widths 30, 40 (hidden) and 50, along is 80 + 20 = 100; the visible ones stand at 0 and 40
    // and end at 90, leaving 10 spare.
    along += gap_ * static_cast<float>(children->count() - 1);
    const float width = (horizontal_ ? along : across) + leftPadding_;
    const float height = horizontal_ ? across : along;
    node->setContentSize(Size(width, height));
    if (horizontal_) {
        layoutRow(node, width, height);
    } else {
        layoutColumn(node, width);
    }
}

void CELayouter::layoutRow(Node* node, float width, float height) {
    // With padding 5, gap 10 and widths 30 and 50 the node is 95 wide; the children start at 5 and
    // 45 and the second ends exactly at 95.
    float x = leftPadding_;
    for (engine::Object* object : *node->getChildren()) {
        Node* child = static_cast<Node*>(object);
        if (!child->isVisible()) continue;
        switch (alignment_) {
            // The anchor goes on the edge being lined up, so children of different heights need no
            // offset; an anchor set earlier is overwritten.
            case kCEAlignmentTopOrLeft:
                child->setAnchorPoint(Point(0, 1));
                child->setPosition(Point(x, height));
                break;
            case kCEAlignmentCenter:
                child->setAnchorPoint(Point(0, 0.5f));
                child->setPosition(Point(x, height / 2));
                break;
            case kCEAlignmentBottomOrRight:
                child->setAnchorPoint(Point(0, 0));
                child->setPosition(Point(x, 0));
                break;
        }
        x += child->getContentSize().width + gap_;
    }
}

void CELayouter::layoutColumn(Node* node, float width) {
    // From the last child up, so that the first one is on top.
    float y = 0;
    // Heights 20 and 30 with gap 5 make the node 55 high: the last child stands at 0, the first at
    // 35 and reaches the top.
    engine::Array* children = node->getChildren();
    for (auto it = children->rbegin(); it != children->rend(); ++it) {
        Node* child = static_cast<Node*>(*it);
        if (!child->isVisible()) continue;
        switch (alignment_) {
            case kCEAlignmentTopOrLeft:
                child->setAnchorPoint(Point(0, 0));
                child->setPosition(Point(leftPadding_, y));
                break;
            case kCEAlignmentCenter:
                child->setAnchorPoint(Point(0.5f, 0));
                // The middle of the room right of the padding: padding 20 and a widest child of
                // 100 give width 120 and centre 70, which is 20 + 50.
                child->setPosition(Point((width + leftPadding_) / 2, y));
                break;
            case kCEAlignmentBottomOrRight:
                child->setAnchorPoint(Point(1, 0));
                child->setPosition(Point(width, y));
                break;
        }
        y += child->getContentSize().height + gap_;
    }
}

// ---- CENodeLayouter

CENodeLayouter* CENodeLayouter::createWithGap(bool horizontal, float gap, CEAlignment alignment) {
    CENodeLayouter* layouter = new CENodeLayouter();
    return engine::autoreleased(layouter, layouter->initWithGap(horizontal, gap, alignment));
}

bool CENodeLayouter::initWithGap(bool horizontal, float gap, CEAlignment alignment) {
    // Node::init() comes first, because the mix-in's part already sets the node's size.
    return Node::init() && CELayouter::initWithGap(horizontal, gap, alignment);
}

void CENodeLayouter::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        engine::warn("CENodeLayouter::addChild: no child");
        return;
    }
    Node::addChild(child, zOrder, tag);
    child->ignoreAnchorPointForPosition(false);
    reLayout();
}

void CENodeLayouter::insertChildWithIndex(Node* node, unsigned index) {
    insertChildWithNode(node, getChildAtIndex(index), true);
}

void CENodeLayouter::insertChildWithNode(Node* node, Node* anchorChild, bool before) {
    if (!node || !anchorChild || anchorChild->getParent() != this) {
        engine::warn("CENodeLayouter::insertChildWithNode: nothing to insert, or the place is not a child");
        return;
    }
    node->ignoreAnchorPointForPosition(false);
    if (before) {
        insertChildBefore(node, anchorChild);
    } else {
        insertChildAfter(node, anchorChild);
    }
    reLayout();
}

void CENodeLayouter::setChildVisible(Node* child, bool visible) {
    if (!child) return;
    // Calling setVisible() on the child itself would leave the line as it was, with a hole or an
    // overlap.
    child->setVisible(visible);
    reLayout();
}

}  // namespace ce
