/*
 * Runs the engine's init first and changes the anchor only when that succeeds.
 */
#include "common/ce/CELayer.h"

bool CELayer::init() {
    if (!engine::Layer::init()) return false;
    anchorAtBottomLeft();
    return true;
}
