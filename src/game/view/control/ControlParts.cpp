/*
 * Creates the small parts that pages and cells share and attaches them to a parent at a given
 * point and anchor. The functions keep no state and return the new part so that the caller can
 * fill it. Edit boxes, framed tables and rich labels can come back null, so callers need to test
 * those. BottomUpColumn is the one piece with state: it adds up heights while nodes are placed and
 * passes the total to the scroll view at the end.
 */
#include "game/view/control/ControlParts.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Log.h"
#include "engine/control/EditBox.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"

namespace control_parts {

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
// Half of the 210-wide page, so frames and tables are centred across it.
constexpr float kHalfPageMiddle = 105;

}  // namespace

ce::CELabelTTFStroke* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Rgb& colour,
                               const engine::Point& position, const engine::Point& anchor) {
    ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(text, size, colour, kFont);
    EngineUtil::addChildToParent(label, parent, position, anchor);
    return label;
}

RTLabel* addRichLabel(engine::Node* parent, const engine::Point& position, const engine::Point& anchor) {
    RTLabel* label = RTLabel::create("");
    if (label) EngineUtil::addChildToParent(label, parent, position, anchor);
    return label;
}

GridTileItem* addTile(engine::Node* parent, const engine::Point& position, const engine::Point& anchor) {
    GridTileItem* tile = GridTileItem::create();
    EngineUtil::addChildToParent(tile, parent, position, anchor);
    return tile;
}

engine::EditBox* addEditBox(engine::Node* parent, const engine::Size& size, float fontSize,
                            const engine::Point& position, const engine::Point& anchor,
                            engine::EditBoxDelegate* delegate) {
    static const char* const kBoxFrame = "input_bg_001.png";
    // The background is made first because the box is created around it. A failure of either ends
    // in the same warning and null, before anything is attached to the parent.
    engine::NineSlice* background = engine::NineSlice::createWithSpriteFrameName(kBoxFrame);
    engine::EditBox* box = background ? engine::EditBox::create(size, background) : nullptr;
    if (!box) {
        engine::warn("control_parts: no edit box (frame %s)", kBoxFrame);
        return nullptr;
    }
    box->setFont(kFont, fontSize);
    box->setDelegate(delegate);
    EngineUtil::addChildToParent(box, parent, position, anchor);
    return box;
}

// The node's size must be final here, since later nodes build on it. From 0, a node 20 high with
// gap 6 sits at y 6 and raises the height to 26; the next with gap 4 sits at 30. The anchor is
// left as it is, so the node must already be anchored at its bottom left.
void BottomUpColumn::place(engine::Node* node, float x, float gapBelow) {
    height_ += gapBelow;
    node->setPosition(engine::Point(x, height_));
    height_ += node->getContentSize().height;
}

// Call this after the last place() or addSpace(), as later growth does not reach the scroll view.
// Space above the top node has to be added with addSpace(). The inner node and the scrolled
// content get the same size, so the scroll range matches the column.
void BottomUpColumn::finish(ce::CENodeScrollView* scroll, float width) const {
    if (engine::Node* content = scroll->getNode()) content->setContentSize(engine::Size(width, height_));
    scroll->setContentSize(engine::Size(width, height_));
}

void addFrame(engine::Node* page, const engine::Size& frameSize, float middle, const char* owner) {
    // A missing picture is logged and the page goes on without a frame, so addFramedTable() can
    // still return a table.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setPreferredSize(frameSize);
        EngineUtil::addChildToParent(frame, page, engine::Point(kHalfPageMiddle, middle), kCentre);
    } else {
        engine::warn("%s: no frame %s", owner, kFrame);
    }
}

ce::CETableView* addFramedTable(engine::Node* page, const engine::Size& frameSize, const engine::Size& tableSize,
                                float middle, const char* owner) {
    // The frame is added first so that the table, at the same centre, lies over it.
    addFrame(page, frameSize, middle, owner);
    ce::CETableView* table = ce::CETableView::create(tableSize);
    if (!table) {
        engine::warn("%s: no table", owner);
        return nullptr;
    }
    // If the anchor were ignored, the position would set the table's bottom left corner and shift
    // it off the frame.
    table->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(table, page, engine::Point(kHalfPageMiddle, middle), kCentre);
    return table;
}

}  // namespace control_parts
