// Fight groups: the group commands of its leader (the members' order, kicking a
// member out, handing the lead over, dissolving it) and of its members (leaving),
// each change pushed on "fightGroup.<id>" to the group's other players as the group
// now stands; and the offline group: the candidates of fightgroups.json in lists of
// its size, a paid refresh whose price rises with each one, and taking a candidate
// into an offline group that the role leads.
//
// A group is formed when a role accepts another's invitation (server/game/Hud.cpp)
// or takes its first offline candidate. Statuses: 8033 leaving a group the role is
// not a member of; 8020 a candidate the role was not offered (or no candidates
// left); 8056 a full group; 8043 too little gold for a refresh.

#include <algorithm>
#include <string>

#include "server/GameCommand.h"

namespace standin {

namespace {

constexpr int kNotAMember = 8033;
constexpr int kNotOffered = 8020;
constexpr int kGroupFull = 8056;
constexpr int kGoldShort = 8043;

const Json::Value& settings(const World& world) { return world.fightGroups; }

const Json::Value* candidate(const World& world, int actorId) {
    for (const Json::Value& c : settings(world)["candidates"]) {
        if (c["actorId"].asInt() == actorId) return &c;
    }
    return nullptr;
}

Json::Value profession(const World& world, int id) {
    Json::Value record;
    record["id"] = id;
    if (const Profession* p = world.profession(id)) record["name"] = p->name;
    return record;
}

// The ActorBean of a member: a role, or an offline candidate.
Json::Value actorBean(State& state, int id) {
    const World& world = state.world();
    Json::Value bean;
    bean["id"] = id;
    if (const Role* role = state.role(id)) {
        bean["level"] = role->level;
        bean["name"] = role->name;
        bean["image"] = role->image;
        bean["profession"] = profession(world, role->profession);
    } else if (const Json::Value* c = candidate(world, id)) {
        bean["level"] = (*c)["level"];
        bean["name"] = (*c)["name"];
        bean["image"] = (*c)["image"];
        bean["profession"] = profession(world, (*c)["profession"].asInt());
    }
    return bean;
}

// The FightGroupVO of `group`; `kickout` is the player just removed (0: none).
Json::Value record(State& state, const FightGroup& group, int kickout) {
    Json::Value vo;
    vo["id"] = group.id;
    vo["name"] = group.name;
    vo["leader"] = actorBean(state, group.leader);
    vo["members"] = Json::Value(Json::arrayValue);
    for (int member : group.members) vo["members"].append(actorBean(state, member));
    vo["kickout"] = kickout;
    vo["offline"] = group.offline;
    return vo;
}

std::string topicOf(const FightGroup& group) { return "fightGroup." + std::to_string(group.id); }

// Tells the group's other players how it stands now.
void push(GameContext& c, const Json::Value& vo, const FightGroup& group) {
    State::Audience audience;
    audience.server = c.role->server;
    audience.except = c.role->id;
    c.state.publish(topicOf(group), vo, audience);
}

// Which group a role's `fightGroupLeader` names, as the chat reads it.
void markRoles(State& state, const FightGroup& group) {
    for (int id : group.members) {
        if (Role* role = state.role(id)) role->fightGroupLeader = group.id;
    }
    if (Role* leader = state.role(group.leader)) leader->fightGroupLeader = leader->id == group.id ? 0 : group.id;
}

// A new group that `leader` leads, named after him, without members yet.
FightGroup& form(State& state, const Role& leader, bool offline) {
    FightGroup formed;
    formed.id = leader.id;
    formed.name = leader.name;
    formed.leader = leader.id;
    formed.offline = offline;
    return state.fightGroups()[formed.id] = formed;
}

void release(State& state, int id) {
    if (Role* role = state.role(id)) role->fightGroupLeader = 0;
}

// The group the role leads; none (with the refusal in `why`) otherwise.
FightGroup* ledGroup(GameContext& c, GameReply& why) {
    FightGroup* group = fightGroupOfRole(c.state, c.role->id);
    if (!group || group->leader != c.role->id) {
        why = refused("the role leads no fight group");
        return nullptr;
    }
    return group;
}

GameReply changeMemberOrder(GameContext& c) {
    const std::string text = c.in.text("memberIds");
    if (!c.in.ok()) return badFields(c);
    std::vector<int> order;
    Json::Value ids;
    if (!parseJson(text, ids) || !ids.isArray()) return GameReply::refused(status::kBadRequest, "memberIds: no array");
    for (const Json::Value& id : ids) {
        if (!id.isInt()) return GameReply::refused(status::kBadRequest, "memberIds: not all ids");
        order.push_back(id.asInt());
    }
    GameReply why;
    FightGroup* group = ledGroup(c, why);
    if (!group) return why;
    std::vector<int> sorted = order, members = group->members;
    std::sort(sorted.begin(), sorted.end());
    std::sort(members.begin(), members.end());
    if (sorted != members) return refused("memberIds: not the group's members");
    group->members = order;
    const Json::Value vo = record(c.state, *group, 0);
    push(c, vo, *group);
    return GameReply::ok(vo);
}

GameReply kickoutMember(GameContext& c) {
    const int id = c.in.integer("actorId");
    if (!c.in.ok()) return badFields(c);
    GameReply why;
    FightGroup* group = ledGroup(c, why);
    if (!group) return why;
    const auto found = std::find(group->members.begin(), group->members.end(), id);
    if (found == group->members.end()) return refused("actorId: no member of the group");
    group->members.erase(found);
    release(c.state, id);
    const Json::Value vo = record(c.state, *group, id);
    push(c, vo, *group);
    return GameReply::ok(vo);
}

GameReply transferLeadership(GameContext& c) {
    const int index = c.in.integer("index");
    if (!c.in.ok()) return badFields(c);
    GameReply why;
    FightGroup* group = ledGroup(c, why);
    if (!group) return why;
    if (group->offline) return refused("an offline group keeps its leader");
    if (index < 0 || static_cast<size_t>(index) >= group->members.size()) return refused("index: no such member");
    std::swap(group->leader, group->members[static_cast<size_t>(index)]);
    markRoles(c.state, *group);
    const Json::Value vo = record(c.state, *group, 0);
    push(c, vo, *group);
    return GameReply::ok(vo);
}

GameReply dismiss(GameContext& c) {
    GameReply why;
    FightGroup* group = ledGroup(c, why);
    if (!group) return why;
    const FightGroup gone = *group;
    c.state.fightGroups().erase(gone.id);
    release(c.state, gone.leader);
    for (int id : gone.members) release(c.state, id);
    // A group without a leader: nobody stays in it.
    Json::Value vo;
    vo["id"] = gone.id;
    vo["kickout"] = 0;
    push(c, vo, gone);
    return GameReply::ok(true);
}

GameReply quitFightGroup(GameContext& c) {
    FightGroup* group = fightGroupOfRole(c.state, c.role->id);
    if (!group || group->leader == c.role->id) {
        return GameReply::refused(kNotAMember, "the role is no member of a fight group");
    }
    group->members.erase(std::find(group->members.begin(), group->members.end(), c.role->id));
    release(c.state, c.role->id);
    push(c, record(c.state, *group, c.role->id), *group);
    return GameReply::ok(true);
}

// ---- the offline group

// The candidates offered to the role now: a list of the world's size, moved on
// by each paid refresh, without those in its group.
std::vector<const Json::Value*> offered(GameContext& c) {
    const Json::Value& world = settings(c.world());
    const FightGroup* group = fightGroupOfRole(c.state, c.role->id);
    std::vector<const Json::Value*> free;
    for (const Json::Value& one : world["candidates"]) {
        const int id = one["actorId"].asInt();
        if (!group || std::find(group->members.begin(), group->members.end(), id) == group->members.end()) {
            free.push_back(&one);
        }
    }
    std::vector<const Json::Value*> shown;
    if (free.empty()) return shown;
    const size_t size = std::min<size_t>(free.size(), world["listSize"].asUInt());
    const size_t start = static_cast<size_t>(c.state.offlineRefreshes()[c.role->id]) * size;
    for (size_t i = 0; i < size; ++i) shown.push_back(free[(start + i) % free.size()]);
    return shown;
}

int64_t refreshCost(GameContext& c) {
    const Json::Value& world = settings(c.world());
    return world["cost"].asInt64() + world["costStep"].asInt64() * c.state.offlineRefreshes()[c.role->id];
}

GameReply candidateList(GameContext& c) {
    const std::vector<const Json::Value*> shown = offered(c);
    if (shown.empty()) return GameReply::refused(kNotOffered, "no offline candidates left");
    Json::Value bean;
    bean["actors"] = Json::Value(Json::arrayValue);
    for (const Json::Value* one : shown) bean["actors"].append(*one);
    bean["cost"] = Json::Int64(refreshCost(c));
    bean["fitness"] = settings(c.world())["fitness"];
    return GameReply::ok(bean);
}

GameReply offlineGroupActorList(GameContext& c) { return candidateList(c); }

GameReply refreshGroupActorList(GameContext& c) {
    const bool gold = c.in.flag("gold");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    if (gold) {
        const int64_t cost = refreshCost(c);
        if (role.gold < cost) return GameReply::refused(kGoldShort, "too little gold for a refresh");
        role.gold -= cost;
        ++c.state.offlineRefreshes()[role.id];
    }
    return candidateList(c);
}

GameReply addActorIntoOfflineGroup(GameContext& c) {
    const int id = c.in.integer("actorId");
    if (!c.in.ok()) return badFields(c);
    const std::vector<const Json::Value*> shown = offered(c);
    const bool isOffered = std::any_of(shown.begin(), shown.end(),
                                       [id](const Json::Value* one) { return (*one)["actorId"].asInt() == id; });
    if (!isOffered) return GameReply::refused(kNotOffered, "actorId: not offered to the role");
    Role& role = *c.role;
    FightGroup* group = fightGroupOfRole(c.state, role.id);
    if (group && (!group->offline || group->leader != role.id)) return refused("the role is in a group of players");
    if (!group) group = &form(c.state, role, true);
    if (group->members.size() >= settings(c.world())["maxMembers"].asUInt()) {
        return GameReply::refused(kGroupFull, "the group is full");
    }
    group->members.push_back(id);
    return GameReply::ok(record(c.state, *group, 0));
}

}  // namespace

FightGroup* fightGroupOfRole(State& state, int roleId) {
    for (auto& entry : state.fightGroups()) {
        FightGroup& group = entry.second;
        if (group.leader == roleId ||
            std::find(group.members.begin(), group.members.end(), roleId) != group.members.end()) {
            return &group;
        }
    }
    return nullptr;
}

void formFightGroup(State& state, const Role& leader, const std::vector<int>& members) {
    FightGroup& group = form(state, leader, false);
    group.members = members;
    markRoles(state, group);
}

Json::Value fightGroupRecord(State& state, const Role& role) {
    const FightGroup* group = fightGroupOfRole(state, role.id);
    return group ? record(state, *group, 0) : Json::Value();
}

Json::Value joinFightGroup(GameContext& c, const Role& leader) {
    FightGroup* group = fightGroupOfRole(c.state, leader.id);
    if (!group) group = &form(c.state, leader, false);
    group->members.push_back(c.role->id);
    markRoles(c.state, *group);
    const Json::Value vo = record(c.state, *group, 0);
    push(c, vo, *group);
    return vo;
}

const CommandTable kFightGroupsCommands = {
    {"changeMemberOrder", changeMemberOrder},
    {"kickoutMember", kickoutMember},
    {"transferLeadership", transferLeadership},
    {"dismiss", dismiss},
    {"quitFightGroup", quitFightGroup},
    {"offlineGroupActorList", offlineGroupActorList},
    {"refreshGroupActorList", refreshGroupActorList},
    {"addActorIntoOfflineGroup", addActorIntoOfflineGroup},
};

}  // namespace standin
