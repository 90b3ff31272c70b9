#pragma once
// The skills screen of a figure, in its smallest form: the controller that the screen
// cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/OnFightSkillsView.h"

class OnFightSkillsController
    : public ScreenController<OnFightSkillsController, OnFightSkillsView>,
      public ScreenFigure,
      public ScreenViewState {
public:
    using ScreenController::ScreenController;

    virtual void setIsStudyView(bool on) { isStudyView_ = on; }
    bool getIsStudyView() const { return isStudyView_; }

private:
    bool isStudyView_ = false;
};
