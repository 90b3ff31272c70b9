#pragma once
// The talisman panel of a figure, a page of the character screens' tab bars: the
// figure's four talisman slots (11 to 14); touching a filled slot shows that
// talisman in the article detail on the right, with the own-item buttons when the
// figure is the player's own character. The figure is set by whoever opens the
// page and let go when the page leaves the stage.

#include "game/controller/ScreenController.h"
#include "game/view/TrumpView.h"

class CEEvent;

class TrumpController : public ScreenController<TrumpController, TrumpView>, public ScreenFigure {
public:
    using ScreenController::ScreenController;

    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // Fills the panel from the figure; only while the page is on the stage.
    void refreshView();
    void onTrumpItemTouched(CEEvent* event);

private:
    void _changeEventListener(bool listen);
};
