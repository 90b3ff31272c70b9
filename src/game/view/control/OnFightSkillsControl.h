#pragma once
// A figure's fighting skills in four one-row grids, one per skill type: default
// (1 tile), active (3), passive (2) and ultimate (1). The grids carry the type as
// their tag. A figure's skill slot (ActorSkillVO) that can be learned or raised now
// shows the blinking "tile_u.png" mark; monsters and other players show plain
// skill definitions (Skill).
//
// A tap on a filled tile unselects every other skill tile, posts
// Event_Item_Touched with the tile's record, and selects the tile.
//
// Layout (createWithType): captions ("Arial" 11, (200, 250, 250)) in a column 53
// wide, or 33 for type 2 (the compact form of the mercenary detail) with the short
// caption texts; the grids beside them, rows 44 apart from the top, each row
// centred on its caption. Width: the caption column + 124; height: 168. The anchor
// (0.5, 0.5) counts for the position.

#include "common/ce/CEView.h"
#include "game/view/control/GridTileDelegate.h"

class ActorSkillVO;
class FigureVO;

class OnFightSkillsControl : public CEView, public GridTileDelegate {
public:
    static constexpr const char* Event_Item_Touched = "Event_Item_Touched";
    enum SkillType { kDefault = 0, kActive = 1, kPassive = 2, kUltimate = 3 };
    // The compact form.
    static constexpr int kCompactType = 2;

    static OnFightSkillsControl* createWithType(int type);

    virtual GridTile* getDefaultSkGT() const { return defaultSkGT_; }
    virtual void setDefaultSkGT(GridTile* grid) { defaultSkGT_ = grid; }
    virtual GridTile* getActiveSkGT() const { return activeSkGT_; }
    virtual void setActiveSkGT(GridTile* grid) { activeSkGT_ = grid; }
    virtual GridTile* getPassiveSkGT() const { return passiveSkGT_; }
    virtual void setPassiveSkGT(GridTile* grid) { passiveSkGT_ = grid; }
    virtual GridTile* getUltSkGT() const { return ultSkGT_; }
    virtual void setUltSkGT(GridTile* grid) { ultSkGT_ = grid; }
    virtual bool initWithType(int type);
    // Another delegate for all four grids, in place of the control.
    virtual void setDelegate(GridTileDelegate* delegate);

    // ---- the grid's questions, answered for skill records
    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    void gridTileItemDoubleTouched(GridTile* grid, GridTileItem* item) override;
    bool gridTileItemWillSeleted(GridTile* grid, GridTileItem* item) override;
    void gridTileItemSelected(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;

    // Fills the grids from an owned mercenary's monster skills or another player's
    // skills, by type, each type in id order; skills past a grid's tiles are not
    // shown. Any other figure, or none, empties them.
    void setControlWithData(FigureVO* figure);
    // The grid of a type 0-3; none for another value.
    GridTile* getSKGTWithType(int type) const;
    // Tiles of the type's grid; 0 for another type.
    int getOnFightSkillMaxAmount(int type) const;
    // Records last given to the type's grid; 0 for another type.
    int getOnFightSkillAmount(int type) const;
    void clear();
    void clearSelected();
    // With `post`, a tap on that tile of the type's grid; nothing without `post` or
    // such a tile.
    void setTouchedIndexWithType(int type, int index, bool post);
    // The tile holding exactly this slot, in the grid of its learned skill's type.
    GridTileItem* getSKGTWithData(ActorSkillVO* skill) const;
    // The first tile (default, active, passive, ultimate grid, each in order) of a
    // slot that can be raised or studied now; none when there is none.
    GridTileItem* getReadyupSKGT() const;

private:
    OnFightSkillsControl() = default;

    GridTile* defaultSkGT_ = nullptr;  // children
    GridTile* activeSkGT_ = nullptr;
    GridTile* passiveSkGT_ = nullptr;
    GridTile* ultSkGT_ = nullptr;
};
