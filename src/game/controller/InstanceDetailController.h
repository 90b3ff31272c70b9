#pragma once
// The instance detail, in its smallest form: the controller that the screen cache makes
// with its view and keeps.

#include "Models/model/MapTransmissionPointVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/InstanceDetailView.h"

class InstanceDetailController : public ScreenController<InstanceDetailController, InstanceDetailView> {
public:
    using ScreenController::ScreenController;

    // The transmission point chosen on the instance screen, none while none is;
    // retained until replaced.
    virtual MapTransmissionPointVO* getMTPoint() const { return mtPoint_.get(); }
    virtual void setMTPoint(MapTransmissionPointVO* point) { mtPoint_.set(point); }

private:
    KeptRecord<MapTransmissionPointVO> mtPoint_;
};
