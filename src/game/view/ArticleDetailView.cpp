/*
 * Builds the fixed parts of the half page, the frame and the scroll view, and swaps the button row
 * on demand. init gives the scroll view an empty size, as its content comes later. buttons_ holds
 * whatever replaceOnPage last returned.
 */
#include "game/view/ArticleDetailView.h"

#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/DVButtons.h"

namespace {
const char* const kFrame = "bg_rect_001_9scale.png";
constexpr float kFrameTop = 236;
// 2 below kFrameTop, so the frame's edge shows above the scrolled text.
constexpr float kScrollTop = 234;
constexpr float kScrollTopPadding = 5;
}  // namespace

bool ArticleDetailView::init() {
    if (!DialogViewM::init()) return false;
    const float middle = getContentSize().width / 2;
    bgScale9Sprite_ = engine::NineSlice::createWithSpriteFrameName(kFrame);
    if (!bgScale9Sprite_) return false;
    bgScale9Sprite_->setAnchorPoint(engine::Point(0.5f, 1));
    bgScale9Sprite_->setPosition(engine::Point(middle, kFrameTop));
    addChild(bgScale9Sprite_);
    nodeScrollView_ = ce::CENodeScrollView::createWithNode(engine::Size());
    if (!nodeScrollView_) return false;
    nodeScrollView_->setTopPadding(kScrollTopPadding);
    // Without this the position would place the bottom left corner, not the top centre set below.
    nodeScrollView_->ignoreAnchorPointForPosition(false);
    nodeScrollView_->setAnchorPoint(engine::Point(0.5f, 1));
    nodeScrollView_->setPosition(engine::Point(middle, kScrollTop));
    addChild(nodeScrollView_);
    return true;
}

void ArticleDetailView::setButtons(engine::Array* items) { buttons_ = DVButtons::replaceOnPage(this, buttons_, items); }

void ArticleDetailView::onExit() {
    DialogViewM::onExit();
    setButtons(nullptr);
}
