#pragma once
// The battle database's presentation records as the battle report records take
// them while they are read.
//
// A report names the same few skills, buffs and items hundreds of times. While a
// Scope lives (BattleReportVO opens one for the whole tree), each code, name or id
// is asked of the database once; every record that names it gets a copy of its
// own, sharing the effects (BDSfx), so the records stay as independent as if each
// had asked: the playback sets a skill's sound per action. Without a scope every
// call asks the database. Answers are as BattleDB gives them: a default skill for
// an unknown code, a default item holding only the id, no buff for an unknown or
// empty name. GL thread only.

#include <string>

class BDBuff;
class BDEquipment;
class BDSkill;

class BattleLookups {
public:
    BattleLookups() = delete;

    // Remembers the answers while it lives; a scope opened inside another one
    // shares the outer one's answers.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool outermost_;
    };

    // Autoreleased records, as BattleDB's look-ups of the same name.
    static BDSkill* skill(const std::string& code);
    static BDBuff* buff(const std::string& name);
    static BDEquipment* equipment(int id);
};
