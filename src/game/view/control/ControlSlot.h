#pragma once
// The place of a control on a screen in its smallest form: a plain node of the
// control's size that draws nothing and takes no touch, added where the control
// will stand, so that the novice guide can point at the spot before the control
// itself joins the screen. A list's place is a real, empty table.

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
namespace ce {
class CETableView;
}

namespace control_slot {

// A node of `size` with its lower-left corner at `origin` in `parent`.
engine::Node* add(engine::Node* parent, const engine::Size& size, const engine::Point& origin);
// An empty table of `size` (no data source yet) with its lower-left corner at `origin`.
ce::CETableView* addTable(engine::Node* parent, const engine::Size& size, const engine::Point& origin);

}  // namespace control_slot
