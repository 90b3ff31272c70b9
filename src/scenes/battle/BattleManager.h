#pragma once
// The battle playback manager: one per process, made by the screen cache on first
// use (ViewManager::getBattleManager, with create()) and reached through it. It
// asks the game server for a battle (or takes a report at hand), keeps the report
// being played and the roster of the current fight, and drives the battle scene,
// its delegate, through the playback machine; at the end it tells the server the
// fight is over, applies the outcome to the player and closes the battle.
//
// The roster: at the start of every fight (setupBattleReport) the fight's fighters
// become RoleVOs in two dictionaries, attackers (role types 1 and 2) and defenders
// (3 and 4), keyed "%d-%d" by role type and role id and numbered in the report's
// order from ZQ id 1000 and 2000. It lives until the next fight or battle rebuilds
// it, so a replay numbers the fighters the same way.
//
// The machine hands the delegate one step at a time (fight start, round start,
// each action, round end, fight end) and waits for that step's callback(); the
// next step then runs on the following frame. A step handed out is a token: only
// the one callback() that answers it moves the machine on, and a callback() while
// no step is outstanding (a second one, or one from an animation of a step that
// was cut short) is ignored with a log line, so a fight never advances twice. A
// further fight starts on the callback() of the fight end before it.
//
// What the report lacks is passed over rather than handed on: the fights, rounds
// and actions end at the first element that is no record of their kind; a report
// without fights goes straight to the outcome, a fight without rounds to its end,
// a round without start states to its actions and a round without actions to its
// end; start states of fighters not in the roster are left out. GL thread only.

#include <string>

#include "engine/base/Object.h"
#include "services/RequestInfo.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class BattleManager;
class BattleReportVO;
class FightActionVO;
class FightResultVO;
class FightRoleStatusVO;
class FightRoundVO;
class GameService;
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
    // The machine's states.
    enum State : int {
        kIdle = 0,        // no playback, or playback ended
        kFightStart = 1,  // a fight is to begin
        kRoundStart = 2,  // a round is to begin
        kActions = 3,     // the round's actions are being played
        kRoundEnd = 4,    // the round is to end
        kFightEnd = 5,    // the fight is to end
        kOutcome = 6,     // every fight is over; the outcome is to be shown
    };

    // The engine notification posted when the battle view goes, with an engine
    // Boolean: the report's victory, or false when the battle request failed.
    static constexpr const char* kViewRemovedNotification = "NFN_BATTLE_VIEW_REMOVED";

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

    // The battle scene; not retained. The scene registers itself at set-up and
    // withdraws when it ends.
    BattleManagerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(BattleManagerDelegate* delegate) { delegate_ = delegate; }
    // The battle being played (retained); it stays after the battle until the next
    // one replaces it, for the result dialog and a replay.
    BattleReportVO* getBattleReport() const { return report_; }
    void setBattleReport(BattleReportVO* report);

    // ---- starting a battle
    // Asks the game server for a battle against the map monster group `mapMonsterId`
    // on the map of base map id `mapId` ("startPVCBattle"), or against the player
    // `actorId` in a battle of `type` ("startPVPBattle"); the reply starts the
    // playback (battleReportResult) or ends the battle view (invokeServerFalut).
    void startPVCBattle(int mapMonsterId, const std::string& mapId, bool force);
    void startPVPBattle(int type, int actorId, bool force);
    // Plays a report that is at hand (a push, a screen that was given one).
    void startBattle(BattleReportVO* report);
    // The battle request's handlers. A refusal shows its status's message (the
    // table in the source; the generic failure otherwise), a success that holds no
    // report shows the network-error message; a transport fault shows the network
    // error after the view is down. On every failure the manager keeps its previous
    // report, clears battling, posts kViewRemovedNotification with false and ends
    // the battle scene.
    void battleReportResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* fault);

    // ---- set-up
    // Takes down a battle still on (removeBattleView), then fight index 0, battling
    // set, and the current map's base map id and serial code remembered.
    void initBattleManager();
    // The fight at the fight index from its first round: a new roster, state 1 and
    // the first step scheduled.
    void playBattle();

    // ---- position in the report; none past the end of a list, at an element that
    // is no record of its kind, or without a report
    // The report's fight at the fight index.
    FightResultVO* currentFight() const;
    // The current fight's round at the round index.
    FightRoundVO* currentRound() const;
    // The current round's action at the action index.
    FightActionVO* currentAction() const;
    int getState() const { return state_; }
    int getFightIndex() const { return fightIndex_; }
    int getRoundIndex() const { return roundIndex_; }
    int getActionIndex() const { return actionIndex_; }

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

    // ---- the machine
    // The delegate's answer to the step it was handed: schedules the next step for
    // the next frame. Ignored, with a log line, while no step is outstanding.
    void callback();
    // Whether a step was handed out and its callback() has not come yet.
    bool isStepOutstanding() const { return stepOutstanding_; }
    // One step of the machine (scheduled by callback and playBattle). It waits,
    // keeping its step outstanding, while the machine is idle, without a battle
    // scene or while the scene's skip flag is set.
    void _callback(float dt);

    // ---- the outcome
    // Plays the same report again from its first fight, without its rewards.
    void replay();
    // Ends the playback and shows the outcome: unless replaying, the player's
    // figures and changes applied and the awards (or losses) shown, once; then the
    // battle-won tip and the view removed after a victory, the result dialog after
    // a defeat. Also run by the HUD's stop.
    void showBattleReport();
    // The report's figures for the leading actor and the owned mercenaries.
    void refreshActor();
    // Closes the battle once: the result dialog taken off, kViewRemovedNotification
    // posted with the report's victory, the scene ended, and the player sent home
    // when the report says so. Nothing while no battle is on.
    void removeBattleView();
    // Tells the server that the player's fight `battleId` of the report is over
    // ("removeActorFightStatus"); nothing without a report. A refusal or a fault is
    // logged.
    void removeActorFightStatus();
    void removeFightStatusResult(engine::Object* reply);
    void removeFightStatusFault(engine::Object* fault);
    // The report's victory; a group battle is one of type 3 or 4. False without a report.
    bool isWin() const;
    bool isGroupBattle() const;

    // ---- cards of the fighters (no caller yet)
    // Asks for a player's card under the loading message; a refusal is logged as
    // "%d - Get actorInfo data failed!".
    void showActorInfo(int actorId);
    void actorInfoResult(engine::Object* reply);
    // Asks for a monster's card under the loading message; the reply only ends the
    // wait.
    void showMonsterInfo(int monsterId);
    void monsterInfoResult(engine::Object* reply);
    void showMercenaryInfo(int /*mercenaryId*/) {}
    // The fault of either card: the network-error message.
    void invokeServerFalut2(engine::Object* fault);

private:
    BattleManager() = default;

    // ---- the machine's work
    // Runs states until one hands the delegate a step or the playback ends.
    void step();
    // State 2: the round's start states as roles in a new array, in order.
    engine::Array* roundStart();
    // State 3: the current action made ready for the delegate, the position moved on.
    FightActionVO* executeAction();
    // State 6: the machine stops, the server is told and the outcome shown.
    void battleOver();
    // The fight at the fight index from its first round: new roster, state 1.
    void setUpFight();
    void scheduleStep();
    // Marks a step as handed out, just before the delegate is called.
    void handOut();
    // The failure of a battle request: battling cleared, the view removed with false.
    void battleRequestFailed();
    // The game service with the manager registered for its next request.
    GameService* listenFor(ServiceFn result, ServiceFn fault);

    BattleManagerDelegate* delegate_ = nullptr;
    BattleReportVO* report_ = nullptr;            // retained
    engine::Dictionary* attackRoles_ = nullptr;   // retained
    engine::Dictionary* defenseRoles_ = nullptr;  // retained
    bool battling_ = false;
    std::string inBaseMapId_;
    std::string inMapSerialCode_;
    bool replaying_ = false;
    int state_ = kIdle;
    // The position in the report, counted from 0.
    int fightIndex_ = 0;
    int roundIndex_ = 0;
    int actionIndex_ = 0;
    bool stepOutstanding_ = false;
};
