#pragma once
// A figure with what it wears: its full picture, its name over its level and
// profession, and the equipment slots around it (MountedControl: six pieces;
// TrumpControl: four talismans). Slot tiles are children tagged with their slot
// number, the key of the figure's mounted-equipment dictionary. A slot holds an
// owned piece, nothing, or the lock of the sixth slot, which only mercenaries of
// grade 5 may use.
//
// Touching a filled slot selects it and posts Event_Item_Touched with its slot
// number (an engine Integer); touching the locked slot posts 102 and keeps the
// selection; an empty slot does nothing.
//
// Layout: 165 x 160; the picture centred at (82.5, 80), the name (white 11) centred
// at (82.5, 160), the level line (white 9) at (82.5, 146).

#include "common/ce/CEView.h"

class CEEvent;
class FigureVO;
class GridTileItem;
namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Array;
class Sprite;
}  // namespace engine

class MountedControlBase : public CEView {
public:
    static constexpr const char* Event_Item_Touched = "Event_Item_Touched";
    // The data of the locked sixth slot, and what its touch posts.
    static constexpr int kLockedSlot = 102;
    static constexpr int kGradeSlot = 6;

    ~MountedControlBase() override;
    bool init() override;

    virtual ce::CELabelTTFStroke* getTitleLabel() const { return titleLabel_; }
    virtual ce::CELabelTTFStroke* getSubLabel() const { return subLabel_; }
    virtual engine::Sprite* getFigureSprite() const { return figureSprite_; }
    // The slot tiles in the order they were laid out.
    virtual engine::Array* getItems() const { return items_; }

    // Empties the panel, then shows the figure and what it wears; none leaves the
    // labels empty and the blank picture.
    void refreshByFigure(FigureVO* figure);
    void clearAllItem();
    void clearSelected();
    GridTileItem* getSelectItem() const { return selectedItem_; }
    // The slot of that tag; nothing when the panel has none.
    void selectItemByTag(int tag, bool post);
    // What a tap on a slot does (with `post` true); nothing for none, an empty slot
    // or a tile that is not one of this panel's.
    void selectItemByItem(GridTileItem* tile, bool post);

protected:
    MountedControlBase() = default;
    // A slot tile of that tag and background, placed by `anchor` at `position`.
    void addSlot(int tag, const char* backgroundFrame, const engine::Point& anchor, const engine::Point& position);

private:
    GridTileItem* slotByTag(int tag) const;
    void onSlotTouched(CEEvent* event);

    GridTileItem* selectedItem_ = nullptr;        // a child, not retained
    ce::CELabelTTFStroke* titleLabel_ = nullptr;  // children
    ce::CELabelTTFStroke* subLabel_ = nullptr;
    engine::Sprite* figureSprite_ = nullptr;
    engine::Array* items_ = nullptr;              // retained
};
