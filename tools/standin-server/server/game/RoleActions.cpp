// The article and character actions: putting equipment on and taking it off (the
// role's own or a mercenary's), extracting, selling to the shop, throwing pieces of
// a stack away, using a property,
// the refill from the pack's potions, opening a mystery chest, merging stacks, the
// shown title and the rename (unlocking packs, the bank and mixed sales are the
// warehouse's, server/game/Warehouse.cpp). Every command answers from the role's packs, worn equipment, mercenaries
// and titles; roleactions.json is the kit that the roles it lists start with.
//
// Refusals, each changing nothing: an item, mercenary, pack or title the role does
// not hold, or a slot the piece does not fit, 8002; no free cell where an item goes
// 8016; a property that cannot be used 8020; too little gold for a chest or a pack
// 8043; no potion for a refill 8026; a single stack to merge 8067; a name taken 1062,
// holding white space or of the wrong length 8000.

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "server/Battle.h"
#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kEquipmentPackType = 1;
constexpr int kBankPackType = 5;
constexpr int kPotionProperty = 1;
constexpr int kChestProperty = 12;
constexpr int kRenameCardProperty = 14;
constexpr int kCurrencyCost = 4;  // a chest cost's target type: a currency
constexpr int kGold = 2;
constexpr int kTakenAlong = 1;
constexpr int kPotionHeals = 100;
constexpr int kPotionRestores = 60;
constexpr size_t kNameMin = 3;
constexpr size_t kNameMax = 12;

namespace code {
constexpr int kNotUsable = 8020;
constexpr int kNoPotion = 8026;
constexpr int kSingleStack = 8067;
constexpr int kNameRefused = 8000;
}  // namespace code

const Json::Value& kit(const Context& c) { return c.world().roleActions; }

std::string key(int id) { return std::to_string(id); }

using records::packKeyOfType;

// The item `id` of the role's packs in `kind` ("equipments" or "properties"), and the
// key of its pack; null when none holds it.
Json::Value* packItem(Role& role, const char* kind, int id, std::string* packKey = nullptr) {
    for (const std::string& k : role.packs.getMemberNames()) {
        Json::Value& items = role.packs[k][kind];
        if (!items.isMember(key(id))) continue;
        if (packKey) *packKey = k;
        return &items[key(id)];
    }
    return nullptr;
}

int64_t returnValue(const Context& c, int articleId) {
    const Json::Value* row = c.world().article(articleId);
    return row ? (*row)["return_value"].asInt64() : 0;
}

Json::Value newItem(State& state, const Role& role, const std::string& packKey, const Json::Value& seed) {
    return records::ownedItem(state, role.id, packKey.empty() ? 0 : std::stoi(packKey), seed);
}

Json::Value* mercenaryOf(Role& role, int id) {
    for (Json::Value& mercenary : role.mercenaries) {
        if (mercenary["id"].asInt() == id) return &mercenary;
    }
    return nullptr;
}

Json::Value changes() {
    Json::Value record;
    record["modified"] = Json::Value(Json::objectValue);
    record["removed"] = Json::Value(Json::objectValue);
    return record;
}

void noteRemoved(Json::Value& record, const std::string& packKey, int id) {
    record["removed"][packKey].append(key(id));
}

// ---- equipment

// Puts the piece of the packs into `worn[position]`, the piece worn there into its
// pack; or, when `worn[position]` is that piece, takes it off into the equipment pack.
GameReply wear(Context& c, Json::Value& worn, int id, int position) {
    Role& role = *c.role;
    const std::string slot = key(position);
    if (worn.isMember(slot) && worn[slot]["id"].asInt() == id) {
        const std::string packKey = packKeyOfType(role, kEquipmentPackType);
        if (packKey.empty()) return refused("no equipment pack");
        Json::Value& pack = role.packs[packKey];
        if (freeCells(pack) < 1) return GameReply::refused(status::kPackFull, "the equipment pack is full");
        Json::Value piece = worn[slot];
        piece["actorPackId"] = std::stoi(packKey);
        pack["equipments"][key(id)] = piece;
        worn.removeMember(slot);
        return GameReply::ok();
    }
    std::string packKey;
    Json::Value* held = packItem(role, "equipments", id, &packKey);
    if (!held) return refused("actorEquipmentId: no equipment of the role's packs");
    if (!c.world().fitsSlot((*held)["articleId"].asInt(), position)) {
        return refused("position: the piece does not go there");
    }
    Json::Value piece = *held;
    Json::Value& items = role.packs[packKey]["equipments"];
    items.removeMember(key(id));
    if (worn.isMember(slot)) {
        Json::Value off = worn[slot];
        off["actorPackId"] = std::stoi(packKey);
        items[key(off["id"].asInt())] = off;
    }
    worn[slot] = piece;
    return GameReply::ok();
}

GameReply mountEquipment(Context& c) {
    const int id = c.in.integer("actorEquipmentId");
    const int position = c.in.integer("position");
    if (!c.in.ok()) return badFields(c);
    GameReply reply = wear(c, c.role->worn, id, position);
    if (reply.status != status::kOk) return reply;
    return GameReply::ok(records::leadingActor(c.world(), *c.role));
}

GameReply mountMercenaryEquipment(Context& c) {
    const int mercenaryId = c.in.integer("actorMercenaryId");
    const int id = c.in.integer("actorEquipmentId");
    const int position = c.in.integer("position");
    if (!c.in.ok()) return badFields(c);
    Json::Value* mercenary = mercenaryOf(*c.role, mercenaryId);
    if (!mercenary) return refused("actorMercenaryId: no mercenary of the role");
    Json::Value& worn = (*mercenary)["mountedEquipments"];
    if (!worn.isObject()) worn = Json::Value(Json::objectValue);
    GameReply reply = wear(c, worn, id, position);
    if (reply.status != status::kOk) return reply;
    return GameReply::ok(*mercenary);
}

// The piece stays; what it held comes out as a stack of the kit's material.
GameReply extractEquipment(Context& c) {
    const int id = c.in.integer("actorEquipmentId");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    std::string packKey;
    if (!packItem(role, "equipments", id, &packKey)) return refused("actorEquipmentId: no equipment of the packs");
    Json::Value& pack = role.packs[packKey];
    if (freeCells(pack) < 1) return GameReply::refused(status::kPackFull, "no cell for what comes out");
    const Json::Value& out = kit(c)["extract"];
    Json::Value seed;
    seed["articleId"] = out["articleId"];
    seed["count"] = out["count"];
    seed["level"] = 1;
    Json::Value stack = newItem(c.state, role, packKey, seed);
    pack["properties"][key(stack["id"].asInt())] = stack;
    Json::Value record = changes();
    record["modified"][key(stack["id"].asInt())] = stack;
    return GameReply::ok(record);
}

// ---- selling to the shop

// The ids of a list field; false when it is no list of numbers.
bool idList(Context& c, const char* field, std::vector<int>& ids) {
    const Json::Value list = c.in.json(field, Json::arrayValue);
    if (!c.in.ok()) return false;
    for (const Json::Value& id : list) {
        if (!id.isInt()) return false;
        ids.push_back(id.asInt());
    }
    return true;
}

// Sells the equipment pieces of the ids; all or nothing. An id given twice is
// refused rather than paid twice. (Mixed sales of pieces and whole stacks are the
// warehouse's "sellArticleToShop".)
GameReply sellEquipmentToShop(Context& c) {
    std::vector<int> ids;
    if (!idList(c, "actorEquipmentIds", ids)) return badFields(c);
    Role& role = *c.role;
    int64_t total = 0;
    std::set<int> seen;
    for (int id : ids) {
        const Json::Value* item = packItem(role, "equipments", id);
        if (!item || !seen.insert(id).second) return refused("no such item in the role's packs: " + key(id));
        if (item->get("frozen", false).asBool()) return GameReply::refused(status::kNotTradeable, "a frozen item");
        total += returnValue(c, (*item)["articleId"].asInt());
    }
    for (int id : ids) {
        std::string packKey;
        if (packItem(role, "equipments", id, &packKey)) role.packs[packKey]["equipments"].removeMember(key(id));
    }
    role.money += total;
    return GameReply::ok(true);
}

// Pieces taken from the stack `id` of the pack: its count falls, the stack goes at 0.
void takeFromStack(Role& role, const std::string& packKey, int id, int pieces) {
    Json::Value& stack = role.packs[packKey]["properties"][key(id)];
    const int count = stack["count"].asInt() - pieces;
    if (count <= 0) {
        role.packs[packKey]["properties"].removeMember(key(id));
    } else {
        stack["count"] = count;
    }
}

GameReply sellPropertyToShop(Context& c) {
    const int id = c.in.integer("actorPropertyId");
    const int quantity = c.in.integer("quantity");
    if (!c.in.ok()) return badFields(c);
    std::string packKey;
    Json::Value* stack = packItem(*c.role, "properties", id, &packKey);
    if (!stack) return refused("actorPropertyId: no property of the role's packs");
    const int count = (*stack)["count"].asInt();
    if (quantity < 1 || quantity > count) return refused("quantity: not between 1 and the stack's count");
    if (stack->get("frozen", false).asBool()) return GameReply::refused(status::kNotTradeable, "a frozen item");
    c.role->money += returnValue(c, (*stack)["articleId"].asInt()) * quantity;
    takeFromStack(*c.role, packKey, id, quantity);
    return GameReply::ok(true);
}

// Pieces of a stack thrown away: nothing is paid for them.
GameReply abandonProperty(Context& c) {
    const int id = c.in.integer("actorPropertyId");
    const int amount = c.in.integer("amount");
    if (!c.in.ok()) return badFields(c);
    std::string packKey;
    Json::Value* stack = packItem(*c.role, "properties", id, &packKey);
    if (!stack) return refused("actorPropertyId: no property of the role's packs");
    const int count = (*stack)["count"].asInt();
    if (amount < 1 || amount > count) return refused("amount: not between 1 and the stack's count");
    takeFromStack(*c.role, packKey, id, amount);
    return GameReply::ok(true);
}

// ---- using, refilling, chests and merging

// One of the stack used.
void useOne(Role& role, const std::string& packKey, int id) { takeFromStack(role, packKey, id, 1); }

int profession(const Context& c, const char* field) {
    const Profession* p = c.world().profession(c.role->profession);
    return p ? p->actor[field].asInt() : 0;
}

GameReply consumeProperty(Context& c) {
    const int id = c.in.integer("actorPropertyId");
    const int targetId = c.in.integer("targetId");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    std::string packKey;
    Json::Value* stack = packItem(role, "properties", id, &packKey);
    if (!stack) return refused("actorPropertyId: no property of the role's packs");
    const int articleId = (*stack)["articleId"].asInt();
    if (c.world().propertyType(articleId) != kPotionProperty) {
        return GameReply::refused(code::kNotUsable, "the property cannot be used");
    }
    Json::Value* mercenary = targetId == 0 ? nullptr : mercenaryOf(role, targetId);
    if (targetId != 0 && !mercenary) return refused("targetId: no figure of the role");
    const bool heals = articleId == kit(c)["refill"]["hpPotion"].asInt();
    if (mercenary) {
        const char* field = heals ? "hp" : "mp";
        const int most = (*mercenary)[heals ? "hpMax" : "mpMax"].asInt();
        (*mercenary)[field] = std::min(most, (*mercenary)[field].asInt() + (heals ? kPotionHeals : kPotionRestores));
    } else if (heals) {
        role.hp = std::min(profession(c, "hp"), role.hp + kPotionHeals);
    } else {
        role.mp = std::min(profession(c, "mp"), role.mp + kPotionRestores);
    }
    useOne(role, packKey, id);
    return GameReply::ok(records::leadingActor(c.world(), role));
}

// The key of a pack holding a stack of the article, and the stack's id; false for none.
bool stackOf(Role& role, int articleId, std::string& packKey, int& id) {
    for (const std::string& k : role.packs.getMemberNames()) {
        const Json::Value& properties = role.packs[k]["properties"];
        for (const std::string& item : properties.getMemberNames()) {
            if (properties[item]["articleId"].asInt() != articleId) continue;
            packKey = k;
            id = std::stoi(item);
            return true;
        }
    }
    return false;
}

// Fills the role and each mercenary taken along, one potion of a kind for each figure
// that lacks points of that kind.
GameReply refill(Context& c) {
    Role& role = *c.role;
    const int hpPotion = kit(c)["refill"]["hpPotion"].asInt();
    const int mpPotion = kit(c)["refill"]["mpPotion"].asInt();
    std::string packKey;
    int unused = 0;
    const bool anyHp = stackOf(role, hpPotion, packKey, unused);
    const bool anyMp = stackOf(role, mpPotion, packKey, unused);
    if (!anyHp && !anyMp) return GameReply::refused(code::kNoPotion, "no potion in the packs");
    std::string changedPack = packKeyOfType(role, kEquipmentPackType);
    auto fill = [&](int potion, int& points, int most) {
        std::string k;
        int id = 0;
        if (points >= most || !stackOf(role, potion, k, id)) return;
        points = most;
        useOne(role, k, id);
        changedPack = k;
    };
    fill(hpPotion, role.hp, profession(c, "hp"));
    fill(mpPotion, role.mp, profession(c, "mp"));
    Json::Value result;
    Json::Value mercenaryHpMp(Json::objectValue);
    for (Json::Value& mercenary : role.mercenaries) {
        int hp = mercenary["hp"].asInt();
        int mp = mercenary["mp"].asInt();
        fill(hpPotion, hp, mercenary["hpMax"].asInt());
        fill(mpPotion, mp, mercenary["mpMax"].asInt());
        mercenary["hp"] = hp;
        mercenary["mp"] = mp;
        Json::Value& entry = mercenaryHpMp[key(mercenary["id"].asInt())];
        entry.append(key(hp));
        entry.append(key(mp));
    }
    result["pack"] = role.packs[changedPack];
    result["actorHpMp"].append(key(role.hp));
    result["actorHpMp"].append(key(role.mp));
    result["mercenaryHpMp"] = mercenaryHpMp;
    result["hpEmpty"] = !stackOf(role, hpPotion, packKey, unused);
    result["mpEmpty"] = !stackOf(role, mpPotion, packKey, unused);
    return GameReply::ok(result);
}

// A chest costs what the initial data's cost table says; it gives the kit's first
// packed equipment piece.
GameReply openMysteryChest(Context& c) {
    const int id = c.in.integer("apid");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    std::string chestPack;
    Json::Value* chest = packItem(role, "properties", id, &chestPack);
    if (!chest) return refused("apid: no property of the role's packs");
    const int articleId = (*chest)["articleId"].asInt();
    if (c.world().propertyType(articleId) != kChestProperty) return refused("apid: no chest");
    const Json::Value& cost = c.world().constants["chestOpenCost"][key(articleId)];
    const bool paysGold = cost["targetType"].asInt() == kCurrencyCost && cost["targetId"].asInt() == kGold;
    const int64_t price = paysGold ? cost["amount"].asInt64() : 0;
    if (role.gold < price) return GameReply::refused(status::kGoldShort, "too little gold for the chest");
    const std::string equipmentPack = packKeyOfType(role, kEquipmentPackType);
    if (equipmentPack.empty() || freeCells(role.packs[equipmentPack]) < 1) {
        return GameReply::refused(status::kPackFull, "no cell for what the chest holds");
    }
    role.gold -= price;
    Json::Value seed;
    seed["articleId"] = kit(c)["equipments"][0]["articleId"];
    Json::Value piece = newItem(c.state, role, equipmentPack, seed);
    role.packs[equipmentPack]["equipments"][key(piece["id"].asInt())] = piece;
    Json::Value record;
    record["articles"] = changes();
    record["articles"]["modified"][key(piece["id"].asInt())] = piece;
    useOne(role, chestPack, id);
    const Json::Value* left = packItem(role, "properties", id);
    if (left) {
        record["articles"]["modified"][key(id)] = *left;
    } else {
        noteRemoved(record["articles"], chestPack, id);
    }
    Json::Value gain;
    gain["targetType"] = 1;
    gain["targetId"] = piece["articleId"];
    gain["amount"] = 1;
    record["acquisitions"].append(gain);
    return GameReply::ok(record);
}

// All stacks of the article become its first; the packs that changed come back.
GameReply articleMerge(Context& c) {
    const int articleId = c.in.integer("articleId");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    Json::Value* first = nullptr;
    std::vector<std::string> changed;
    int stacks = 0;
    // What lies in the bank stays there: only the carried packs' stacks merge.
    std::vector<std::string> carried;
    for (const std::string& k : role.packs.getMemberNames()) {
        if (role.packs[k]["type"].asInt() != kBankPackType) carried.push_back(k);
    }
    for (const std::string& k : carried) {
        Json::Value& properties = role.packs[k]["properties"];
        for (const std::string& item : properties.getMemberNames()) {
            if (properties[item]["articleId"].asInt() == articleId) ++stacks;
        }
    }
    if (stacks < 2) return GameReply::refused(code::kSingleStack, "nothing to merge");
    for (const std::string& k : carried) {
        Json::Value& properties = role.packs[k]["properties"];
        bool touched = false;
        for (const std::string& item : properties.getMemberNames()) {
            if (properties[item]["articleId"].asInt() != articleId) continue;
            touched = true;
            if (!first) {
                first = &properties[item];
                continue;
            }
            (*first)["count"] = (*first)["count"].asInt() + properties[item]["count"].asInt();
            properties.removeMember(item);
        }
        if (touched) changed.push_back(k);
    }
    Json::Value packs(Json::arrayValue);
    for (const std::string& k : changed) packs.append(role.packs[k]);
    return GameReply::ok(packs);
}

// ---- title and name

// The titles the role holds (ActorTitle), none shown first.
GameReply titles(Context& c) { return GameReply::ok(c.role->titles); }

GameReply showTitle(Context& c) {
    const int id = c.in.integer("atid");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    if (id != 0) {
        bool held = false;
        for (const Json::Value& title : role.titles) held = held || title["id"].asInt() == id;
        if (!held) return refused("atid: no title of the role");
    }
    role.shownTitle = id;
    return GameReply::ok(true);
}

GameReply changeActorName(Context& c) {
    const std::string name = c.in.text("name");
    const int id = c.in.integer("apid");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    std::string packKey;
    Json::Value* card = packItem(role, "properties", id, &packKey);
    if (!card || c.world().propertyType((*card)["articleId"].asInt()) != kRenameCardProperty) {
        return refused("apid: no rename card of the role's packs");
    }
    bool blank = false;
    for (const char ch : name) blank = blank || std::isspace(static_cast<unsigned char>(ch));
    if (blank || name.size() < kNameMin || name.size() > kNameMax) {
        return GameReply::refused(code::kNameRefused, "the name is refused");
    }
    for (const Role* other : c.state.rolesOfServer(role.server)) {
        if (other->id != role.id && other->name == name) return GameReply::refused(role_error::kNameTaken, "taken");
    }
    role.name = name;
    useOne(role, packKey, id);
    return GameReply::ok(true);
}

}  // namespace

void giveRoleActionsKit(State& state, Role& role) {
    const Json::Value& kit = state.world().roleActions;
    // A worn piece stays of the equipment pack it is taken off into.
    const std::string packKey = packKeyOfType(role, kEquipmentPackType);
    for (const Json::Value& w : kit["worn"]) {
        Json::Value seed;
        seed["articleId"] = w["articleId"];
        role.worn[key(w["position"].asInt())] = newItem(state, role, packKey, seed);
    }
    if (!packKey.empty()) {
        Json::Value& pack = role.packs[packKey];
        for (const Json::Value& seed : kit["equipments"]) {
            Json::Value item = newItem(state, role, packKey, seed);
            pack["equipments"][key(item["id"].asInt())] = item;
        }
        for (const Json::Value& seed : kit["properties"]) {
            Json::Value item = newItem(state, role, packKey, seed);
            pack["properties"][key(item["id"].asInt())] = item;
        }
    }
    if (packKeyOfType(role, kBankPackType).empty() && kit.isMember("bank")) {
        const int bankId = state.nextId();
        Json::Value bank;
        bank["id"] = bankId;
        bank["actorId"] = role.id;
        bank["type"] = kBankPackType;
        bank["pack"] = kit["bank"]["pack"];
        bank["equipments"] = Json::Value(Json::objectValue);
        bank["properties"] = Json::Value(Json::objectValue);
        for (const char* kind : {"equipments", "properties"}) {
            for (const Json::Value& seed : kit["bank"][kind]) {
                Json::Value item = newItem(state, role, key(bankId), seed);
                bank[kind][key(item["id"].asInt())] = item;
            }
        }
        role.packs[key(bankId)] = bank;
    }
    if (kit.isMember("mercenary")) {
        const Json::Value& seed = kit["mercenary"];
        Json::Value mercenary;
        mercenary["id"] = state.nextId();
        mercenary["actorId"] = role.id;
        mercenary["status"] = kTakenAlong;
        mercenary["hp"] = seed["hp"];
        mercenary["mp"] = seed["mp"];
        mercenary["hpMax"] = seed["hp"];
        mercenary["mpMax"] = seed["mp"];
        Json::Value& monster = mercenary["mercenary"]["monster"];
        for (const char* field : {"name", "level", "grade", "feCode", "attackType", "image", "resource"}) {
            monster[field] = seed[field];
        }
        mercenary["mercenary"]["id"] = mercenary["id"];
        Json::Value& worn = mercenary["mountedEquipments"];
        worn = Json::Value(Json::objectValue);
        for (const Json::Value& w : seed["worn"]) {
            Json::Value piece;
            piece["articleId"] = w["articleId"];
            worn[key(w["position"].asInt())] = newItem(state, role, packKey, piece);
        }
        role.mercenaries.append(mercenary);
    }
    for (const Json::Value& title : kit["titles"]) giveTitle(state, role, title);
}

void giveTitle(State& state, Role& role, const Json::Value& title) {
    Json::Value held;
    held["id"] = title["id"];
    held["title"] = title;
    held["grantTime"] = Json::Int64(state.epochMillis());
    role.titles.append(held);
}

const CommandTable kRoleActionsCommands = {
    {"mountEquipment", mountEquipment},
    {"mountMercenaryEquipment", mountMercenaryEquipment},
    {"extractEquipment", extractEquipment},
    {"sellEquipmentToShop", sellEquipmentToShop},
    {"sellPropertyToShop", sellPropertyToShop},
    {"abandonProperty", abandonProperty},
    {"consumeProperty", consumeProperty},
    {"refill", refill},
    {"openMysteryChest", openMysteryChest},
    {"articleMerge", articleMerge},
    {"titles", titles},
    {"showTitle", showTitle},
    {"changeActorName", changeActorName},
};

}  // namespace standin
