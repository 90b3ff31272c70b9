/*
 * Stacks a task's sections into one content node and wraps that node in a scroll view. Since the
 * column grows upwards from height 0, the code adds sections in the reverse of reading order, and
 * within a section the body before its title. The running height serves twice: as the position of
 * the next child and, at the end, as the height of the content. Both entry points share the
 * description step and the wrapping step, so those sections look alike in either form.
 */
#include "game/view/control/TaskColumn.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/scene/Node.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTile.h"
#include "platform/GameLocalize.h"

namespace task_column {

namespace {

constexpr const char* kFont = "Arial";
constexpr float kTitleSize = 11;
constexpr float kTextSize = 10;
// Twice kTextX: a text starts 12 points in and wraps 12 points short of the right edge, so a width
// of 200 leaves lines of 176.
constexpr float kTextInset = 24;
constexpr float kTitleX = 10;
constexpr float kTextX = 12;
constexpr float kOptionalTilesX = 6;
constexpr float kSectionGap = 6;
constexpr float kTitleGap = 3;
const engine::Rgb kTitleColour{210, 180, 140};
const engine::Rgb kFixedColour{0, 255, 0};
const engine::Rgb kTextColour{255, 255, 255};

// Places children from the bottom up, each with its bottom left corner at the
// running height.
class Column {
public:
    Column(engine::Node* content, float width) : content_(content), width_(width) {}

    void gap(float points) { height_ += points; }
    void place(engine::Node* node, float x) {
        // A missing node adds no height, but the gaps that the caller adds around it still count.
        if (!node) return;
        node->setAnchorPoint(engine::Point(0, 0));
        node->setPosition(engine::Point(x, height_));
        content_->addChild(node);
        // A node 40 high placed at height 6 moves the column to 46; after a gap of 3 the title
        // above it starts at 49.
        height_ += node->getContentSize().height;
    }
    void title(const char* key) { place(GameUtil::createStrokeLabel(LOC_TEXT(key), kTitleSize, kTitleColour, kFont), kTitleX); }
    void text(const std::string& text, const engine::Rgb& colour) {
        place(ce::CELabelTTFStroke::create(text, kFont, kTextSize, engine::Size(width_ - kTextInset, 0),
                                           engine::kAlignLeft, engine::kAlignTop, colour),
              kTextX);
    }
    float height() const { return height_; }

private:
    engine::Node* content_;
    float width_;
    float height_ = 0;
};

// The description under its title, at the top of the column.
void describe(Column& column, const TaskColumnStyle& style, const std::string& description) {
    column.gap(kSectionGap);
    column.text(description, kTextColour);
    column.gap(kTitleGap);
    column.title(style.titles[3]);
    column.gap(kSectionGap);
}

ce::CENodeScrollView* scrolling(const TaskColumnStyle& style, engine::Node* content, float height) {
    // The height is known only once the last section is placed, so the content gets its size here,
    // before the scroll view is made around it.
    content->setContentSize(engine::Size(style.width, height));
    ce::CENodeScrollView* scroll = ce::CENodeScrollView::createWithNode(content, style.viewport);
    if (!scroll) return nullptr;
    scroll->ignoreAnchorPointForPosition(false);
    scroll->setAnchorPoint(engine::Point(0.5f, 0.5f));
    scroll->setPosition(style.centre);
    return scroll;
}

}  // namespace

ce::CENodeScrollView* create(const TaskColumnStyle& style, const std::string& description, const std::string& target,
                             const std::string& fixedText, GridTile* optionalTiles, GridTile* fixedTiles,
                             const engine::Rgb& targetColour) {
    engine::Node* content = engine::Node::create();
    Column column(content, style.width);
    if (optionalTiles) {
        column.gap(kSectionGap);
        column.place(optionalTiles, kOptionalTilesX);
        column.gap(kTitleGap);
        column.title(style.titles[0]);
    }
    column.gap(kSectionGap);
    // The tiles lie beneath the fixed text, at the same indent. Without them their gap goes too:
    // with no grids at all, the text starts at height 6, and if it is 12 high its title starts at
    // 21.
    if (fixedTiles) {
        column.place(fixedTiles, kTextX);
        column.gap(kTitleGap);
    }
    column.text(fixedText, kFixedColour);
    column.gap(kTitleGap);
    column.title(style.titles[1]);

    column.gap(kSectionGap);
    column.text(target, targetColour);
    column.gap(kTitleGap);
    column.title(style.titles[2]);

    // Comes last because the highest place in the column is what the player reads first; its
    // closing gap becomes the margin at the top of the content.
    describe(column, style, description);
    return scrolling(style, content, column.height());
}

ce::CENodeScrollView* createDescription(const TaskColumnStyle& style, const std::string& description) {
    engine::Node* content = engine::Node::create();
    Column column(content, style.width);
    describe(column, style, description);
    return scrolling(style, content, column.height());
}

}  // namespace task_column
