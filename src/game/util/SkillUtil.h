#pragma once
// The rules about skills that hold on every screen: the skill category tree of the
// initial data, which codes are default, basic or attack skills, whether the
// player may study a skill now, the state of a skill slot, and the display names
// of the skill types. Nothing is kept; every answer reads the session state
// (GameData) afresh. GL thread only.
//
// The category tree comes from the server: a parent that names no category ends a
// walk, and so does a category met a second time, so a list that loops cannot
// hold a walk forever.

#include <string>
#include <utility>
#include <vector>

class ActorSkillVO;
class Skill;
class SkillCategory;
class SkillVO;

class SkillUtil {
public:
    // The state of an owned skill slot (getSkillState).
    enum SkillState {
        kCanRaise = 1,    // learned, and the player's level reaches the next level's
        kLearned = 2,     // learned, at the top level or the next one still out of reach
        kCanStudy = 3,    // not learned, and the player's level reaches its first level
        kCannotStudy = 4  // not learned, and out of reach (or no slot at all)
    };

    // The first category of the initial data's list with this code, or this id.
    // None without initial data or list, when no category matches, or when an
    // empty (null) entry comes before the match.
    static SkillCategory* getSkillCategoryByCode(const std::string& code);
    static SkillCategory* getSkillCategoryById(int id);

    // The category of `code` (getSkillCategoryByCode), then its parent (the category
    // whose id is its getBelongTo, getSkillCategoryById), its parent's parent, and
    // so on up to the first parent id that names no category or a category already
    // in the chain. Empty when `code` names no category.
    static std::vector<SkillCategory*> getCategoryChain(const std::string& code);

    // True when `parentCode` is `code` itself or the code of one of its ancestors;
    // the walk stops, false, at the root "ALL", at a code or parent without a
    // category, and at a code met before.
    static bool isParentSkillType(const std::string& code, const std::string& parentCode);

    // Default skills: melee "DML", "IMP"; ranged "DRM", "DMG", "HLT". Codes are
    // compared exactly.
    static bool isDefaultSkill(const std::string& code);
    static bool isDefaultSkill_MEL(const std::string& code);
    static bool isDefaultSkill_REM(const std::string& code);
    // The skill's own code is one of "MELEE", "ARCHERY", "FIVEELEMENT", "MEDICINE",
    // "MACHINERY"; false for no skill.
    static bool isBasicSkill(Skill* skill);
    // False for a category code under "MED", "CUR", "CON" or "BLE"; true otherwise,
    // also for a code without a category.
    static bool isAttackSkill(const std::string& code);

    // Whether the leading actor may study `skill` now: (true, "") or (false, the
    // localized refusal). Checked in order: the player's level ("U_SKILL_001"), the
    // money ("U_SKILL_002"), then each prerequisite of getDepends, the first unmet
    // one refused with "U_SKILL_003" filled with its display name and level.
    // Without a leading actor the player counts as level 0 with no money and no
    // skills; no skill at all is refused with an empty text and a warning.
    static std::pair<bool, std::string> checkStudy(SkillVO* skill);

    // The SkillState of a slot for the leading actor's level; a missing slot is an
    // assertion and counts as kCannotStudy.
    static int getSkillState(ActorSkillVO* slot);

    // The display name of a skill definition's getType 0 to 3 (default, active,
    // passive, ultimate), in full and short; "" for any other type.
    static std::string getSkillTypeName(int type);
    static std::string getSkillTypeSimplifyName(int type);

private:
    SkillUtil() = delete;
};
