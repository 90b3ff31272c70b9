// Talismans (equipment of position 10, worn in the slots 11 to 14) and the growth
// kit of growth.json: worn and spare talismans, talisman food (properties of type
// 13 in a pack of type 3), a formula with its materials and stacks to split.
//
// Injecting feeds owned talismans and talisman food into a worn talisman: a stack
// adds its count times its return value, a talisman its return value plus its own
// energy, a fifth of that (halves up) when its sfx is not the worn talisman's. Once
// the energy reaches the definition's value the talisman becomes the one of the
// same sfx a level higher, keeping what is left over; at the last level the energy
// stops at the value. The materials leave their packs.
//
// Refusals, each changing nothing: a talisman the role does not wear, a definition
// of value 0, no material, a material the role does not hold, named twice, the worn
// talisman itself or neither a talisman nor talisman food, 8002.

#include <set>
#include <string>
#include <vector>

#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kTrumpPosition = 10;
constexpr int kTrumpFood = 13;
constexpr int kFoodPackType = 3;
constexpr int kEquipmentPackType = 1;
constexpr int kPropertyPackType = 2;
constexpr int kBankPackType = 5;

std::string key(int id) { return std::to_string(id); }

bool isTrump(const World& world, int articleId) {
    const Json::Value* row = world.gameDb.row("sys_equipment", articleId);
    return row && (*row)["position"].asInt() == kTrumpPosition;
}

// The talisman of that owned id worn by the role or one of its mercenaries.
Json::Value* wornTrump(Role& role, int id) {
    auto inSlots = [id](Json::Value& slots) -> Json::Value* {
        if (!slots.isObject()) return nullptr;
        for (int slot = 11; slot <= 14; ++slot) {
            if (slots.isMember(key(slot)) && slots[key(slot)]["id"].asInt() == id) return &slots[key(slot)];
        }
        return nullptr;
    };
    if (Json::Value* piece = inSlots(role.worn)) return piece;
    for (Json::Value& mercenary : role.mercenaries) {
        if (Json::Value* piece = inSlots(mercenary["mountedEquipments"])) return piece;
    }
    return nullptr;
}

// A material of the role's packs: where it lies and what it is.
struct Material {
    std::string pack;
    const char* kind;  // "equipments" or "properties"
    Json::Value item;
};

bool findMaterial(const Context& c, Role& role, int id, Material& found) {
    for (const std::string& packKey : role.packs.getMemberNames()) {
        for (const char* kind : {"equipments", "properties"}) {
            const Json::Value& items = role.packs[packKey][kind];
            if (!items.isObject() || !items.isMember(key(id))) continue;
            const int articleId = items[key(id)]["articleId"].asInt();
            const bool fits = kind[0] == 'e' ? isTrump(c.world(), articleId)
                                             : c.world().propertyType(articleId) == kTrumpFood;
            if (!fits) return false;
            found = Material{packKey, kind, items[key(id)]};
            return true;
        }
    }
    return false;
}

int64_t energyOf(const Context& c, const Material& material, const std::string& trumpSfx) {
    const Json::Value* definition = c.world().article(material.item["articleId"].asInt());
    if (!definition) return 0;
    const int64_t base = (*definition)["return_value"].asInt64();
    int64_t amount = material.kind[0] == 'p' ? material.item.get("count", 1).asInt64() * base
                                             : base + material.item.get("energy", 0).asInt64();
    if ((*definition)["sfx"].asString() != trumpSfx) amount = (amount * 2 + 5) / 10;
    return amount;
}

// The talisman of that sfx one level above `level`; 0 when there is none.
int nextTrump(const World& world, const std::string& sfx, int level) {
    for (const Json::Value& row : world.gameDb.rows("sys_equipment")) {
        const Json::Value* article = world.article(row["id"].asInt());
        if (article && row["position"].asInt() == kTrumpPosition && row["level"].asInt() == level + 1 &&
            (*article)["sfx"].asString() == sfx) {
            return row["id"].asInt();
        }
    }
    return 0;
}

GameReply injectTalisman(Context& c) {
    const Json::Value ids = c.in.json("injectionIds", Json::arrayValue);
    const int injectee = c.in.integer("injecteeId");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    Json::Value* trump = wornTrump(role, injectee);
    if (!trump) return refused("injecteeId: no talisman the role wears");
    const int articleId = (*trump)["articleId"].asInt();
    const Json::Value* definition = c.world().article(articleId);
    const Json::Value* equipment = c.world().gameDb.row("sys_equipment", articleId);
    const int64_t value = definition ? (*definition)["value"].asInt64() : 0;
    if (value <= 0 || !equipment) return refused("injecteeId: the talisman takes no energy");
    if (ids.empty()) return refused("injectionIds: no material");
    std::vector<Material> materials;
    std::set<int> named;
    for (const Json::Value& id : ids) {
        Material material;
        if (!id.isInt() || id.asInt() == injectee || !named.insert(id.asInt()).second ||
            !findMaterial(c, role, id.asInt(), material)) {
            return refused("injectionIds: a material the role does not hold, or named twice");
        }
        materials.push_back(material);
    }
    const std::string sfx = (*definition)["sfx"].asString();
    int64_t energy = trump->get("energy", 0).asInt64();
    for (const Material& material : materials) {
        energy += energyOf(c, material, sfx);
        role.packs[material.pack][material.kind].removeMember(key(material.item["id"].asInt()));
    }
    int level = (*equipment)["level"].asInt();
    int64_t needed = value;
    while (energy >= needed) {
        const int next = nextTrump(c.world(), sfx, level);
        if (next == 0) {
            energy = needed;
            break;
        }
        energy -= needed;
        (*trump)["articleId"] = next;
        ++level;
        needed = (*c.world().article(next))["value"].asInt64();
        if (needed <= 0) break;
    }
    (*trump)["energy"] = Json::Int64(energy);
    return GameReply::ok(*trump);
}

// The role's pack of that type, made from `definition` (a PackVO) when it has none.
Json::Value& packOf(State& state, Role& role, int type, const Json::Value& definition) {
    const std::string held = records::packKeyOfType(role, type);
    if (!held.empty()) return role.packs[held];
    const int id = state.nextId();
    Json::Value& pack = role.packs[key(id)];
    pack["id"] = id;
    pack["actorId"] = role.id;
    pack["type"] = type;
    pack["pack"] = definition;
    pack["equipments"] = Json::Value(Json::objectValue);
    pack["properties"] = Json::Value(Json::objectValue);
    return pack;
}

Json::Value& put(State& state, Role& role, Json::Value& pack, const char* kind, const Json::Value& seed) {
    const Json::Value item = records::ownedItem(state, role.id, pack["id"].asInt(), seed);
    return pack[kind][key(item["id"].asInt())] = item;
}

}  // namespace

void giveGrowthKit(State& state, Role& role) {
    const Json::Value& kit = state.world().growth["kit"];
    Json::Value& bag = packOf(state, role, kEquipmentPackType, Json::Value(Json::objectValue));
    for (const Json::Value& w : kit["worn"]) {
        Json::Value seed = w;
        seed.removeMember("position");
        role.worn[key(w["position"].asInt())] = records::ownedItem(state, role.id, bag["id"].asInt(), seed);
    }
    for (const Json::Value& seed : kit["equipments"]) put(state, role, bag, "equipments", seed);
    Json::Value& food = packOf(state, role, kFoodPackType, kit["materialPack"]);
    for (const Json::Value& seed : kit["materials"]) put(state, role, food, "properties", seed);
    Json::Value& properties = packOf(state, role, kPropertyPackType, Json::Value(Json::objectValue));
    for (const Json::Value& seed : kit["properties"]) put(state, role, properties, "properties", seed);
    for (const std::string& k : role.packs.getMemberNames()) {
        if (role.packs[k]["type"].asInt() != kBankPackType) continue;
        for (const Json::Value& seed : kit["bank"]) put(state, role, role.packs[k], "properties", seed);
    }
    giveCultivation(state, role);
}

const CommandTable kTrumpsCommands = {
    {"injectTalisman", injectTalisman},
};

}  // namespace standin
