// Evolution by recipe (evolution.json): a mercenary whose monster code is a
// recipe's "evolverCode" becomes the recipe's target by swallowing mercenaries,
// offering equipment and spending a material, each slot of the recipe's
// "victims" ("1" mercenaries, "2" the material, "3" equipment) naming the codes
// or article ids it takes.
//
// mercenaryEvolutionConfigs lists every recipe; mercenaryEvolutionConfig answers
// the recipe of one evolver code (no result for a code without one);
// evolveHighGradeMercenary takes the client's choice ("mevo", a
// MercenaryEvolutionVO) and answers the evolved mercenary with the items used up
// ("removed") and the material stacks left smaller ("modified").
//
// Refusals, each changing nothing: a mevo that is no JSON object, as a bad
// request; an evolver the role does not own or without a recipe 8000; swallowed
// mercenaries that do not fill the mercenary slots in order (not owned, the
// evolver itself, named twice, of a code the slot does not take) 8077; offered
// equipment that does not fill the equipment slots the same way 9002; less of the
// material than the recipe needs 8026.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "server/Form.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kNoRecipe = 8000;
constexpr int kMercenariesUnfit = 8077;
constexpr int kEquipmentUnfit = 9002;
constexpr int kMaterialShort = 8026;

const Json::Value* recipeOf(const World& world, const std::string& code) {
    for (const Json::Value& recipe : world.evolution["recipes"]) {
        if (recipe["evolverCode"].asString() == code) return &recipe;
    }
    return nullptr;
}

// The owned mercenary of that id, in the party or the stock; none when not owned.
Json::Value* ownedMercenary(Role& role, int id) {
    for (Json::Value* list : {&role.mercenaries, &role.stockedMercenaries}) {
        for (Json::Value& m : *list) {
            if (m["id"].asInt() == id) return &m;
        }
    }
    return nullptr;
}

std::string codeOf(const Json::Value& mercenary) { return mercenary["mercenary"]["monster"]["code"].asString(); }

bool takes(const Json::Value& slot, const std::string& option) {
    for (const Json::Value& o : slot["options"]) {
        if (o.asString() == option) return true;
    }
    return false;
}

// The ids the client chose for one slot kind: integers, in order.
std::vector<int> chosenIds(const Json::Value& victims, const char* key) {
    std::vector<int> ids;
    for (const Json::Value& id : victims[key]["victimIds"]) ids.push_back(id.isIntegral() ? id.asInt() : 0);
    return ids;
}

// The owned item of that id of one kind ("equipments", "properties") in any pack,
// with the key of its pack; none when not owned.
Json::Value* ownedItem(Role& role, const char* kind, int id, std::string* packKey = nullptr) {
    const std::string key = std::to_string(id);
    for (const std::string& pack : role.packs.getMemberNames()) {
        Json::Value& items = role.packs[pack][kind];
        if (items.isObject() && items.isMember(key)) {
            if (packKey) *packKey = pack;
            return &items[key];
        }
    }
    return nullptr;
}

// The role's stacks of that article, in pack order.
std::vector<std::pair<std::string, int>> stacksOf(Role& role, int articleId) {
    std::vector<std::pair<std::string, int>> stacks;
    for (const std::string& pack : role.packs.getMemberNames()) {
        const Json::Value& items = role.packs[pack]["properties"];
        for (const std::string& id : items.getMemberNames()) {
            if (items[id]["articleId"].asInt() == articleId) stacks.push_back({pack, std::stoi(id)});
        }
    }
    return stacks;
}

GameReply mercenaryEvolutionConfigs(Context& c) { return GameReply::ok(c.world().evolution["recipes"]); }

GameReply mercenaryEvolutionConfig(Context& c) {
    const std::string code = c.in.text("code");
    if (!c.in.ok()) return badFields(c);
    const Json::Value* recipe = recipeOf(c.world(), code);
    return GameReply::ok(recipe ? *recipe : Json::Value());
}

GameReply evolveHighGradeMercenary(Context& c) {
    const Json::Value mevo = c.in.json("mevo", Json::objectValue);
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    const int evolverId = mevo["evolverId"].isIntegral() ? mevo["evolverId"].asInt() : 0;
    Json::Value* evolver = ownedMercenary(role, evolverId);
    const Json::Value* recipe = evolver ? recipeOf(c.world(), codeOf(*evolver)) : nullptr;
    if (!recipe) return GameReply::refused(kNoRecipe, "evolverId: no owned mercenary with a recipe");
    const Json::Value& victims = mevo["victims"];
    const Json::Value& slots = (*recipe)["victims"];

    const std::vector<int> swallowed = chosenIds(victims, "1");
    if (swallowed.size() != slots["1"].size()) return GameReply::refused(kMercenariesUnfit, "victims 1: not one a slot");
    std::set<int> seen{evolverId};
    for (Json::ArrayIndex i = 0; i < swallowed.size(); ++i) {
        const Json::Value* m = seen.insert(swallowed[i]).second ? ownedMercenary(role, swallowed[i]) : nullptr;
        if (!m || !takes(slots["1"][i], codeOf(*m))) {
            return GameReply::refused(kMercenariesUnfit, "victims 1: " + std::to_string(swallowed[i]) + " does not fit");
        }
    }
    const std::vector<int> offered = chosenIds(victims, "3");
    if (offered.size() != slots["3"].size()) return GameReply::refused(kEquipmentUnfit, "victims 3: not one a slot");
    std::set<int> offeredSeen;
    for (Json::ArrayIndex i = 0; i < offered.size(); ++i) {
        const Json::Value* e = offeredSeen.insert(offered[i]).second ? ownedItem(role, "equipments", offered[i]) : nullptr;
        if (!e || !takes(slots["3"][i], std::to_string((*e)["articleId"].asInt()))) {
            return GameReply::refused(kEquipmentUnfit, "victims 3: " + std::to_string(offered[i]) + " does not fit");
        }
    }
    std::vector<std::pair<std::string, int>> material;
    int needed = 0;
    if (!slots["2"].empty()) {
        const Json::Value& slot = slots["2"][0];
        needed = slot["amount"].asInt();
        material = stacksOf(role, std::atoi(slot["options"][0].asCString()));
        int owned = 0;
        for (const auto& [pack, id] : material) owned += role.packs[pack]["properties"][std::to_string(id)]["count"].asInt();
        if (owned < needed) return GameReply::refused(kMaterialShort, "victims 2: the material is short");
    }

    // Everything fits: use it up.
    Json::Value removed(Json::arrayValue);
    Json::Value modified(Json::arrayValue);
    for (const auto& [pack, id] : material) {
        if (needed == 0) break;
        Json::Value& items = role.packs[pack]["properties"];
        Json::Value& stack = items[std::to_string(id)];
        const int used = std::min(needed, stack["count"].asInt());
        needed -= used;
        stack["count"] = stack["count"].asInt() - used;
        if (stack["count"].asInt() > 0) {
            modified.append(stack);
        } else {
            removed.append(stack);
            items.removeMember(std::to_string(id));
        }
    }
    for (int id : offered) {
        std::string pack;
        removed.append(*ownedItem(role, "equipments", id, &pack));
        role.packs[pack]["equipments"].removeMember(std::to_string(id));
    }
    Json::Value evolved = *evolver;
    evolved["mercenary"] = (*recipe)["target"];
    evolved["neidan"] = 0;
    *evolver = evolved;
    for (int id : swallowed) {
        for (Json::Value* list : {&role.mercenaries, &role.stockedMercenaries}) {
            for (Json::ArrayIndex i = 0; i < list->size(); ++i) {
                if ((*list)[i]["id"].asInt() == id) list->removeIndex(i, nullptr);
            }
        }
        if (role.showMercenary == id) role.showMercenary = 0;
    }
    Json::Value result;
    result["mercenary"] = evolved;
    result["removed"] = removed;
    result["modified"] = modified;
    return GameReply::ok(result);
}

}  // namespace

const CommandTable kEvolutionCommands = {
    {"mercenaryEvolutionConfigs", mercenaryEvolutionConfigs},
    {"mercenaryEvolutionConfig", mercenaryEvolutionConfig},
    {"evolveHighGradeMercenary", evolveHighGradeMercenary},
};

}  // namespace standin
