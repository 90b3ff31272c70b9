/*
 * Supplies the pieces the challenge screens share. The add functions attach what they make to the
 * given parent, while frameButton returns a button its caller still has to place. A missing frame
 * is logged under the owner's name and costs only that piece. addRowBackground fixes the unscaled
 * height that stretchRowBackground later scales from, so the two belong together.
 */
#include "game/view/ChallengeViewParts.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

namespace challenge_view_parts {

namespace {

const char* const kRowFrame = "bg_rect_003_9scale.png";
const char* const kFrame = "bg_rect_001_9scale.png";
const char* const kButtonFrame = "button_007_normal.png";
// The height the background is laid out at before scaling; the preferred size and the scale must
// both use it, or the stretched height comes out wrong.
constexpr float kRowFrameHeight = 90;
// How far a finger may travel on a button and still press it.
constexpr float kButtonMoveDistance = 10;

}  // namespace

engine::NineSlice* addRowBackground(engine::Node* parent, float height, const char* owner) {
    engine::NineSlice* background = engine::NineSlice::createWithSpriteFrameName(kRowFrame);
    if (!background) {
        engine::warn("%s: no frame %s", owner, kRowFrame);
        return nullptr;
    }
    background->setPreferredSize(engine::Size(kRowWidth, kRowFrameHeight));
    // An entry of height 60 gives a vertical scale of 60 / 90, about 0.67. The scale also squeezes
    // the frame's borders, which a smaller preferred size would not.
    stretchRowBackground(background, height);
    EngineUtil::addChildToParent(background, parent, engine::Point(), control_parts::kBottomLeft);
    return background;
}

// The scale is worked out from the fixed height and not from the current one, so repeated calls do
// not add up. A null background is ignored, so the result of addRowBackground can be passed on
// unchecked.
void stretchRowBackground(engine::NineSlice* background, float height) {
    if (background) background->setScaleY(height / kRowFrameHeight);
}

void addFrame(engine::Node* parent, const engine::Size& size, const engine::Point& centre, const char* owner) {
    engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame);
    if (!frame) {
        engine::warn("%s: no frame %s", owner, kFrame);
        return;
    }
    frame->setPreferredSize(size);
    EngineUtil::addChildToParent(frame, parent, centre, control_parts::kCentre);
}

ce::CETableView* addFramedTable(engine::Node* parent, const engine::Size& frameSize, const engine::Size& size,
                                const engine::Point& centre, const char* owner) {
    // The frame goes in first so that the table is drawn over it. It stays in the parent even when
    // the table then fails.
    addFrame(parent, frameSize, centre, owner);
    ce::CETableView* table = ce::CETableView::create(size);
    if (!table) {
        engine::warn("%s: no table", owner);
        return nullptr;
    }
    // The table has to honour its anchor point for the centring below to take effect.
    table->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(table, parent, centre, control_parts::kCentre);
    return table;
}

ce::CEButton* frameButton(const std::string& title, const char* owner) {
    ce::CEButton* button =
        ce::CEButton::createWithFrameName(kButtonFrame, nullptr, nullptr, ce::kCEButtonTypeNormal);
    if (!button) {
        engine::warn("%s: no button frame %s", owner, kButtonFrame);
        return nullptr;
    }
    button->setTitleForState(title, ce::kCEItemStateAll);
    return button;
}

// Null is accepted, so the result of frameButton can be handed over unchecked.
void keepToScrollArea(ce::CEButton* button) {
    if (!button) return;
    button->setEnableMoveDistance(kButtonMoveDistance);
    button->setEnableJudgeTouchInScrollView(true);
}

}  // namespace challenge_view_parts
