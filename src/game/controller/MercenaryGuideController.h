#pragma once
// The mercenary handbook list, the left page of the mercenary screen's third tab:
// every recipe evolution there is, asked of the server once for the life of the
// process ("mercenaryEvolutionConfigs") and kept as two lists, high grade (type 1)
// and god grade (type 2), each by ascending target id; recipes of another type are
// listed nowhere. The tabs switch the list; a refresh marks the first row, which
// shows its recipe in the detail beside the list.
//
// GL thread only.

#include "engine/scroll/TableView.h"
#include "ces/CEButton/CETabBar.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MercenaryGuideView.h"

class MercenaryEvolutionConfig;

class MercenaryGuideController : public ScreenController<MercenaryGuideController, MercenaryGuideView>,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate,
                                 public ce::CETabBarDelegate {
public:
    static constexpr int kHighGrade = 1;
    static constexpr int kGodGrade = 2;

    using ScreenController::ScreenController;
    ~MercenaryGuideController() override;

    // The recipes of each grade (retained; none until the server listed them).
    virtual engine::Array* getGodGradeMercenaryEvolutionConfigs() const { return godGrade_.get(); }
    virtual void setGodGradeMercenaryEvolutionConfigs(engine::Array* configs) { godGrade_.set(configs); }
    virtual engine::Array* getHighGradeMercenaryEvolutionConfigs() const { return highGrade_.get(); }
    virtual void setHighGradeMercenaryEvolutionConfigs(engine::Array* configs) { highGrade_.set(configs); }
    // The list shown: kHighGrade or kGodGrade.
    int getShownList() const { return shownList_; }

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    // Tag 0 the high-grade list, 1 the god-grade list; any other keeps the list.
    void didClickButton(int tag, ce::CETabBar* bar) override;

    // "mercenaryEvolutionConfigs".
    void getMercenaryEvolutionConfigs();
    void getMercenaryEvolutionConfigsResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Reloads the table, keeping its scroll, and shows the first row's recipe.
    void refreshView();

private:
    void detachControls();
    engine::Array* shownConfigs() const;
    MercenaryEvolutionConfig* configAt(unsigned idx) const;

    KeptRecord<engine::Array> godGrade_;
    KeptRecord<engine::Array> highGrade_;
    int shownList_ = -1;
    KeptRequests requests_;
};

// The lists' order: ascending by the id of the target mercenary.
bool ascendingCompareMercenarieID(const engine::Object* a, const engine::Object* b);
