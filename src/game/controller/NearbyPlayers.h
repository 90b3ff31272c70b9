#pragma once
// What the two lists of the players on the current map share: which of the hub's
// positions they list, how a player's level reads, and the routing of a position
// push to the list's add or remove.
//
// GL thread only.

#include <functional>
#include <string>

#include "Models/model/ActorVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/Profession.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"

namespace nearby_players {

enum Action { kEnter = 1, kMove = 2, kLeave = 3 };

// The player of `position` when it is another player than the leading actor;
// none for the leading actor, a position without player or another kind of entry.
ActorVO* otherPlayer(engine::Object* position);
// "<level> <S_LEVEL>".
std::string levelText(ActorVO* actor);
// Each player of the hub's list of positions that `otherPlayer` gives, in order;
// the first entry of another kind ends the list.
void forEachOtherPlayer(const std::function<void(ActorVO*)>& visit);

// Fills a grid item or a table row (name, level, profession and head labels) from
// `actor`.
template <class Row>
void fill(Row* row, ActorVO* actor) {
    if (!row || !actor) return;
    row->getNameTL()->setString(actor->getName());
    row->getLevelTL()->setString(levelText(actor));
    row->getProfeTL()->setString(actor->getProfession() ? actor->getProfession()->getName() : "");
    row->getSpiritItem()->setContentImage(addition::role::getImage(actor));
    row->getSpiritItem()->setBorderImage(GameUtil::getDefaultBorderSP());
}

// Reads a push for a list that is shown: an enter adds, a leave removes, a move
// changes nothing.
template <class List>
void route(List* list, MapPositionVO* position) {
    if (!position) return;
    if (position->getAction() == kEnter) list->onAddActor(position);
    if (position->getAction() == kLeave) list->onRemoveActor(position);
}

}  // namespace nearby_players
