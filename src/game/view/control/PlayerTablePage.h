#pragma once
// The framed table of players that the social screen's lists share (follows,
// fans, masters, apprentices, graduates, players nearby): a caption title (11,
// 210,180,140) centred above a scale-9 "bg_rect_001_9scale.png" frame and a
// table inside it, both centred on one point, and an info line (9, 255,215,0),
// created empty, at its bottom-left corner, unless the page has none (kNoInfo). The view's controller becomes the
// table's data source and delegate.

#include "engine/base/Geometry.h"

class DialogView;
namespace ce {
class CELabelTTFStroke;
class CETableView;
}  // namespace ce

struct PlayerTableLayout {
    // The info line's corner of a page without one.
    static constexpr engine::Point kNoInfo{-1, -1};

    const char* titleKey;
    engine::Point titleAt;
    engine::Point titleAnchor;
    engine::Size frameSize;
    engine::Size tableSize;
    engine::Point tableCentre;
    engine::Point infoAt;
};

struct PlayerTablePage {
    ce::CETableView* table = nullptr;  // children of the view
    ce::CELabelTTFStroke* info = nullptr;  // none on a page without one
};

// Adds the page's children to `view`; false when the table could not be made.
bool addPlayerTablePage(DialogView* view, const PlayerTableLayout& layout, PlayerTablePage& page);
