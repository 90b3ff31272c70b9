#pragma once
// The success message on the running scene, in the smallest form that the store
// bridge needs: the text at the window's centre, at the result messages' depth and
// tag, gone in the first frame after its time. It gives way to the full overlay
// family (icon, background, failure and information kinds) when that is built, with
// the same call.

#include <string>

namespace ce {

// Shows `text` for `seconds` (asserted to be above 0; the value is used as given),
// replacing the result message shown now. Nothing without a running scene.
void showSucMsg(const std::string& text, float seconds);

}  // namespace ce
