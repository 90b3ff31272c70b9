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
#include "game/view/control/PackGridDelegate.h"

class ActorPackVO;
namespace ce {
class CEAlertPrompt;
}

class WarehouseController : public ScreenController<WarehouseController, WarehouseView>, public PackGridDelegate {
public:
    enum ccState : int { kStateBrowse = 1, kStateBatchOut = 2 };
    static constexpr int kBankPack = 5;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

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

private:
    // The price asked before the bank is unlocked.
    void askToUnlock(const ActorPackVO* bank);

    int state_ = kStateBrowse;
};
