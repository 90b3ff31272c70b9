/*
 * Lays out the panel for reading a mail at fixed points of its own area. No mail data and no
 * button target are set here, so the owner supplies both through the getters once init has
 * succeeded. A control that a getter hands out must exist or init returns false, while a missing
 * background frame is merely logged. ccTouchBegan then claims the touches that reach the panel.
 */
#include "game/view/MailReadView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const engine::Size kBoxSize(235, 18);
const engine::Size kFrameSize(336, 102);
const engine::Size kTextSize(326, 98);
// Shared by the frame and the text, so the 326 x 98 text keeps a margin of 5 at either side and of
// 2 above and below inside the 336 x 102 frame.
const Point kTextCentre(180, 84);
constexpr float kHeadingSize = 14;
constexpr float kCaptionSize = 11;
constexpr float kTextFontSize = 11;
constexpr float kButtonsMiddle = 19;
constexpr float kRowGap = 8;

// Gives null when the box cannot be made; init tests both results together. With its left middle
// at x 56, a box ends at 56 + 235 = 291.
ItemLabel* addBox(engine::Node* parent, float middle) {
    ItemLabel* box = ItemLabel::createWithSize(kBoxSize);
    if (box) EngineUtil::addChildToParent(box, parent, Point(56, middle), kLeftMiddle);
    return box;
}

}  // namespace

bool MailReadView::init() {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setModal(true);
    setContentSize(engine::Size(kWidth, kHeight));

    addLabel(this, LOC_TEXT("V_MAILREAD_001"), kHeadingSize, kSecondary, Point(180, 191), kCentre);
    addLabel(this, LOC_TEXT("V_MAILREAD_003"), kCaptionSize, kCaption, Point(15, 173), kLeftMiddle);
    titleIL_ = addBox(this, 173);
    addLabel(this, LOC_TEXT("V_MAILREAD_002"), kCaptionSize, kCaption, Point(15, 150), kLeftMiddle);
    senderIL_ = addBox(this, 150);
    if (!titleIL_ || !senderIL_) return false;

    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setPreferredSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kTextCentre, kCentre);
    } else {
        engine::warn("MailReadView: no frame %s", kFrame);
    }
    textScrollView_ = ce::CETextScrollView::createWithText("", kTextSize, kTextFontSize, kWhite);
    if (!textScrollView_) return false;
    // Makes the position refer to the anchor point, so that the text is centred on the same point
    // as the frame.
    textScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(textScrollView_, this, kTextCentre, kCentre);

    deleteBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_030"));
    replyBtn_ = ce::createOptimizeShortBtnWithString(LOC_TEXT("BTN_031"));
    extractAttachmentBtn_ = ce::createOptimizeDisableBtnWithString(LOC_TEXT("BTN_028"), LOC_TEXT("BTN_029"));
    layouter_ = ce::CENodeLayouter::createWithGap(true, kRowGap, ce::kCEAlignmentCenter);
    if (!deleteBtn_ || !replyBtn_ || !extractAttachmentBtn_ || !layouter_) {
        engine::warn("MailReadView: no button frames");
        return false;
    }
    EngineUtil::addChildToParent(deleteBtn_, this, Point(312, kButtonsMiddle), kCentre);
    // The row is no layer, so the panel does not re-base the buttons inside it.
    for (ce::CEButton* button : {replyBtn_, extractAttachmentBtn_}) {
        // Their priority is therefore set here, relative to the panel's own. Both start hidden,
        // and nothing in this class shows them again.
        button->setTouchPriority(kTouchPriority - kControlPriorityOffset);
        button->setVisible(false);
        layouter_->addChild(button);
    }
    EngineUtil::addChildToParent(layouter_, this, Point(15, kButtonsMiddle), kLeftMiddle);
    return true;
}

// The touch's position is not looked at: returning true claims it wherever it lands.
bool MailReadView::ccTouchBegan(engine::Touch*, engine::Event*) {
    engine::log("MailReadView: touch taken");
    return true;
}
