#pragma once
// The monster-hunt entry detail, the right page beside the list: the chosen entry's
// condition, description and drops, and the goto button that takes the player
// straight to the hunting-entry map at the entry's cell. The button is offered
// above realm 3 only.

#include "game/controller/BY.h"
#include "game/controller/ScreenController.h"
#include "game/view/BaiYaoDetailView.h"

class BaiYaoDetailController : public ScreenController<BaiYaoDetailController, BaiYaoDetailView> {
public:
    // The map all entries lie on, and the last realm that may not go there.
    static constexpr const char* kEntryMap = "zby_entry";
    static constexpr int kLastClosedRealm = 3;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    virtual BY* getBY() const { return by_.get(); }
    // Stores the entry and shows it.
    virtual void setBY(BY* entry);

    void refreshView();
    void onGotoButtonTouched(engine::Object* sender);

private:
    KeptRecord<BY> by_;
};
