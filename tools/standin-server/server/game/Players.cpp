// Meeting other players: another role's card, an invitation to a fight group, a
// battle against a role standing on the same map, and skipping a battle's playback.

#include <string>

#include "server/Battle.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

// Another role of the sender's server; none (with the refusal in `why`) for an
// unknown role, one of another server, or the sender itself.
const Role* otherRole(GameContext& c, int id, std::string& why) {
    const Role* other = c.state.role(id);
    if (!other || other->server != c.role->server) {
        why = "no role of this server";
    } else if (other->id == c.role->id) {
        why = "the sender's own role";
    } else {
        return other;
    }
    return nullptr;
}

// The character card of another role (ActorInfoVO).
GameReply actorInfo(GameContext& c) {
    const int id = c.in.integer("actorId");
    if (!c.in.ok()) return badFields(c);
    const Role* role = c.state.role(id);
    if (!role) return GameReply::refused(status::kNoSuchPlayer, "actorId: no such role");
    const World& world = c.world();
    const Profession* profession = world.profession(role->profession);
    Json::Value card;
    card["id"] = role->id;
    card["hp"] = role->hp;
    card["mp"] = role->mp;
    card["name"] = role->name;
    card["image"] = role->image;
    card["profession"] = role->profession;
    card["exp"] = Json::Int(role->exp);
    card["level"]["level"] = role->level;
    card["level"]["professionId"] = role->profession;
    if (profession) {
        card["rank"] = profession->actor["rank"]["name"];
        card["realm"] = profession->actor["realm"];
    }
    if (!role->realm.isNull()) card["realm"] = role->realm;
    for (const Country& country : world.countries) {
        if (country.id == role->country) card["country"] = country.name;
    }
    if (const Clan* clan = c.state.clanOf(role->id)) {
        card["clan"] = clan->name;
        card["leader"] = clan->owner == role->id;
    }
    card["skills"] = Json::Value(Json::arrayValue);
    card["mercenaries"] = Json::Value(Json::arrayValue);
    return GameReply::ok(card);
}

// A battle against another role that stands on the sender's map.
GameReply startPVPBattle(GameContext& c) {
    const int type = c.in.integer("type");
    const int id = c.in.integer("actorId");
    c.in.flag("force");
    if (!c.in.ok()) return badFields(c);
    std::string why;
    const Role* defender = otherRole(c, id, why);
    if (!defender) return refused("actorId: " + why);
    Role& role = *c.role;
    if (!role.onMap || !defender->onMap || defender->map != role.map) {
        return refused("actorId: the role does not stand on the sender's map");
    }
    if (role.openFight != 0) return refused("the role is in a fight already");
    return GameReply::ok(fightRole(c.state, role, *defender, type));
}

// The client skips the rest of a battle's playback: free, or for gold.
GameReply skipFightPlayback(GameContext& c) {
    const bool paying = c.in.flag("gold");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    if (role.openFight == 0) return refused("the role is in no fight");
    const int64_t price = c.world().skipPlaybackPrice;
    if (paying && role.gold < price) return GameReply::refused(status::kGoldShort, "too little gold");
    if (paying) role.gold -= price;
    return GameReply::ok(true);
}

}  // namespace

const CommandTable kPlayersCommands = {
    {"actorInfo", actorInfo},
    {"startPVPBattle", startPVPBattle},
    {"skipFightPlayback", skipFightPlayback},
};

}  // namespace standin
