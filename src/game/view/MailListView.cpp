/*
 * Builds the inbox panel: a framed table with two buttons beneath it, placed symmetrically about
 * the panel's middle. The table is required; a missing frame or button is logged, so either button
 * getter may return null. The panel also claims touches that begin on it.
 */
#include "game/view/MailListView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const engine::Size kFrameSize(402, 204);
const engine::Size kTableSize(392, 200);
constexpr float kTableMiddle = 138;
constexpr float kButtonsMiddle = 19;
// Distance of each button from the middle, not between the two: on a panel 420 wide they stand at
// 210 - 120 = 90 and 210 + 120 = 330.
constexpr float kButtonsApart = 120;

// The key serves both to look up the title and to name the button in the log. Null is returned on
// failure and init() stores it as it is.
ce::CEButton* addButton(engine::Node* parent, const char* key, const Point& position) {
    ce::CEButton* button = ce::createOptimizeBtnWithString(LOC_TEXT(key));
    if (button) {
        EngineUtil::addChildToParent(button, parent, position, kCentre);
    } else {
        engine::warn("MailListView: no button %s", key);
    }
    return button;
}

}  // namespace

bool MailListView::init() {
    if (!DialogViewL::init()) return false;
    const float middle = kWidth / 2;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setPreferredSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, Point(middle, kTableMiddle), kCentre);
    } else {
        engine::warn("MailListView: no frame %s", kFrame);
    }
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, Point(middle, kTableMiddle), kCentre);
    contactGMBtn_ = addButton(this, "BTN_126", Point(middle - kButtonsApart, kButtonsMiddle));
    writeMailBtn_ = addButton(this, "BTN_027", Point(middle + kButtonsApart, kButtonsMiddle));
    return true;
}

// Returning true without looking at the position claims the touch; with false, its later move and
// end events would not come to this view.
bool MailListView::ccTouchBegan(engine::Touch*, engine::Event*) {
    engine::log("MailListView: touch taken");
    return true;
}
