#pragma once
// The two-look toggle that check boxes and toggle buttons hold as their item:
// sub-item 0 is "off", sub-item 1 is "on".

#include "engine/menu/ToggleMenuItem.h"

namespace ce {

inline engine::ToggleMenuItem* asToggle(engine::MenuItem* item) { return dynamic_cast<engine::ToggleMenuItem*>(item); }

inline bool isToggleOn(engine::MenuItem* item) {
    engine::ToggleMenuItem* toggle = asToggle(item);
    return toggle && toggle->getSelectedIndex() == 1;
}

// Shows a look without activating the toggle (no target is called).
inline void setToggleOn(engine::MenuItem* item, bool on) {
    if (engine::ToggleMenuItem* toggle = asToggle(item)) toggle->setSelectedIndex(on ? 1 : 0);
}

}  // namespace ce
