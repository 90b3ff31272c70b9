#pragma once
// The battle scene: the layer that the session hub puts over the map for one
// battle (ZQPublicCtrl::doStartBattleLayer). It lays out the field, a 9 x 7
// isometric cell grid read from "Untitled.tmx" (layer "Ground", 60 x 30 tiles),
// over a fading mask, with the HUD above it; it plays the waiting animation until
// the battle is at hand, asks for the battle (or plays the report it was given)
// one second after it entered, and then plays the report as the delegate of the
// playback manager, placing one fighter per participant on its cell. It ends when
// the manager closes the battle (doEndBattle), which unloads what it loaded and
// takes it off the map.
//
// The field: cell (x, y), column x from 0 to 8 and row y from 0 to 6, has its
// fighter's anchor at the isometric position of cell (x, y - 1) plus the field's
// offset in the visible area W x H:
//   px = 30 (9 + x - y) + trunc((W - 480) / 2 - 58)
//   py = 15 (13 - x - y) + trunc((H - 210) / 2 - 15)
// A fighter draws at depth x + y, so that lower fighters cover higher ones, and
// carries its playback id as tag. The occupancy grid (1 where a living fighter
// stands) is what the path finder reads; it lives from set-up to the end.
//
// The playback (BattleScenePlayback.cpp, BattleSceneTips.cpp): every step the
// manager hands out is played and answered with exactly one callback(). A fight's
// start clears the field; a round's start places its new fighters and waits for
// their appearance effects; a skill, status or item action prepares the effects
// of its attacker, target and takers, applies the report's effect data when the
// hit lands (once per action, however often the attacker reports it), and ends
// through the end-of-action wait: at least the minimum wait after the attack's
// last frame and the last counted effect, held while a death is pending (at most
// 0.6 s). A move walks its path; a defence and a round's end answer at once; a
// fight's end after 0.2 s. Number tips rise over their takers one after another,
// skill and item names float over the actors. Time is the engine's clock read
// through ZQUtils::getCCTime.
//
// The scene takes every touch that reaches it (priority -132, swallowing), so the
// map below it gets none. One scene at a time: instance() is the one that runs.
// GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/FightPlayer.h"

namespace engine {
class Array;
class CharMapLabel;
class Sprite;
class TileLayer;
class TileMap;
}  // namespace engine
class BDSfx;
class BDSkill;
class BattleReportVO;
class BattleViewLayer;
class FightActionArticleVO;
class FightActionMoveVO;
class FightActionSkillVO;
class FightActionStatusVO;
class FindPath;
class RoleVO;

class BattleScene : public engine::Layer, public FightPlayerDelegate, public BattleManagerDelegate {
public:
    // Battle kinds given at creation.
    static constexpr int kMonsterBattle = 1;  // against a map monster group (PVC)
    static constexpr int kPlayerBattle = 2;   // against another player (PVP)

    static constexpr int kTouchPriority = -132;
    static constexpr int kHudZOrder = 1000;
    static constexpr int kWaitZOrder = 10;
    // The waiting animation's last frame, played out once a fight starts.
    static constexpr int kWaitLastFrame = 8;
    static constexpr float kTileWidth = 60;
    static constexpr float kTileHeight = 30;
    static constexpr int kColumns = 9;
    static constexpr int kRows = 7;
    // Draw depths of the number tips and the floating names.
    static constexpr int kTipZOrder = 99;
    static constexpr int kNameZOrder = 101;
    // The attack's last frame, as "Attackframe" reports it.
    static constexpr int kLastAttackFrame = 4;
    // The least end-of-action wait once a hit has landed, and the longest a
    // pending death holds the callback back (seconds).
    static constexpr float kHitWait = 0.2f;
    static constexpr float kDeathHold = 0.6f;
    // Notifications for the participant lists.
    static constexpr const char* kRoleHpNotification = "UpdataRoleHp";
    static constexpr const char* kStateNotification = "UpdataState";
    // Participant statuses (RoleVO::setStatus) for the lists.
    static constexpr int kActingStatus = 9;
    static constexpr int kStruckStatus = 90;
    static constexpr int kOwnSideStatus = 900;

    // A scene for a battle of `kind` (PVC: `targetId` is the map monster group; PVP:
    // `pvpType` and the opponent's actor id `targetId`), or for the ready `report`
    // (may be none). None when the layer cannot be made.
    static BattleScene* create(int kind, int pvpType, int targetId, BattleReportVO* report);
    virtual bool ZQinit(int kind, int pvpType, int targetId, BattleReportVO* report);
    ~BattleScene() override;

    // The scene that runs; none before set-up and after its end.
    static BattleScene* instance();

    int getKind() const { return kind_; }
    int getPvpType() const { return pvpType_; }
    int getTargetId() const { return targetId_; }

    // Playback has been stopped: the manager's step does nothing while it is set.
    virtual bool getIsSkip() const { return isSkip_; }
    virtual void setIsSkip(bool skip) { isSkip_ = skip; }
    virtual bool getPlayDeath() const { return playDeath_; }
    void setPlayDeath(bool pending) override { playDeath_ = pending; }
    virtual bool getAttackCall() const { return attackCall_; }
    virtual void setAttackCall(bool call) { attackCall_ = call; }
    int getSfxCount() const override { return sfxCount_; }
    virtual void setSfxCount(int count) { sfxCount_ = count; }
    // The field map and its layer "Ground"; none when "Untitled.tmx" is missing.
    virtual engine::TileMap* getGw() const { return gw_; }
    virtual engine::TileLayer* getLy() const { return ly_; }
    // The last player character placed; the fighter of the current move.
    virtual FightPlayer* getPp() const { return pp_; }
    virtual FightPlayer* getAttPlayer() const { return attPlayer_; }
    virtual FightPlayer* getDifPlayer() const { return difPlayer_; }
    virtual BattleManager* getBattle() const { return battle_; }
    // The roles placed on side 1, and on any other side, in placing order.
    virtual engine::Array* getAttackers() const { return attackers_; }
    virtual engine::Array* getDefensers() const { return defensers_; }
    // The sheets loaded for this battle: figures and common ones, and effects.
    virtual engine::Array* getPrvSrc() const { return prvSrc_; }
    virtual engine::Array* getPrvSfxSrc() const { return prvSfxSrc_; }
    // Every fighter on the field.
    virtual engine::Array* getPlayList() const { return playList_; }
    virtual engine::Array* getTipsList() const { return tipsList_; }
    virtual engine::Array* getDefPList() const { return defPList_; }
    virtual engine::Array* getHfPList() const { return hfPList_; }
    virtual FindPath* getLeadFindPath() const { return leadFindPath_; }
    virtual BattleViewLayer* getBattleView() const { return battleView_; }
    // The report given at creation, or none.
    virtual BattleReportVO* getFightReport() const { return fightReport_; }

    // The occupancy grid, indexed [column][row]; none after the battle ended.
    const int* const* getGrid() const { return grid_.empty() ? nullptr : grid_.data(); }
    engine::Sprite* getWaitSprite() const { return waitSprite_; }
    int getLastWaitFrame() const { return lastWaitFrame_; }

    // Creates and places the fighter of `role` on its cell (see the header) and
    // lists the role on its side: player characters (`playerType`) use the sheet
    // "R" + the role's image, others the role's resource; side 1 faces "L", any
    // other "R". A role with current HP below 1 lies dead and leaves its cell free.
    // With `appear` the fighter gets the appearance effect "zhaohuan".
    FightPlayer* doAddRoleToMap(bool playerType, int side, RoleVO* role, bool appear);
    // The screen point of the fighter anchor of cell (x, y).
    engine::Point getRolePositionByTilePoint(int x, int y) const;
    engine::Point getRolePositionByTilePoint(const engine::Point& cell) const;
    // Every cell of the grid free.
    void doSetMapPoint();
    // Loads a sheet once per battle (figures and common sheets; effects).
    void doAddSpriteFrames(const std::string& name);
    void doAddSFXSpriteFrames(const std::string& name);
    // Unloads the effect sheets and forgets them.
    void doRemoveSFXSpriteFrames();
    // Stops every fighter and the scene itself.
    void doUnscheduleAllSelectors();
    // Ends the battle: the music stops, the sheets are unloaded, the grid and the
    // path finder's buffers freed, and the hub takes the scene off the map.
    void doEndBattle();
    // Adds `delta` to the number of effect animations running.
    void doSetSFXCount(int delta) override { sfxCount_ += delta; }

    // ---- the fighters' delegate
    void doReorderChild(FightPlayer* fighter, int z) override;
    // The walk of the current move ended: the move is answered.
    void doStopMoveCall() override;
    // Starts the end-of-action wait of the step being played, once: asked by the
    // fighter whose counted effect ended last, or by the attack's last frame. An
    // effect that ends while the action's attack has yet to reach its last frame
    // leaves the start to that frame; a request while no step waits for its
    // effects, or while the wait runs, changes nothing.
    void doCallAttackPlayerBack(WaitCause cause) override;

    // ---- the manager's delegate
    void bm_battleStart(BattleManager* manager, const std::string& attackerName,
                        const std::string& defenderName) override;
    void bm_roundStart(BattleManager* manager, engine::Array* roles, int round) override;
    void bm_action(BattleManager* manager, FightActionVO* action) override;
    void bm_roundEnd(BattleManager* manager, int round) override;
    void bm_battleEnd(BattleManager* manager, bool win) override;

    // ---- playing an action
    // The effects of a skill: the attacker's on `actor` (facing "L"), the target's
    // on `target` (facing "R", mirrored), the takers' sheet loaded; the actor marked
    // acting; then the takers of `effects`.
    void bm_action_skill_effect(FightPlayer* actor, FightPlayer* target, BDSkill* skill, engine::Array* effects);
    // Each effect of `effects` (FightEffectVO) on its taker: a summoned fighter
    // placed, the effect data, the buff changes and `takerEffect` prepared facing
    // the actor; the taker listed as struck (defPList) or as merely affected
    // (hfPList: no actor, or the actor itself). Takers without a fighter are skipped.
    void bm_action_skill_taker(FightPlayer* actor, engine::Array* effects, BDSfx* takerEffect);
    // The effect data (FightEffectDataVO) of one taker: pending changes, flags and
    // one group of number tips.
    void bm_action_skill_data(FightPlayer* taker, engine::Array* data);
    // Resolves the action's hit: bars refreshed, deaths, injuries and knock-backs
    // played, the tips started, "UpdataRoleHp" posted. `attacker` may be none.
    void doAttackPlayerNotification(FightPlayer* attacker);

    // The fighters' notifications, observed while the scene is on the stage. Only
    // the attack of the action being played counts: its hit is resolved on the
    // first "AttackPlayer", later ones are ignored; each "Attackframe" starts the
    // prepared effects that frame reaches, and the last one ends the attack.
    void attackPlayerNotification(engine::Object* fighter);
    void doAttackFramesNotification(engine::Object* frame);

    // ---- the end-of-action wait (every frame while it runs) and the fight's end
    void attackPlayerback(float dt);
    void bm_BattleEndCall(float dt);
    // The least wait now asked for before the step is answered (seconds).
    float getMinimumWait() const { return minimumWait_; }
    bool isWaitingToAnswer() const { return waiting_; }

    // ---- number tips and floating names
    // A tip of `text` drawn from the character map `font` (cells 32 x 70 from the
    // space), at that scale and place; none, logged once per map, when the map
    // cannot be read.
    engine::CharMapLabel* doCreatTipsLabel(const std::string& text, float scale, const engine::Point& position,
                                           const std::string& font);
    // Shows the next tip of the first waiting group; again every 0.1 s while tips
    // wait; with none left the scene is put back in its place.
    void doPushTips(float dt);
    // One tip: it pops, rises (30, or 45 over a tip just shown at the same x),
    // holds, fades and goes; a pending shake runs with it.
    void onPlayerTips(engine::CharMapLabel* label);
    void doPushTipsCall(engine::Node* label);
    // A name floating over a fighter, in that colour; nothing for an empty text.
    void onPlayerTextEffect(const std::string& text, const engine::Point& position, const engine::Rgb& colour);
    void doTextEffectCall(engine::Node* label);

    // ---- the layer
    bool init() override;
    void update(float) override {}
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The waiting animation's tick (every 0.1 s), and the start of the battle one
    // second after entering.
    void updateWait(float dt);
    void updateEnterDid(float dt);

private:
    BattleScene() = default;

    void layOutField();
    void freeGrid();
    void occupy(int x, int y, int value);
    void unloadSheets(engine::Array* names);
    // Loads the sheet `name` once, listed in `loaded`; a name that is not plain is
    // refused with a log line.
    void addSheetOnce(engine::Array* loaded, const std::string& name, const char* what);

    // ---- the step being played
    // A delegate call begins: it is to be answered once, through `manager`.
    void openStep(BattleManager* manager);
    // Answers the step being played (nothing, with a log line, when it was answered).
    void answerStep();
    // The fighter of a playback id; none for 0 and unknown ids.
    FightPlayer* fighterOf(int zqId) const;
    void playSkill(FightActionSkillVO* action);
    void playStatus(FightActionStatusVO* action);
    void playArticle(FightActionArticleVO* action);
    void playMove(FightActionMoveVO* action);
    // The action number of `action` for the actor's model.
    int actionNumberOf(FightPlayer* actor, const std::string& action) const;
    // The actor attacks with that action number, or, below 2, the hit is resolved
    // and the attack ends at once.
    void attackOrResolve(FightPlayer* actor, int actionNumber, FightPlayer* target, int hitFrame);
    // The hit resolved and the attack's last frame, without an attack animation.
    void resolveAtOnce();
    void playAttackFrame(int frame);
    void startWait();
    // Prev cell <- cell, cell <- (x, y), the grid following.
    void moveOnGrid(FightPlayer* fighter, int x, int y);
    void colourTiles(const std::vector<engine::Point>& path, int moverX, int moverY);
    void post(const char* notification);
    // Tips and names.
    void addTip(engine::Array* group, const std::string& text, float scale, const engine::Point& at,
                const char* font);
    void shake();

    int kind_ = 0;
    int pvpType_ = 0;
    int targetId_ = 0;
    bool isSkip_ = false;
    bool playDeath_ = false;
    bool attackCall_ = false;
    int sfxCount_ = 0;
    engine::Size visible_;
    engine::TileMap* gw_ = nullptr;      // a child
    engine::TileLayer* ly_ = nullptr;    // the map's child
    engine::Sprite* waitSprite_ = nullptr;  // a child
    engine::Sprite* mask_ = nullptr;        // a child
    FightPlayer* pp_ = nullptr;          // retained
    FightPlayer* attPlayer_ = nullptr;   // retained
    FightPlayer* difPlayer_ = nullptr;   // retained
    BattleManager* battle_ = nullptr;    // retained
    engine::Array* attackers_ = nullptr;   // retained
    engine::Array* defensers_ = nullptr;   // retained
    engine::Array* prvSrc_ = nullptr;      // retained
    engine::Array* prvSfxSrc_ = nullptr;   // retained
    engine::Array* playList_ = nullptr;    // retained
    engine::Array* tipsList_ = nullptr;    // retained
    engine::Array* defPList_ = nullptr;    // retained
    engine::Array* hfPList_ = nullptr;     // retained
    FindPath* leadFindPath_ = nullptr;     // retained
    BattleViewLayer* battleView_ = nullptr;  // retained; a child
    BattleReportVO* fightReport_ = nullptr;  // retained
    // 9 columns of 7 cells, and the columns as the path finder reads them.
    std::vector<std::vector<int>> gridCells_;
    std::vector<int*> grid_;
    int waitFrame_ = 0;
    int lastWaitFrame_ = 5;
    int firstActionMarker_ = 0;

    // The step being played: answered through stepManager_ once. endsByWait_: it
    // ends through the end-of-action wait; attackPending_: its attack has yet to
    // reach its last frame; hitResolved_: its hit has been resolved.
    BattleManager* stepManager_ = nullptr;  // not retained: the one the screen cache keeps
    bool stepOpen_ = false;
    bool endsByWait_ = false;
    bool attackPending_ = false;
    bool hitResolved_ = false;
    FightPlayer* attacker_ = nullptr;  // retained; the current action's actor
    // The end-of-action wait.
    bool waiting_ = false;
    float minimumWait_ = kHitWait;
    float waitElapsed_ = 0;
    int32_t waitLastTick_ = 0;
    // Timings of the tips and names (seconds): the names' two steps, which become
    // the tips' pop, the tips' rise and their fade, as the first tip sets them.
    float popTime_ = 0.1f;
    float riseTime_ = 0.3f;
    float fadeTime_ = 0.5f;
    bool shakePending_ = false;
    int lastTipX_ = 0;
    // Character maps found missing, each logged once.
    std::vector<std::string> missingFonts_;
};
