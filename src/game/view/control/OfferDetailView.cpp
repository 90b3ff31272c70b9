/*
 * Builds an offer panel's children once, from the sizes and places a derived class passes in, and
 * later changes the currency icon in place. initWithLayout has to succeed before setCurrency runs,
 * because it makes the icon sprite. A missing frame picture or button costs only a log line, while
 * a missing scroll view or price label fails the whole init.
 */
#include "game/view/control/OfferDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using control_parts::kLeftMiddle;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
constexpr float kDetailTopPadding = 5;
const engine::Size kPriceSize(140, 15);
const Point kButtonAt(105, 18);

}  // namespace

bool OfferDetailView::initWithLayout(const Layout& layout) {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setContentSize(layout.frame);
        EngineUtil::addChildToParent(frame, this, layout.detailCentre, kCentre);
    } else {
        engine::warn("OfferDetailView: no frame %s", kFrame);
    }
    nodeScrollView_ = ce::CENodeScrollView::createWithNode(layout.detail);
    if (!nodeScrollView_) return false;
    nodeScrollView_->setTopPadding(kDetailTopPadding);
    // With the anchor counted, kCentre puts the view's middle on detailCentre, the point the frame
    // is centred on too.
    nodeScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(nodeScrollView_, this, layout.detailCentre, kCentre);

    control_parts::addLabel(this, LOC_TEXT(layout.priceCaption), kCaptionSize, control_parts::kCaption,
                            layout.captionAt, kLeftMiddle);
    currencyImg_ = engine::Sprite::createWithSpriteFrameName("icon_money.png");
    // An empty sprite stands in for a missing picture, so that setCurrency still has a sprite to
    // give a frame to.
    if (!currencyImg_) currencyImg_ = engine::Sprite::create();
    EngineUtil::addChildToParent(currencyImg_, this, layout.iconAt, kLeftMiddle);
    priceIL_ = ItemLabel::createWithSize(kPriceSize);
    if (!priceIL_) return false;
    EngineUtil::addChildToParent(priceIL_, this, layout.priceAt, kLeftMiddle);

    button_ = ce::createBtnWithString(LOC_TEXT(layout.buttonTitle));
    // The panel also works without its button, so button() can return null after a successful
    // init.
    if (button_) {
        EngineUtil::addChildToParent(button_, this, kButtonAt, kCentre);
    } else {
        engine::warn("OfferDetailView: no %s button", layout.buttonTitle.c_str());
    }
    return true;
}

void OfferDetailView::setCurrency(int currency) {
    if (engine::SpriteFrame* frame = GameUtil::getCurrencySF(currency)) currencyImg_->setDisplayFrame(frame);
}
