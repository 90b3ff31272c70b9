/*
 * Lays out a half page of one tab, a frame and a scrolling text, and adds a button row on request.
 * init gives the frame its full height, as there is no row yet. setButtons swaps the row but
 * leaves the frame alone, so fitFrame has to be called after it for the height to follow.
 */
#include "game/view/MercenaryFeatureView.h"

#include "ces/CEButton/CETabBar.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/DVButtons.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

// The frame hangs from y 236, so with buttons it ends at y 58 and without them at y 12.
const engine::Size kFrameWithButtons(168, 178);
const engine::Size kFrameAlone(168, 224);
const engine::Point kTopLeft(0, 1);
const engine::Point kTopRight(1, 1);

}  // namespace

bool MercenaryFeatureView::init() {
    if (!DialogViewM::init()) return false;
    const engine::Size size = getContentSize();
    tabBar_ = ce::createVerRightTabBar(ce::TabTitleList{LOC_TEXT("TABBAR_064")});
    if (!tabBar_) return false;
    EngineUtil::addChildToParent(tabBar_, this, engine::Point(size.width + 4, size.height - 36), kTopRight);
    bgSprite_ = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png");
    if (bgSprite_) {
        bgSprite_->setPreferredSize(kFrameAlone);
        EngineUtil::addChildToParent(bgSprite_, this, engine::Point(12, 236), kTopLeft);
    } else {
        // The page still opens without its frame, and bgSprite_ stays null, which is why fitFrame
        // checks it; a missing tab bar or text view fails init.
        engine::warn("MercenaryFeatureView: no frame");
    }
    textScrollView_ = ce::CETextScrollView::createWithText("", engine::Size(164, 162), 11, engine::Rgb(255, 255, 255));
    if (!textScrollView_) return false;
    // Makes the position below count for the anchor, here the top left corner.
    textScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(textScrollView_, this, engine::Point(16, 232), kTopLeft);
    return true;
}

DVButtons* MercenaryFeatureView::setButtons(engine::Array* items) {
    // The old row goes in and the member takes what comes back, so buttons_ does not keep pointing
    // at a replaced row.
    buttons_ = DVButtons::replaceOnPage(this, buttons_, items);
    return buttons_;
}

void MercenaryFeatureView::fitFrame() {
    if (bgSprite_) bgSprite_->setPreferredSize(buttons_ ? kFrameWithButtons : kFrameAlone);
}
