/*
 * Builds the half page once in init and afterwards keeps one figure up to date, the total. The
 * spinner calls changeTotalPrice, which multiplies the chosen quantity by the price held in
 * articlePrice_ and writes the product into the label. Storing a price does not redraw the total
 * by itself, so after setArticlePrice the label follows only once changeTotalPrice runs. The
 * currency icon is independent of this and changes through setCurrencyImg.
 */
#include "game/view/ShopDetailView.h"

#include <string>

#include "ces/CEButton/CEButton.h"
#include "ces/CENumSpinner/CENumSpinner.h"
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

using control_parts::kLeftMiddle;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const Point kDetailCentre(105, 160);
// Around (105, 160) the frame covers y 80 to 240, which keeps it above the rows at y 65 and 42.
// The detail area leaves 5 free at each side and 2 at the top and bottom.
const engine::Size kFrameSize(188, 160);
const engine::Size kDetailSize(178, 156);
constexpr float kDetailTopPadding = 5;
constexpr float kCaptionSize = 11;
constexpr int kMinQuantity = 1;
constexpr int kMaxQuantity = 99;
const engine::Size kTotalSize(133, 16);

}  // namespace

bool ShopDetailView::init() {
    if (!DialogViewM::init()) return false;
    // The frame is decoration, so its absence is only logged; a missing scroll view, spinner,
    // total label or button makes init fail.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kDetailCentre, control_parts::kCentre);
    } else {
        engine::warn("ShopDetailView: no frame %s", kFrame);
    }
    nodeScrollView_ = ce::CENodeScrollView::createWithNode(kDetailSize);
    if (!nodeScrollView_) return false;
    nodeScrollView_->setTopPadding(kDetailTopPadding);
    nodeScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(nodeScrollView_, this, kDetailCentre, control_parts::kCentre);

    control_parts::addLabel(this, LOC_TEXT("V_SHOPDETAIL_001"), kCaptionSize, control_parts::kCaption, Point(12, 64),
                            kLeftMiddle);
    numSpinner_ = ce::createNumSpinner(kMinQuantity, kMaxQuantity);
    if (!numSpinner_) return false;
    numSpinner_->setTarget(this, MENU_FN(ShopDetailView::changeTotalPrice));
    EngineUtil::addChildToParent(numSpinner_, this, Point(60, 65), kLeftMiddle);

    control_parts::addLabel(this, LOC_TEXT("V_SHOPDETAIL_002"), kCaptionSize, control_parts::kCaption, Point(12, 41),
                            kLeftMiddle);
    currencyIcon_ = engine::Sprite::createWithSpriteFrameName("icon_money.png");
    // An empty sprite stands in for a missing picture, so setCurrencyImg still has a sprite to
    // give its frame to.
    if (!currencyIcon_) currencyIcon_ = engine::Sprite::create();
    EngineUtil::addChildToParent(currencyIcon_, this, Point(40, 42), kLeftMiddle);
    totalPriceIL_ = ItemLabel::createWithSize(kTotalSize);
    if (!totalPriceIL_) return false;
    EngineUtil::addChildToParent(totalPriceIL_, this, Point(60, 42), kLeftMiddle);

    purchaseBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_046"));
    if (!purchaseBtn_) return false;
    EngineUtil::addChildToParent(purchaseBtn_, this, Point(105, 20), control_parts::kCentre);
    return true;
}

void ShopDetailView::changeTotalPrice(engine::Object*) {
    if (articlePrice_ == 0 || !numSpinner_ || !totalPriceIL_) return;
    // The cast comes before the multiplication: 99 pieces at 50,000,000 make 4,950,000,000, which
    // would wrap in 32 bits.
    const long long total = static_cast<long long>(numSpinner_->getCurValue()) * articlePrice_;
    totalPriceIL_->setString(std::to_string(total));
}

void ShopDetailView::setCurrencyImg(int currency) {
    if (engine::SpriteFrame* frame = GameUtil::getCurrencySF(currency)) currencyIcon_->setDisplayFrame(frame);
}
