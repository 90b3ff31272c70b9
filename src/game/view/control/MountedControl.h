#pragma once
// The two slot panels of a figure (see MountedControlBase).
//
// MountedControl, six equipment slots, each by the corner or edge named:
//   6 top left "tile_bg_xl.png"        2 top right "tile_bg_tk.png"
//   1 left middle "tile_bg_zs.png"     3 right middle "tile_bg_fz.png"
//   4 bottom left "tile_bg_st.png"     5 bottom right "tile_bg_xz.png"
// TrumpControl, four talisman slots on "tile_bg_fb.png":
//   11 top left, 13 top right, 12 bottom left, 14 bottom right.

#include "game/view/control/MountedControlBase.h"

class MountedControl : public MountedControlBase {
public:
    ENGINE_CREATE_FUNC(MountedControl)
    bool init() override;
};

class TrumpControl : public MountedControlBase {
public:
    ENGINE_CREATE_FUNC(TrumpControl)
    bool init() override;
};
