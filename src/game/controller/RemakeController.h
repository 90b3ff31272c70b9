#pragma once
// The equipment remake dialog: one owned piece reappraised for a money cost and a
// cost in token and gold (token first), with the count of today's remakes. The
// game server has no command for remaking, so after both cost checks pass the
// dialog only says so in the log and sends nothing; the handling of a remake's
// reply (the piece replaced where it lies, the costs taken, the count raised) is
// ready for the command's reply. No screen opens the dialog.

#include "Models/model/ActorArticleVO.h"
#include "Models/model/AppraisalCost.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/RemakeView.h"

class RemakeController : public ScreenController<RemakeController, RemakeView>,
                         public engine::TableViewDataSource {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;
    void onClose(CEEvent* event) override;

    // Kept (retained) while the dialog shows it; setting one does not redraw.
    virtual ActorEquipmentVO* getActorEquipment() const { return actorEquipment_.get(); }
    virtual void setActorEquipment(ActorEquipmentVO* item) { actorEquipment_.set(item); }
    // The cost in currency 3 (token first, then gold).
    int64_t getGtCost() const { return gtCost_; }
    void setGtCost(int64_t cost) { gtCost_ = cost; }
    // Its reappraisal money cost is the money cost; retained.
    AppraisalCost* getAppraisalCost() const { return appraisalCost_.get(); }
    void setAppraisalCost(AppraisalCost* cost) { appraisalCost_.set(cost); }

    // Only while the dialog is on the stage with a piece.
    void refreshView();
    void onRemakeButtonTouched(engine::Object* sender);
    // The cost checks; true when both pass.
    bool remake();
    void remakeResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

private:
    int64_t moneyCost() const;

    KeptRecord<ActorEquipmentVO> actorEquipment_;
    KeptRecord<AppraisalCost> appraisalCost_;
    int64_t gtCost_ = 0;
};
