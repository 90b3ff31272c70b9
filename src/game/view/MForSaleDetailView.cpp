/*
 * Builds the page on which one article is priced and put up for sale. init() stacks the framed
 * detail area, the price box, the currency choice and the sale button, and the view acts as the
 * price box's delegate. The detail area and both check boxes are required, and init() fails
 * without them. A missing frame, price box, icon or sale button is only logged, so getEditBox()
 * and getSaleBtn() may return null.
 */
#include "game/view/MForSaleDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using control_parts::kLeftMiddle;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const engine::Size kFrameSize(180, 150);
// Centred on the same point as the frame, the detail leaves a border of 5 at the left and right
// and 2 at the top and bottom.
const engine::Size kDetailSize(170, 146);
const Point kDetailCentre(105, 163);
constexpr float kDetailTopPadding = 5;
const Point kPriceCaptionAt(12, 73);
const char* const kBoxFrame = "input_bg_001.png";
const engine::Size kBoxSize(135, 19);
const Point kBoxAt(62, 74);
constexpr float kBoxFontSize = 11;
const Point kCheckBoxAt(62, 52);
const Point kIconAt(84, 51);
const Point kNoteAt(105, 34);
const engine::Rgb kNoteColour{255, 215, 0};
const Point kSaleAt(105, 16);
constexpr float kCaptionSize = 11;
constexpr float kNoteSize = 9;

// Both currencies' boxes go to the same spot, so at most one should be visible at a time. Null is
// handed back for init() to turn into a failure.
ce::CECheckBox* addCheckBox(engine::Node* parent, bool visible) {
    ce::CECheckBox* box = ce::createCheckBox();
    if (!box) return nullptr;
    box->setVisible(visible);
    EngineUtil::addChildToParent(box, parent, kCheckBoxAt, kLeftMiddle);
    return box;
}

// The view keeps no pointer to the icon: its visibility is settled here, and showing a check box
// through its getter does not bring the icon along. A missing picture costs only the icon.
void addIcon(engine::Node* parent, const char* frame, bool visible) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    if (!icon) {
        engine::warn("MForSaleDetailView: no icon %s", frame);
        return;
    }
    icon->setVisible(visible);
    EngineUtil::addChildToParent(icon, parent, kIconAt, kLeftMiddle);
}

}  // namespace

bool MForSaleDetailView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kDetailCentre, kCentre);
    } else {
        engine::warn("MForSaleDetailView: no frame %s", kFrame);
    }
    nodeScrollView_ = ce::CENodeScrollView::createWithNode(kDetailSize);
    if (!nodeScrollView_) return false;
    nodeScrollView_->setTopPadding(kDetailTopPadding);
    nodeScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(nodeScrollView_, this, kDetailCentre, kCentre);

    control_parts::addLabel(this, LOC_TEXT("V_MFORSALEDETAIL_001"), kCaptionSize, control_parts::kCaption,
                            kPriceCaptionAt, kLeftMiddle);
    engine::NineSlice* boxFrame = engine::NineSlice::createWithSpriteFrameName(kBoxFrame);
    // The frame picture becomes the box's background, so without the picture no box is made and
    // the branch below logs it.
    editBox_ = boxFrame ? engine::EditBox::create(kBoxSize, boxFrame) : nullptr;
    if (editBox_) {
        editBox_->setFont(control_parts::kFont, kBoxFontSize);
        editBox_->setInputMode(engine::EditBox::kInputModeNumeric);
        editBox_->setReturnType(engine::EditBox::kReturnTypeDone);
        editBox_->setDelegate(this);
        EngineUtil::addChildToParent(editBox_, this, kBoxAt, kLeftMiddle);
    } else {
        engine::warn("MForSaleDetailView: no price box (frame %s)", kBoxFrame);
    }

    moneyCheckBox_ = addCheckBox(this, false);
    goldCheckBox_ = addCheckBox(this, true);
    // Checked before the next line uses the gold box.
    if (!moneyCheckBox_ || !goldCheckBox_) return false;
    // Gold is the visible currency, so it starts out selected and the page has a choice before any
    // touch.
    goldCheckBox_->setSelected(true);
    addIcon(this, "icon_money.png", false);
    addIcon(this, "icon_gold.png", true);

    control_parts::addLabel(this, LOC_TEXT("V_MFORSALEDETAIL_002"), kNoteSize, kNoteColour, kNoteAt, kCentre);
    saleBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_044"));
    if (saleBtn_) {
        EngineUtil::addChildToParent(saleBtn_, this, kSaleAt, kCentre);
    } else {
        engine::warn("MForSaleDetailView: no sale button");
    }
    return true;
}

void MForSaleDetailView::editBoxEditingDidBegin(engine::EditBox* box) {
    // The assignment looks idle but is this handler's whole effect; the value is the box's own
    // position, so the box does not move.
    if (box) box->setPosition(box->getPosition());
}
