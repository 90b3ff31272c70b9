// The skills of a role: its skill slots (skills.json's skills, each with the level
// it learned and whether it is on fight), putting a learned slot into or out of the
// fight set, and learning a slot's next level.
//
// The fight set holds at most 1 default, 3 active, 2 passive and 1 ultimate skill
// (the types 0 to 3 of a level); the default skill never leaves it.
//
// Refusals, each changing nothing: a slot the role does not hold, or a code and
// level that is not a slot's next level 8002; a slot not learned 8000; taking off
// the default skill 8051; a full fight set 8065; a role below the level's
// minActorLevel 8014; too little money for its studyCost 8013.

#include <string>

#include "server/GameCommand.h"

namespace standin {

namespace {

constexpr int kNotLearned = 8000;
constexpr int kMoneyShort = 8013;
constexpr int kLevelShort = 8014;
constexpr int kDefaultSkill = 8051;
constexpr int kFightSetFull = 8065;
constexpr int kTypes = 4;
constexpr int kFightSetSize[kTypes] = {1, 3, 2, 1};

const Json::Value* definition(const World& world, int id) {
    for (const Json::Value& skill : world.skills["skills"]) {
        if (skill["id"].asInt() == id) return &skill;
    }
    return nullptr;
}

void giveSkills(const World& world, Role& role) {
    if (role.skillsGiven) return;
    role.skillsGiven = true;
    for (const Json::Value& skill : world.skills["skills"]) {
        role.skills[skill["id"].asInt()] = {skill["learned"].asInt(), skill["onFight"].asBool()};
    }
}

// The level records of a skill: the learned one (none before the first) and the next.
const Json::Value* levelOf(const Json::Value& skill, int level) {
    const Json::Value& levels = skill["levels"];
    return level >= 1 && level <= static_cast<int>(levels.size()) ? &levels[level - 1] : nullptr;
}

// The slot as the client reads it (ActorSkillVO).
Json::Value slotRecord(const Json::Value& skill, const Role::SkillSlot& slot) {
    Json::Value record;
    record["id"] = skill["id"];
    record["onFight"] = slot.onFight;
    if (const Json::Value* learned = levelOf(skill, slot.learned)) record["skill"] = *learned;
    if (const Json::Value* next = levelOf(skill, slot.learned + 1)) record["nextSkill"] = *next;
    return record;
}

int typeOf(const Json::Value& skill, const Role::SkillSlot& slot) {
    const Json::Value* learned = levelOf(skill, slot.learned);
    return learned ? (*learned)["type"].asInt() : -1;
}

GameReply skillList(GameContext& c) {
    giveSkills(c.world(), *c.role);
    Json::Value slots(Json::arrayValue);
    for (const auto& [id, slot] : c.role->skills) {
        if (const Json::Value* skill = definition(c.world(), id)) slots.append(slotRecord(*skill, slot));
    }
    return GameReply::ok(slots);
}

GameReply onFightSkill(GameContext& c) {
    const int id = c.in.integer("actorSkillId");
    const bool selected = c.in.flag("selected");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    giveSkills(c.world(), role);
    const auto held = role.skills.find(id);
    const Json::Value* skill = definition(c.world(), id);
    if (held == role.skills.end() || !skill) return refused("actorSkillId: no skill slot of this role");
    Role::SkillSlot& slot = held->second;
    const int type = typeOf(*skill, slot);
    if (type < 0 || type >= kTypes) return GameReply::refused(kNotLearned, "the skill is not learned");
    if (!selected && type == 0) return GameReply::refused(kDefaultSkill, "the default skill stays on fight");
    if (selected && !slot.onFight) {
        int onFight = 0;
        for (const auto& [otherId, other] : role.skills) {
            const Json::Value* otherSkill = definition(c.world(), otherId);
            if (other.onFight && otherSkill && typeOf(*otherSkill, other) == type) ++onFight;
        }
        if (onFight >= kFightSetSize[type]) return GameReply::refused(kFightSetFull, "the fight set is full");
    }
    slot.onFight = selected;
    return GameReply::ok(Json::Value(Json::objectValue));
}

GameReply learnSkill(GameContext& c) {
    const std::string code = c.in.text("code");
    const int level = c.in.integer("level");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    giveSkills(c.world(), role);
    for (auto& [id, slot] : role.skills) {
        const Json::Value* skill = definition(c.world(), id);
        const Json::Value* next = skill ? levelOf(*skill, slot.learned + 1) : nullptr;
        if (!next || (*next)["code"].asString() != code || (*next)["level"].asInt() != level) continue;
        if (role.level < (*next)["minActorLevel"].asInt()) {
            return GameReply::refused(kLevelShort, "the role's level is below the skill's");
        }
        const int64_t cost = (*next)["studyCost"].asInt64();
        if (role.money < cost) return GameReply::refused(kMoneyShort, "too little money");
        role.money -= cost;
        ++slot.learned;
        Json::Value result;
        result["skills"].append(slotRecord(*skill, slot));
        return GameReply::ok(result);
    }
    return refused("code, level: no skill slot learns this level next");
}

}  // namespace

const CommandTable kSkillsCommands = {
    {"skillList", skillList},
    {"onFightSkill", onFightSkill},
    {"learnSkill", learnSkill},
};

}  // namespace standin
