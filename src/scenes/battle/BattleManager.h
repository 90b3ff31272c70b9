#pragma once
// The battle playback manager: one per process, made by the screen cache on first
// use (ViewManager::getBattleManager, with create()) and reached through it. It
// keeps the report being played and the roster of the current fight, and drives
// the battle scene, its delegate, through the playback machine.
//
// The roster: at the start of every fight (setupBattleReport) the fight's fighters
// become RoleVOs in two dictionaries, attackers (role types 1 and 2) and defenders
// (3 and 4), keyed "%d-%d" by role type and role id and numbered in the report's
// order from ZQ id 1000 and 2000. It lives until the next fight or battle rebuilds
// it, so a replay numbers the fighters the same way. GL thread only.

#include <string>

#include "engine/base/Object.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class BattleManager;
class BattleReportVO;
class FightActionVO;
class FightResultVO;
class FightRoleStatusVO;
class RoleVO;

// What the battle scene plays, one step at a time; after each step's animation it
// calls BattleManager::callback() once.
class BattleManagerDelegate {
public:
    virtual ~BattleManagerDelegate() = default;
    // A fight begins; the names of its two sides.
    virtual void bm_battleStart(BattleManager* manager, const std::string& attackerName,
                                const std::string& defenderName) = 0;
    // A round begins: the round's RoleVOs, in the order of its start states and
    // holding those states; `round` counts from 0.
    virtual void bm_roundStart(BattleManager* manager, engine::Array* roles, int round) = 0;
    // An action to play (its own class), playback ids filled.
    virtual void bm_action(BattleManager* manager, FightActionVO* action) = 0;
    virtual void bm_roundEnd(BattleManager* manager, int round) = 0;
    // A fight is over; `win` is always false.
    virtual void bm_battleEnd(BattleManager* manager, bool win) = 0;
};

class BattleManager : public engine::Object {
public:
    // No delegate and no report, every number 0, both flags false, both texts empty.
    static BattleManager* create();
    ~BattleManager() override;

    // The roster (retained).
    virtual engine::Dictionary* getAttackRoles() const { return attackRoles_; }
    virtual void setAttackRoles(engine::Dictionary* roles);
    virtual engine::Dictionary* getDefenseRoles() const { return defenseRoles_; }
    virtual void setDefenseRoles(engine::Dictionary* roles);
    // A battle is on: from the playback's set-up until its view is removed or its
    // request fails.
    virtual bool getBattling() const { return battling_; }
    virtual void setBattling(bool battling) { battling_ = battling; }
    // The map on which the battle started (copied texts).
    virtual const std::string& getInBaseMapId() const { return inBaseMapId_; }
    virtual void setInBaseMapId(const std::string& id) { inBaseMapId_ = id; }
    virtual const std::string& getInMapSerialCode() const { return inMapSerialCode_; }
    virtual void setInMapSerialCode(const std::string& code) { inMapSerialCode_ = code; }
    virtual bool getIsReplay() const { return replaying_; }
    virtual void setIsReplay(bool replaying) { replaying_ = replaying; }

    // The battle scene; not retained.
    BattleManagerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(BattleManagerDelegate* delegate) { delegate_ = delegate; }
    // The battle being played (retained); it stays after the battle until the next
    // one replaces it.
    BattleReportVO* getBattleReport() const { return report_; }
    void setBattleReport(BattleReportVO* report);

    // The report's fight at the fight index; none past the last fight, without a
    // report, or where the report holds no fight record.
    FightResultVO* currentFight() const;

    // ---- the roster
    // New dictionaries of the current fight's fighters (the old ones let go),
    // walked in order up to the first element that is not a fighter record;
    // fighters of other role types than 1 to 4 are left out and use no number, and
    // a fighter listed twice under one key replaces the first but used up its
    // number. Each side is written to the log, then, on a device short of memory,
    // the cached screens and the engine's caches are purged.
    void setupBattleReport();
    // The fighter of that role id and role type; none for role types other than 1
    // to 4 and for a fighter not in the roster.
    RoleVO* getRole(int roleId, int roleType) const;
    // The fighter that `status` names, holding the status's hit and magic points
    // (current and maximum), buffs and, when it lies on the field, its cell (a cell
    // outside is refused with a log line: the fighter keeps the cell it had). None,
    // changing nothing, for a fighter not in the roster.
    RoleVO* getBattlingRole(FightRoleStatusVO* status);
    // Fills the playback ids of `action` and of its effects' takers, and a skill's
    // sound, then gives the action back. A move whose target cell lies outside the
    // field is refused with a log line and keeps actor id 0, so that the scene
    // plays it as a move of no fighter.
    FightActionVO* setupFightAction(FightActionVO* action);

private:
    BattleManager() = default;

    BattleManagerDelegate* delegate_ = nullptr;
    BattleReportVO* report_ = nullptr;            // retained
    engine::Dictionary* attackRoles_ = nullptr;   // retained
    engine::Dictionary* defenseRoles_ = nullptr;  // retained
    bool battling_ = false;
    std::string inBaseMapId_;
    std::string inMapSerialCode_;
    bool replaying_ = false;
    // The position in the report, counted from 0. The machine's state and the
    // round and action positions join it with the machine.
    int fightIndex_ = 0;
};
