#pragma once
// Sprite frames made in memory for tests: a blank picture of a chosen size under a
// name in the shared frame cache, and the pictures that the screen frames (dialog,
// screen stack, tab bars) are built from.

#include <string>

namespace testing_support {

// A frame of `width` × `height` points under `name` in the shared frame cache.
void addFrame(const std::string& name, float width, float height);

// The frames of the dialog frame, the screen stack's return button and the tab
// buttons: "bg_rect_004.png" 64 × 64, "button_close_001_normal.png" 32 × 32,
// "tm_return_btn.png" 48 × 48, "button_nav_001_normal.png" and
// "button_nav_001_selected.png" 80 × 30; the vertical tabs "button_v_002_normal.png"
// and "button_v_002_seleted.png" 30 × 52, the small button "button_002s_normal.png"
// 76 × 26 and the spinner's "button_004s_normal.png" and "button_003_normal.png"
// 48 × 20.
void addScreenFrames();

// The frames of the login scene's account panel: "input_bg_001.png" 30 × 25 (its
// edit boxes) and "login_button1.png" 90 × 32 (its buttons).
void addLoginPanelFrames();

}  // namespace testing_support
