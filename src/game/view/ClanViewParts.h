#pragma once
// What the clan pages are built from: their caption label, the framed table of
// their rows and their centred buttons, all on the half-page layout (210 x 256).

#include "engine/base/Geometry.h"
#include "game/view/control/ControlParts.h"

namespace ce {
class CEButton;
class CETableView;
}  // namespace ce
namespace engine {
class Node;
}

namespace clan_view_parts {

constexpr float kPageMiddle = 105;

// The page title (a caption-coloured 11 pt label) centred at (105, y).
void addTitle(engine::Node* page, const char* key, float y);
// The shared frame and framed table of the half pages.
using control_parts::addFrame;
using control_parts::addFramedTable;
// The title at (105, 230) over the framed table of player rows (178 x 206 on a
// 188 x 210 frame, centred at (105, 116)) of the member and application pages.
ce::CETableView* addRowsPage(engine::Node* page, const char* titleKey, float rowWidth, const char* owner);
// A button of text `key` centred at `position`; none without its frames (logged).
ce::CEButton* addButton(engine::Node* page, const char* key, const engine::Point& position, const char* owner);

}  // namespace clan_view_parts
