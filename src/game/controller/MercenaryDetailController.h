#pragma once
// The mercenary detail, in its smallest form: the controller that the screen cache
// makes with its view and keeps. Operations with an empty body are those whose requests
// and effects join with the screen.

#include "Models/model/ActorMercenaryVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/MercenaryDetailView.h"


class MercenaryDetailController : public ScreenController<MercenaryDetailController, MercenaryDetailView> {
public:
    using ScreenController::ScreenController;

    // Kept (retained) until another is set.
    virtual void setFigure(ActorMercenaryVO* record) { figure_.set(record); }
    ActorMercenaryVO* getFigure() const { return figure_.get(); }
    void releaseMercenary(int /*mercenaryId*/) {}
    void unmountMercenaryEquipments(ActorMercenaryVO* /*mercenary*/) {}

private:
    KeptRecord<ActorMercenaryVO> figure_;
};
