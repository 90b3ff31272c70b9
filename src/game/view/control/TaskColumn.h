#pragma once
// The scrolling column in which a task shows itself (the accept and hand-in dialog,
// the task detail page): four sections under their titles, laid out from the
// bottom up - the optional award tiles (only when there are any), the fixed award
// text with its tiles, the targets and the description - so that the award
// sections lie at the column's origin. The screens differ only in the style.

#include <string>

#include "engine/base/Geometry.h"

class GridTile;
namespace ce {
class CENodeScrollView;
}

struct TaskColumnStyle {
    float width;               // of the content; texts wrap 24 points narrower
    engine::Size viewport;     // of the scroll view
    engine::Point centre;      // where the scroll view's centre lies in its view
    const char* titles[4];     // optional awards, fixed awards, targets, description
};

namespace task_column {

// The column of those texts and tile grids (either grid may be none) as a new
// scroll view; the grids become its children.
ce::CENodeScrollView* create(const TaskColumnStyle& style, const std::string& description, const std::string& target,
                             const std::string& fixedText, GridTile* optionalTiles, GridTile* fixedTiles,
                             const engine::Rgb& targetColour);
// The column of the description alone, for a task whose targets and awards are not
// shown.
ce::CENodeScrollView* createDescription(const TaskColumnStyle& style, const std::string& description);

}  // namespace task_column
