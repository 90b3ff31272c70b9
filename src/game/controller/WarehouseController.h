#pragma once
// The warehouse: the bank screen's left page, beside the inventory. It shows the
// bank (the player's pack of type 5) as a grid of item tiles, four to a row, with a
// row of locked cells below while the bank can still grow. Two states:
//   1 browse: a touched item opens its article detail on the right side;
//   2 batch-out: items are chosen and taken out of the bank into the packs at once.
// Tidying, taking out and unlocking are RoleInfoController's actions; their
// replies call back into refreshView. A bank without a cell yet is opened on entry:
// at once when opening is free, after the player agreed to its price otherwise.

#include "game/controller/ScreenController.h"
#include "game/view/WarehouseView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileDelegate.h"

class ActorPackVO;
namespace ce {
class CEAlertPrompt;
}

class WarehouseController : public ScreenController<WarehouseController, WarehouseView>, public GridTileDelegate {
public:
    enum ccState : int { kStateBrowse = 1, kStateBatchOut = 2 };
    static constexpr int kColumns = 4;
    static constexpr int kBankPack = 5;

    using ScreenController::ScreenController;
    ~WarehouseController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // The row of locked cells (retained), made once.
    virtual GridTile* getUnlockGT() const { return unlockGrid_; }
    virtual void setUnlockGT(GridTile* grid);
    // The bank's grid; none before the first rebuild.
    GridTile* getGridTile() const { return grid_.get(); }
    int getState() const { return state_; }

    void setState(int state);
    // The grid built anew for the bank, then filled.
    void refreshView();
    void reloadData();

    void onTidyupButtonTouched(engine::Object* sender);
    void onBatchOutButtonTouched(engine::Object* sender);
    void onUnlockGridTileTouched();
    void unlockActorPackConfirmHandler(ce::CEAlertPrompt* alert, int button);

    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    bool gridTileItemWillSeleted(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;

private:
    // The price asked before the bank is unlocked.
    void askToUnlock(const ActorPackVO* bank);

    int state_ = kStateBrowse;
    // Also held by its container in the scroll view; kept so that it never dangles.
    KeptRecord<GridTile> grid_;
    GridTile* unlockGrid_ = nullptr;  // retained
};
