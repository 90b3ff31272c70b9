/*
 * Lays down the tables and columns of the client's two databases as one constant description, and
 * looks up single rows of a loaded database. A `LocalDatabase` carries a pointer to such a
 * description, and the lookup takes the key column from it, so putting another column first in a
 * table also changes what that table is searched by. The profession lookup at the end stands apart
 * and needs no database.
 */
#include "server/LocalData.h"

namespace standin {

namespace {

constexpr ColumnKind I = ColumnKind::kInteger;
constexpr ColumnKind T = ColumnKind::kText;

}  // namespace

const std::vector<DatabaseSchema>& localDatabases() {
    // Built on the first call and kept until the program ends, so pointers into it stay valid.
    static const std::vector<DatabaseSchema> databases = {
        {"game.db",
         "gamedb.json",
         {
             {"sys_article",
              {{"id", I}, {"name", T}, {"description", T}, {"article_type", I}, {"pack_type", I},
               {"disposable", I}, {"sellable", I}, {"tradable", I}, {"bankable", I}, {"producable", I},
               {"value", I}, {"return_value", I}, {"min_actor_level", I}, {"min_actor_realm", I},
               {"singularity", I}, {"small_icon", T}, {"sfx", T}, {"target", I}, {"using_occasion", I},
               {"locality", T}}},
             {"sys_equipment",
              {{"id", I}, {"grade", I}, {"level", I}, {"min_magic_attack", I}, {"max_magic_attack", I},
               {"magic_defense", I}, {"position", I}, {"profession", T}, {"min_realm", I}, {"hp", I}}},
             {"sys_property", {{"id", I}, {"type", I}, {"confirm", I}, {"group_id", I}, {"priority", I}}},
             {"sys_equipment_upgrade", {{"equipment_id", I}, {"next_equipment_id", I}, {"money_cost", I}}},
             {"sys_equipment_upgrade_material", {{"equipment_id", I}, {"material_id", I}, {"amount", I}}},
             {"sys_equipment_enhancement",
              {{"level", I}, {"grade", I}, {"star", I}, {"hp", I}, {"attack", I}, {"defence", I},
               {"money_cost", I}, {"material", I}, {"material_amount", I}, {"step", I}}},
         }},
        {"battle.db",
         "battledb.json",
         {
             {"bd_sfx",
              {{"sfx", T}, {"frames", I}, {"interval", I}, {"background", I}, {"direction", I},
               {"start_frame", I}}},
             {"bd_skill",
              {{"code", T}, {"name", T}, {"action", T}, {"gap", I}, {"attacker_sfx", T}, {"target_sfx", T},
               {"taker_sfx", T}}},
             {"bd_skill_sound", {{"model", T}, {"skill", T}, {"sound", T}}},
             {"bd_equipment",
              {{"id", I}, {"name", T}, {"sfx", T}, {"icon", T}, {"text", T}, {"action", T}, {"text_sfx", T}}},
             {"bd_role_action",
              {{"model", T}, {"normal", I}, {"cast", I}, {"special", I}, {"move", I}, {"struck", I}, {"die", I},
               {"idle", I}}},
             {"bd_buff", {{"name", T}, {"buff_index", I}, {"loop_sfx", T}, {"active_sfx", T}}},
         }},
    };
    return databases;
}

// `schema` must be set before the call. The result points into `tables`, so it holds only while
// those rows are left unchanged. Where several rows share a key, as the materials of one
// `equipment_id` may, the others are reached through `rows()`.
const Json::Value* LocalDatabase::row(const char* table, const Json::Value& key) const {
    const TableSchema* schema = nullptr;
    for (const TableSchema& t : this->schema->tables) {
        if (std::string(t.name) == table) schema = &t;
    }
    if (!schema) return nullptr;
    for (const Json::Value& r : rows(table)) {
        // JSON values are equal only when their types match too: the text "5" does not find a row
        // whose key is the number 5.
        if (r[schema->columns.front().name] == key) return &r;
    }
    return nullptr;
}

std::string professionModel(int professionId) {
    static const char* const kElements[] = {"MET", "WOD", "FIR", "WAT", "EAR"};
    // The range is tested before the index is formed: 1 gives "MET", 5 gives "EAR", 0 and 6 give
    // the empty string.
    return professionId >= 1 && professionId <= 5 ? kElements[professionId - 1] : "";
}

}  // namespace standin
