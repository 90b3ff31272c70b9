#pragma once
// What the challenge screens are built from: the rows' background stretched to a
// height, the framed table of their list dialogs and the buttons that sit inside
// the detail's scroll area.

#include <string>

#include "engine/base/Geometry.h"

namespace ce {
class CEButton;
class CETableView;
}  // namespace ce
namespace engine {
class NineSlice;
class Node;
}  // namespace engine

namespace challenge_view_parts {

// The width of an entry and of every block of the detail.
constexpr float kRowWidth = 392;

// The row background ("bg_rect_003_9scale.png", 392 x 90) with its bottom-left
// corner at (0, 0) of `parent`, scaled vertically to `height`; none (logged under
// `owner`) without its frame.
engine::NineSlice* addRowBackground(engine::Node* parent, float height, const char* owner);
// Scales that background vertically to `height`.
void stretchRowBackground(engine::NineSlice* background, float height);

// The shared frame ("bg_rect_001_9scale.png") of `size` centred at `centre`.
void addFrame(engine::Node* parent, const engine::Size& size, const engine::Point& centre, const char* owner);
// A table of `size` centred at `centre` on a frame of `frameSize`; none (logged)
// when the table cannot be made.
ce::CETableView* addFramedTable(engine::Node* parent, const engine::Size& frameSize, const engine::Size& size,
                                const engine::Point& centre, const char* owner);

// A button on "button_007_normal.png" titled `title` in every state; none (logged)
// without its frame.
ce::CEButton* frameButton(const std::string& title, const char* owner);
// Lets a button inside a scroll area answer only inside its visible part and not
// to a drag of the content.
void keepToScrollArea(ce::CEButton* button);

}  // namespace challenge_view_parts
