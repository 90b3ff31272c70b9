#pragma once
// What the small shared controls (table cells, value box, use tip) are built from:
// stroked "Arial" labels and item tiles placed by one of their points. The anchors
// name the point: (0, 0) bottom left, (0, 0.5) left middle, (1, 0.5) right middle,
// (0.5, 0.5) the centre.

#include <string>

#include "engine/base/Geometry.h"

class GridTileItem;
class RTLabel;
namespace ce {
class CELabelTTFStroke;
class CENodeScrollView;
class CETableView;
}  // namespace ce
namespace engine {
class EditBox;
class EditBoxDelegate;
class Node;
}

namespace control_parts {

constexpr const char* kFont = "Arial";
// The recurring label colours: plain text, secondary values, captions.
const engine::Rgb kWhite{255, 255, 255};
const engine::Rgb kSecondary{200, 250, 250};
const engine::Rgb kCaption{210, 180, 140};

const engine::Point kBottomLeft{0, 0};
const engine::Point kBottomRight{1, 0};
const engine::Point kLeftMiddle{0, 0.5f};
const engine::Point kRightMiddle{1, 0.5f};
const engine::Point kCentre{0.5f, 0.5f};

// A one-line label of `text` with its `anchor` at `position` in `parent`.
ce::CELabelTTFStroke* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Rgb& colour,
                               const engine::Point& position, const engine::Point& anchor);
// A rich-text label, empty, with its `anchor` at `position` in `parent`.
RTLabel* addRichLabel(engine::Node* parent, const engine::Point& position, const engine::Point& anchor);
// An empty item tile with its `anchor` at `position` in `parent`.
GridTileItem* addTile(engine::Node* parent, const engine::Point& position, const engine::Point& anchor);

// The frame of the half pages' lists and texts ("bg_rect_001_9scale.png") of
// `frameSize`, centred at (105, middle) of the 210-wide page; without its picture
// nothing (logged under `owner`).
void addFrame(engine::Node* page, const engine::Size& frameSize, float middle, const char* owner);
// A table of `tableSize` centred at (105, middle) on that frame; none when the
// table cannot be made (logged under `owner`).
ce::CETableView* addFramedTable(engine::Node* page, const engine::Size& frameSize, const engine::Size& tableSize,
                                float middle, const char* owner);

// An edit box of `size` on the input frame ("input_bg_001.png"), its text in the
// label font at `fontSize`, with its `anchor` at `position` in `parent`; none
// (logged) when the frame is missing.
engine::EditBox* addEditBox(engine::Node* parent, const engine::Size& size, float fontSize,
                            const engine::Point& position, const engine::Point& anchor,
                            engine::EditBoxDelegate* delegate);

// A scrolled column stacked from the bottom up: each node is placed by its bottom
// left corner at `x`, `gapBelow` above what was placed before it; `finish` sizes
// the column's node and the scrolled content to the height reached.
class BottomUpColumn {
public:
    void place(engine::Node* node, float x, float gapBelow);
    float height() const { return height_; }
    void addSpace(float space) { height_ += space; }
    void finish(ce::CENodeScrollView* scroll, float width) const;

private:
    float height_ = 0;
};

}  // namespace control_parts
