#pragma once
// The master side of the mentor page (players from level 30): the player's
// current apprentices (GameService::myApprentices); a row's menu offers
// expelling that apprentice (option type 2). The same reply fills the graduates
// beside it.

#include "game/controller/ApprenticeshipList.h"
#include "game/view/MasterView.h"

class MasterController : public ScreenController<MasterController, MasterView, ApprenticeshipList> {
public:
    using ScreenController::ScreenController;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;

protected:
    ce::CETableView* pageTable() const override { return getView() ? getView()->getTableView() : nullptr; }
    ce::CELabelTTFStroke* infoLabel() const override { return getView() ? getView()->getInfoTL() : nullptr; }
    void sendRequest() override;
    std::string infoLine(unsigned count) const override;
    int optionType() const override;
    void listArrived(ActorApprenticesVO* lists) override;
};
