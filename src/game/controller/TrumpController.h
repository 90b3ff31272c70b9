#pragma once
// The talisman screen of a figure, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/TrumpView.h"

class TrumpController : public ScreenController<TrumpController, TrumpView>,
                        public ScreenFigure,
                        public ScreenRefreshes {
public:
    using ScreenController::ScreenController;
};
