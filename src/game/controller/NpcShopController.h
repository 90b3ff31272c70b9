#pragma once
// What the NPC equipment and property shops share: the tab bar of item types, the
// table of the NPC's goods of the selected type, and the player's money below it.
// Each entry selects the first tab and asks for its goods; a tab touch empties the
// table at once and asks for that type. Every list reply shows its first row in
// the buy dialog beside the list, the novice guide's article moved to the top. A
// touched row fills the buy dialog with the entry, priced in money.
//
// The shops differ in their commands and in how a tab names an item type: each
// shop is a ScreenController on this base and says so.

#include "game/controller/ShopListController.h"

class NpcShopController : public ShopListController {
public:
    static constexpr float kRowHeight = 42;

    explicit NpcShopController(DialogView* view) : ShopListController(view) {}

    void onViewEnter(CEEvent* event) override;

    virtual int getCurrentNpcId() const { return currentNpcId_; }
    virtual void setCurrentNpcId(int npcId) { currentNpcId_ = npcId; }
    // The rows shown (ShopItemVO), retained; none until the first reply.
    virtual engine::Array* getItems() const { return rows(); }
    virtual void setItems(engine::Array* items) { keepRows(items); }

    void didClickButton(int tag, ce::CETabBar* tabBar) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;

    // The list reply of either shop.
    void getShopListResult(engine::Object* reply);

protected:
    // The shop's own part of an entry and of a tab touch: the item type to ask for.
    virtual void selectFirstType() = 0;
    virtual void selectTypeOfTag(int tag) = 0;
    // Asks for the goods of the selected type.
    virtual void requestList() = 0;
    // Shows the loading message and registers the list's handlers.
    void listenForShopList() { listenForList(SERVICE_FN(NpcShopController::getShopListResult)); }

private:
    int currentNpcId_ = 0;
};
