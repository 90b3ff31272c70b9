#pragma once
// What the two nearby pages of the nearby screen share (the map's places, the
// map's other players): a whole panel (420 x 256) with a framed scroll view of a
// two-column menu of items (376 wide, rows 45 apart from the top, the left column
// on the left edge, the right one on the right edge) and a gold line at its
// bottom-left corner. Every item calls the stored target and callback, with the
// item as sender.
//
// GL thread only.

#include "engine/base/Object.h"
#include "game/view/control/DialogView.h"

namespace ce {
class CEBaseMenu;
class CELabelTTFStroke;
class CENodeScrollView;
}  // namespace ce
namespace engine {
class Array;
class MenuItem;
class SpriteMenuItem;
}  // namespace engine

class NearbyGridView : public DialogViewL {
public:
    static constexpr float kGridWidth = 376;
    static constexpr float kRowPitch = 45;
    static constexpr float kItemHeight = 48;

    bool init() override;

    virtual ce::CENodeScrollView* getScrollView() const { return scrollView_; }

    // Stores the callback of every item and re-targets the items shown.
    void setTarget(engine::Object* target, engine::MenuFn callback);

    // The height of the menu of `count` items.
    static float gridHeight(unsigned count);

protected:
    ce::CELabelTTFStroke* getLineTL() const { return line_; }
    // Lays `items` (menu items; anything else is skipped) out in the menu that is
    // the scroll view's node; `keepOffset` keeps the reading position. Items that
    // were laid out before stay in the menu, others join it, the rest leave it.
    void layOut(engine::Array* items, bool keepOffset);

private:
    ce::CENodeScrollView* scrollView_ = nullptr;  // children
    ce::CEBaseMenu* menu_ = nullptr;               // the scroll view's node
    ce::CELabelTTFStroke* line_ = nullptr;
    engine::Object* target_ = nullptr;  // not retained: the controller, which outlives its view's items
    engine::MenuFn callback_ = nullptr;
};

// The frames both kinds of nearby item stand on: "item_bg_005_normal.png" and,
// touched, "item_bg_005_hl.png" (a missing frame is skipped, as by any sprite
// item).
bool initNearbyItemFrames(engine::SpriteMenuItem* item);
