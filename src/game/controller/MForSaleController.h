#pragma once
// The market's for-sale tab: a pack tab bar (equipment, pack type 1; the two
// property packs, types 3 and 2) over a grid of that pack's tradeable items, four
// to a row. Every entry lists the current tab's pack again from the local packs
// (no request); touching a tile hands its item to the sale detail. Choosing a
// tab, and every rebuild of the list, clears the item chosen for sale.

#include "ces/CEButton/CETabBar.h"
#include "game/controller/ScreenController.h"
#include "game/view/MForSaleView.h"
#include "game/view/control/GridTileDelegate.h"

class MForSaleController : public ScreenController<MForSaleController, MForSaleView>,
                           public ce::CETabBarDelegate,
                           public GridTileDelegate {
public:
    static constexpr int kGridColumns = 4;

    using ScreenController::ScreenController;
    ~MForSaleController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // The tradeable items of the chosen pack (retained); none for an unknown tab.
    virtual engine::Array* getForSaleItem() const { return items_.get(); }
    virtual void setForSaleItem(engine::Array* items) { items_.set(items); }
    int getCurrentTab() const { return currentTab_; }

    // Tags 0, 1 and 2 choose a pack; the list is built again in every case.
    void didClickButton(int tag, ce::CETabBar* bar = nullptr) override;
    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    void gridTileItemDoubleTouched(GridTile*, GridTileItem*) override {}
    bool gridTileItemWillSeleted(GridTile*, GridTileItem*) override { return true; }
    void gridTileItemSelected(GridTile*, GridTileItem*) override {}
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;

    // After a sale: the current pack listed again, without the item now frozen.
    void doUpdataSaleList();
    void doSetSaleListTile();

private:
    int currentTab_ = 0;
    KeptRecord<engine::Array> items_;
};
