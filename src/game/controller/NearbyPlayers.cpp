/*
 * Decides which of the hub's positions count as other players, for both the grid and the table. A
 * single push and the full list pass through the same otherPlayer test, so the two ways of filling
 * a list agree.
 */
#include "game/controller/NearbyPlayers.h"

#include "Models/model/LeadingActorVO.h"
#include "engine/base/Array.h"
#include "engine/base/StringFormat.h"
#include "game/util/LeadingActorUtil.h"
#include "platform/GameLocalize.h"
#include "session/ZQPublicCtrl.h"

ActorVO* nearby_players::otherPlayer(engine::Object* entry) {
    auto* position = dynamic_cast<MapPositionVO*>(entry);
    if (!position) return nullptr;
    LeadingActorVO* leading = LeadingActorUtil::getLeadingActor();
    // Compared by id; with no leading actor nobody is left out.
    if (leading && position->getActorId() == leading->getId()) return nullptr;
    return position->getActor();
}

std::string nearby_players::levelText(ActorVO* actor) {
    if (!actor) return "";
    return engine::formatString("%d %s", actor->getLevel(), LOC_TEXT("S_LEVEL").c_str());
}

void nearby_players::forEachOtherPlayer(const std::function<void(ActorVO*)>& visit) {
    engine::Array* roles = ZQPublicCtrl::getInstance()->getMapRoleList();
    if (!roles) return;
    for (engine::Object* entry : *roles) {
        // Tested apart from otherPlayer, whose null also means a position merely to be skipped.
        if (!dynamic_cast<MapPositionVO*>(entry)) return;
        if (ActorVO* actor = otherPlayer(entry)) visit(actor);
    }
}
