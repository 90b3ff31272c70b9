/*
 * Builds one place's entry for the nearby grid, a picture and a name, and holds up to three
 * records, one for each kind of place, until they are replaced or the item is destroyed.
 */
#include "game/view/NearbyNPCViewItem.h"

#include "game/view/NearbyGridView.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"

using namespace control_parts;
using engine::Point;

NearbyNPCViewItem::~NearbyNPCViewItem() {
    engine::safeRelease(mapMonster_);
    engine::safeRelease(mapLink_);
    engine::safeRelease(mapNpc_);
}

bool NearbyNPCViewItem::init() {
    if (!initNearbyItemFrames(this)) return false;
    nameTL_ = addLabel(this, "", 11, kWhite, Point(44, 21), kLeftMiddle);
    tile_ = addTile(this, Point(3, 21), kLeftMiddle);
    return nameTL_ && tile_;
}

// Setting one record neither clears the other two nor touches the item type; the caller sets the
// type itself.
void NearbyNPCViewItem::setMapMonster(MapMonsterVO* monster) { engine::assignRetained(mapMonster_, monster); }
void NearbyNPCViewItem::setMapLink(MapLinkVO* link) { engine::assignRetained(mapLink_, link); }
void NearbyNPCViewItem::setMapNpc(MapNPCVO* npc) { engine::assignRetained(mapNpc_, npc); }
