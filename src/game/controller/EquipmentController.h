#pragma once
// The worn-equipment page: the slots of one figure of a party with the role bar
// that switches between the party's figures. It is the left page of the character
// screen, the equipment strengthening screen, another player's character and the
// battle participant screens. On the strengthening screen it chooses the item to
// work on: a touched slot goes to the growth page on the right (upgrade, enhance or
// refine); elsewhere it opens the article detail, with the own item actions only
// for the player's own figures.
//
// On each entry the page picks a figure and a slot by itself: on the strengthening
// screen the first figure of the bar wearing an upgradable piece (one the player's
// level allows), else the figure the page kept; then that piece, else the slot
// chosen before, else the first filled one. Upgradable pieces blink "tile_u.png".
//
//     ViewManager::getInstance()->actorEquipmentController(figure, state);

#include "game/controller/ScreenController.h"
#include "game/view/EquipmentView.h"

class ActorEquipmentVO;
class CEEvent;
class GridTileItem;

class EquipmentController : public ScreenController<EquipmentController, EquipmentView> {
public:
    // The states the page shows its figure's party in.
    enum ccState { kStateOwn = 1, kStateOtherPlayer = 2, kStateOtherRoleBar = 3, kStateBattle = 4 };

    explicit EquipmentController(EquipmentView* view);
    ~EquipmentController() override;

    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual int getViewState() const { return viewState_; }
    // Stores a new state; the battle state hides the role bar, the others show it.
    virtual void setViewState(int state);
    virtual FigureVO* getActor() const { return actor_.get(); }
    // The figure whose party the role bar shows.
    virtual void setActor(FigureVO* figure) { actor_.set(figure); }

    // Fills the role bar with the actor's party and selects a figure (see above);
    // nothing without an actor or while the page is not on screen.
    void refreshView();
    void delayRefreshView(float dt);
    void onRoleBarItemSelected(CEEvent* event);
    void onMountedItemTouched(CEEvent* event);
    // The piece the selected figure wears in `slot` goes to the growth page on
    // screen, else into the article detail.
    void itemTouchHandler(int slot);

private:
    // Whether the piece may be upgraded now: on the own party while the upgrade page
    // is on screen, with a next piece the leading actor's level allows.
    bool _canUpgrade(ActorEquipmentVO* item) const;
    // The first head of the role bar whose figure wears an upgradable piece.
    GridTileItem* _findCanUpgradeItemFromRoleBar() const;
    // Hands the piece (or none) to the growth page on screen; false when none is.
    bool __setRightViewWithActorEquipmentVO(ActorEquipmentVO* item);

    int viewState_ = 0;
    KeptRecord<FigureVO> actor_;
    bool firstEntry_ = false;
};
