/*
 * Builds one player's entry for the nearby grid, the texts to the right of the picture, and holds
 * the player's record from setActorItem until the destructor or a replacement.
 */
#include "game/view/NearbyActorViewItem.h"

#include "game/view/NearbyGridView.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"

using namespace control_parts;
using engine::Point;

NearbyActorViewItem::~NearbyActorViewItem() { engine::safeRelease(actorItem_); }

bool NearbyActorViewItem::init() {
    // The frames make this a working menu item, so they come before the children.
    if (!initNearbyItemFrames(this)) return false;
    nameTL_ = addLabel(this, "", 11, kWhite, Point(44, 22), kBottomLeft);
    levelTL_ = addLabel(this, "", 9, kSecondary, Point(44, 6), kBottomLeft);
    profeTL_ = addLabel(this, "", 9, kSecondary, Point(74, 6), kBottomLeft);
    tile_ = addTile(this, Point(4, 3), kBottomLeft);
    return nameTL_ && levelTL_ && profeTL_ && tile_;
}

void NearbyActorViewItem::setActorItem(ActorVO* actor) { engine::assignRetained(actorItem_, actor); }
