/*
 * Builds the page of one clan with its values still empty: captions, two value labels, a scrolled
 * text over a frame and four hidden buttons. The labels and the text are required and fail init()
 * when missing. A button that could not be made stays null, so callers test it before use.
 */
#include "game/view/ClanDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "game/view/ClanViewParts.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using namespace clan_view_parts;
using engine::Point;

namespace {

// Frame and text share the middle y 110: the frame spans y 33 to 187, and the text keeps 5 free at
// each side and 2 above and below.
const engine::Size kFrameSize(188, 154);
const engine::Size kTextSize(178, 150);
constexpr float kTextMiddle = 110;
constexpr float kTextTopPadding = 5;
constexpr float kFontSize = 11;
constexpr float kCaptionX = 17;
constexpr float kValueX = 44;
constexpr float kButtonsY = 18;
constexpr float kLeftButtonX = 50;
constexpr float kRightButtonX = 160;
const char* const kOwner = "ClanDetailView";

// Hands a null from addButton() on to the caller; addButton() has logged it by then.
ce::CEButton* addHiddenButton(engine::Node* page, const char* key, float x) {
    ce::CEButton* button = addButton(page, key, Point(x, kButtonsY), kOwner);
    if (button) button->setVisible(false);
    return button;
}

}  // namespace

bool ClanDetailView::init() {
    if (!DialogViewM::init()) return false;
    addLabel(this, LOC_TEXT("V_CLANDETAIL_001"), kFontSize, kCaption, Point(kCaptionX, 227), kLeftMiddle);
    nameTL_ = addLabel(this, "", kFontSize, kWhite, Point(kValueX, 227), kLeftMiddle);
    addLabel(this, LOC_TEXT("V_CLANDETAIL_002"), kFontSize, kCaption, Point(kCaptionX, 212), kLeftMiddle);
    shaikhNameTL_ = addLabel(this, "", kFontSize, kWhite, Point(kValueX, 212), kLeftMiddle);
    addLabel(this, LOC_TEXT("V_CLANDETAIL_003"), kFontSize, kCaption, Point(kCaptionX, 196), kLeftMiddle);
    addFrame(this, kFrameSize, kTextMiddle, kOwner);
    textScrollView_ = ce::CETextScrollView::createWithText("", kTextSize, kFontSize, kWhite);
    if (!nameTL_ || !shaikhNameTL_ || !textScrollView_) return false;
    textScrollView_->setTopPadding(kTextTopPadding);
    // The anchor must count for the position, or the kCentre anchor given next would not put the
    // text's middle on the frame's.
    textScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(textScrollView_, this, Point(kPageMiddle, kTextMiddle), kCentre);
    // Two buttons share each place, watch and quit at x 50, apply and pending at x 160, so at most
    // one of each pair may be visible at a time.
    watchMemberBtn_ = addHiddenButton(this, "BTN_012", kLeftButtonX);
    applyJoinBtn_ = addHiddenButton(this, "BTN_013", kRightButtonX);
    quitClanBtn_ = addHiddenButton(this, "BTN_015", kLeftButtonX);
    pendingApplyBtn_ = addHiddenButton(this, "BTN_014", kRightButtonX);
    return true;
}
