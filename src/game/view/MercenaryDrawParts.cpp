/*
 * Builds framed panels and the parts that the two draw result pages share. makeFrame gives a node
 * without a parent, addFrame puts one on a parent, and addResultParts lays the frame, the name and
 * the two buttons on a page. A label or button that could not be made stays null in the returned
 * struct, so a page asks ResultParts::complete() before it relies on them.
 */
#include "game/view/MercenaryDrawParts.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/DialogView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace mercenary_draw_parts {

namespace {

// Centred on a page 256 high, the frame reaches from y 32 to y 224, which leaves the name at 232
// above it and the buttons at 18 below it.
const engine::Size kResultFrameSize(402, 192);
constexpr float kDrawNameY = 232;
constexpr float kButtonY = 18;
// Each button's centre from the middle of the page.
constexpr float kButtonOffset = 65;

ce::CEButton* addButton(engine::Node* page, const char* title, float x) {
    // The title is a text key such as "BTN_103", looked up here, not the words shown.
    ce::CEButton* button = ce::createOptimizeBtnWithString(LOC_TEXT(title));
    if (button) EngineUtil::addChildToParent(button, page, engine::Point(x, kButtonY), control_parts::kCentre);
    return button;
}

}  // namespace

engine::Node* makeFrame(const engine::Size& size) {
    engine::Node* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png");
    // The plain node keeps the result non-null, so callers size it and add children to it without
    // a check.
    if (!frame) frame = engine::Node::create();
    frame->setContentSize(size);
    return frame;
}

engine::Node* addFrame(engine::Node* parent, const engine::Size& size, const engine::Point& position,
                       const engine::Point& anchor) {
    engine::Node* frame = makeFrame(size);
    EngineUtil::addChildToParent(frame, parent, position, anchor);
    return frame;
}

ResultParts addResultParts(engine::Node* page, const std::string& drawName, const engine::Rgb& colour,
                           const char* continueTitle) {
    // On a page 420 wide the middle is 210, which puts the continue button at x 145 and the return
    // button at x 275.
    const float middle = DialogViewL::kWidth / 2;
    addFrame(page, kResultFrameSize, engine::Point(middle, DialogViewL::kHeight / 2), control_parts::kCentre);
    ResultParts parts;
    parts.drawName = control_parts::addLabel(page, drawName, 13, colour, engine::Point(middle, kDrawNameY),
                                             control_parts::kCentre);
    parts.continueButton = addButton(page, continueTitle, middle - kButtonOffset);
    parts.returnButton = addButton(page, "BTN_103", middle + kButtonOffset);
    return parts;
}

}  // namespace mercenary_draw_parts
