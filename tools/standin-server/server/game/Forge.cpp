// Forging from a formula and splitting a stack.
//
// A formula is an owned property of type 9 that growth.json's formulas name: its
// FormulaVO lists the materials, in order, the money one forging costs and how many
// of the product it makes. Forging takes the materials from the role's unfrozen
// stacks (the bank's aside), the money, and puts the product on its stack in the
// property pack (a new stack needs a free cell); the formula stays. The reply lists
// the packs it changed, whole.
//
// Splitting takes an amount off a stack, which keeps at least one, into a new stack
// of the same pack.
//
// Refusals, each changing nothing: a formula or stack the role does not hold, an
// amount of less than one or that leaves nothing, too few materials, 8002; too
// little money 8022; no free cell for the product or the new stack 8016.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "server/Battle.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kFormulaType = 9;
constexpr int kPropertyPackType = 2;
constexpr int kBankPackType = 5;
constexpr int kMoneyShort = 8022;

std::string key(int id) { return std::to_string(id); }

// The stack of that owned id in the role's packs, and the key of its pack.
Json::Value* stackOf(Role& role, int id, std::string* packKey = nullptr) {
    for (const std::string& k : role.packs.getMemberNames()) {
        Json::Value& properties = role.packs[k]["properties"];
        if (!properties.isObject() || !properties.isMember(key(id))) continue;
        if (packKey) *packKey = k;
        return &properties[key(id)];
    }
    return nullptr;
}

const Json::Value* formulaOf(const Context& c, int articleId) {
    for (const Json::Value& formula : c.world().growth["formulas"]) {
        if (formula["formula"].asInt() == articleId) return &formula;
    }
    return nullptr;
}

// The formula of an owned formula stack; none when the role holds no such formula.
const Json::Value* heldFormula(Context& c, int actorArticleId) {
    const Json::Value* stack = stackOf(*c.role, actorArticleId);
    if (!stack) return nullptr;
    const int articleId = (*stack)["articleId"].asInt();
    return c.world().propertyType(articleId) == kFormulaType ? formulaOf(c, articleId) : nullptr;
}

Json::Value formulaRecord(const Json::Value& formula) {
    Json::Value record;
    record["formulaId"] = formula["formulaId"];
    record["productId"] = formula["product"];
    record["amount"] = formula["amount"];
    record["moneyCost"] = formula["moneyCost"];
    record["insuranceCost"] = formula.get("insuranceCost", 0);
    record["probabilily"] = formula.get("probability", 1.0);
    Json::Value& materials = record["materials"];
    materials = Json::Value(Json::arrayValue);
    int index = 0;
    for (const Json::Value& m : formula["materials"]) {
        Json::Value line;
        line["id"] = formula["formulaId"].asInt() * 100 + index;
        line["formulaId"] = formula["formulaId"];
        line["materialId"] = m["materialId"];
        line["amount"] = m["amount"];
        line["index"] = index++;
        materials.append(line);
    }
    return record;
}

GameReply formulaInfo(Context& c) {
    const int id = c.in.integer("actorArticleId");
    if (!c.in.ok()) return badFields(c);
    const Json::Value* formula = heldFormula(c, id);
    if (!formula) return refused("actorArticleId: no formula the role holds");
    return GameReply::ok(formulaRecord(*formula));
}

// The role's unfrozen stacks of that article outside the bank: pack key, stack id.
std::vector<std::pair<std::string, std::string>> stacksOf(Role& role, int articleId) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& k : role.packs.getMemberNames()) {
        const Json::Value& pack = role.packs[k];
        if (pack["type"].asInt() == kBankPackType) continue;
        for (const std::string& id : pack["properties"].getMemberNames()) {
            const Json::Value& stack = pack["properties"][id];
            if (stack["articleId"].asInt() == articleId && !stack["frozen"].asBool()) found.emplace_back(k, id);
        }
    }
    return found;
}

int64_t held(Role& role, int articleId) {
    int64_t count = 0;
    for (const auto& [pack, id] : stacksOf(role, articleId)) {
        count += role.packs[pack]["properties"][id].get("count", 1).asInt64();
    }
    return count;
}

GameReply makeArticle(Context& c) {
    const int id = c.in.integer("actorArticleId");
    c.in.flag("insurance");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    const Json::Value* formula = heldFormula(c, id);
    if (!formula) return refused("actorArticleId: no formula the role holds");
    for (const Json::Value& m : (*formula)["materials"]) {
        if (held(role, m["materialId"].asInt()) < m["amount"].asInt64()) return refused("too few materials");
    }
    const int64_t cost = (*formula)["moneyCost"].asInt64();
    if (role.money < cost) return GameReply::refused(kMoneyShort, "too little money");
    Json::Value* target = packOfType(role, kPropertyPackType);
    if (!target) return GameReply::refused(status::kPackFull, "no property pack");
    const int product = (*formula)["product"].asInt();
    bool stacked = false;
    for (const std::string& sid : (*target)["properties"].getMemberNames()) {
        stacked = stacked || (*target)["properties"][sid]["articleId"].asInt() == product;
    }
    if (!stacked && freeCells(*target) < 1) return GameReply::refused(status::kPackFull, "the property pack is full");

    std::set<std::string> changed;
    for (const Json::Value& m : (*formula)["materials"]) {
        int64_t amount = m["amount"].asInt64();
        for (const auto& [pack, sid] : stacksOf(role, m["materialId"].asInt())) {
            if (amount <= 0) break;
            Json::Value& stacks = role.packs[pack]["properties"];
            const int64_t count = stacks[sid].get("count", 1).asInt64();
            const int64_t used = std::min(count, amount);
            amount -= used;
            changed.insert(pack);
            if (used == count) {
                stacks.removeMember(sid);
            } else {
                stacks[sid]["count"] = Json::Int64(count - used);
            }
        }
    }
    role.money -= cost;
    addToPack(c.state, role, *target, product, (*formula)["amount"].asInt());
    changed.insert(key((*target)["id"].asInt()));
    Json::Value packs(Json::arrayValue);
    for (const std::string& pack : changed) packs.append(role.packs[pack]);
    return GameReply::ok(packs);
}

GameReply splitProperty(Context& c) {
    const int id = c.in.integer("actorPropertyId");
    const int amount = c.in.integer("amount");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    std::string packKey;
    Json::Value* stack = stackOf(role, id, &packKey);
    if (!stack) return refused("actorPropertyId: no stack the role holds");
    const int count = stack->get("count", 1).asInt();
    if (amount < 1 || amount >= count) return refused("amount: takes nothing, or leaves nothing");
    Json::Value& pack = role.packs[packKey];
    if (freeCells(pack) < 1) return GameReply::refused(status::kPackFull, "no free cell for the new stack");
    (*stack)["count"] = count - amount;
    Json::Value split = *stack;
    split["id"] = c.state.nextId();
    split["count"] = amount;
    pack["properties"][key(split["id"].asInt())] = split;
    return GameReply::ok(split);
}

}  // namespace

const CommandTable kForgeCommands = {
    {"formulaInfo", formulaInfo},
    {"makeArticle", makeArticle},
    {"splitProperty", splitProperty},
};

}  // namespace standin
