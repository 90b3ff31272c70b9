/*
 * Builds one row of the VIP list, with an empty, centred name label and a hidden star that the
 * caller shows on the row it wants to mark.
 */
#include "game/view/VIPViewCell.h"

#include "engine/text/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using namespace control_parts;

bool VIPViewCell::init() {
    if (!initWithFrameName("item_bg_005_normal.png", "item_bg_005_hl.png", engine::Size(178, 30))) return false;
    symbol_ = engine::Sprite::createWithSpriteFrameName("icon_star_001_marked.png");
    // A missing star picture does not fail the row, so symbol_ may stay null while vipName_ is set
    // in every row that init() accepts.
    if (symbol_) {
        symbol_->setVisible(false);
        EngineUtil::addChildToParent(symbol_, this, engine::Point(9, 15), kLeftMiddle);
    }
    vipName_ = GameUtil::createLabelTTF("", 11, kFont);
    if (!vipName_) return false;
    EngineUtil::addChildToParent(vipName_, this, engine::Point(89, 15), kCentre);
    return true;
}
