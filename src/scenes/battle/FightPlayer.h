#pragma once
// One fighter on the battle field, in its smallest form: the figure's first
// standby frame ("<sheet>_<facing>_1_0.png", or "defaultRole.png" when the sheet
// lacks it), the fighter's cell, side and facing, and its battle record. The
// animations, the shadow, halo and HP bar and the effects shown on it join it with
// the action playback; until then the operations the scene calls keep what they
// were given. GL thread only.
//
// The fighter's node has the figure's content size and carries the figure as a
// child standing on its bottom centre, so the scene places it by its anchor
// (0.5, 0) on a cell.

#include <string>

#include "engine/sprite/Sprite.h"

class BDSfx;
class FightPlayer;
class RoleVO;

// What a fighter tells the battle scene.
class FightPlayerDelegate {
public:
    virtual ~FightPlayerDelegate() = default;
    // Draw the fighter at depth `z`.
    virtual void doReorderChild(FightPlayer* /*fighter*/, int /*z*/) {}
    // The fighter finished walking.
    virtual void doStopMoveCall() {}
};

class FightPlayer : public engine::Sprite {
public:
    // The figures' kinds: player characters (role types 1 and 3) and all others.
    static constexpr int kPlayerFigure = 1;
    static constexpr int kOtherFigure = 2;

    static FightPlayer* create();
    ~FightPlayer() override;

    // Builds the figure from `sheet` facing "L" or "R", for a fighter of that figure
    // kind on `side` (1 attacking, 2 defending). `layer` is not used.
    void doCreatFightPlayer(const std::string& sheet, const std::string& facing, int figureKind,
                            engine::Node* layer, int side);
    // The fighter's cell, also as the cell before its last push.
    void doSetPlayerPosition(int x, int y);

    FightPlayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(FightPlayerDelegate* delegate) { delegate_ = delegate; }
    // Retained.
    RoleVO* getBattleRole() const { return battleRole_; }
    void setBattleRole(RoleVO* role);

    int getMapx() const { return mapx_; }
    int getMapy() const { return mapy_; }
    int getPrvMapx() const { return prvMapx_; }
    int getPrvMapy() const { return prvMapy_; }
    int getDefeType() const { return side_; }
    int getFigureKind() const { return figureKind_; }
    const std::string& getPDirection() const { return facing_; }
    const std::string& getPlayerName() const { return sheet_; }
    // The figure's first frame was found.
    bool getSrcExists() const { return srcExists_; }
    void setSrcExists(bool exists) { srcExists_ = exists; }
    bool getIsDeath() const { return dead_; }
    engine::Sprite* getRoleSprite() const { return figure_; }

    // Applies the pending HP and MP changes (none are collected yet).
    void updateHpValue() {}
    // The figure stands (shown at full opacity) or lies dead (dimmed).
    void doPlayStandbyAction();
    void doPlayDeathAction();
    // The skill effect to show on the figure next (none for no effect), with the
    // direction of its frames and its mirror sign; kept until it is played.
    void doSetSFX(BDSfx* sfx, const std::string& direction, int mirror);
    BDSfx* getPendingSfx() const { return pendingSfx_; }
    const std::string& getSfxDirect() const { return sfxDirect_; }
    int getSfxMirror() const { return sfxMirror_; }

    void describe(engine::DumpFields& fields) const override;

private:
    FightPlayer() = default;

    FightPlayerDelegate* delegate_ = nullptr;
    RoleVO* battleRole_ = nullptr;  // retained
    BDSfx* pendingSfx_ = nullptr;   // retained
    engine::Sprite* figure_ = nullptr;  // a child
    std::string sheet_;
    std::string facing_;
    std::string sfxDirect_;
    int sfxMirror_ = 0;
    int figureKind_ = kOtherFigure;
    int side_ = 0;
    int mapx_ = 0;
    int mapy_ = 0;
    int prvMapx_ = 0;
    int prvMapy_ = 0;
    bool srcExists_ = true;
    bool dead_ = false;
};
