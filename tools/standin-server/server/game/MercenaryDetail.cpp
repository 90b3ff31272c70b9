// What the mercenary detail and the evolution ask of a role's own mercenaries (the
// party and the stock of server/game/Mercenaries.cpp).
//
// releaseMercenary dismisses one: it leaves the party or the stock with what it
// wears, and stops following. unmountMercenaryEquipments takes everything it wears
// off into the equipment pack and answers the bare mercenary. sacrificeMercenary
// gives a mercenary ("amid") the growth of stocked victims ("victimIds", 1 to
// mercenaries.json's "sacrificeMost"): each adds its definition's "baseNeidan",
// three times for one of the same "creatureCode". Growth reaching "upNeidan" raises
// the grade; the next grade needs "upNeidanByGrade" of mercenaries.json (0, none
// listed: fully grown). The answer is the ActorMercenaryChangesVO: the grown
// mercenary modified, the victims' ids removed.
//
// Refusals, each changing nothing: a mercenary the role does not own, or a victim
// not in its stock, named twice or the grown one itself 8002; a pack without room
// for all the pieces 8016; a mercenary fully grown or needing a recipe 8076; more
// victims than allowed 8077.

#include <set>
#include <string>
#include <vector>

#include "server/Battle.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kEquipmentPackType = 1;
constexpr int kSameCodeFactor = 3;
constexpr int kCannotGrow = 8076;
constexpr int kTooManyVictims = 8077;

// The mercenary of that id in `list`; none when it holds none.
Json::Value* find(Json::Value& list, int id) {
    for (Json::Value& mercenary : list) {
        if (mercenary["id"].asInt() == id) return &mercenary;
    }
    return nullptr;
}

Json::Value* owned(Role& role, int id) {
    Json::Value* mercenary = find(role.mercenaries, id);
    return mercenary ? mercenary : find(role.stockedMercenaries, id);
}

// Takes the mercenary of that id out of `list`; false when it holds none.
bool takeOut(Json::Value& list, int id) {
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        if (list[i]["id"].asInt() != id) continue;
        Json::Value removed;
        list.removeIndex(i, &removed);
        return true;
    }
    return false;
}

GameReply releaseMercenary(Context& c) {
    const int id = c.in.integer("actorMercenaryId");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    if (!takeOut(role.mercenaries, id) && !takeOut(role.stockedMercenaries, id)) {
        return refused("actorMercenaryId: no mercenary of the role");
    }
    if (role.showMercenary == id) role.showMercenary = 0;
    return GameReply::ok();
}

GameReply unmountMercenaryEquipments(Context& c) {
    const int id = c.in.integer("actorMercenaryId");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    Json::Value* mercenary = owned(role, id);
    if (!mercenary) return refused("actorMercenaryId: no mercenary of the role");
    Json::Value& worn = (*mercenary)["mountedEquipments"];
    if (!worn.isObject() || worn.empty()) {
        worn = Json::Value(Json::objectValue);
        return GameReply::ok(*mercenary);
    }
    Json::Value* bag = packOfType(role, kEquipmentPackType);
    if (!bag) return refused("no equipment pack");
    Json::Value& pack = *bag;
    if (freeCells(pack) < static_cast<int>(worn.size())) {
        return GameReply::refused(status::kPackFull, "the equipment pack has no room for all the pieces");
    }
    for (const std::string& slot : worn.getMemberNames()) {
        Json::Value piece = worn[slot];
        piece["actorPackId"] = pack["id"];
        pack["equipments"][std::to_string(piece["id"].asInt())] = piece;
    }
    worn = Json::Value(Json::objectValue);
    return GameReply::ok(*mercenary);
}

// The growth reaching what the grade needs raises the grade, as often as it does.
void grow(const Json::Value& world, Json::Value& mercenary, int added) {
    Json::Value& definition = mercenary["mercenary"];
    int neidan = mercenary["neidan"].asInt() + added;
    int needed = definition["upNeidan"].asInt();
    Json::Value& monster = definition["monster"];
    while (needed > 0 && neidan >= needed) {
        neidan -= needed;
        const int grade = monster["grade"].asInt() + 1;
        monster["grade"] = grade;
        needed = world["upNeidanByGrade"].get(std::to_string(grade), 0).asInt();
        definition["upNeidan"] = needed;
    }
    mercenary["neidan"] = needed > 0 ? neidan : 0;
}

GameReply sacrificeMercenary(Context& c) {
    const int id = c.in.integer("amid");
    const Json::Value victimIds = c.in.json("victimIds", Json::arrayValue);
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    Json::Value* grown = owned(role, id);
    if (!grown) return refused("amid: no mercenary of the role");
    const Json::Value& definition = (*grown)["mercenary"];
    if (definition["upNeidan"].asInt() <= 0) return GameReply::refused(kCannotGrow, "amid: grows by no sacrifice");
    const Json::Value& world = c.world().mercenaries;
    if (victimIds.empty()) return refused("victimIds: none");
    if (victimIds.size() > world["sacrificeMost"].asUInt()) {
        return GameReply::refused(kTooManyVictims, "victimIds: more than allowed");
    }
    const std::string code = definition["creatureCode"].asString();
    std::set<int> seen;
    std::vector<int> victims;
    int added = 0;
    for (const Json::Value& entry : victimIds) {
        const int victimId = entry.asInt();
        const Json::Value* victim = find(role.stockedMercenaries, victimId);
        if (!entry.isInt() || victimId == id || !victim || !seen.insert(victimId).second) {
            return refused("victimIds: " + std::to_string(victimId) + " is no other stocked mercenary, once");
        }
        victims.push_back(victimId);
        const Json::Value& kind = (*victim)["mercenary"];
        const int base = kind["baseNeidan"].asInt();
        added += !code.empty() && kind["creatureCode"].asString() == code ? base * kSameCodeFactor : base;
    }
    Json::Value changes;
    changes["removed"] = Json::Value(Json::arrayValue);
    for (int victimId : victims) {
        takeOut(role.stockedMercenaries, victimId);
        changes["removed"].append(std::to_string(victimId));
    }
    // The victims left the stock; the grown one is looked up again.
    grown = owned(role, id);
    grow(world, *grown, added);
    changes["modified"].append(*grown);
    return GameReply::ok(changes);
}

}  // namespace

const CommandTable kMercenaryDetailCommands = {
    {"releaseMercenary", releaseMercenary},
    {"unmountMercenaryEquipments", unmountMercenaryEquipments},
    {"sacrificeMercenary", sacrificeMercenary},
};

}  // namespace standin
