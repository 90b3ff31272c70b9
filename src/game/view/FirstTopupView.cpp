/*
 * Builds the reward dialog: an optional picture, then the prize grid and the button, both
 * required. The grid starts without a delegate and the button without a target, so neither does
 * anything until a controller connects itself.
 */
#include "game/view/FirstTopupView.h"

#include "ces/CEButton/CEButton.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTile.h"
#include "platform/EngineUtil.h"

using namespace control_parts;

namespace {

constexpr int kPrizeColumns = 5;

}  // namespace

bool FirstTopupView::init() {
    if (!DialogViewL::init()) return false;
    // Without its picture the dialog still claims the reward.
    if (engine::Sprite* background = engine::Sprite::create("first_topup_bg.png")) {
        // Added before the grid and button so that it lies beneath them; the negative x lets it
        // reach 26 past the panel's left edge.
        EngineUtil::addChildToParent(background, this, engine::Point(-26, 3), kBottomLeft);
    }
    gridTile_ = GridTile::create(nullptr, 1, kPrizeColumns, 8, 4);
    topupBtn_ = ce::CEButton::createWithFrameName("button_006_normal.png", nullptr, nullptr, ce::kCEButtonTypeNormal);
    if (!gridTile_ || !topupBtn_) return false;
    gridTile_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(gridTile_, this, engine::Point(182, 57), kBottomLeft);
    EngineUtil::addChildToParent(topupBtn_, this, engine::Point(318, 20), kBottomLeft);
    return true;
}
