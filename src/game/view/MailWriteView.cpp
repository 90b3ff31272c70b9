#include "game/view/MailWriteView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kBoxFrame = "input_bg_001.png";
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
    titleEditBox_ = addBox(kLineBoxSize, kLineFontSize, Point(56, 173), kLeftMiddle);
    addLabel(this, LOC_TEXT("V_MAILWRITE_002"), kCaptionSize, kCaption, Point(15, 150), kLeftMiddle);
    receiverEditBox_ = addBox(kLineBoxSize, kLineFontSize, Point(56, 150), kLeftMiddle);
    mailDetailEditBox_ = addBox(kTextBoxSize, kTextFontSize, Point(180, 84), kCentre);

    friendBtn_ = ce::createShortBtnWithString(LOC_TEXT("BTN_032"));
    sendBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_009"));
    if (!friendBtn_ || !sendBtn_) {
        engine::warn("MailWriteView: no button frames");
        return false;
    }
    friendBtn_->setVisible(false);
    EngineUtil::addChildToParent(friendBtn_, this, Point(320, 150), kCentre);
    EngineUtil::addChildToParent(sendBtn_, this, Point(315, 19), kCentre);
    return true;
}

engine::EditBox* MailWriteView::addBox(const engine::Size& size, float fontSize, const Point& position,
                                       const Point& anchor) {
    engine::NineSlice* background = engine::NineSlice::createWithSpriteFrameName(kBoxFrame);
    engine::EditBox* box = background ? engine::EditBox::create(size, background) : nullptr;
    if (!box) {
        engine::warn("MailWriteView: no edit box (frame %s)", kBoxFrame);
        return nullptr;
    }
    box->setFont(kFont, fontSize);
    box->setDelegate(this);
    EngineUtil::addChildToParent(box, this, position, anchor);
    return box;
}

void MailWriteView::editBoxEditingDidBegin(engine::EditBox* box) {
    if (box) box->setPosition(box->getPosition());
}
