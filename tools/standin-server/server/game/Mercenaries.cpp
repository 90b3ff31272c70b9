// A role's own mercenaries: the party (Role::mercenaries, at most the places of its
// realm, World::partySize), the stock (Role::stockedMercenaries) and the one that
// follows the role on the map (Role::showMercenary, 0 for none).
//
// stockedMercenaries lists the stock; changeMercenaryStatus moves a mercenary into
// the party (status 1) or into stock (status 2) and answers its record; stocking
// the follower ends its following. showMercenary lets a party mercenary follow
// ("show" true) or none ("show" false).
//
// Refusals, each changing nothing: a mercenary the role does not own, a status
// other than 1 and 2, following a stocked mercenary 8002; taking into a full
// party, stocking a mercenary already in stock, taking one already in the party
// 8020.

#include <string>

#include "server/GameCommand.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kTaken = 1;
constexpr int kStocked = 2;
constexpr int kStatusChangeRefused = 8020;

// The values of a mercenary's body the game shows and totals: its points, attack,
// defence, hit, dodge, critical hit, speed and move.
constexpr const char* kBodyValues[] = {"hp",       "mp",        "minMagic",    "maxMagic", "magicDefense",
                                       "magicHit", "magicJouk", "criticalHit", "speed",    "move"};

// The index of the mercenary of that id in `list`; -1 when it holds none.
int indexOf(const Json::Value& list, int id) {
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        if (list[i]["id"].asInt() == id) return static_cast<int>(i);
    }
    return -1;
}

Json::Value takenOut(Json::Value& list, int index) {
    Json::Value removed;
    list.removeIndex(static_cast<Json::ArrayIndex>(index), &removed);
    return removed;
}

}  // namespace

Json::Value mercenaryOfSeed(State& state, const Role& role, const Json::Value& seed, int status) {
    Json::Value mercenary;
    mercenary["id"] = state.nextId();
    mercenary["actorId"] = role.id;
    mercenary["status"] = status;
    mercenary["neidan"] = seed["neidan"];
    for (const char* field : {"hp", "mp"}) {
        mercenary[field] = seed[field];
        mercenary[std::string(field) + "Max"] = seed[field];
    }
    Json::Value& definition = mercenary["mercenary"];
    definition["id"] = state.nextId();
    for (const char* field : {"upNeidan", "baseNeidan", "creatureCode", "tag", "description"}) definition[field] = seed[field];
    Json::Value& monster = definition["monster"];
    monster["id"] = definition["id"];
    for (const char* field : {"name", "code", "level", "grade", "feCode", "attackType", "race", "image", "resource"}) {
        monster[field] = seed[field];
    }
    // The body carries the values, as far as the seed gives them.
    for (const char* field : kBodyValues) {
        if (seed.isMember(field)) monster[field] = seed[field];
    }
    Json::Value& worn = mercenary["mountedEquipments"];
    worn = Json::Value(Json::objectValue);
    for (const Json::Value& w : seed["worn"]) {
        Json::Value piece;
        piece["id"] = state.nextId();
        piece["actorId"] = role.id;
        piece["articleId"] = w["articleId"];
        piece["enhancementLevel"] = w.get("enhancementLevel", 0);
        worn[std::to_string(w["position"].asInt())] = piece;
    }
    return mercenary;
}

namespace {

GameReply stockedMercenaries(Context& c) { return GameReply::ok(c.role->stockedMercenaries); }

GameReply changeMercenaryStatus(Context& c) {
    const int id = c.in.integer("mid");
    const int status = c.in.integer("status");
    if (!c.in.ok()) return badFields(c);
    if (status != kTaken && status != kStocked) return refused("status: neither 1 nor 2");
    Role& role = *c.role;
    const int inParty = indexOf(role.mercenaries, id);
    const int inStock = indexOf(role.stockedMercenaries, id);
    if (inParty < 0 && inStock < 0) return refused("mid: no mercenary of the role");
    const int partySize = c.world().partySize(role);
    if (status == kTaken) {
        if (inParty >= 0) return GameReply::refused(kStatusChangeRefused, "mid: in the party already");
        if (static_cast<int>(role.mercenaries.size()) >= partySize) {
            return GameReply::refused(kStatusChangeRefused, "the party is full");
        }
        Json::Value mercenary = takenOut(role.stockedMercenaries, inStock);
        mercenary["status"] = kTaken;
        role.mercenaries.append(mercenary);
        return GameReply::ok(mercenary);
    }
    if (inStock >= 0) return GameReply::refused(kStatusChangeRefused, "mid: in stock already");
    Json::Value mercenary = takenOut(role.mercenaries, inParty);
    mercenary["status"] = kStocked;
    role.stockedMercenaries.append(mercenary);
    if (role.showMercenary == id) role.showMercenary = 0;
    return GameReply::ok(mercenary);
}

GameReply showMercenary(Context& c) {
    const int id = c.in.integer("amid");
    const bool show = c.in.flag("show");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    if (indexOf(role.mercenaries, id) < 0) {
        return refused(indexOf(role.stockedMercenaries, id) < 0 ? "amid: no mercenary of the role"
                                                                : "amid: a stocked mercenary follows nobody");
    }
    role.showMercenary = show ? id : 0;
    return GameReply::ok();
}

}  // namespace

void giveStockedMercenaries(State& state, Role& role) {
    for (const Json::Value& seed : state.world().mercenaries["stock"]) {
        role.stockedMercenaries.append(mercenaryOfSeed(state, role, seed, kStocked));
    }
}

const CommandTable kMercenariesCommands = {
    {"stockedMercenaries", stockedMercenaries},
    {"changeMercenaryStatus", changeMercenaryStatus},
    {"showMercenary", showMercenary},
};

}  // namespace standin
