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
// Until the action playback joins it, the scene's answers to the manager are
// immediate: it clears the field at a fight's start, places or updates the
// round's fighters at a round's start, and calls back at once for every step, so
// that a whole report plays through on the engine clock.
//
// The scene takes every touch that reaches it (priority -132, swallowing), so the
// map below it gets none. One scene at a time: instance() is the one that runs.
// GL thread only.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/FightPlayer.h"

namespace engine {
class Array;
class Sprite;
class TileLayer;
class TileMap;
}  // namespace engine
class BattleReportVO;
class BattleViewLayer;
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
    static constexpr float kTileWidth = 60;
    static constexpr float kTileHeight = 30;
    static constexpr int kColumns = 9;
    static constexpr int kRows = 7;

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
    void doStopMoveCall() override;
    // The end-of-action wait belongs to the playback of actions; until the scene
    // plays them (each ends at once), a fighter's request for it changes nothing.
    void doCallAttackPlayerBack(WaitCause /*cause*/) override {}

    // ---- the manager's delegate
    void bm_battleStart(BattleManager* manager, const std::string& attackerName,
                        const std::string& defenderName) override;
    void bm_roundStart(BattleManager* manager, engine::Array* roles, int round) override;
    void bm_action(BattleManager* manager, FightActionVO* action) override;
    void bm_roundEnd(BattleManager* manager, int round) override;
    void bm_battleEnd(BattleManager* manager, bool win) override;

    // The fighters' notifications, observed while the scene is on the stage.
    void attackPlayerNotification(engine::Object* fighter);
    void doAttackFramesNotification(engine::Object* frame);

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
};
