/*
 * Assembles the dialog in one pass: base init and touch setup first, then the button, the frame,
 * the scroll view over it and two labels. A missing frame or scroll view fails init, while a
 * missing button is only logged.
 */
#include "game/view/AwardView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {
constexpr const char* kFrame = "bg_rect_001_9scale.png";
constexpr const char* kFont = "Arial";
const Point kCentre(0.5f, 0.5f);
}  // namespace

bool AwardView::init() {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setModal(true);
    setContentSize(engine::Size(kWidth, kHeight));

    sureBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_006"));
    if (sureBtn_) {
        EngineUtil::addChildToParent(sureBtn_, this, Point(208, 19), kCentre);
    } else {
        // sureBtn_ stays null here, so callers of getSureBtn() must allow for that.
        engine::warn("AwardView: no button frame");
    }

    engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame);
    if (!frame) return false;
    frame->setContentSize(engine::Size(272, 145));
    EngineUtil::addChildToParent(frame, this, Point(210, 105), kCentre);
    nodeScrollView_ = ce::CENodeScrollView::createWithNode(engine::Size(260, 137));
    if (!nodeScrollView_) return false;
    nodeScrollView_->ignoreAnchorPointForPosition(false);
    // Spans 33.5 to 170.5 in height, inside the frame's 32.5 to 177.5, so the content stays within
    // the border.
    EngineUtil::addChildToParent(nodeScrollView_, this, Point(210, 102), kCentre);

    awardTL_ = GameUtil::createStrokeLabel(LOC_TEXT("V_AWARD_001"), 14, engine::Rgb(200, 250, 250), kFont);
    EngineUtil::addChildToParent(awardTL_, this, Point(208, 190), kCentre);
    // Kept in no member: a new text set through getAwardTL() changes the title and leaves this
    // caption.
    EngineUtil::addChildToParent(
        GameUtil::createStrokeLabel(LOC_TEXT("V_AWARD_001"), 11, engine::Rgb(210, 180, 140), kFont), this,
        Point(28, 160));
    return true;
}
