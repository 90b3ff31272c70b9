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

#include "ces/CEButton/CETabBar.h"
#include "engine/scroll/TableView.h"
#include "game/controller/DialogController.h"
#include "game/view/control/ShopListView.h"

class GameServiceVO;

class NpcShopController : public DialogController,
                          public ce::CETabBarDelegate,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
public:
    static constexpr float kRowHeight = 42;

    explicit NpcShopController(DialogView* view) : DialogController(view) {}
    ~NpcShopController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    virtual int getCurrentSelect() const { return currentSelect_; }
    virtual void setCurrentSelect(int row) { currentSelect_ = row; }
    virtual int getCurrentNpcId() const { return currentNpcId_; }
    virtual void setCurrentNpcId(int npcId) { currentNpcId_ = npcId; }
    // The rows shown (ShopItemVO), retained; none until the first reply.
    virtual engine::Array* getItems() const { return items_; }
    virtual void setItems(engine::Array* items);

    void didClickButton(int tag, ce::CETabBar* tabBar) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // The list reply and fault of either shop.
    void getShopListResult(engine::Object* reply);
    void getShopListFault(engine::Object* error);

protected:
    ShopListView* listView() const { return dynamic_cast<ShopListView*>(getView()); }
    // The shop's own part of an entry and of a tab touch: the item type to ask for.
    virtual void selectFirstType() = 0;
    virtual void selectTypeOfTag(int tag) = 0;
    // Asks for the goods of the selected type (the loading message is shown and the
    // handlers registered).
    virtual void requestList() = 0;
    // Shows the loading message and registers the list handlers with the game service.
    void listenForList();

private:
    int currentSelect_ = 0;
    int currentNpcId_ = 0;
    engine::Array* items_ = nullptr;  // retained
};
