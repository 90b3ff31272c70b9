// Enhancing and refining worn equipment, the role's own or a mercenary's.
//
// Enhancing: the row of the piece's enhancement level (sys_equipment_enhancement
// of gamedb.json) prices one attempt in money and, when it names one, a material;
// every attempt succeeds and adds a step, and the piece reaches the next level
// (its step count back at 0) once its steps make the row's step count. One click
// makes attempts until the level rises or the money or material runs out. A row
// of step count 0 is the last level.
//
// Refining takes one spirit (a property of type 5) from the role's packs and gives
// the first unlocked enchant line of the piece the line after it in enhance.json's
// list; a piece with fewer lines than `linesPerPiece` is filled from the list's
// start first. Up to two lines are locked, paid in token first, then gold, by
// `lockCosts` of the number locked.
//
// Refusals, each changing nothing: a piece the role does not wear, a locked line
// the piece lacks or named twice, a spirit the role does not hold, 8002; the last
// level, or too little material, 8002; too little money 8022; too little token and
// gold for the locks 8043.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "server/GameCommand.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kSpiritType = 5;
constexpr int kPropertyPack = 2;
constexpr int kMoneyShort = 8022;
constexpr Json::ArrayIndex kMaxLocks = 2;

// The piece of that owned id worn by the role or one of its mercenaries.
Json::Value* wornPiece(Role& role, int id) {
    auto inSlots = [id](Json::Value& slots) -> Json::Value* {
        if (!slots.isObject()) return nullptr;
        for (const std::string& slot : slots.getMemberNames()) {
            if (slots[slot]["id"].asInt() == id) return &slots[slot];
        }
        return nullptr;
    };
    if (Json::Value* piece = inSlots(role.worn)) return piece;
    for (Json::Value& mercenary : role.mercenaries) {
        if (Json::Value* piece = inSlots(mercenary["mountedEquipments"])) return piece;
    }
    return nullptr;
}

const Json::Value* enhancementRow(const Context& c, int level) {
    for (const Json::Value& row : c.world().gameDb.rows("sys_equipment_enhancement")) {
        if (row["level"].asInt() == level) return &row;
    }
    return nullptr;
}

// The unfrozen stacks of that article in the role's packs, the property pack's first.
struct Stack {
    std::string pack;
    std::string id;
};
std::vector<Stack> stacksOf(Role& role, int articleId) {
    std::vector<Stack> found;
    for (const std::string& packKey : role.packs.getMemberNames()) {
        const Json::Value& pack = role.packs[packKey];
        const bool first = pack["type"].asInt() == kPropertyPack;
        for (const std::string& id : pack["properties"].getMemberNames()) {
            const Json::Value& stack = pack["properties"][id];
            if (stack["articleId"].asInt() != articleId || stack["frozen"].asBool()) continue;
            found.insert(first ? found.begin() : found.end(), Stack{packKey, id});
        }
    }
    return found;
}

int64_t held(Role& role, int articleId) {
    int64_t count = 0;
    for (const Stack& s : stacksOf(role, articleId)) {
        count += role.packs[s.pack]["properties"][s.id].get("count", 1).asInt64();
    }
    return count;
}

// Takes `amount` of the article from its stacks in order, noting each change.
void take(Role& role, int articleId, int64_t amount, Json::Value& changes) {
    for (const Stack& s : stacksOf(role, articleId)) {
        if (amount <= 0) break;
        Json::Value& stacks = role.packs[s.pack]["properties"];
        const int64_t count = stacks[s.id].get("count", 1).asInt64();
        const int64_t used = std::min(count, amount);
        amount -= used;
        if (used == count) {
            stacks.removeMember(s.id);
            changes["modified"].removeMember(s.id);
            changes["removed"][s.pack].append(s.id);
        } else {
            stacks[s.id]["count"] = Json::Int64(count - used);
            changes["modified"][s.id] = stacks[s.id];
        }
    }
}

Json::Value noChanges() {
    Json::Value changes;
    changes["modified"] = Json::Value(Json::objectValue);
    changes["removed"] = Json::Value(Json::objectValue);
    return changes;
}

// One attempt on the piece: false (changing nothing) when the row refuses it, with
// the status in `status`.
bool attempt(Context& c, Json::Value& piece, Json::Value& changes, int& status) {
    Role& role = *c.role;
    const Json::Value* row = enhancementRow(c, piece.get("enhancementLevel", 0).asInt());
    if (!row || (*row)["step"].asInt() == 0) {
        status = status::kRefused;
        return false;
    }
    const int64_t cost = (*row)["money_cost"].asInt64();
    const int material = (*row)["material"].asInt();
    const int64_t amount = (*row)["material_amount"].asInt64();
    if (role.money < cost) {
        status = kMoneyShort;
        return false;
    }
    if (material > 0 && held(role, material) < amount) {
        status = status::kRefused;
        return false;
    }
    role.money -= cost;
    if (material > 0) take(role, material, amount, changes);
    const int step = piece.get("enhancementStep", 0).asInt() + 1;
    if (step >= (*row)["step"].asInt()) {
        piece["enhancementLevel"] = piece.get("enhancementLevel", 0).asInt() + 1;
        piece["enhancementStep"] = 0;
    } else {
        piece["enhancementStep"] = step;
    }
    return true;
}

GameReply enhanceReply(const Role& role, const Json::Value& piece, const Json::Value& changes) {
    Json::Value result;
    result["equipment"] = piece;
    result["changes"] = changes;
    result["money"] = Json::Int64(role.money);
    return GameReply::ok(result);
}

GameReply enhanceEquipment(Context& c) {
    const int id = c.in.integer("aeid");
    if (!c.in.ok()) return badFields(c);
    Json::Value* piece = wornPiece(*c.role, id);
    if (!piece) return refused("aeid: no piece the role wears");
    Json::Value changes = noChanges();
    int status = status::kOk;
    if (!attempt(c, *piece, changes, status)) return GameReply::refused(status, "the enhancement is refused");
    return enhanceReply(*c.role, *piece, changes);
}

GameReply oneClickEnhanceEquipment(Context& c) {
    const int id = c.in.integer("aeid");
    if (!c.in.ok()) return badFields(c);
    Json::Value* piece = wornPiece(*c.role, id);
    if (!piece) return refused("aeid: no piece the role wears");
    Json::Value changes = noChanges();
    int status = status::kOk;
    const int level = piece->get("enhancementLevel", 0).asInt();
    if (!attempt(c, *piece, changes, status)) return GameReply::refused(status, "the enhancement is refused");
    bool more = true;
    while (more && piece->get("enhancementLevel", 0).asInt() == level) more = attempt(c, *piece, changes, status);
    return enhanceReply(*c.role, *piece, changes);
}

// The index in the world's list of the line after `line` (the list's first when
// `line` is none of it).
Json::ArrayIndex nextLine(const Json::Value& lines, const Json::Value& line) {
    for (Json::ArrayIndex i = 0; i < lines.size(); ++i) {
        if (lines[i]["label"] == line["label"]) return (i + 1) % lines.size();
    }
    return 0;
}

GameReply enchantEquipment(Context& c) {
    const int id = c.in.integer("aeid");
    const int spirit = c.in.integer("spiritId");
    const Json::Value locks = c.in.json("locks", Json::arrayValue);
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    Json::Value* piece = wornPiece(role, id);
    if (!piece) return refused("aeid: no piece the role wears");
    if (c.world().propertyType(spirit) != kSpiritType || held(role, spirit) < 1) {
        return refused("spiritId: no spirit the role holds");
    }
    const Json::Value& world = c.world().enhance;
    const Json::Value& list = world["enchantLines"];
    Json::Value lines = piece->get("enchantAttributes", Json::Value(Json::arrayValue));
    const Json::ArrayIndex perPiece = world["linesPerPiece"].asUInt();
    while (lines.size() < perPiece) {
        Json::Value line = list[lines.size() % list.size()];
        line["id"] = static_cast<int>(lines.size()) + 1;
        lines.append(line);
    }
    std::set<Json::ArrayIndex> locked;
    for (const Json::Value& lock : locks) {
        if (!lock.isUInt() || lock.asUInt() >= lines.size() || !locked.insert(lock.asUInt()).second) {
            return refused("locks: a line the piece lacks, or named twice");
        }
    }
    if (locked.size() > kMaxLocks) return refused("locks: more than two lines");
    const int64_t cost = world["lockCosts"][static_cast<Json::ArrayIndex>(locked.size())].asInt64();
    if (role.token + role.gold < cost) return GameReply::refused(status::kGoldShort, "too little token and gold");

    Json::ArrayIndex position = 0;
    while (position < lines.size() && locked.count(position)) ++position;
    if (position == lines.size()) return refused("locks: every line is locked");
    const int64_t fromToken = std::min(role.token, cost);
    role.token -= fromToken;
    role.gold -= cost - fromToken;
    Json::Value changes = noChanges();
    take(role, spirit, 1, changes);
    Json::Value line = list[nextLine(list, lines[position])];
    line["id"] = lines[position].get("id", static_cast<int>(position) + 1);
    lines[position] = line;
    (*piece)["enchantAttributes"] = lines;

    Json::Value result;
    result["equipment"] = *piece;
    result["changes"] = changes;
    result["token"] = Json::Int64(role.token);
    result["gold"] = Json::Int64(role.gold);
    result["position"] = static_cast<int>(position);
    return GameReply::ok(result);
}

}  // namespace

const CommandTable kEnhanceCommands = {
    {"enhanceEquipment", enhanceEquipment},
    {"oneClickEnhanceEquipment", oneClickEnhanceEquipment},
    {"enchantEquipment", enchantEquipment},
};

}  // namespace standin
