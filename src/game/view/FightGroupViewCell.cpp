/*
 * Builds one member row on a background with a normal and a highlighted frame, with empty labels
 * that are filled per member.
 */
#include "game/view/FightGroupViewCell.h"

#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using namespace control_parts;
using engine::Point;

bool FightGroupViewCell::init() {
    if (!initWithFrameName("item_bg_005_normal.png", "item_bg_005_hl.png", engine::Size(178, 42))) return false;
    name_ = addLabel(this, "", 11, kWhite, Point(74, 24), kBottomLeft);
    level_ = addLabel(this, "", 9, kSecondary, Point(74, 8), kBottomLeft);
    profession_ = addLabel(this, "", 9, kSecondary, Point(104, 8), kBottomLeft);
    leaderSymbol_ = engine::Sprite::createWithSpriteFrameName("icon_leader.png");
    // The mark is optional, so getLeaderSymbol() can return null. It is not hidden here; whoever
    // fills the row decides whether it shows.
    if (leaderSymbol_) EngineUtil::addChildToParent(leaderSymbol_, this, Point(4, 8), kBottomLeft);
    spiritItem_ = addTile(this, Point(33, 3), kBottomLeft);
    return name_ && level_ && profession_ && spiritItem_;
}
