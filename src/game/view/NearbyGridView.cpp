/*
 * Builds a scrolling two-column menu and lays changing lists of items out in it. init makes the
 * scroll view and sets the menu as its node; layOut then compares each new list with the menu's
 * children, removes and adds the difference, places the items and resizes the node. setTarget and
 * layOut may come in either order, since the stored callback is given both to the items present
 * and to those laid out later. Both work on the menu that init makes.
 */
#include "game/view/NearbyGridView.h"

#include <algorithm>
#include <vector>

#include "ces/CEButton/CEMenu.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/base/Array.h"
#include "engine/menu/SpriteMenuItem.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using namespace control_parts;
using engine::Point;
using engine::Size;

namespace {
const Point kGridCentre(210, 130);
const Size kFrameSize(402, 220);
const Size kScrollSize(NearbyGridView::kGridWidth, 216);
const Point kLineAt(12, 5);
constexpr float kLineSize = 9;
const engine::Rgb kLineColour{255, 215, 0};
// A touch that travels farther than this from where it began is a scroll.
constexpr float kMoveDistance = 10;
}  // namespace

bool NearbyGridView::init() {
    if (!DialogViewL::init()) return false;
    // The frame is decoration: without its picture the page is still built.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setPreferredSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kGridCentre, kCentre);
    }
    scrollView_ = ce::CENodeScrollView::createWithNode(kScrollSize);
    menu_ = ce::CEBaseMenu::create();
    if (!scrollView_ || !menu_) return false;
    EngineUtil::addChildToParent(scrollView_, this, kGridCentre, kCentre);
    menu_->setEnableMoveDistance(kMoveDistance);
    menu_->setEnableJudgeTouchInScrollView(true);
    menu_->setTouchPriority(scrollView_->getTouchPriority() + 1);
    menu_->setAnchorPoint(Point());
    menu_->setPosition(Point());
    // No height yet; layOut gives the menu its size once the items are counted.
    menu_->setContentSize(Size(kGridWidth, 0));
    scrollView_->setNode(menu_, false);
    line_ = addLabel(this, "", kLineSize, kLineColour, kLineAt, kBottomLeft);
    return line_ != nullptr;
}

void NearbyGridView::setTarget(engine::Object* target, engine::MenuFn callback) {
    target_ = target;
    callback_ = callback;
    for (engine::Object* child : *menu_->getChildren()) {
        // Children that are not menu items have no callback to set and are passed over.
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) item->setTarget(target_, callback_);
    }
}

float NearbyGridView::gridHeight(unsigned count) {
    // Counts the rows beyond the first: 5 items give 2, so 2 * 45 + 48 = 138. The cast to int
    // matters for 0 items: -1 / 2 is 0 and the height is one item's 48, where an unsigned 0 - 1
    // would wrap to a huge number.
    const int rows = (static_cast<int>(count) - 1) / 2;
    return rows * kRowPitch + kItemHeight;
}

void NearbyGridView::layOut(engine::Array* items, bool keepOffset) {
    if (!menu_) return;
    std::vector<engine::MenuItem*> shown;
    shown.reserve(items ? items->count() : 0);
    if (items) {
        for (engine::Object* entry : *items) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(entry)) shown.push_back(item);
        }
    }
    // The menu stays: items no longer listed leave it, new ones join it, and those
    // that stay keep their place in it and their pictures, so that a list that
    // changed by one item costs that item and the moves of the others.
    std::vector<engine::Node*> listed(shown.begin(), shown.end());
    // Sorted by address only for the binary search below; `shown` keeps the display order.
    std::sort(listed.begin(), listed.end());
    // Collected first and removed afterwards, because removing a child inside the loop would
    // change the array being walked.
    std::vector<engine::Node*> gone;
    for (engine::Object* child : *menu_->getChildren()) {
        auto* node = static_cast<engine::Node*>(child);
        if (!std::binary_search(listed.begin(), listed.end(), node)) gone.push_back(node);
    }
    for (engine::Node* node : gone) menu_->removeChild(node, true);
    // One ahead of the scroll view, whatever its priority has become since.
    const int priority = scrollView_->getTouchPriority() + 1;
    if (menu_->getTouchPriority() != priority) menu_->setTouchPriority(priority);
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        engine::MenuItem* item = shown[static_cast<size_t>(i)];
        if (item->getParent() != menu_) {
            // A node has one parent at a time, so an item that stands elsewhere leaves that place
            // before it joins; false keeps its running actions.
            if (item->getParent()) item->removeFromParentAndCleanup(false);
            menu_->addChild(item);
        }
        const int column = i % 2;
        // The anchor's x is the column, 0 or 1, so a left item starts at x 0 and a right item ends
        // at x 376, whatever its width.
        item->setAnchorPoint(Point(static_cast<float>(column), 0));
        // y grows upwards, so the first row gets the largest y. With 5 items, items 0 and 1 stand
        // at 93, 2 and 3 at 48, and 4 alone at 3.
        item->setPosition(Point(column * kGridWidth, ((count - 1) / 2 - i / 2) * kRowPitch + 3));
        // The tag is the item's index among those shown, renewed at each layout.
        item->setTag(i);
        item->setTarget(target_, callback_);
    }
    // Sized by the items shown rather than by the array's count, so skipped entries leave no gap.
    scrollView_->resizeNode(Size(kGridWidth, gridHeight(static_cast<unsigned>(count))), keepOffset);
}

bool initNearbyItemFrames(engine::SpriteMenuItem* item) {
    if (!item) return false;
    return item->initWithNormalSprite(engine::Sprite::createWithSpriteFrameName("item_bg_005_normal.png"),
                                      engine::Sprite::createWithSpriteFrameName("item_bg_005_hl.png"), nullptr,
                                      nullptr, nullptr);
}
