/*
 * Builds the chat panel at fixed offsets, with the widths taken from the visible area. The
 * controls are kept in members for the getters to hand out, and no handlers are attached here. A
 * control that cannot be made is logged and skipped, so a getter may return null; after the base
 * init, only the table decides whether init succeeds. The backdrop and the input bar are added
 * first so that the other controls lie over them.
 */
#include "game/view/ChatView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/control/EditBox.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"

using control_parts::kBottomLeft;
using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

const char* const kTag = "ChatView";
constexpr uint8_t kBackdropAlpha = 160;
constexpr float kInputBarHeight = 40;
const Size kChannelBoxSize(56, 30);
const Point kCheckMarkAt(4, 15);
const Point kBoxTitleAt(26, 15);
constexpr float kBoxTitleSize = 11;
constexpr float kBoxTitleMargin = 2;
const engine::Rgb kBoxTitleOff{155, 155, 155};
constexpr float kInputHeight = 24;
// The text box leaves this much of the bar's width to the buttons beside it.
constexpr float kInputWidthLeft = 196;
const Point kInputAt(110, 8);
constexpr float kInputFontSize = 11;
constexpr float kPlaceholderFontSize = 9;
// The table starts 6 to the right of the 56 wide check boxes. Standing on the 40 high input bar,
// it reaches 216 of the panel's 220.
constexpr float kTableLeft = 62;
constexpr float kTableHeight = 176;

// The title is a localisation key, the tag the channel's bit, and y the bottom edge of the box in
// the panel.
struct ChannelBox {
    const char* title;
    int tag;
    float y;
};
// The order must match the list of members in init, which is paired with this one by index. Steps
// of 36 leave a gap of 6 between boxes 30 high.
const ChannelBox kChannelBoxes[] = {
    {"V_CHAT_001", 1, 184}, {"V_CHAT_002", 2, 148}, {"V_CHAT_003", 4, 112}, {"V_CHAT_004", 8, 76}};

// Adds a control if there is one and logs its absence otherwise, which lets init pass on results
// without checking each. `what` serves the log alone.
void place(engine::Node* node, engine::Node* parent, const Point& at, const Point& anchor, const char* what) {
    if (!node) {
        engine::warn("%s: no %s", kTag, what);
        return;
    }
    EngineUtil::addChildToParent(node, parent, at, anchor);
}

// A nine-slice of the frame at `size`; without the frame a bare node of that size
// stands in, so that the panel works with what it has.
engine::Node* sliceOrNode(const char* frame, const Rect& insets, const Size& size) {
    engine::Node* node = engine::NineSlice::createWithSpriteFrameName(frame, insets);
    if (!node) {
        engine::warn("%s: no frame %s", kTag, frame);
        node = engine::Node::create();
    }
    node->setContentSize(size);
    return node;
}

// Builds the look of one state: background, check mark and title. The mark's frame name also
// serves as its name in the log.
engine::Node* channelBoxLook(const std::string& title, const char* mark, const engine::Rgb& colour) {
    engine::Node* look = sliceOrNode("item_bg_002_normal.png", Rect(), kChannelBoxSize);
    place(EngineUtil::spriteOrEmpty(mark), look, kCheckMarkAt, control_parts::kLeftMiddle, mark);
    ce::CELabelTTFStroke* label =
        control_parts::addLabel(look, title, kBoxTitleSize, colour, kBoxTitleAt, control_parts::kLeftMiddle);
    // A long title is narrowed to the box rather than running out of it.
    const float room = kChannelBoxSize.width - kBoxTitleAt.x - kBoxTitleMargin;
    // The room is 56 - 26 - 2 = 28, so a title 40 wide gets a horizontal scale of 0.7, while one
    // of 28 or less keeps its shape.
    if (label && label->getContentSize().width > room) label->setScaleX(room / label->getContentSize().width);
    return look;
}

}  // namespace

// The title is laid out twice because the off and on states are separate nodes, differing in mark
// and colour.
ce::CEToggleBtn* ChatView::createChannelToggleWithTitle(const std::string& title) {
    engine::Node* off = channelBoxLook(title, "checkbox_001_normal.png", kBoxTitleOff);
    engine::Node* on = channelBoxLook(title, "checkbox_001_selected.png", control_parts::kWhite);
    return ce::CEToggleBtn::create(off, on, nullptr, nullptr, ce::kCEButtonTypeNormal);
}

bool ChatView::init() {
    if (!CELayer::init()) return false;
    const float width = VisibleRect::getVisibleRect().size.width;
    setContentSize(Size(width, kHeight));
    setPosition(Point(0, -kHeight));
    setTouchPriority(kTouchPriority);
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);

    engine::ColorLayer* backdrop = engine::ColorLayer::create(engine::Rgba(0, 0, 0, kBackdropAlpha), width, kHeight);
    place(backdrop, this, Point(0, 0), kBottomLeft, "backdrop");

    place(sliceOrNode("chat_input_bg_9scale.png", Rect(2, 2, 2, 2), Size(width, kInputBarHeight)), this, Point(0, 0),
          kBottomLeft, "input bar");

    toggleButton_ = ce::CEButton::create(EngineUtil::spriteOrEmpty("icon_chat.png"), nullptr, nullptr,
                                         ce::kCEButtonTypeDarken);
    place(toggleButton_, this, Point(4, 4), kBottomLeft, "chat icon");

    // Holds the addresses of the members, so that the loop can store each toggle where its getter
    // finds it. A toggle that could not be made is stored as null.
    ce::CEToggleBtn** boxes[] = {&channelCB1_, &channelCB2_, &channelCB3_, &channelCB4_};
    for (size_t i = 0; i < 4; ++i) {
        const ChannelBox& box = kChannelBoxes[i];
        ce::CEToggleBtn* toggle = createChannelToggleWithTitle(LOC_TEXT(box.title));
        if (toggle) {
            toggle->setTag(box.tag);
            toggle->setSelected(true);
        }
        place(toggle, this, Point(0, box.y), kBottomLeft, box.title);
        *boxes[i] = toggle;
    }

    // Starts without a title, as no send channel is chosen here.
    channelButton_ = ce::createOptimizeBtnWithString("");
    place(channelButton_, this, Point(40, 5), kBottomLeft, "channel button");

    engine::NineSlice* boxFrame = engine::NineSlice::createWithSpriteFrameName("input_bg_001.png", Rect(4, 4, 2, 2));
    // With a visible width of 480 the box is 284 wide and runs from x 110 to 394, which leaves 86
    // for the send button. Without its frame no text box is made, and the call to place logs that.
    inputEB_ = boxFrame ? engine::EditBox::create(Size(width - kInputWidthLeft, kInputHeight), boxFrame) : nullptr;
    if (inputEB_) {
        inputEB_->setText("");
        inputEB_->setFont(control_parts::kFont, kInputFontSize);
        inputEB_->setPlaceholderFontSize(kPlaceholderFontSize);
        inputEB_->setPlaceHolder(LOC_TEXT("V_CHAT_005"));
        inputEB_->setReturnType(engine::EditBox::kReturnTypeDone);
    }
    place(inputEB_, this, kInputAt, kBottomLeft, "text box");

    sendButton_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_009"));
    // Anchored at its bottom-right corner, so a wider button grows to the left and keeps its
    // distance of 10 from the edge.
    place(sendButton_, this, Point(width - 10, 5), control_parts::kBottomRight, "send button");

    tableView_ = ce::CETableView::create(Size(width - kTableLeft, kTableHeight));
    place(tableView_, this, Point(kTableLeft, kInputBarHeight), kBottomLeft, "line table");

    closeButton_ = ce::CEButton::create(EngineUtil::spriteOrEmpty("button_close_001_normal.png"), nullptr, nullptr,
                                        ce::kCEButtonTypeDarken);
    // The anchor (1, 1) keeps the button's top-right corner 3 inside both edges, whatever the size
    // of its image.
    place(closeButton_, this, Point(width - 3, kHeight - 3), Point(1, 1), "close button");
    return tableView_ != nullptr;
}
