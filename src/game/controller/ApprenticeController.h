#pragma once
// The apprentice side of the mentor page (players up to level 29): the player's
// masters in wide rows (GameService::myMaster); a row's menu offers leaving
// that master (option type 4).

#include "game/controller/ApprenticeshipList.h"
#include "game/view/ApprenticeView.h"

class ApprenticeController : public ScreenController<ApprenticeController, ApprenticeView, ApprenticeshipList> {
public:
    using ScreenController::ScreenController;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;

protected:
    ce::CETableView* pageTable() const override { return getView() ? getView()->getTableView() : nullptr; }
    ce::CELabelTTFStroke* infoLabel() const override { return getView() ? getView()->getInfoTL() : nullptr; }
    void sendRequest() override;
    std::string infoLine(unsigned count) const override;
    int optionType() const override;
};
