/*
 * Builds the widgets of the half page once, in init, and hands them out through getters; the
 * texts, table rows and cooldown state are left for the holder of the view to fill in. A missing
 * band picture is tolerated, while a label, button, table or role bar that cannot be made fails
 * init.
 */
#include "game/view/CultivationView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/RoleBar.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using control_parts::kLeftMiddle;
using engine::Point;

namespace {

constexpr float kBandHeight = 30;
constexpr float kCDTitleSize = 13;
// Four rows of 36 take 144 of the 150, and the 168 wide rows fit the 178. Centred at y 130 the
// table reaches up to 205, just where the band (220 - 15) begins.
const engine::Size kTableSize(178, 150);

}  // namespace

bool CultivationView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::Sprite* band = EngineUtil::spriteOrEmpty("bg_rect_005.png")) {
        // Stretches only the height: a picture 20 high gets scale 1.5. An empty sprite of height 0
        // would divide by zero, so it keeps its scale.
        if (band->getContentSize().height > 0) band->setScaleY(kBandHeight / band->getContentSize().height);
        EngineUtil::addChildToParent(band, this, Point(105, 220), kCentre);
    }
    remainLabel_ = control_parts::addLabel(this, "", 11, control_parts::kWhite, Point(26, 220), kLeftMiddle);
    cdButton_ = ce::CEButton::createWithFrameName("button_002s_normal.png", nullptr, nullptr, ce::kCEButtonTypeScale, "",
                                                  "button_002s_disable.png");
    if (!remainLabel_ || !cdButton_) return false;
    cdButton_->setTitleForState(LOC_TEXT("BTN_019"), ce::kCEItemStateAll);
    cdButton_->setTitleSizeForState(kCDTitleSize, ce::kCEItemStateAll);
    cdButton_->setEnabled(false);
    EngineUtil::addChildToParent(cdButton_, this, Point(130, 220), kLeftMiddle);
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    // Makes the position apply to the anchor; a node that ignores its anchor would put its
    // bottom-left corner at (110, 130).
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, Point(110, 130), kCentre);
    roleBar_ = RoleBar::create();
    if (!roleBar_) return false;
    EngineUtil::addChildToParent(roleBar_, this, Point(105, 24), kCentre);
    return true;
}
