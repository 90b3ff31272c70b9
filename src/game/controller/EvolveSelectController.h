#pragma once
// The evolution's candidate list: the multi select with rows of its own
// (EvolveSelectTableViewCell, 120 x 44 each) showing a candidate's tile, the growth
// it gives the evolving mercenary (three times for one of its family) or, while the
// evolution has no mercenary (the list serves the high-grade evolution), its
// starred name, and its cultivation and equipment marks.

#include "game/controller/MultiSelectController.h"
#include "game/controller/ScreenController.h"

class EvolveSelectController
    : public ScreenController<EvolveSelectController, MultiSelectView, MultiSelectController> {
public:
    static constexpr float kRowWidth = 120;
    static constexpr float kRowHeight = 44;

    using ScreenController::ScreenController;

    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
};
