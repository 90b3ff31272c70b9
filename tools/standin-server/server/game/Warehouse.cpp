// The packs and the bank: opening a pack's locked cells, moving items between a
// carried pack and the bank (type 5), and selling items to the shop.
//
// An unlock adds four cells up to the pack's most (`packMax`) and is paid in token
// first, then gold; the next unlock costs the template's `unlockCost` (the same
// price again without one), nothing more once the pack is full (its cost is then
// 0). A bank without a cell opens even at cost 0.
//
// Banking moves items out of a carried pack into the bank, or, from the bank, each
// into the carried pack of its article's pack type; all or nothing.
//
// Refusals, each changing nothing: a pack, item or currency the role does not
// hold 8002; a pack that cannot grow 8002; too little token and gold 8043; a
// receiving pack without room 8016; an item frozen, not bankable or not sellable
// 8022.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/Battle.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kBank = 5;
constexpr int kEquipmentPack = 1;
constexpr int kUnlockCells = 4;
constexpr int kEquipmentArticle = 1;
const char* const kKinds[] = {"equipments", "properties"};

Json::Value* packById(Role& role, int id) {
    const std::string key = std::to_string(id);
    return role.packs.isMember(key) ? &role.packs[key] : nullptr;
}

int usedCells(const Json::Value& pack) {
    return static_cast<int>(pack["equipments"].size() + pack["properties"].size());
}

const Json::Value* templateOfType(const World& world, int type) {
    for (const Json::Value& seed : world.packs) {
        if (seed["type"].asInt() == type) return &seed;
    }
    return nullptr;
}

// The ids of a JSON array of ids; false when one is no positive integer.
bool readIds(const Json::Value& list, std::vector<int>& ids) {
    for (const Json::Value& id : list) {
        if (!id.isInt() || id.asInt() < 1) return false;
        ids.push_back(id.asInt());
    }
    return true;
}

// Where an owned item lies in the role's packs.
struct HeldItem {
    Json::Value* pack = nullptr;
    const char* kind = nullptr;
    std::string key;
    Json::Value& item() const { return (*pack)[kind][key]; }
};

bool findItem(Role& role, int id, HeldItem& found, Json::Value* onlyIn = nullptr) {
    const std::string key = std::to_string(id);
    for (const std::string& packKey : role.packs.getMemberNames()) {
        Json::Value& pack = role.packs[packKey];
        if (onlyIn && &pack != onlyIn) continue;
        for (const char* kind : kKinds) {
            if (pack[kind].isObject() && pack[kind].isMember(key)) {
                found = {&pack, kind, key};
                return true;
            }
        }
    }
    return false;
}

GameReply upgradePack(Context& c) {
    const int id = c.in.integer("apkid");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    Json::Value* pack = packById(role, id);
    if (!pack) return refused("apkid: no pack of this role");
    Json::Value& definition = (*pack)["pack"];
    const int size = definition["size"].asInt();
    const int most = definition["packMax"].asInt();
    const int64_t cost = definition["cost"].asInt64();
    // A pack at its most, or one whose cells cost nothing while it has some, cannot grow.
    if (size >= most || (cost <= 0 && size > 0)) return refused("apkid: the pack cannot grow");
    if (role.token + role.gold < cost) return GameReply::refused(status::kGoldShort, "too little token and gold");

    const int64_t fromToken = std::min(role.token, cost);
    role.token -= fromToken;
    role.gold -= cost - fromToken;
    const int grown = std::min(size + kUnlockCells, most);
    definition["size"] = grown;
    const Json::Value* seed = templateOfType(c.world(), (*pack)["type"].asInt());
    const Json::Value next = seed && seed->isMember("unlockCost") ? (*seed)["unlockCost"] : Json::Value(Json::Int64(cost));
    definition["cost"] = grown >= most ? Json::Value(0) : next;
    return GameReply::ok(definition);
}

GameReply bankArticles(Context& c) {
    const int fromId = c.in.integer("fromPackId");
    const Json::Value list = c.in.json("articleIds", Json::arrayValue);
    if (!c.in.ok()) return badFields(c);
    std::vector<int> ids;
    if (!readIds(list, ids) || ids.empty()) return refused("articleIds: not a list of item ids");
    Role& role = *c.role;
    Json::Value* from = packById(role, fromId);
    if (!from) return refused("fromPackId: no pack of this role");
    const bool out = (*from)["type"].asInt() == kBank;
    Json::Value* bank = packOfType(role, kBank);
    if (!bank) return refused("the role has no bank");

    // Every item checked, and every receiving pack's room counted, before anything moves.
    std::vector<std::pair<HeldItem, Json::Value*>> moves;
    std::map<Json::Value*, int> incoming;
    std::set<int> seen;
    for (int id : ids) {
        HeldItem held;
        if (!seen.insert(id).second || !findItem(role, id, held, from)) return refused("articleIds: an item not in the pack");
        // Read through a const reference: a missing key must not be added.
        const Json::Value& item = held.item();
        const Json::Value* article = c.world().article(item["articleId"].asInt());
        if (item["frozen"].asBool() || !article || !(*article)["bankable"].asBool()) {
            return GameReply::refused(status::kNotTradeable, "an item may not be banked");
        }
        const int type = (*article)["article_type"].asInt() == kEquipmentArticle ? kEquipmentPack
                                                                                 : (*article)["pack_type"].asInt();
        Json::Value* to = out ? packOfType(role, type) : bank;
        if (!to) return refused("no pack receives the item");
        ++incoming[to];
        moves.push_back({held, to});
    }
    for (const auto& [pack, count] : incoming) {
        if (usedCells(*pack) + count > (*pack)["pack"]["size"].asInt()) {
            return GameReply::refused(status::kPackFull, "the receiving pack has no room");
        }
    }

    Json::Value changes;
    Json::Value& modified = changes["modified"];
    modified = Json::Value(Json::objectValue);
    Json::Value& removed = changes["removed"][std::to_string(fromId)];
    removed = Json::Value(Json::arrayValue);
    for (const auto& [held, to] : moves) {
        Json::Value item = held.item();
        item["actorPackId"] = (*to)["id"];
        (*from)[held.kind].removeMember(held.key);
        (*to)[held.kind][held.key] = item;
        modified[held.key] = item;
        removed.append(held.key);
    }
    return GameReply::ok(changes);
}

GameReply sellArticleToShop(Context& c) {
    const Json::Value list = c.in.json("actorArticleIds", Json::arrayValue);
    if (!c.in.ok()) return badFields(c);
    std::vector<int> ids;
    if (!readIds(list, ids) || ids.empty()) return refused("actorArticleIds: not a list of item ids");
    Role& role = *c.role;
    std::vector<HeldItem> sold;
    std::set<int> seen;
    int64_t earned = 0;
    for (int id : ids) {
        HeldItem held;
        if (!seen.insert(id).second || !findItem(role, id, held)) return refused("actorArticleIds: an item not held");
        const Json::Value& item = held.item();
        const Json::Value* article = c.world().article(item["articleId"].asInt());
        if (item["frozen"].asBool() || !article || !(*article)["sellable"].asBool()) {
            return GameReply::refused(status::kNotTradeable, "an item may not be sold");
        }
        const int64_t count = std::string(held.kind) == "properties" ? item.get("count", 1).asInt64() : 1;
        earned += (*article)["return_value"].asInt64() * count;
        sold.push_back(held);
    }
    for (const HeldItem& held : sold) (*held.pack)[held.kind].removeMember(held.key);
    role.money += earned;
    return GameReply::ok();
}

}  // namespace

const CommandTable kWarehouseCommands = {
    {"upgradePack", upgradePack},
    {"bankArticles", bankArticles},
    {"sellArticleToShop", sellArticleToShop},
};

}  // namespace standin
