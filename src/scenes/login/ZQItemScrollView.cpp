/*
 * A horizontal strip of pictures, one per page, that settles on a whole page after each drag.
 * ZQinit lays the pictures out side by side in a container inside a scroll view. The scroll view
 * follows the finger, while the strip's own touch handlers measure the drag and adjustScrollView
 * turns it into a page, an offset and a call to the delegate. Pages count from 1, picture indices
 * from 0.
 */
#include "scenes/login/ZQItemScrollView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/event/Touch.h"
#include "engine/sprite/Sprite.h"
#include "scenes/login/RolePages.h"

using engine::Point;

ZQItemScrollView* ZQItemScrollView::ZQcreate(float width, float height, const std::vector<std::string>& frameNames,
                                             int tag) {
    ZQItemScrollView* strip = new ZQItemScrollView();
    return engine::autoreleased(strip, strip->ZQinit(width, height, frameNames, tag));
}

bool ZQItemScrollView::ZQinit(float width, float height, const std::vector<std::string>& frameNames, int tag) {
    if (!Layer::init()) return false;
    pageCount_ = static_cast<int>(frameNames.size());
    currentPage_ = 1;
    pageWidth_ = width;
    pageHeight_ = height;
    stripTag_ = tag;
    setContentSize(engine::Size(width, height));

    container_ = engine::Layer::create();
    container_->setContentSize(engine::Size(width * pageCount_, height));
    container_->setPosition(Point(0, 0));
    scrollView_ = engine::ScrollView::create(engine::Size(width, height), container_);
    scrollView_->setDirection(engine::ScrollView::kDirectionHorizontal);
    scrollView_->setContentSize(container_->getContentSize());
    scrollView_->setDelegate(this);
    scrollView_->setTouchEnabled(true);
    scrollView_->setPosition(Point(0, 0));
    addChild(scrollView_);
    // Each picture is centred in its page: with a width of 200, the second one (i = 1) stands at x
    // = 300.
    for (size_t i = 0; i < frameNames.size(); ++i) {
        role_pages::place(container_, role_pages::frameSprite(frameNames[i]),
                          Point(width * static_cast<float>(i) + width / 2, height / 2));
    }

    // In this mode the value ccTouchBegan returns decides whether the strip receives the rest of
    // the touch.
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

bool ZQItemScrollView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // The hit test uses the strip's own coordinates, but the start is kept as getLocation() gives
    // it, to match the end point it is subtracted from.
    const Point local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) {
        touchStart_ = touch->getLocation();
        return true;
    }
    // (-1, -1) marks that no drag is running; ccTouchEnded ignores it.
    touchStart_ = Point(-1, -1);
    return false;
}

void ZQItemScrollView::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touchStart_.x > 0 && touchStart_.y > 0) adjustScrollView(touch->getLocation().x - touchStart_.x);
}

void ZQItemScrollView::adjustScrollView(float dx) {
    // Stops motion the scroll view has scheduled, which would otherwise work against the move to
    // the page set below.
    scrollView_->unscheduleAllSelectors();
    int page = currentPage_;
    // Dragging left brings the next page and dragging right the one before. A drag within the
    // threshold keeps the page, and the strip slides back to it.
    if (dx < -kPageThreshold) {
        ++page;
    } else if (dx > kPageThreshold) {
        --page;
    }
    // On page 3 of 3 a drag to the left asks for 4 and stays at 3. The inner max keeps the page at
    // 1 when there are no pictures.
    currentPage_ = std::min(std::max(page, 1), std::max(pageCount_, 1));
    // The container moves left by the pages before the current one: page 3 at a width of 200 gives
    // -400.
    scrollView_->setContentOffset(Point(-pageWidth_ * static_cast<float>(currentPage_ - 1), 0), true);
    // Called after every drag, even when the page is unchanged.
    if (delegate_) delegate_->delegate_doChangePageNumer(currentPage_, stripTag_);
}

// Jumps without animation and without telling the delegate. The page isn't clamped, so the caller
// passes 1 to the number of pages.
void ZQItemScrollView::doSetPageNumber(int page) {
    currentPage_ = page;
    scrollView_->setContentOffset(Point(-pageWidth_ * static_cast<float>(page - 1), 0));
}

void ZQItemScrollView::onExit() {
    removeAllChildrenWithCleanup(true);
    Layer::onExit();
}
