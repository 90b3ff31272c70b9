/*
 * Builds the page's frame and join button once, and a fresh scrolling column on each call of
 * setTaskwithContent. The local Column helper stacks labels upwards from height 0 and keeps the
 * running height, which becomes the size of the scrolled node. Sections are therefore added in
 * reverse reading order, and within a section the text goes in before its title. init ends by
 * building an empty column, so a view that came up successfully has a content view from the start.
 */
#include "game/view/TimeTaskDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const engine::Size kFrameSize(196, 202);
const Point kColumnCentre(105, 135);
const engine::Size kScrollSize(TimeTaskDetailView::kColumnWidth, 198);
constexpr float kTextSize = 10;
constexpr float kTitleSize = 11;
// Wrapping width of the texts: starting at 12 they end at 184, inside the 196 wide column.
constexpr float kTextWidth = 172;
constexpr float kTextX = 12;
constexpr float kTitleX = 10;
constexpr float kSectionGap = 6;
constexpr float kTitleGap = 3;

// Stacks a column's children from the bottom up, each by its lower left corner.
class Column {
public:
    explicit Column(engine::Node* node) : node_(node) {}

    void gap(float height) { top_ += height; }
    // The label's height is given as 0, leaving it to follow the wrapped text; place() then reads
    // the real height. A null colour keeps the label's own, and a label that cannot be made takes
    // up no height.
    void text(const std::string& text, float x, const engine::Rgb* colour) {
        ce::CELabelTTFStroke* label = ce::CELabelTTFStroke::create(text, kFont, kTextSize, engine::Size(kTextWidth, 0),
                                                                    engine::kAlignLeft, engine::kAlignTop);
        if (!label) return;
        if (colour) label->setColor(*colour);
        place(label, x);
    }
    void title(const char* key) {
        if (ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(LOC_TEXT(key), kTitleSize, kCaption, kFont)) {
            place(label, kTitleX);
        }
    }
    float height() const { return top_; }

private:
    // Puts the child at the current top and raises the top by its height, so the next child starts
    // where this one ends.
    void place(engine::Node* child, float x) {
        EngineUtil::addChildToParent(child, node_, Point(x, top_), kBottomLeft);
        top_ += child->getContentSize().height;
    }

    engine::Node* node_;
    float top_ = 0;
};

}  // namespace

bool TimeTaskDetailView::init() {
    if (!DialogViewM::init()) return false;
    // The frame is only decoration: without it the page logs a warning and carries on, whereas a
    // missing join button fails init.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setPreferredSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kColumnCentre, kCentre);
    } else {
        engine::warn("TimeTaskDetailView: no frame %s", kFrame);
    }
    joinBtn_ = ce::createOptimizeDisableBtnWithString(LOC_TEXT("BTN_004"));
    if (!joinBtn_) return false;
    EngineUtil::addChildToParent(joinBtn_, this, Point(105, 18), kCentre);
    setTaskwithContent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, kWhite, kWhite);
    return contentView_ != nullptr;
}

void TimeTaskDetailView::setTaskwithContent(const std::optional<std::string>& award,
                                            const std::optional<std::string>& level,
                                            const std::optional<std::string>& entries,
                                            const std::optional<std::string>& description,
                                            const engine::Rgb& levelColour, const engine::Rgb& entriesColour) {
    engine::Node* node = engine::Node::create();
    if (!node) return;
    Column column(node);
    // The description is the lowest section and adds no gap above its title. With a text 24 high
    // and a title 13 high, the text sits at 6, the title at 6 + 24 + 3 = 33, and the column's top
    // is then 46.
    if (description) {
        column.gap(kSectionGap);
        column.text(*description, kTextX, nullptr);
        column.gap(kTitleGap);
        column.title("V_TIMETASKDETAIL_001");
    }
    const auto section = [&column](const std::optional<std::string>& text, const engine::Rgb* colour,
                                   const char* title) {
        // Only an absent text drops the section; an empty string still brings its title and gaps.
        if (!text) return;
        column.gap(kSectionGap);
        column.text(*text, kTextX, colour);
        column.gap(kTitleGap);
        column.title(title);
        column.gap(kSectionGap);
    };
    section(entries, &entriesColour, "V_TIMETASKDETAIL_002");
    section(level, &levelColour, "V_TIMETASKDETAIL_003");
    section(award, nullptr, "V_TIMETASKDETAIL_004");
    // The height is known only after the last section, and the node needs it before the scroll
    // view takes the node over.
    node->setContentSize(engine::Size(kColumnWidth, column.height()));
    // The old column goes only once the new node is filled, so the early return above leaves it on
    // the page. If the scroll view cannot be made, the page is left without a column and
    // contentView_ is null.
    if (contentView_) contentView_->removeFromParent();
    contentView_ = ce::CENodeScrollView::createWithNode(node, kScrollSize);
    if (!contentView_) return;
    contentView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(contentView_, this, kColumnCentre, kCentre);
}
