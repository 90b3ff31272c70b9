#pragma once
// What the inn and its two result pages are built from: the scale-9 frame of the
// inn's panels, and the result pages' common parts (the frame, the draw's name
// above it and the continue and return buttons below).

#include <string>

#include "engine/base/Geometry.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Node;
}

namespace mercenary_draw_parts {

// The frame "bg_rect_001_9scale.png" of `size`; an empty node of that size when the
// picture is missing.
engine::Node* makeFrame(const engine::Size& size);
// The same with its `anchor` at `position` in `parent`.
engine::Node* addFrame(engine::Node* parent, const engine::Size& size, const engine::Point& position,
                       const engine::Point& anchor);

struct ResultParts {
    ce::CELabelTTFStroke* drawName = nullptr;
    ce::CEButton* continueButton = nullptr;
    ce::CEButton* returnButton = nullptr;
    bool complete() const { return drawName && continueButton && returnButton; }
};
// The parts of a result page of DialogViewL's size: the 402 x 192 frame at its
// centre, the draw name (13 pt) above, the continue button of the title's text
// left of the middle below and the return button right of it.
ResultParts addResultParts(engine::Node* page, const std::string& drawName, const engine::Rgb& colour,
                           const char* continueTitle);

}  // namespace mercenary_draw_parts
