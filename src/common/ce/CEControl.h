#pragma once
// The engine's touchable control as a CE event dispatcher; the base of the grid
// tile items. Touches one by one, the anchor counting for the position.
//
// A touch that ends 20 points or more from where it began was a drag, not a tap:
// it sends no touch-up event at all. Otherwise the engine control's handling holds:
// claimed only on an enabled control that is visible with all its ancestors,
// drag enter / inside / exit / outside while moving, touch cancel on a cancel.

#include "common/ce/CEEventDispatcher.h"
#include "engine/control/Control.h"

class CEControl : public engine::Control, public CEEventDispatcher {
public:
    // How far a finger may move between touch start and end for a tap.
    static constexpr float kTapMaxDistance = 20;

    // The engine control's init: touches one by one, the anchor counting.
    ENGINE_CREATE_FUNC(CEControl)

    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
};
