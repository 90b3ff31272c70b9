/*
 * Lays out the slots of the two panels on top of what the base class builds, which has to come
 * first because addSlot appends to the array made there.
 */
#include "game/view/control/MountedControl.h"

using engine::Point;

namespace {
constexpr float kRight = 165;
constexpr float kTop = 160;
constexpr float kMiddle = 80;
}  // namespace

bool MountedControl::init() {
    if (!MountedControlBase::init()) return false;
    addSlot(1, "tile_bg_zs.png", Point(0, 0.5f), Point(0, kMiddle));
    // Anchor and position name the same corner, so the tile stays inside the panel: it covers 129
    // to 165 across and 124 to 160 up.
    addSlot(2, "tile_bg_tk.png", Point(1, 1), Point(kRight, kTop));
    addSlot(3, "tile_bg_fz.png", Point(1, 0.5f), Point(kRight, kMiddle));
    addSlot(4, "tile_bg_st.png", Point(0, 0), Point(0, 0));
    addSlot(5, "tile_bg_xz.png", Point(1, 0), Point(kRight, 0));
    addSlot(6, "tile_bg_xl.png", Point(0, 1), Point(0, kTop));
    // addSlot skips a tile it cannot create, so the count tells whether all are there.
    return getItems()->count() == 6;
}

bool TrumpControl::init() {
    if (!MountedControlBase::init()) return false;
    addSlot(11, "tile_bg_fb.png", Point(0, 1), Point(0, kTop));
    addSlot(12, "tile_bg_fb.png", Point(0, 0), Point(0, 0));
    addSlot(13, "tile_bg_fb.png", Point(1, 1), Point(kRight, kTop));
    addSlot(14, "tile_bg_fb.png", Point(1, 0), Point(kRight, 0));
    return getItems()->count() == 4;
}
