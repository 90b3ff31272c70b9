#include "game/view/EvolveView.h"

#include "game/view/control/ControlSlot.h"
#include "game/view/control/GridTile.h"
#include "platform/EngineUtil.h"

bool EvolveView::init() {
    if (!DialogViewM::init()) return false;
    // The screen's controller becomes the grid's delegate when it joins.
    mercenaryGridTiles_ = GridTile::create(nullptr, 1, 4, 8, 0);
    if (!mercenaryGridTiles_) return false;
    EngineUtil::addChildToParent(mercenaryGridTiles_, this, engine::Point(20, 120));
    swallowBtn_ = control_slot::add(this, engine::Size(80, 30), engine::Point(65, 14));
    return true;
}
