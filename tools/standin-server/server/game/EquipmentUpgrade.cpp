// Equipment upgrade: a piece worn by the role or one of its mercenaries becomes the
// next piece of its upgrade line (sys_equipment_upgrade) for the line's money and
// its material (the first sys_equipment_upgrade_material row of an article with an
// amount), taken from the stacks of the role's storehouse (the pack of type 2), the
// pack the client counts the material in. "upgradeEquipment" goes one step,
// "oneClickUpgradeEquipment" as many as the role can pay and its level allows.
// The reply: the upgraded piece, the pack changes, and the money left.
//
// Refusals, each changing nothing: no piece of that id worn, no upgrade line, a next
// piece the world lacks or above the role's level 8002; too little money 8022; too
// little material 8026.

#include <string>
#include <vector>

#include "server/GameCommand.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kMaterialPackType = 2;

namespace code {
constexpr int kMoneyShort = 8022;
constexpr int kMaterialShort = 8026;
}  // namespace code

// The piece `id` worn by the role or one of its mercenaries; null when none wears it.
Json::Value* wornPiece(Role& role, int id) {
    auto find = [id](Json::Value& worn) -> Json::Value* {
        if (!worn.isObject()) return nullptr;
        for (const std::string& slot : worn.getMemberNames()) {
            if (worn[slot]["id"].asInt() == id) return &worn[slot];
        }
        return nullptr;
    };
    if (Json::Value* piece = find(role.worn)) return piece;
    for (Json::Value& mercenary : role.mercenaries) {
        if (Json::Value* piece = find(mercenary["mountedEquipments"])) return piece;
    }
    return nullptr;
}

// One step of a piece's line: the next piece, its money and its material.
struct Step {
    int next = 0;
    int64_t money = 0;
    int material = 0;
    int64_t amount = 0;
};

// The step from `articleId`; false when there is none the role may take.
bool stepOf(const Context& c, int articleId, Step& step, std::string& why) {
    const LocalDatabase& db = c.world().gameDb;
    const Json::Value* line = db.row("sys_equipment_upgrade", articleId);
    if (!line) {
        why = "the piece has no upgrade line";
        return false;
    }
    step.next = (*line)["next_equipment_id"].asInt();
    step.money = (*line)["money_cost"].asInt64();
    const Json::Value* next = db.row("sys_equipment", step.next);
    if (!next) {
        why = "the upgrade names a piece the world lacks";
        return false;
    }
    if ((*next)["level"].asInt() > c.role->level) {
        why = "the next piece is above the role's level";
        return false;
    }
    for (const Json::Value& row : db.rows("sys_equipment_upgrade_material")) {
        if (row["equipment_id"].asInt() != articleId || row["amount"].asInt64() == 0) continue;
        if (!c.world().article(row["material_id"].asInt())) continue;
        step.material = row["material_id"].asInt();
        step.amount = row["amount"].asInt64();
        return true;
    }
    why = "the upgrade line has no material";
    return false;
}

std::string materialPackKey(const Role& role) {
    for (const std::string& k : role.packs.getMemberNames()) {
        if (role.packs[k]["type"].asInt() == kMaterialPackType) return k;
    }
    return std::string();
}

int64_t ownedMaterial(const Role& role, int material) {
    const std::string packKey = materialPackKey(role);
    if (packKey.empty()) return 0;
    int64_t total = 0;
    const Json::Value& stacks = role.packs[packKey]["properties"];
    for (const std::string& id : stacks.getMemberNames()) {
        if (stacks[id]["articleId"].asInt() == material) total += stacks[id]["count"].asInt64();
    }
    return total;
}

// Takes `amount` of the material from the storehouse's stacks, in key order, noting
// each stack changed or emptied in `changes`.
void takeMaterial(Role& role, int material, int64_t amount, Json::Value& changes) {
    const std::string packKey = materialPackKey(role);
    Json::Value& stacks = role.packs[packKey]["properties"];
    for (const std::string& id : stacks.getMemberNames()) {
        if (amount == 0) break;
        Json::Value& stack = stacks[id];
        if (stack["articleId"].asInt() != material) continue;
        const int64_t count = stack["count"].asInt64();
        const int64_t taken = count < amount ? count : amount;
        amount -= taken;
        changes["modified"].removeMember(id);
        if (taken == count) {
            changes["removed"][packKey].append(id);
            stacks.removeMember(id);
        } else {
            stack["count"] = Json::Int64(count - taken);
            changes["modified"][id] = stack;
        }
    }
}

// Upgrades the piece `aeid` up to `steps` times; the first step must succeed.
GameReply upgrade(Context& c, int steps) {
    const int id = c.in.integer("aeid");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    Json::Value* piece = wornPiece(role, id);
    if (!piece) return refused("aeid: no piece the role or its mercenaries wear");
    Json::Value changes;
    changes["modified"] = Json::Value(Json::objectValue);
    changes["removed"] = Json::Value(Json::objectValue);
    for (int done = 0; done < steps; ++done) {
        Step step;
        std::string why;
        GameReply refusal = GameReply::ok();
        if (!stepOf(c, (*piece)["articleId"].asInt(), step, why)) {
            refusal = refused(why);
        } else if (role.money < step.money) {
            refusal = GameReply::refused(code::kMoneyShort, "too little money");
        } else if (ownedMaterial(role, step.material) < step.amount) {
            refusal = GameReply::refused(code::kMaterialShort, "too little material");
        }
        if (refusal.status != status::kOk) {
            if (done == 0) return refusal;
            break;
        }
        role.money -= step.money;
        takeMaterial(role, step.material, step.amount, changes);
        (*piece)["articleId"] = step.next;
    }
    Json::Value result;
    result["equipment"] = *piece;
    result["changes"] = changes;
    result["money"] = Json::Int64(role.money);
    return GameReply::ok(result);
}

GameReply upgradeEquipment(Context& c) { return upgrade(c, 1); }

// As far as the line, the purse, the material and the role's level go.
GameReply oneClickUpgradeEquipment(Context& c) { return upgrade(c, 1 << 10); }

}  // namespace

const CommandTable kEquipmentUpgradeCommands = {
    {"upgradeEquipment", upgradeEquipment},
    {"oneClickUpgradeEquipment", oneClickUpgradeEquipment},
};

}  // namespace standin
