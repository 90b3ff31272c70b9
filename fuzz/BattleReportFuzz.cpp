// Arbitrary text through the battle report road: the parse, the report reader with
// its battle-database look-ups, the roster set-up of the fight, every round's start
// states and actions resolved as the playback does, and the cells the scene would
// take from them (fighter places, move targets through the path finder, knock-back
// values). Nothing may crash, leak or hit undefined behaviour.

#include <SQLiteCpp/Database.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Models/JsonObject.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/FightActionVO.h"
#include "Models/model/FightEffectVO.h"
#include "Models/model/FightResultVO.h"
#include "Models/model/FightRoleStatusVO.h"
#include "database/BattleDB.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/FindPath.h"
#include "scenes/battle/RoleVO.h"

namespace {

// A few rows of each table, so that look-ups find records as well as defaults.
const char* const kBattleSql = R"(
create table bd_sfx (sfx text primary key, frames integer, interval integer, background integer,
                     direction integer, start_frame integer);
create table bd_skill (code text primary key, name text, action text, gap integer, attacker_sfx text,
                       target_sfx text, taker_sfx text);
create table bd_skill_sound (model text, skill text, sound text, primary key (model, skill));
create table bd_equipment (id integer primary key, name text, sfx text, icon text, text text, action text,
                           text_sfx text);
create table bd_role_action (model text primary key, normal integer, cast integer, special integer,
                             move integer, struck integer, die integer, idle integer);
create table bd_buff (name text primary key, buff_index integer, loop_sfx text, active_sfx text);
insert into bd_sfx values ('hit', 6, 80, 1, 2, 3);
insert into bd_skill values ('SLASH', 'Slash', 'attack', 3, 'hit', 'hit', 'none');
insert into bd_skill_sound values ('m01', 'SLASH', 'slash.ogg');
insert into bd_skill_sound values ('WOD', 'SLASH', 'wood.ogg');
insert into bd_equipment values (2001, 'Potion', 'hit', 'icon', '+50', 'drink', 'float');
insert into bd_buff values ('poison', 2, 'hit', 'hit');
)";

// The battle database for the run, in a folder of its own that goes at exit.
class FuzzBattleDB {
public:
    FuzzBattleDB() {
        char pattern[] = "/tmp/zelk-fuzz-battle-XXXXXX";
        folder_ = mkdtemp(pattern) ? pattern : "/tmp";
        const std::string path = folder_ + "/battle.db";
        {
            SQLite::Database writer(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            writer.exec(kBattleSql);
        }
        reader_ = new BattleDB(path);
        BattleDB::setInstance(reader_);
    }
    ~FuzzBattleDB() {
        BattleDB::setInstance(nullptr);
        delete reader_;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
    BattleDB* reader_ = nullptr;
};

// The field as the scene keeps it: [column][row], 1 where a fighter stands.
struct Field {
    std::vector<std::vector<int>> cells =
        std::vector<std::vector<int>>(BattleField::kColumns, std::vector<int>(BattleField::kRows));
    std::vector<const int*> columns;
    Field() {
        for (const auto& column : cells) columns.push_back(column.data());
    }
    void occupy(const RoleVO* role) {
        if (BattleField::contains(role->getMapX(), role->getMapY())) cells[role->getMapX()][role->getMapY()] = 1;
    }
};

void playEffects(BattleManager* manager, engine::Array* effects) {
    for (FightEffectVO* effect : engine::each<FightEffectVO>(effects)) {
        if (FightRoleStatusVO* summon = effect->getSummon()) manager->getBattlingRole(summon);
        for (FightEffectDataVO* data : engine::each<FightEffectDataVO>(effect->getData())) {
            int column, row;
            if (data->getType() == 20) BattleField::knockBackCell(data->getValue(), column, row);
        }
    }
}

// The moves of a round walk from their fighter's cell to their target.
void playMove(BattleManager* manager, FightActionMoveVO* move, FindPath* finder, Field& field) {
    const RoleVO* mover = move->getActorZQId() ? manager->getRole(move->getActorId(), move->getActorType()) : nullptr;
    if (!mover || !BattleField::accepts(move->getX(), move->getY(), "move target")) return;
    finder->searchPath(finder->cellIndex(mover->getMapX(), mover->getMapY()),
                       finder->cellIndex(move->getX(), move->getY()), field.columns.data());
    finder->doRelease();
}

void playReport(BattleManager* manager, BattleReportVO* report, FindPath* finder) {
    manager->setBattleReport(report);
    manager->setupBattleReport();
    FightResultVO* fight = manager->currentFight();
    if (!fight) return;
    for (FightRoundVO* round : engine::each<FightRoundVO>(fight->getRounds())) {
        Field field;
        for (FightRoleStatusVO* status : engine::each<FightRoleStatusVO>(round->getInitRoleStatus())) {
            if (RoleVO* role = manager->getBattlingRole(status)) field.occupy(role);
        }
        for (FightActionVO* action : engine::each<FightActionVO>(round->getActions())) {
            manager->setupFightAction(action);
            if (auto* skill = dynamic_cast<FightActionSkillVO*>(action)) playEffects(manager, skill->getEffects());
            if (auto* status = dynamic_cast<FightActionStatusVO*>(action)) playEffects(manager, status->getEffects());
            if (auto* item = dynamic_cast<FightActionArticleVO*>(action)) playEffects(manager, item->getEffects());
            if (auto* move = dynamic_cast<FightActionMoveVO*>(action)) playMove(manager, move, finder, field);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // First, so that what is made on the first run is let go of by a pool that drains.
    engine::PoolScope pool;
    static FuzzBattleDB database;
    static bool quiet = (engine::LogSink::setEcho(false), true);
    (void)quiet;
    static BattleManager* manager = [] {
        BattleManager* made = BattleManager::create();
        made->retain();
        return made;
    }();
    static FindPath* finder = [] {
        FindPath* made = FindPath::create();
        made->retain();
        made->onSetBasicData(BattleField::kColumns, BattleField::kRows, 9);
        return made;
    }();

    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value value;
    JsonObject::JsonToValue(text.c_str(), value);
    const Json::Value& result = json::member(value, "resultData");
    for (const Json::Value* body : {&result, static_cast<const Json::Value*>(&value)}) {
        if (BattleReportVO* report = BattleReportVO::createWithJsonValue(*body)) playReport(manager, report, finder);
    }
    // The report of this input goes with its pool, not with the next input.
    manager->setBattleReport(nullptr);
    engine::LogSink::clear();
    return 0;
}
