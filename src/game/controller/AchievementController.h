#pragma once
// The achievements screen, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/AchievementView.h"

class AchievementController : public ScreenController<AchievementController, AchievementView> {
public:
    using ScreenController::ScreenController;

    virtual void setActorId(int value) { actorId_ = value; }
    int getActorId() const { return actorId_; }
    virtual void setInitSelecteCategoryId(int value) { initSelecteCategoryId_ = value; }
    int getInitSelecteCategoryId() const { return initSelecteCategoryId_; }

private:
    int actorId_ = 0;
    int initSelecteCategoryId_ = 0;
};
