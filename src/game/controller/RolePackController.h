#pragma once
// The inventory: a half page of the actor's tabs showing one of the four carried
// packs (tabs 0 to 3: pack types 1, 3, 2 and 4; any other tab the equipment pack)
// as a grid of item tiles, four to a row, with a row of locked cells below while
// the pack can still grow. Three modes:
//   1 normal: a touched item opens its article detail on the left side;
//   2 sell: items are chosen and sold to the shop at once;
//   3 store (while the warehouse is open): items are chosen and moved to the bank.
// Tidying, selling, banking and unlocking are RoleInfoController's actions; their
// replies call back into reloadData (the items) and refreshView (the grid).
//
// While the equipment screen or the trump screen is open, equipment tiles carry a
// mark when the figure chosen there cannot wear them.

#include "ces/CEButton/CETabBar.h"
#include "game/controller/ScreenController.h"
#include "game/view/RolePackView.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/PackGridDelegate.h"

class ActorPackVO;
namespace ce {
class CEAlertPrompt;
}

class RolePackController : public ScreenController<RolePackController, RolePackView>,
                           public PackGridDelegate,
                           public ce::CETabBarDelegate {
public:
    enum ccState : int { kStateNormal = 1, kStateSell = 2, kStateStore = 3 };

    using ScreenController::ScreenController;
    ~RolePackController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    int getState() const { return state_; }
    // The tile waiting for the sale confirmation's answer; none when none waits.
    GridTileItem* getPendingSelection() const { return pendingSelection_.get(); }

    void setState(int state);
    // The grid and the bottom bar built anew for the current pack, then filled.
    void refreshView();
    // The grid filled again from the current pack, with its marks.
    void reloadData();
    // The pack of the selected tab; none while the player holds none of that type.
    ActorPackVO* currentActorPack() const;
    // Selects the tab of that pack type (any other than 2, 3 and 4: the first).
    void selectPackType(int type);
    // Marks the equipment tiles that the figure of the open equipment or trump
    // screen cannot wear, or takes every mark off.
    void filterGridTile();
    void clearGridTileFilter();

    void onTidyupButtonTouched(engine::Object* sender);
    void onBatchSellButtonTouched(engine::Object* sender);
    void onBatchSellCancelButtonTouched(engine::Object* sender);
    void onBatchSellOKButtonTouched(engine::Object* sender);
    void onStoreCancelButtonTouched(engine::Object* sender);
    void onStoreOKButtonTouched(engine::Object* sender);
    void afterOnViewEnterHandler(float dt);
    void unlockActorPackConfirmHandler(ce::CEAlertPrompt* alert, int button);
    void selectGridTileItemConfirmHandler(ce::CEAlertPrompt* alert, int button);

    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    bool gridTileItemWillSeleted(GridTile* grid, GridTileItem* item) override;
    // The corner text, green for properties and trumps, else in the grade's colour.
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;

    void didClickButton(int tag, ce::CETabBar* bar) override;

private:
    bool viewShown() const;
    void startUnlock();
    // The selected tiles' items in the order they were chosen.
    engine::Array* chosenArticles() const;

    KeptRecord<GridTileItem> pendingSelection_;
    // The pack whose unlock waits for the price's answer; 0 for none.
    int unlockPackId_ = 0;
    int state_ = kStateNormal;
};
