/*
 * Lays out the panel for writing a mail: two one-line boxes, a larger text box and two buttons, at
 * fixed points. The view passes itself to the boxes as their delegate, and editBoxEditingDidBegin
 * answers when one of them starts editing. What is typed is not read here and the buttons get no
 * target, so the owner does both through the getters.
 */
#include "game/view/MailWriteView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const engine::Size kLineBoxSize(235, 18);
const engine::Size kTextBoxSize(336, 102);
constexpr float kLineFontSize = 9;
constexpr float kTextFontSize = 11;
constexpr float kHeadingSize = 14;
constexpr float kCaptionSize = 11;

}  // namespace

bool MailWriteView::init() {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setModal(true);
    setContentSize(engine::Size(kWidth, kHeight));

    addLabel(this, LOC_TEXT("V_MAILWRITE_001"), kHeadingSize, kSecondary, Point(180, 191), kCentre);
    addLabel(this, LOC_TEXT("V_MAILWRITE_003"), kCaptionSize, kCaption, Point(15, 173), kLeftMiddle);
    // The last argument makes this view the box's delegate. The box may be null without init
    // failing, unlike the two buttons below.
    titleEditBox_ = addEditBox(this, kLineBoxSize, kLineFontSize, Point(56, 173), kLeftMiddle, this);
    addLabel(this, LOC_TEXT("V_MAILWRITE_002"), kCaptionSize, kCaption, Point(15, 150), kLeftMiddle);
    receiverEditBox_ = addEditBox(this, kLineBoxSize, kLineFontSize, Point(56, 150), kLeftMiddle, this);
    mailDetailEditBox_ = addEditBox(this, kTextBoxSize, kTextFontSize, Point(180, 84), kCentre, this);

    friendBtn_ = ce::createShortBtnWithString(LOC_TEXT("BTN_032"));
    sendBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_009"));
    if (!friendBtn_ || !sendBtn_) {
        engine::warn("MailWriteView: no button frames");
        return false;
    }
    friendBtn_->setVisible(false);
    // At x 320 the button is centred to the right of the receiver box, which ends at 56 + 235 =
    // 291.
    EngineUtil::addChildToParent(friendBtn_, this, Point(320, 150), kCentre);
    EngineUtil::addChildToParent(sendBtn_, this, Point(315, 19), kCentre);
    return true;
}

void MailWriteView::editBoxEditingDidBegin(engine::EditBox* box) {
    // Setting the position to its own value looks idle but is the whole purpose of this method;
    // without it the box would not be laid out afresh.
    if (box) box->setPosition(box->getPosition());
}
