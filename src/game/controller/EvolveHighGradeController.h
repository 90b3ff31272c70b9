#pragma once
// High-grade mercenary evolution, in its smallest form: the controller that the screen
// cache makes with its view and keeps, and the mercenary it is given to evolve.

#include "Models/model/ActorMercenaryVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/EvolveHighGradeView.h"

class EvolveHighGradeController : public ScreenController<EvolveHighGradeController, EvolveHighGradeView> {
public:
    using ScreenController::ScreenController;

    // The mercenary to evolve, kept (retained) until another is set.
    virtual void setEvolveMercenary(ActorMercenaryVO* mercenary) { evolveMercenary_.set(mercenary); }
    ActorMercenaryVO* getEvolveMercenary() const { return evolveMercenary_.get(); }

private:
    KeptRecord<ActorMercenaryVO> evolveMercenary_;
};
