#pragma once
// The right page of the check-in screen, which names the reward of the day
// touched on the calendar; the calendar writes its text. Emptied when it leaves.

#include "game/controller/ScreenController.h"
#include "game/view/CheckInDetailView.h"

class CheckInDetailController : public ScreenController<CheckInDetailController, CheckInDetailView> {
public:
    using ScreenController::ScreenController;

    void onViewExit(CEEvent* event) override;
    // The detail text, while the page is on screen.
    void setText(const std::string& text);
};
