#pragma once
// The instance list, the left page of the activity screen's third tab: the
// player's fitness with a button to buy more, and the instance transmission points
// the server offers, open ones first, filtered by map kind. The list is asked for
// once and kept while the controller lives; every opening shows the first point on
// the detail page beside it.

#include "Models/model/MapTransmissionPointVO.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/InstanceView.h"

namespace ce {
class CEAlertPrompt;
}

class InstanceController : public ScreenController<InstanceController, InstanceView>,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    // The filter: the points of map type 5, those of map type 6, or all of them.
    enum ccState { kFirstKind = 1, kSecondKind = 2, kAllKinds = 3 };
    // A fitness purchase refused for want of token and gold, and for none left today.
    static constexpr int kStatusGoldShort = 8043;
    static constexpr int kStatusNoPurchaseLeft = 8020;

    using ScreenController::ScreenController;
    ~InstanceController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The points shown (filtered) and the whole sorted reply.
    virtual engine::Array* getMtPoints() const { return mtPoints_.get(); }
    virtual void setMtPoints(engine::Array* points) { mtPoints_.set(points); }
    virtual engine::Array* getAllPoints() const { return allPoints_.get(); }
    virtual void setAllPoints(engine::Array* points) { allPoints_.set(points); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void getFBPoints();
    void getFBPointsResult(engine::Object* reply);
    void refreshView();
    void selectFirstItem();
    // Keeps the points of the filter's kind; redraws while the page is shown.
    void setState(ccState state);
    ccState getState() const { return state_; }

    void onBuyFitnessButtonTouched(engine::Object* sender);
    void checkAndFillFitness();
    void fillFitnessAlertHandler(ce::CEAlertPrompt* prompt, int index);
    void fillFitness();
    void fillFitnessResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* fault);

private:
    void detachTable();

    ccState state_ = kAllKinds;
    KeptRecord<engine::Array> mtPoints_;
    KeptRecord<engine::Array> allPoints_;
};
