#pragma once
// The single-choice dialog over a list of articles or mercenaries, in its smallest
// form: the controller that the screen cache makes with its view and keeps.

#include "game/controller/ScreenController.h"
#include "game/view/SingleSelectView.h"

class SingleSelectController : public ScreenController<SingleSelectController, SingleSelectView> {
public:
    using ScreenController::ScreenController;

    // The rows offered (articles or mercenaries), retained; none before the screen
    // is given them.
    engine::Array* getData() const { return data_.get(); }
    void setData(engine::Array* data) { data_.set(data); }

private:
    KeptRecord<engine::Array> data_;
};
