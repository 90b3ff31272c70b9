/*
 * Builds the page from a title, a frame and a scrolling text that starts empty and is filled
 * through the getter. The text is required for init to succeed; the frame is not.
 */
#include "game/view/CheckInDetailView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;

namespace {

const engine::Rgb kGold{255, 215, 0};
const engine::Point kTextCentre(105, 112);
constexpr float kTextSize = 10;
constexpr float kTopPadding = 5;

}  // namespace

bool CheckInDetailView::init() {
    if (!DialogViewM::init()) return false;
    addLabel(this, LOC_TEXT("V_CHECKINDETAIL_001"), 10, kGold, engine::Point(16, 220), kBottomLeft);
    // Added before the text so that it lies behind it.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(188, 204));
        EngineUtil::addChildToParent(frame, this, kTextCentre, kCentre);
    }
    // Around the same centre, 178 x 200 inside the frame's 188 x 204 leaves 5 at each side and 2
    // above and below.
    textScrollView_ = ce::CETextScrollView::createWithText("", engine::Size(178, 200), kTextSize, kWhite);
    if (!textScrollView_) return false;
    textScrollView_->setTopPadding(kTopPadding);
    // Needed for the centre anchor below to count.
    textScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(textScrollView_, this, kTextCentre, kCentre);
    return true;
}
