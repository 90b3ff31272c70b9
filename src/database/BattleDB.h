#pragma once
// The reader of the local, read-only battle database "battle.db" in the download
// folder: how skills, items, status effects and fighter models look and sound on
// the battle field. Battle reports ask it while they are parsed and the battle
// playback while it animates.
//
// Every lookup binds and steps one of the reader's kept statements (LocalDB); the
// codes, names and models come from battle reports and are always bound, never
// written into the text. Nothing is cached. A missing or damaged file is logged once when
// opened; from then on every lookup gives its default without touching the file.
// A failing statement is reported on standard output and gives the default too.
// Defaults keep a battle playable: skills gap 2 and silent, the default frame
// counts, no effects, no buffs. Records handed out are autoreleased. GL thread only.

#include <string>

#include "database/LocalDB.h"

class BDBuff;
class BDEquipment;
class BDRoleAction;
class BDSfx;
class BDSkill;
class BDSkillSound;

class BattleDB : public LocalDB {
public:
    // The one shared reader, which opens databasePath() on first use and keeps it
    // (or its failure) for the life of the process; or the reader put in its place.
    static BattleDB* getInstance();
    // Puts `reader` in place of the shared one (tests give their own file); none
    // brings the shared one back. The caller keeps it alive meanwhile.
    static void setInstance(BattleDB* reader);
    // Back to a fresh start: the shared reader closes, and the next getInstance opens
    // the file again. The game keeps its reader for the process; the test harness
    // calls this between tests, whose writable folders differ.
    static void resetInstance();
    // The engine's writable path, then "vadazu/battle.db".
    static std::string databasePath();

    // Opens the file at `path` read-only; it is never created or written.
    explicit BattleDB(const std::string& path);
    ~BattleDB();

    // The presentation of skill `code` with its three effects resolved; the default
    // BDSkill::create(code) without a row.
    BDSkill* getBDSkillByCode(const std::string& code);
    // The effect with key `sfx`; none without a row.
    BDSfx* getBDSfxBySfx(const std::string& sfx);
    // The sound of `skill` for fighter `model`; without a row, one with the asked
    // model and skill and an empty sound.
    BDSkillSound* getBDSkillSound(const std::string& model, const std::string& skill);
    // The battle presentation of item `id` with its effect; the default
    // BDEquipment::create(id) without a row.
    BDEquipment* getBDEquipmentById(int id);
    // The action frame counts of `model`; the default BDRoleAction::create(model)
    // without a row.
    BDRoleAction* getBDRoleActionByModel(const std::string& model);
    // The buff `name` with its loop and activation effects; none without a row, and
    // none at once, without a statement, for an empty or null name.
    BDBuff* getBDBuffByName(const std::string& name);
    BDBuff* getBDBuffByName(const char* name);

};
