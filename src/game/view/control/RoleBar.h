#pragma once
// The strip of head tiles that tells a character screen whose equipment, skills or
// attributes it shows: head 0 the figure itself, heads 1 to 4 its mercenary places.
// Touching a head with a figure selects it and posts Event_ItemSelected with the
// head's index (an engine Integer). On the player's own bar the places the player
// may not use yet show a lock; touching one shows for 1.5 s which realm opens it
// ("C_ROLE_BAR_001" with the realm's name) and keeps the selection. Open places
// without a mercenary are empty and take no selection.
//
//     RoleBar* bar = RoleBar::create();
//     bar->setData(addition::role::teamRoles(figure));  // player, then mercenaries
//     bar->addEventListener(this, CEEVENT_FN(XController::onRoleSelected), RoleBar::Event_ItemSelected);
//
// Layout: 196 x 46; the background "bg_rect_003.png" by its bottom-right corner at
// (196, 0); head 0 by its bottom-left corner at (0, 6), head i at (4 + 38 i, 6), so
// the player stands apart from the places that follow at a 38-point pitch. Heads
// 1 to 4 carry their index as tag. The bar keeps its selected index across refills.

#include "common/ce/CENode.h"

class CEEvent;
class FigureVO;
class GridTileItem;
namespace engine {
class Array;
class Sprite;
}  // namespace engine

class RoleBar : public CENode {
public:
    static constexpr const char* Event_ItemSelected = "Event_ItemSelected";
    static constexpr int kHeadCount = 5;
    // What a head holds for a place without a figure: locked, or open.
    static constexpr int kLockedPlace = 2;
    static constexpr int kOpenPlace = 1;

    ENGINE_CREATE_FUNC(RoleBar)
    ~RoleBar() override;
    bool init() override;

    virtual engine::Sprite* getBackground() const { return background_; }
    // The five head tiles, head 0 first.
    virtual engine::Array* getHeaderItems() const { return headerItems_; }

    // Fills the heads from a team: a player followed by its mercenaries, or one
    // mercenary or monster alone. For the player's own team the places after its
    // mercenaries show open up to the mercenary limit and locked beyond it. The
    // array is read, never changed. None or an empty array empties every head.
    void setData(engine::Array* figures);
    // An index outside 0-4 or a head without a figure does nothing (a locked place
    // shows its message); with `post` a selection posts Event_ItemSelected, also
    // for the head already selected.
    void setSelectedIndex(int index, bool post);
    int getSelectedIndex() const { return selectedIndex_; }
    // The figure on the selected head, or none.
    FigureVO* selectedRole() const;
    // The figure on head 0, or none.
    FigureVO* getActor() const;

private:
    GridTileItem* head(int index) const;
    void onHeadTouched(CEEvent* event);

    engine::Sprite* background_ = nullptr;    // a child
    engine::Array* headerItems_ = nullptr;    // retained
    int selectedIndex_ = -1;
};
