// The game server's side of the mentor and follow pages: the sender's masters
// or apprentices with the graduates, leaving a master and expelling an
// apprentice; the players the sender follows, its fans a page at a time,
// following and unfollowing. The relations start from mentors.json; the masters
// of a role are the roles whose apprentices it is among, its fans the roles
// that follow it.

#include <algorithm>
#include <string>

#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

// The refusals the option menu tells apart.
constexpr int kAlreadyFollowed = 8020;
constexpr int kFollowLimit = 8032;
// A relation made in play, and the fans' relationships: a fan the role does not
// follow back, one it does; a follow that is not mutual.
constexpr int kPlayRelationStatus = 1;
constexpr int kFollowed = 1;
constexpr int kFanOnly = 2;
constexpr int kMutual = 3;

const Json::Value& mentors(const GameContext& c) { return c.world().mentors; }

// ActorBean of a role, as the other side of a relation sees it.
Json::Value actorBean(const World& world, const Role& role) {
    Json::Value bean;
    bean["id"] = role.id;
    bean["level"] = role.level;
    bean["name"] = role.name;
    bean["image"] = role.image;
    const Clan* clan = world.clanOf(role.id);
    bean["clan"] = clan ? clan->name : std::string();
    if (const Profession* profession = world.profession(role.profession)) {
        bean["profession"] = records::profession(*profession);
    }
    for (const Country& country : world.countries) {
        if (country.id != role.country) continue;
        bean["country"]["id"] = country.id;
        bean["country"]["name"] = country.name;
    }
    return bean;
}

// The world's entry of a master and apprentice among `list`; null when none.
const Json::Value* worldBond(const GameContext& c, const char* list, int master, int apprentice) {
    for (const Json::Value& bond : mentors(c)[list]) {
        if (bond["master"].asInt() == master && bond["apprentice"].asInt() == apprentice) return &bond;
    }
    return nullptr;
}

// ActorApprenticeship of a current relation; `other` is the side shown.
Json::Value apprenticeship(GameContext& c, const Role& master, const Role& apprentice, const Role& other) {
    Json::Value bond;
    const Json::Value* seed = worldBond(c, "apprenticeships", master.id, apprentice.id);
    bond["id"] = seed ? (*seed)["id"].asInt() : master.id * 100000 + apprentice.id;
    bond["actor"] = actorBean(c.world(), other);
    bond["status"] = seed ? (*seed)["status"].asInt() : kPlayRelationStatus;
    if (seed) bond["startTime"] = (*seed)["startTime"];
    return bond;
}

Json::Value listed(const Json::Value& bond) {
    Json::Value row;  // ActorApprenticeshipVO
    row["status"] = bond["status"];
    row["apprenticeship"] = bond;
    return row;
}

// The world's graduates of the relation side `side` ("master" or "apprentice")
// held by the sender, each with the other side shown.
Json::Value graduates(GameContext& c, const char* side, const char* other) {
    Json::Value out(Json::arrayValue);
    for (const Json::Value& seed : mentors(c)["graduates"]) {
        if (seed[side].asInt() != c.role->id) continue;
        const Role* shown = c.state.role(seed[other].asInt());
        if (!shown) continue;
        Json::Value bond = seed;
        bond.removeMember("master");
        bond.removeMember("apprentice");
        bond["actor"] = actorBean(c.world(), *shown);
        out.append(bond);
    }
    return out;
}

// The roles of the sender's server other than the sender, by id.
std::vector<const Role*> others(GameContext& c) {
    std::vector<const Role*> found;
    for (const Role* role : c.state.rolesOfServer(c.role->server)) {
        if (role->id != c.role->id) found.push_back(role);
    }
    std::sort(found.begin(), found.end(), [](const Role* a, const Role* b) { return a->id < b->id; });
    return found;
}

GameReply myMaster(GameContext& c) {
    Json::Value lists;  // ActorApprenticesVO
    lists["apprentices"] = Json::Value(Json::arrayValue);
    for (const Role* master : others(c)) {
        if (master->apprentices.count(c.role->id)) {
            lists["apprentices"].append(listed(apprenticeship(c, *master, *c.role, *master)));
        }
    }
    lists["graduates"] = graduates(c, "apprentice", "master");
    return GameReply::ok(lists);
}

GameReply myApprentices(GameContext& c) {
    Json::Value lists;
    lists["apprentices"] = Json::Value(Json::arrayValue);
    for (int id : c.role->apprentices) {
        if (const Role* apprentice = c.state.role(id)) {
            lists["apprentices"].append(listed(apprenticeship(c, *c.role, *apprentice, *apprentice)));
        }
    }
    lists["graduates"] = graduates(c, "master", "apprentice");
    return GameReply::ok(lists);
}

// The result is the exploit the master loses, as a text.
GameReply expelApprentice(GameContext& c) {
    const int id = c.in.integer("apprenticeId");
    if (!c.in.ok()) return badFields(c);
    if (!c.role->apprentices.erase(id)) return refused("no apprentice of yours");
    return GameReply::ok(Json::Value(std::to_string(mentors(c)["expelExploit"].asInt())));
}

GameReply desertMaster(GameContext& c) {
    const int id = c.in.integer("masterId");
    if (!c.in.ok()) return badFields(c);
    Role* master = id == c.role->id ? nullptr : c.state.role(id);
    if (!master || !master->apprentices.erase(c.role->id)) return refused("no master of yours");
    return GameReply::ok();
}

// BuddyVO of `other` as the sender lists it.
Json::Value buddy(const Role& other, int relationship) {
    Json::Value entry;
    entry["id"] = other.id;
    entry["buddyId"] = other.id;
    entry["buddyName"] = other.name;
    entry["buddyImage"] = other.image;
    entry["buddyLevel"] = other.level;
    entry["buddyCountry"] = other.country;
    entry["buddyProfession"] = other.profession;
    entry["relationship"] = relationship;
    entry["status"] = other.onMap ? 1 : 0;
    return entry;
}

GameReply myFollows(GameContext& c) {
    Json::Value follows(Json::arrayValue);
    for (int id : c.role->follows) {
        const Role* followed = c.state.role(id);
        if (followed) follows.append(buddy(*followed, followed->follows.count(c.role->id) ? kMutual : kFollowed));
    }
    return GameReply::ok(follows);
}

GameReply myFanses(GameContext& c) {
    const int pageNum = c.in.integer("pageNum");
    if (!c.in.ok()) return badFields(c);
    if (pageNum < 1) return GameReply::refused(status::kBadRequest, "pageNum: pages count from 1");
    Json::Value fans(Json::arrayValue);
    for (const Role* fan : others(c)) {
        if (fan->follows.count(c.role->id)) {
            fans.append(buddy(*fan, c.role->follows.count(fan->id) ? kMutual : kFanOnly));
        }
    }
    return GameReply::ok(records::pageOf(fans, pageNum, mentors(c)["fansPageSize"].asInt()));
}

// The other role of the sender's server that `targetId` names; none for the
// sender.
Role* target(GameContext& c) {
    const int id = c.in.integer("targetId");
    if (!c.in.ok() || id == c.role->id) return nullptr;
    Role* other = c.state.role(id);
    return other && other->server == c.role->server ? other : nullptr;
}

GameReply follow(GameContext& c) {
    Role* other = target(c);
    if (!c.in.ok()) return badFields(c);
    if (!other) return refused("no such player");
    if (c.role->follows.count(other->id)) return GameReply::refused(kAlreadyFollowed, "followed already");
    if (static_cast<int>(c.role->follows.size()) >= mentors(c)["followLimit"].asInt()) {
        return GameReply::refused(kFollowLimit, "the follow limit is reached");
    }
    c.role->follows.insert(other->id);
    return GameReply::ok();
}

GameReply unfollow(GameContext& c) {
    Role* other = target(c);
    if (!c.in.ok()) return badFields(c);
    if (!other || !c.role->follows.erase(other->id)) return refused("not followed");
    return GameReply::ok();
}

}  // namespace

void seedMentors(State& state) {
    const Json::Value& mentors = state.world().mentors;
    for (const Json::Value& bond : mentors["apprenticeships"]) {
        if (Role* master = state.role(bond["master"].asInt())) master->apprentices.insert(bond["apprentice"].asInt());
    }
    for (const Json::Value& f : mentors["follows"]) {
        if (Role* follower = state.role(f["follower"].asInt())) follower->follows.insert(f["followed"].asInt());
    }
}

const CommandTable kMentorsCommands = {
    {"myMaster", myMaster},
    {"myApprentices", myApprentices},
    {"expelApprentice", expelApprentice},
    {"desertMaster", desertMaster},
    {"myFollows", myFollows},
    {"myFanses", myFanses},
    {"follow", follow},
    {"unfollow", unfollow},
};

}  // namespace standin
