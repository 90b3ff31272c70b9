#pragma once
// The cultivation detail, the right half of the cultivation page: one attribute row
// of one figure, what it gives, and for the player's own party the three costs of
// the next step beside the balances and the cultivate button. A raise is checked
// against the balances (money, honour, nectar, each in 64 bits) before it goes;
// its reply becomes the figure's cultivation (a mercenary's rows, the party's
// cooldown on the leading actor), and the costs of the row it was sent for are
// taken. The list's alert ends the party's cooldown here for gold.
//
// A request keeps the figure and the row it was sent for: the reply lands on those
// whatever the page shows by then.

#include <string>

#include "Models/model/CultivationVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/CultivationDetailView.h"

class CultivationDetailController
    : public ScreenController<CultivationDetailController, CultivationDetailView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual CultivationVO* getCultivation() const { return cultivation_.get(); }
    virtual void setCultivation(CultivationVO* row) { cultivation_.set(row); }
    // Shows the row of that figure (both retained while shown).
    void setCultivation(CultivationVO* row, FigureVO* figure);
    FigureVO* getFigure() const { return figure_.get(); }

    // Drawn only while the page stands in the scene.
    void refreshView();

    void onCultivationButtonTouched(engine::Object* sender);
    void upgradeCultivation(const char* type, int amid);
    void finishCultivationCD();
    void upgradeCultivationResult(FigureVO* figure, CultivationVO* row, engine::Object* reply);
    void finishCultivationCDResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    unsigned getPendingCount() const { return requests_.pending(); }

private:
    KeptRecord<FigureVO> figure_;
    KeptRecord<CultivationVO> cultivation_;
    KeptRequests requests_;
};
