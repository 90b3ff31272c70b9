/*
 * Lays out the whole panel in init and exposes each part through a getter for later filling. The
 * paid price and the free plays' line are both created at the same height and init hides neither,
 * so whoever fills the view decides which of them shows. A missing frame is only logged; a text
 * area, label, amount or button that cannot be made fails init.
 */
#include "game/view/DiceDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const Point kTextCentre(105, 145);
const engine::Size kFrameSize(188, 186);
// Shares its centre with the 188 x 186 frame, which leaves a margin of 8 on each side.
const engine::Size kTextSize(172, 170);
const engine::Size kCostSize(128, 16);
constexpr float kTextFontSize = 11;
constexpr float kRemainSize = 10;
constexpr float kCostCaptionSize = 11;
// The frame's lower edge is at 145 - 93 = 52; the 16 high amount box centred here spans 34 to 50
// and stays clear of it.
constexpr float kCostLineY = 42;

}  // namespace

bool DiceDetailView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setPreferredSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kTextCentre, kCentre);
    } else {
        engine::warn("DiceDetailView: no frame %s", kFrame);
    }
    textScrollView_ = ce::CETextScrollView::createWithText("", kTextSize, kTextFontSize, kWhite);
    if (!textScrollView_) return false;
    // Needed for the text area to be placed by its middle like the frame; ignoring the anchor
    // would shift it up and to the right by half its size.
    textScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(textScrollView_, this, kTextCentre, kCentre);

    remainInfoTL_ = addLabel(this, "", kRemainSize, kCaption, Point(105, kCostLineY), kCentre);
    costTL_ = addLabel(this, LOC_TEXT("V_DICEDETAIL_001"), kCostCaptionSize, kCaption, Point(16, kCostLineY),
                       kLeftMiddle);
    costSp_ = EngineUtil::spriteOrEmpty("icon_money.png");
    EngineUtil::addChildToParent(costSp_, this, Point(45, kCostLineY), kLeftMiddle);
    // Starting at x 65 the box ends at 193, inside the 210 wide page.
    costIL_ = ItemLabel::createWithSize(kCostSize);
    if (!costIL_) return false;
    EngineUtil::addChildToParent(costIL_, this, Point(65, kCostLineY), kLeftMiddle);

    startBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_021"));
    if (!startBtn_) return false;
    EngineUtil::addChildToParent(startBtn_, this, Point(105, 20), kCentre);
    rtLabel_ = addRichLabel(this, Point(16, 226), kLeftMiddle);
    // The labels are not dereferenced above, so one check at the end is enough to report a failed
    // one.
    return remainInfoTL_ && costTL_ && rtLabel_;
}
