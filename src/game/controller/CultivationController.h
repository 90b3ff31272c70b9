#pragma once
// The cultivation list, the left half of the cultivation page of the character
// screens: the role bar of a party (the player's own or another player's), the four
// attribute rows of the figure selected in it, and the party's cooldown line with
// the button that ends the cooldown for gold. The role bar keeps its index across
// visits, the table its touched row across figures, so the detail on the right
// follows the same attribute when the figure changes. The game timer ticks the
// cooldown line every second while the own party is shown.

#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "Models/model/FigureCultivationVO.h"
#include "game/view/CultivationView.h"

class CultivationVO;
class FigureCultivationVO;
namespace ce {
class CEAlertPrompt;
}

class CultivationController : public ScreenController<CultivationController, CultivationView>,
                              public ScreenFigure,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr unsigned kRows = 4;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // The cultivation record of the figure selected in the role bar, retained.
    virtual FigureCultivationVO* getFigureCultivation() const { return figureCultivation_.get(); }
    virtual void setFigureCultivation(FigureCultivationVO* record) { figureCultivation_.set(record); }
    bool isOwnParty() const { return ownParty_; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Fills the role bar from the party and selects the remembered head again; only
    // while the page is on the stage.
    void refreshView();
    // The one-second tick of the game timer: the own party's cooldown line.
    void timerHandler();
    // Shows the row in the detail beside the list, for the selected figure.
    void refreshDetailViewByCultivation(CultivationVO* row);

    void onRoleBarItemSelected(CEEvent* event);
    void onCDButtonTouched(engine::Object* sender);
    void finishCDConfirmHandler(ce::CEAlertPrompt* alert, int index);

private:
    bool ownParty_ = false;
    KeptRecord<FigureCultivationVO> figureCultivation_;
};
