/*
 * Turns rows of the battle database into presentation records. Each lookup hands queryOne an error
 * prefix, a statement, a lambda that builds the record from a row, a fallback for when there is
 * none, and the values to bind. Skill, item and buff rows name their effects by key, so their
 * lambdas call getBDSfxBySfx while the outer row is still in use. getInstance gives the
 * replacement reader if one is set and otherwise the shared one.
 */
#include "database/BattleDB.h"

#include <memory>

#include "database/BDBuff.h"
#include "database/BDEquipment.h"
#include "database/BDRoleAction.h"
#include "database/BDSfx.h"
#include "database/BDSkill.h"
#include "database/BDSkillSound.h"
#include "engine/base/Log.h"

namespace {

// Borrowed, not owned: it is not deleted here, and while set it hides the shared reader.
BattleDB* replacement = nullptr;
// The shared reader, once opened.
std::unique_ptr<BattleDB> shared;

constexpr const char* kLogTag = "BattleDB";

// With select * the lambdas below read columns by position, so the tables' column order must match
// the indexes they use.
constexpr const char* kSkillSql = "select * from bd_skill where code=?";
constexpr const char* kSfxSql = "select * from bd_sfx where sfx=?";
constexpr const char* kSkillSoundSql = "select * from bd_skill_sound where model=? and skill=?";
constexpr const char* kEquipmentSql = "select * from bd_equipment where id=?";
constexpr const char* kRoleActionSql = "select * from bd_role_action where model=?";
constexpr const char* kBuffSql = "select * from bd_buff where name=?";

}  // namespace

BattleDB* BattleDB::getInstance() {
    if (replacement) return replacement;
    if (!shared) shared = std::make_unique<BattleDB>(databasePath());
    return shared.get();
}

// A pointer got earlier from getInstance dangles once the shared reader is destroyed; a
// replacement stays in force.
void BattleDB::resetInstance() { shared.reset(); }

void BattleDB::setInstance(BattleDB* reader) {
    replacement = reader;
}

std::string BattleDB::databasePath() {
    return downloadedFile("battle.db");
}

BattleDB::BattleDB(const std::string& path) : LocalDB(path, kLogTag) {}

BattleDB::~BattleDB() = default;

BDSkill* BattleDB::getBDSkillByCode(const std::string& code) {
    return queryOne(
        "[getBDSkillByCode]SQLite exception: ", kSkillSql,
        [this](const Row& row) {
            // Columns 4, 5 and 6 are effect keys, each resolved by its own query; a key without a
            // row leaves just that effect empty and the skill is still built.
            return BDSkill::create(row.textAt(0), row.textAt(1), row.textAt(2), row.intAt(3),
                                   getBDSfxBySfx(row.textAt(4)), getBDSfxBySfx(row.textAt(5)),
                                   getBDSfxBySfx(row.textAt(6)));
        },
        [&code] { return BDSkill::create(code); }, code);
}

BDSfx* BattleDB::getBDSfxBySfx(const std::string& sfx) {
    return queryOne(
        "[getBDSfxBySfx]SQLite exception: ", kSfxSql,
        [](const Row& row) {
            return BDSfx::create(row.textAt(0), row.intAt(1), row.intAt(2), row.intAt(3), row.intAt(4),
                                 row.intAt(5));
        },
        none<BDSfx>, sfx);
}

BDSkillSound* BattleDB::getBDSkillSound(const std::string& model, const std::string& skill) {
    return queryOne(
        "[getBDSkillSound]SQLite exception: ", kSkillSoundSql,
        [](const Row& row) { return BDSkillSound::create(row.textAt(0), row.textAt(1), row.textAt(2)); },
        [&model, &skill] { return BDSkillSound::create(model, skill, std::string()); }, model, skill);
}

BDEquipment* BattleDB::getBDEquipmentById(int id) {
    return queryOne(
        "[getBDEquipmentById]SQLite exception: ", kEquipmentSql,
        [this](const Row& row) {
            BDEquipment* equipment = BDEquipment::create(row.intAt(0));
            equipment->setName(row.textAt(1));
            equipment->setIcon(row.textAt(3));
            equipment->setText(row.textAt(4));
            equipment->setAction(row.textAt(5));
            equipment->setTextSfx(row.textAt(6));
            // Column 2, the effect key, is resolved last, after the plain columns have been read.
            equipment->setSfx(getBDSfxBySfx(row.textAt(2)));
            return equipment;
        },
        [id] { return BDEquipment::create(id); }, id);
}

BDRoleAction* BattleDB::getBDRoleActionByModel(const std::string& model) {
    return queryOne(
        "[getBDRoleActionByModel]SQLite exception: ", kRoleActionSql,
        [](const Row& row) {
            // create first fills in the default counts, and the row then overwrites all seven.
            BDRoleAction* action = BDRoleAction::create(row.textAt(0));
            action->setNormal(row.intAt(1));
            action->setCast(row.intAt(2));
            action->setSpecial(row.intAt(3));
            action->setMove(row.intAt(4));
            action->setStruck(row.intAt(5));
            action->setDie(row.intAt(6));
            action->setIdle(row.intAt(7));
            return action;
        },
        [&model] { return BDRoleAction::create(model); }, model);
}

BDBuff* BattleDB::getBDBuffByName(const std::string& name) {
    if (name.empty()) return nullptr;
    return queryOne(
        "[getBDBuffByName]SQLite exception: ", kBuffSql,
        [this](const Row& row) {
            return BDBuff::create(row.textAt(0), row.intAt(1), getBDSfxBySfx(row.textAt(2)),
                                  getBDSfxBySfx(row.textAt(3)));
        },
        none<BDBuff>, name);
}

// The null test comes first because building a std::string from a null pointer is undefined.
BDBuff* BattleDB::getBDBuffByName(const char* name) {
    return name ? getBDBuffByName(std::string(name)) : nullptr;
}
