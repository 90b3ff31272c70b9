#pragma once
// One fighter on the battle field: the figure with its shadow, rank halo, HP bar,
// skill-effect and state-effect sprites, and the figure's animations (standby,
// attack, injured, death, walk, revive), the skill effect shown on it and the
// looping state (buff) effects. The battle scene makes one per participant,
// places it on the field and drives it action by action; the fighter answers
// through two notifications while it attacks and through its delegate (the scene)
// when it walks into a new cell, stops walking, starts or ends a counted effect,
// and ends a death.
//
// Frames come from the shared frame cache (the scene loads the sheets):
//   figure        "<sheet>_<facing>_<action>_<frame>.png"
//   skill effect  "<effect>_<direction>_<frame>.png" (direction "0": none)
//   state effect  "<state>_0_<frame>.png"
//   halo          "<halo>_<frame>.png"
// Sheet, effect and state names come from reports and the battle database, so a
// name that is not plain (letters, digits, "_" and "-", see RoleVO::isPlainName)
// is refused with a log line: a refused sheet shows the default figure, a refused
// effect or state is treated as one whose frames are missing.
//
// Time: the attack, the skill effect and the walk read the engine's millisecond
// clock (ZQUtils::getCCTime) on every frame, so a slow frame shows the frame that
// matches the time; standby, injured, death, walk frames, the state loop and the
// halo run on their own intervals. Each of the three clocked animations keeps its
// own last reading, so that two running at once do not take each other's time.
//
// A figure whose sheet lacks its first standby frame ("defaultRole.png" shows
// instead, SrcExists false) runs no figure animation and answers an attack at once
// with "AttackPlayer" and "Attackframe" 4, so that playback never waits on it.
// GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/sprite/Sprite.h"

namespace ce {
class CEProgress;
}
namespace engine {
class Array;
class Node;
}  // namespace engine
class BDBuff;
class BDSfx;
class FightPlayer;
class RoleVO;

// What a fighter asks of the battle scene. The scene counts the effects that run
// on its fighters and decides when an action is over.
class FightPlayerDelegate {
public:
    // Who asks for the end-of-action wait. Both may come in one action: when the
    // last counted effect ends while the action's attack has yet to reach its last
    // frame, the wait is to start at that frame instead; exactly one wait (and one
    // BattleManager::callback()) per action.
    enum class WaitCause {
        // A fighter's counted effect ended and the scene's count is at 0 or below
        // (asked by the fighter).
        kEffectsEnded,
        // The attack reached its last frame ("Attackframe" 4) with no counted
        // effect running (the scene's own).
        kAttackEnded,
    };

    virtual ~FightPlayerDelegate() = default;
    // Draw the fighter at depth z among the field's children; the fighter walked
    // into a new cell.
    virtual void doReorderChild(FightPlayer* fighter, int z) {
        (void)fighter;
        (void)z;
    }
    // The fighter finished walking its path (or was given none).
    virtual void doStopMoveCall() {}

    // Adds delta to the scene's count of running effects: +1 when a fighter's
    // effect is set and its first frame exists, minus the fighter's count when the
    // effect ends.
    virtual void doSetSFXCount(int delta) = 0;
    virtual int getSfxCount() const = 0;
    // Start the end-of-action wait.
    virtual void doCallAttackPlayerBack(WaitCause cause) = 0;
    // The fighter's death animation ended: the death no longer holds the action
    // back (always false from a fighter).
    virtual void setPlayDeath(bool pending) = 0;
};

// The fighter's properties, in their slot order: plain values (type, name,
// value at creation), texts, and retained objects (the setter retains the new one
// and releases the old one; the destructor releases them all).
#define FIGHT_PLAYER_PROPERTIES(VALUE, TEXT, OBJECT) \
    VALUE(int, Jtx, -1)                              \
    VALUE(int, Jty, -1)                              \
    VALUE(int, DefeType, 0)                          \
    VALUE(int, Mapx, 0)                              \
    VALUE(int, Mapy, 0)                              \
    VALUE(int, PrvMapx, 0)                           \
    VALUE(int, PrvMapy, 0)                           \
    VALUE(int, DnyHp, 0)                             \
    VALUE(int, DnyMp, 0)                             \
    VALUE(int, DnyMaxHp, 0)                          \
    VALUE(int, DnyMaxMp, 0)                          \
    VALUE(int, SfxDirection, 0)                      \
    VALUE(int, AttDirection, 1)                      \
    VALUE(bool, IsAddRold, false)                    \
    VALUE(bool, SrcExists, true)                     \
    VALUE(bool, IsCheckDeath, false)                 \
    VALUE(bool, IsDeath, false)                      \
    VALUE(bool, IsInjured, false)                    \
    VALUE(bool, IsYunXuan, false)                    \
    VALUE(bool, IsMash, false)                       \
    VALUE(bool, IsReviveRole, false)                 \
    TEXT(PDirection)                                 \
    TEXT(SfxName)                                    \
    TEXT(SfxDirect)                                  \
    TEXT(PlayerName)                                 \
    OBJECT(engine::Sprite, RoleSprite)               \
    OBJECT(engine::Sprite, SprHalo)                  \
    OBJECT(engine::Sprite, StateSpr)                 \
    OBJECT(engine::Sprite, SfxSpr)                   \
    OBJECT(engine::Sprite, Yy)                       \
    OBJECT(ce::CEProgress, Timer)                    \
    OBJECT(RoleVO, BattleRole)                       \
    OBJECT(engine::Array, StateSfxArray)

class FightPlayer : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // Posted while attacking: the fighter itself, on every frame of the hit.
    static constexpr const char* kAttackPlayerNotification = "AttackPlayer";
    // Posted while attacking: an engine integer holding the attack frame, on every
    // frame, 4 at the end.
    static constexpr const char* kAttackFrameNotification = "Attackframe";
    static constexpr int kHpBarTag = 1001;
    static constexpr int kEffectTag = 901;
    // The attack's frame count; "Attackframe" with it ends the attack.
    static constexpr int kAttackFrames = 4;
    // Cells a second.
    static constexpr float kWalkSpeed = 16.0f;
    // Opacity of the figure and its shadow once dead.
    static constexpr int kDeadOpacity = 158;

    // Figure kinds: a player character (role types 1 and 3), any other figure.
    enum { kPlayerFigure = 1, kOtherFigure = 2 };

    FightPlayer() = default;
    ~FightPlayer() override;

    static FightPlayer* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // Stops every animation of the fighter.
    void onExit() override;

#define FIGHT_PLAYER_VALUE(Type, Name, initial)                 \
    virtual Type get##Name() const { return Name##_; }          \
    virtual void set##Name(Type value) { Name##_ = value; }
#define FIGHT_PLAYER_TEXT(Name)                                         \
    virtual const std::string& get##Name() const { return Name##_; }    \
    virtual void set##Name(const std::string& value) { Name##_ = value; }
#define FIGHT_PLAYER_OBJECT(Type, Name)                 \
    virtual Type* get##Name() const { return Name##_; } \
    virtual void set##Name(Type* value);
    FIGHT_PLAYER_PROPERTIES(FIGHT_PLAYER_VALUE, FIGHT_PLAYER_TEXT, FIGHT_PLAYER_OBJECT)
#undef FIGHT_PLAYER_VALUE
#undef FIGHT_PLAYER_TEXT
#undef FIGHT_PLAYER_OBJECT

    // The scene; not retained.
    FightPlayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(FightPlayerDelegate* delegate) { delegate_ = delegate; }

    // ---- building and placing
    // Builds the figure from `sheet` facing "L" or "R", of figure kind 1 or 2
    // (any other counts as 2), on side 1 (attackers) or 2; `layer` is not used.
    // The halo of a monster is chosen from the battle record, which the scene
    // gives first. Once per fighter; a second call is refused with a log line.
    void doCreatFightPlayer(const std::string& sheet, const std::string& facing, int figureKind,
                            engine::Node* layer, int side);
    // The figure kind it was built as (kPlayerFigure or kOtherFigure).
    int getFigureKind() const { return figureKind_; }
    // The fighter's cell, and its cell before the last push.
    void doSetPlayerPosition(int x, int y);
    // The screen point of a cell's fighter anchor: the field's projection for the
    // visible size read at creation.
    engine::Point getRolePositionByTilePoint(const engine::Point& cell) const;
    // The field's projection of a cell (column, row) on a visible area of that
    // size: one row up from the cell's isometric place on the field map, which
    // the scene centres on the screen. The scene places its fighters with it.
    static engine::Point fieldPosition(const engine::Point& cell, const engine::Size& visible);

    // ---- the battle record
    // Applies the pending changes of the maxima, then of current HP and MP: each
    // capped at its new maximum and floored at 0 (a maximum too); refreshes the HP
    // bar and clears the pending changes.
    void updateHpValue();
    // Depth, opacity, halo and HP bar as IsDeath says: a dead figure draws at
    // depth 0, faded, without HP bar and halo.
    void doSetPlayerStatus();

    // ---- figure animations (none runs when SrcExists is false)
    void doPlayStandbyAction();
    // Turns towards `target` (none: keeps its facing) and plays the attack of that
    // action number. "AttackPlayer" comes on every tick at `hitFrame` (taken into
    // 0 to 4), or once just after it when a slow tick skipped it; "Attackframe"
    // on every tick, 4 at the end.
    void doPlayAttackAction(int actionNumber, FightPlayer* target, int hitFrame);
    void doPlayInjuredAction();
    void doPlayDeathAction();
    // Ends a running death at its last frame.
    void doStopDeathAction();
    void doPlayWalkAction();
    void doPlayReviveRole();
    // Shows frame `frame` of the running figure animation; a missing frame leaves
    // the figure as it is and is logged once per name.
    void doSetSpriteFrameName(int frame);

    // ---- walking (Mapx and Mapy stay; the scene sets them for the move)
    // Walks along `path` (cells, nearest first) at kWalkSpeed, turning at each
    // cell; an empty path ends the walk at once.
    void doStartMoveToPoint(const std::vector<engine::Point>& path);
    void setLogicPathVector(const std::vector<engine::Point>& path);
    // Turns the figure towards the first cell of the path (the arguments are not
    // used).
    void doMoveToPoint(int x, int y);
    void doStopRoleMove();
    bool isMoving() const { return moving_; }

    // ---- the skill effect
    // Sets the effect to play on the figure with that direction ("L", "R"; "0"
    // for effects without directions) and mirror sign (1, -1; 0 counts as 1).
    // Nothing for no effect, a dead figure, or while an effect is counted. The
    // effect counts in the scene when its first frame exists.
    void doSetSFX(BDSfx* sfx, const std::string& direction, int mirror);
    // Starts the set effect once `attackFrame` reaches its start frame (or 4).
    void doPlaySFX(int attackFrame);
    void effectEnd();
    // The effect set and not yet ended: waiting for its start frame or playing.
    bool hasEffect() const { return effectPending_ || effectCount_ > 0; }

    // ---- state effects
    void doSetStateSFX(BDBuff* buff, bool add);
    // Keeps the state effects named among `buffs` (BDBuff), drops the others.
    void doCheckStateSFX(engine::Array* buffs);
    void doSetInfoToPlaySFX();
    void doPlayYunxuan();
    void doEndYunxuan();

    // The rank halo of a monster (monster type 4, or type 2 of grade 9, 5 or 4),
    // turning on its own; made once, by doCreatFightPlayer.
    void doCreateHalo();

    // ---- what the figure does now
    bool isAttacking() const { return attacking_; }
    int getActionNumber() const { return actionNumber_; }
    int getAttackFrame() const { return attackFrame_; }
    const std::string& getStateName() const { return stateName_; }

    // ---- scheduled selectors
    void onPlayStandbyAction(float dt);
    void onPlayAttackAction(float dt);
    void onPlayInjuredAction(float dt);
    void onPlayDeathAction(float dt);
    void onPlayWalkAction(float dt);
    void moveScheduleCall(float dt);
    void playerEffect(float dt);
    void yunxuanEffect(float dt);
    void doPlayHaloAction(float dt);

private:
    // Made by doCreatFightPlayer: the figure and its companions. Until then the
    // fighter ignores what it is asked to show.
    bool built() const { return RoleSprite_ != nullptr; }
    // Action numbers of the figure kind.
    int injuredAction() const { return figureKind_ == kPlayerFigure ? 3 : 4; }
    int deathAction() const { return figureKind_ == kPlayerFigure ? 4 : 5; }
    int walkAction() const { return figureKind_ == kPlayerFigure ? 5 : 6; }
    // A figure without record counts as living.
    bool living() const;
    // Starts a figure animation of `action` at frame 0.
    void startAnimation(int action, float interval, int frames);
    void stopFigureSelectors();
    // The figure, its HP bar and its shadow show.
    void showFigure();
    // Whether "AttackPlayer" is posted on an attack tick at `frame`: on every tick
    // at the hit frame, and once on the first tick past it when a slow tick
    // skipped it, so that every attack lands its hit.
    bool hitLandsAt(int frame);
    void postAttackPlayer();
    void postAttackFrame(int frame);
    // Turns to the given facing, mirrored or not.
    void face(const char* facing, bool mirrored);
    const char* sideFacing() const { return DefeType_ == 1 ? "L" : "R"; }
    engine::Point drawingPoint(double x, double y) const;

#define FIGHT_PLAYER_VALUE(Type, Name, initial) Type Name##_ = initial;
#define FIGHT_PLAYER_TEXT(Name) std::string Name##_;
#define FIGHT_PLAYER_OBJECT(Type, Name) Type* Name##_ = nullptr;
    FIGHT_PLAYER_PROPERTIES(FIGHT_PLAYER_VALUE, FIGHT_PLAYER_TEXT, FIGHT_PLAYER_OBJECT)
#undef FIGHT_PLAYER_VALUE
#undef FIGHT_PLAYER_TEXT
#undef FIGHT_PLAYER_OBJECT

    FightPlayerDelegate* delegate_ = nullptr;
    int figureKind_ = kOtherFigure;

    // The running figure animation.
    int actionNumber_ = 1;
    int frameIndex_ = 0;
    int frameCount_ = 4;
    float frameInterval_ = 0;
    // The attack, on the clock.
    int attackFrame_ = 0;
    int hitFrame_ = 2;
    bool hitLanded_ = false;
    int32_t attackLastTick_ = 0;
    int64_t attackElapsedMs_ = 0;
    bool attacking_ = false;
    // The skill effect, on the clock.
    bool effectPending_ = false;
    int effectCount_ = 0;
    int effectFrame_ = 0;
    int effectShownFrame_ = -1;  // the frame the effect shows; -1 before its first
    int effectFrames_ = 0;
    int effectIntervalMs_ = 80;
    int effectStartFrame_ = 2;
    int effectDirected_ = 0;
    int32_t effectLastTick_ = 0;
    int64_t effectElapsedMs_ = 0;
    // The state loop.
    std::string stateName_;
    int stateFrame_ = 0;
    int stateFrames_ = 0;
    // The halo loop.
    std::string haloName_;
    int haloFrame_ = 0;
    // The walk, on the clock, in cell units.
    bool moving_ = false;
    double logicX_ = 0;
    double logicY_ = 0;
    std::vector<engine::Point> path_;
    int32_t walkLastTick_ = 0;
    // Screen point of cell (0, 0), and the visible size read at creation.
    int originX_ = 0;
    int originY_ = 0;
    engine::Size visible_;
    // Figure frames found missing, each logged once.
    std::vector<std::string> missingFrames_;
};
