// Handing in a finished task for its award (with the optional award chosen and
// the realm it raises), and opening the treasure map that the first task gives.

#include <string>
#include <vector>

#include "server/Battle.h"
#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

// The property type of a treasure map: opened, it lets the role dig.
constexpr int kTreasureMapProperty = 10;

constexpr int kBagType = 1;
constexpr int kEquipmentTarget = 1;
constexpr int kPropertyTarget = 2;
constexpr const char* kRealmAttribute = "8";

Json::Value* bagOf(Role& role) {
    for (const std::string& key : role.packs.getMemberNames()) {
        Json::Value& pack = role.packs[key];
        if (pack["type"].asInt() == kBagType) return &pack;
    }
    return nullptr;
}

// The item awards a hand-in gives: the task's fixed and profession awards of
// item targets, and the optional award of that id.
std::vector<Json::Value> itemAwards(const Json::Value& task, int chosen) {
    std::vector<Json::Value> items;
    auto add = [&](const Json::Value& award) {
        const int type = award["targetType"].asInt();
        if (type == kEquipmentTarget || type == kPropertyTarget) items.push_back(award);
    };
    for (const char* list : {"fixedAwards", "profAwards"}) {
        for (const Json::Value& award : task[list]) add(award);
    }
    for (const Json::Value& award : task["optAwards"]) {
        if (award["id"].asInt() == chosen) add(award);
    }
    return items;
}

// The cells the items take in `bag`: one per equipment piece, one per property
// the bag holds no stack of.
int cellsFor(const Json::Value& bag, const std::vector<Json::Value>& items) {
    int cells = 0;
    for (const Json::Value& item : items) {
        const int id = item["targetId"].asInt();
        if (item["targetType"].asInt() == kEquipmentTarget) {
            cells += item["amount"]["baseValue"].asInt();
            continue;
        }
        bool held = false;
        for (const std::string& key : bag["properties"].getMemberNames()) held |= bag["properties"][key]["articleId"].asInt() == id;
        if (!held) ++cells;
    }
    return cells;
}

int freeCells(const Json::Value& pack) {
    return pack["pack"]["size"].asInt() - static_cast<int>(pack["equipments"].size() + pack["properties"].size());
}

// Puts the items into the bag and notes them in the change record: the modified
// stacks and pieces, and an acquisition with the item's short form each.
void giveItems(GameContext& c, Role& role, Json::Value& bag, const std::vector<Json::Value>& items, Json::Value& changes) {
    Json::Value& modified = changes["articles"]["modified"];
    for (const Json::Value& item : items) {
        const int id = item["targetId"].asInt();
        const int count = item["amount"]["baseValue"].asInt();
        if (item["targetType"].asInt() == kEquipmentTarget) {
            for (int i = 0; i < count; ++i) {
                Json::Value piece;
                piece["id"] = c.state.nextId();
                piece["actorId"] = role.id;
                piece["actorPackId"] = bag["id"];
                piece["articleId"] = id;
                bag["equipments"][piece["id"].asString()] = piece;
                modified[piece["id"].asString()] = piece;
            }
        } else {
            const Json::Value stack = addToPack(c.state, role, bag, id, count);
            modified[std::to_string(stack["id"].asInt())] = stack;
        }
        Json::Value gain = item;
        gain["id"] = static_cast<int>(changes["acquisitions"].size()) + 1;
        gain["article"] = records::articleBasic(c.world(), id);
        changes["acquisitions"].append(gain);
    }
}

// A finished task is handed in: it is done, and its award given
// (ActorAcquisitionVO): what taskawards.json gives, the task's item awards and,
// for a task with optional awards, the one chosen (exactly one of them must be).
// A raised realm comes under attribute "8". Refused with 8016 when the bag lacks
// the cells for the items.
GameReply awardTask(GameContext& c) {
    const int id = c.in.integer("taskId");
    const Json::Value choices = c.in.json("choices", Json::arrayValue);
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    auto held = role.tasks.find(id);
    if (held == role.tasks.end()) return refused("taskId: not accepted");
    if (held->second != records::kTaskFinished) return refused("taskId: its goals are not reached");
    const Task* task = c.world().task(id);
    if (!task) return refused("taskId: no such task");
    const Json::Value record = records::task(c.world(), *task);
    int chosen = 0;
    if (!record["optAwards"].empty()) {
        if (choices.size() != 1 || !choices[0].isInt()) return refused("choices: one of the optional awards is needed");
        chosen = choices[0].asInt();
        bool offered = false;
        for (const Json::Value& award : record["optAwards"]) offered |= award["id"].asInt() == chosen;
        if (!offered) return refused("choices: no optional award of the task");
    }
    const std::vector<Json::Value> items = itemAwards(record, chosen);
    Json::Value* bag = bagOf(role);
    if (!items.empty() && (!bag || freeCells(*bag) < cellsFor(*bag, items))) {
        return GameReply::refused(status::kPackFull, "the bag has too few free cells");
    }
    role.tasks.erase(held);
    role.completedTasks.insert(id);
    const auto award = c.world().taskAwards.find(id);
    Json::Value changes =
        giveAwards(c.state, role, award == c.world().taskAwards.end() ? BattleStakes() : award->second);
    if (bag) giveItems(c, role, *bag, items, changes);
    const auto realm = c.world().taskRealms.find(id);
    if (realm != c.world().taskRealms.end()) {
        changes["attributes"][kRealmAttribute] = realm->second;
        role.realm = realm->second;
    }
    return GameReply::ok(changes);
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
