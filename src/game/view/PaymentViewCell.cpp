/*
 * Assembles one buy row on a shared middle line: tile, caption, two rich labels and the button.
 * init() leaves both amounts empty; the two setters fill them later, passing plain text through
 * goldMarkup() to get the coloured amount with its icon. The button comes from a free function, so
 * other code can make the same one.
 */
#include "game/view/PaymentViewCell.h"

#include <algorithm>
#include <cstdio>

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"

using namespace control_parts;

namespace {

const engine::Size kCellSize(392, PaymentViewCell::kHeight);
constexpr float kRowMiddle = 21;
constexpr float kCaptionSize = 13;
const engine::Rgb kYellow{255, 255, 0};
constexpr float kAmountSize = 13.0f;
constexpr float kButtonMoveDistance = 10;
constexpr float kGap = 4;
constexpr int kButtonTouchPriority = -202;

// The text in yellow followed by the gold icon.
std::string goldMarkup(const std::string& text) {
    // Returning early keeps the icon from standing alone beside an empty amount.
    if (text.empty()) return std::string();
    char open[64];
    // %f writes 13 as 13.000000, which makes a tag of 40 characters, well within the buffer of 64.
    std::snprintf(open, sizeof open, "<font color='0xffff00' size='%f'>", kAmountSize);
    // Only the caller's text is escaped, so markup characters in it are shown as text while the
    // tags around it still work.
    return open + RTLabel::escape(text) + "  </font>" + std::string(52, ' ') + "<img src='icon_gold.png' type='2' /> ";
}

}  // namespace

// The result has no parent yet: the caller positions and adds it, as init() does, and must expect
// null when the button can't be made.
ce::CEButton* createPaymentPurchaseButton() {
    ce::CEButton* button = ce::createOptimizeLongBtnWithString("");
    if (!button) return nullptr;
    button->setEnableMoveDistance(kButtonMoveDistance);
    button->setEnableJudgeTouchInScrollView(true);
    button->setTouchPriority(kButtonTouchPriority);
    button->setAnchorPoint(kCentre);
    return button;
}

bool PaymentViewCell::init() {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("item_bg_006_normal.png");
    if (background) background->setAnchorPoint(kBottomLeft);
    // A missing background picture is passed on as null instead of ending init() here.
    if (!initWithNode(background, nullptr)) return false;
    setContentSize(kCellSize);
    spiritItem_ = addTile(this, engine::Point(4, kRowMiddle), kLeftMiddle);
    ce::CELabelTTFStroke* caption =
        addLabel(this, LOC_TEXT("V_PAYMENT_001"), kCaptionSize, kYellow, engine::Point(46, kRowMiddle), kLeftMiddle);
    // The amount after its caption, however long the caption is.
    float goldLeft = 76;
    // The caption starts at x 46, so a width of 20 ends at 70 with the gap and the amount stays at
    // 76, while a width of 40 moves it to 90.
    if (caption) goldLeft = std::max(goldLeft, caption->getPositionX() + caption->getContentSize().width + kGap);
    goldLabel_ = addRichLabel(this, engine::Point(goldLeft, kRowMiddle), kLeftMiddle);
    bonusLabel_ = addRichLabel(this, engine::Point(136, kRowMiddle), kLeftMiddle);
    purchaseButton_ = createPaymentPurchaseButton();
    // Has to come before the button is used below; the setters also rely on it, as they use the
    // rich labels without a null check.
    if (!spiritItem_ || !goldLabel_ || !bonusLabel_ || !purchaseButton_) return false;
    purchaseButton_->setPosition(engine::Point(338, kRowMiddle));
    addChild(purchaseButton_);
    return true;
}

void PaymentViewCell::setGoldAmountString(const std::string& text) { goldLabel_->setString(goldMarkup(text)); }

void PaymentViewCell::setAddGoldAmountString(const std::string& text) { bonusLabel_->setString(goldMarkup(text)); }
