#pragma once
// The refine page beside the worn-equipment page: one spirit (a property of type 5)
// refines the enchant lines of the worn piece it is handed; the game server decides
// the new lines and names the one that changed, which then blinks. Up to two lines
// are locked in the table and sent with the request; a lock costs token, paid from
// token first and then gold (one line 10, two 50).
//
// The spirit is chosen in the single select, where the unfrozen stacks of one kind
// are offered merged into one entry. After a refine one spirit is taken from a real
// stack of that kind (the first unfrozen one, gone at its last unit) unless the
// reply's pack changes already name it; the merged choice then counts one less.
// A request keeps the figure selected in the worn-equipment page's role bar and the
// spirit it used: the reply lands on those whatever the page shows by then.

#include <vector>

#include "engine/scroll/TableView.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/RefineView.h"

class ActorEquipmentVO;
class ActorPropertyVO;
class FigureVO;

class RefineController : public ScreenController<RefineController, RefineView>,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    static constexpr int kSpiritType = 5;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;
    void onClose(CEEvent* event) override;

    virtual ActorEquipmentVO* getActorEquipmentVO() const { return item_.get(); }
    // Another record clears the locks unless it is the same piece (same id).
    virtual void setActorEquipmentVO(ActorEquipmentVO* item);
    // The chosen spirit: a merged copy of the unfrozen stacks of one kind.
    virtual ActorPropertyVO* getMaterial() const { return material_.get(); }
    virtual void setMaterial(ActorPropertyVO* stack);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Drawn only while the page is on the stage.
    void refreshView();

    // The spirits the property pack holds: per kind, a copy of its first unfrozen
    // stack counting every unfrozen stack of that kind, in the pack's order.
    static engine::Array* mergedSpirits();
    void onMaterialTileTouched(CEEvent* event);
    void selectMaterialCallback(engine::Object* chosen);
    void onEnchantButtonTouched(engine::Object* sender);

    void enchantEquipment(int aeid, int spiritId, const std::vector<int>& locks);
    void enchantEquipmentResult(FigureVO* figure, int spiritId, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    unsigned getPendingCount() const { return requests_.pending(); }
    // The cost in currency 3 of locking that many lines.
    static int __getGTCost(unsigned locked);

private:
    void __setCostGoldTL(unsigned locked, ce::CELabelTTFStroke* label) const;
    std::vector<int> lockedRows() const;
    // One spirit of the kind used up in the property pack.
    static void useSpirit(int articleId);
    void _palyChangeEffect(int position);

    KeptRecord<ActorEquipmentVO> item_;
    KeptRecord<ActorPropertyVO> material_;
    KeptRequests requests_;
};
