#include "game/view/NearbyGridView.h"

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
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setPreferredSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kGridCentre, kCentre);
    }
    scrollView_ = ce::CENodeScrollView::createWithNode(kScrollSize);
    if (!scrollView_) return false;
    EngineUtil::addChildToParent(scrollView_, this, kGridCentre, kCentre);
    line_ = addLabel(this, "", kLineSize, kLineColour, kLineAt, kBottomLeft);
    return line_ != nullptr;
}

void NearbyGridView::setTarget(engine::Object* target, engine::MenuFn callback) {
    target_ = target;
    callback_ = callback;
    engine::Node* menu = scrollView_ ? scrollView_->getNode() : nullptr;
    if (!menu) return;
    for (engine::Object* child : *menu->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) item->setTarget(target_, callback_);
    }
}

float NearbyGridView::gridHeight(unsigned count) {
    const int rows = (static_cast<int>(count) - 1) / 2;
    return rows * kRowPitch + kItemHeight;
}

void NearbyGridView::layOut(engine::Array* items, bool keepOffset) {
    if (!scrollView_) return;
    const int count = items ? static_cast<int>(items->count()) : 0;
    ce::CEBaseMenu* menu = ce::CEBaseMenu::create();
    if (!menu) return;
    menu->setEnableMoveDistance(kMoveDistance);
    menu->setEnableJudgeTouchInScrollView(true);
    menu->setTouchPriority(scrollView_->getTouchPriority() + 1);
    for (int i = 0; i < count; ++i) {
        auto* item = dynamic_cast<engine::MenuItem*>(items->objectAtIndex(static_cast<unsigned>(i)));
        if (!item) continue;
        // The same items come back after each change of the list.
        if (item->getParent()) item->removeFromParentAndCleanup(false);
        const int column = i % 2;
        item->setAnchorPoint(Point(static_cast<float>(column), 0));
        item->setPosition(Point(column * kGridWidth, ((count - 1) / 2 - i / 2) * kRowPitch + 3));
        item->setTag(i);
        item->setTarget(target_, callback_);
        menu->addChild(item);
    }
    menu->setContentSize(Size(kGridWidth, gridHeight(static_cast<unsigned>(count))));
    menu->setAnchorPoint(Point());
    menu->setPosition(Point());
    scrollView_->setNode(menu, keepOffset);
}

bool initNearbyItemFrames(engine::SpriteMenuItem* item) {
    if (!item) return false;
    return item->initWithNormalSprite(engine::Sprite::createWithSpriteFrameName("item_bg_005_normal.png"),
                                      engine::Sprite::createWithSpriteFrameName("item_bg_005_hl.png"), nullptr,
                                      nullptr, nullptr);
}
