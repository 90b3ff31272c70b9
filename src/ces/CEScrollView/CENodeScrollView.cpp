/*
 * Scrolls a single node, which is the container itself or, with a top band, the child of a taller
 * holder. setNode and resizeNode follow the same path: note the old height and offset, change the
 * content, which jumps to the top, then restore the reading line if asked. A change of the band
 * goes through setNode as well, so wrapping happens in one place.
 */
#include "ces/CEScrollView/CENodeScrollView.h"

#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace ce {

using engine::Node;
using engine::Point;
using engine::Size;

CENodeScrollView::~CENodeScrollView() { engine::safeRelease(node_); }

CENodeScrollView* CENodeScrollView::createWithNode(Node* node, const Size& viewSize) {
    CENodeScrollView* view = new CENodeScrollView();
    return engine::autoreleased(view, view->initWithNode(node, viewSize));
}

CENodeScrollView* CENodeScrollView::createWithNode(const Size& viewSize) { return createWithNode(nullptr, viewSize); }

bool CENodeScrollView::initWithNode(Node* node, const Size& viewSize) {
    if (!ScrollView::initWithViewSize(viewSize)) return false;
    setNode(node, false);
    ignoreAnchorPointForPosition(false);
    setDirection(kDirectionVertical);
    return true;
}

void CENodeScrollView::scrollToTop() { setContentOffset(Point(0, minContainerOffset().y)); }

void CENodeScrollView::setViewSize(const Size& size) {
    ScrollView::setViewSize(size);
    // The offset that shows the top depends on the view height, so the old offset may no longer
    // mean the top.
    scrollToTop();
}

void CENodeScrollView::setContentSize(const Size& size) {
    ScrollView::setContentSize(Size(size.width, size.height + topPadding_));
    scrollToTop();
}

Node* CENodeScrollView::holderFor(Node* node) const {
    Node* holder = Node::create();
    const Size& size = node->getContentSize();
    holder->setContentSize(Size(size.width, size.height + topPadding_));
    node->setAnchorPoint(Point());
    node->setPosition(Point());
    holder->addChild(node);
    return holder;
}

void CENodeScrollView::setNode(Node* node, bool keepOffset) {
    Node* content = node ? node : Node::create();
    // This extra reference keeps the node alive while it is between parents; it is given back once
    // node_ has been assigned.
    content->retain();
    // The node shown now may come back with a band added or taken away: it leaves
    // its old place without clean-up, so its own timers and actions go on.
    const bool staysContainer = topPadding_ == 0 && content == getContainer();
    Node* parent = content->getParent();
    if (!staysContainer && parent) {
        if (parent != this && parent != getContainer()) {
            engine::warn("CENodeScrollView::setNode: the node has another parent; it moves to the view");
        }
        content->removeFromParentAndCleanup(false);
    }
    // Both values are read before the container changes, because setContentSize below scrolls to
    // the top.
    const float oldHeight = getContentSize().height;
    const float oldY = getContentOffset().y;
    setContainer(topPadding_ != 0 ? holderFor(content) : content);
    engine::assignRetained(node_, content);
    content->release();
    // The node's own height goes in and setContentSize adds the band: a node of 500 with a band of
    // 40 gives a content of 540.
    setContentSize(node_->getContentSize());
    if (keepOffset) keepTopLine(oldHeight, oldY);
}

void CENodeScrollView::resizeNode(const Size& size, bool keepOffset) {
    const float oldHeight = getContentSize().height;
    const float oldY = getContentOffset().y;
    // Without a band the node is the container, which the content size sizes too.
    node_->setContentSize(size);
    setContentSize(size);
    if (keepOffset) keepTopLine(oldHeight, oldY);
}

void CENodeScrollView::keepTopLine(float oldHeight, float oldY) {
    // Keeps the distance from the top. In a view of 300, a content of 1000 at -500 is 200 below
    // its top offset of -700; grown to 1200 it gets -700, again 200 below the new top offset of
    // -900.
    const float y = oldY - getContentSize().height + oldHeight;
    setContentOffset(Point(0, clampOffset(Point(0, y)).y));
}

void CENodeScrollView::setTopPadding(float padding) {
    if (padding == topPadding_) return;
    // Set before the call, since setNode reads it to choose between holder and bare node.
    topPadding_ = padding;
    setNode(node_, true);
}

bool CENodeScrollView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisibleAndHasVisibleParents(this)) return false;
    return ScrollView::ccTouchBegan(touch, event);
}

void CENodeScrollView::describe(engine::DumpFields& fields) const {
    ScrollView::describe(fields);
    if (topPadding_ != 0) fields.addFloat("topPadding", topPadding_);
}

}  // namespace ce
