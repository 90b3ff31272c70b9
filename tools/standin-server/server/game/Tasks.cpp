// Handing in a finished task for its award, and opening the treasure map that
// the first task gives.

#include <string>

#include "server/Battle.h"
#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

// The property type of a treasure map: opened, it lets the role dig.
constexpr int kTreasureMapProperty = 10;

// A finished task is handed in: it is done, and its award given
// (ActorAcquisitionVO). The world's awards have no choices; the client's are read
// and not used.
GameReply awardTask(GameContext& c) {
    const int id = c.in.integer("taskId");
    c.in.json("choices", Json::arrayValue);
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    auto held = role.tasks.find(id);
    if (held == role.tasks.end()) return refused("taskId: not accepted");
    if (held->second != records::kTaskFinished) return refused("taskId: its goals are not reached");
    role.tasks.erase(held);
    role.completedTasks.insert(id);
    const auto award = c.world().taskAwards.find(id);
    return GameReply::ok(giveAwards(c.state, role, award == c.world().taskAwards.end() ? BattleStakes()
                                                                                       : award->second));
}

// The stack `id` of the role's packs; null when it has none.
Json::Value packProperty(const Role& role, int id) {
    for (const std::string& pack : role.packs.getMemberNames()) {
        const Json::Value& stack = role.packs[pack]["properties"][std::to_string(id)];
        if (!stack.isNull()) return stack;
    }
    return Json::Value();
}

// The player opens a treasure map it carries: from now on its leading actor
// holds the map the dig reads (ActorTreasureMapVO).
GameReply openTreasureMap(GameContext& c) {
    const int id = c.in.integer("apid");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    const Json::Value stack = packProperty(role, id);
    if (stack.isNull()) return refused("apid: no property of the role's packs");
    if (c.world().propertyType(stack["articleId"].asInt()) != kTreasureMapProperty) {
        return refused("apid: no treasure map");
    }
    if (role.treasureFound) return GameReply::refused(status::kTreasureMapUsed, "the chest was found already");
    role.hasTreasureMap = true;
    return GameReply::ok(records::treasureMap(c.world(), role));
}

}  // namespace

const CommandTable kTasksCommands = {
    {"awardTask", awardTask},
    {"openTreasureMap", openTreasureMap},
};

}  // namespace standin
