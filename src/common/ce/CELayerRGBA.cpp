/*
 * Calls the engine layer's init directly and stops there when it fails.
 */
#include "common/ce/CELayerRGBA.h"

bool CELayerRGBA::init() {
    if (!engine::Layer::init()) return false;
    setCascadeOpacityEnabled(true);
    anchorAtBottomLeft();
    return true;
}
