/*
 * Stacks three titled texts in one content node that scrolls over a frame, with a button below.
 * init creates the labels, hangs them on the content and hands it to the scroll view. The two
 * setters change a text and then restack through _updateHeight, because a wrapped text changes
 * height with its length. The condition label is exposed instead of having a setter, so a change
 * to it reaches the layout only at the next restack.
 */
#include "game/view/BaiYaoDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr float kColumnWidth = 180;
constexpr float kTextWidth = 170;
constexpr float kTitleSize = 11;
constexpr float kTextSize = 10;
constexpr float kTitleX = 0;
constexpr float kTextX = 5;
constexpr float kTitleGap = 2;
constexpr float kSectionGap = 6;
const engine::Point kCentre(105, 138);
const engine::Rgb kTitleColour{210, 180, 140};
const engine::Rgb kTextColour{255, 255, 255};
// From the top: the condition, the description, the drops.
const char* const kTitles[] = {"V_BAIDETAIL_001", "V_BAIDETAIL_002", "V_BAIDETAIL_003"};

// Height 0 leaves the label free to grow with its lines; 170 wide from x 5, it ends at 175, within
// the 180 column.
ce::CELabelTTFStroke* wrapping() {
    return ce::CELabelTTFStroke::create("", kFont, kTextSize, engine::Size(kTextWidth, 0), engine::kAlignLeft,
                                        engine::kAlignTop, kTextColour);
}

}  // namespace

bool BaiYaoDetailView::init() {
    if (!DialogViewM::init()) return false;
    // The frame is decoration: without its picture the view still comes up.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(190, 208));
        EngineUtil::addChildToParent(frame, this, kCentre, control_parts::kCentre);
    }
    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(kColumnWidth, 0));
    // Unlike the two below, this label is given no wrap width.
    condition_ = ce::CELabelTTFStroke::create("", kFont, kTextSize, kTextColour);
    info_ = wrapping();
    dropping_ = wrapping();
    if (!condition_ || !info_ || !dropping_) return false;
    for (engine::Node* text : {static_cast<engine::Node*>(condition_), static_cast<engine::Node*>(info_),
                               static_cast<engine::Node*>(dropping_)}) {
        // Bottom left anchors, since the column places its nodes from the bottom up.
        text->setAnchorPoint(engine::Point(0, 0));
        content->addChild(text);
    }
    for (int i = 0; i < 3; ++i) {
        titles_[i] = GameUtil::createStrokeLabel(LOC_TEXT(kTitles[i]), kTitleSize, kTitleColour, kFont);
        if (!titles_[i]) return false;
        titles_[i]->setAnchorPoint(engine::Point(0, 0));
        content->addChild(titles_[i]);
    }
    scrollView_ = ce::CENodeScrollView::createWithNode(content, engine::Size(kColumnWidth, 204));
    if (!scrollView_) return false;
    scrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(scrollView_, this, kCentre, control_parts::kCentre);
    button_ = ce::createOptimizeDisableBtnWithString(LOC_TEXT("BTN_003"));
    if (!button_) return false;
    EngineUtil::addChildToParent(button_, this, engine::Point(170, 18), control_parts::kCentre);
    // Needs all six labels and the scroll view, so it runs after they are made.
    _updateHeight();
    return true;
}

void BaiYaoDetailView::setBaiyaoInfo(const std::string& text) {
    info_->setString(text);
    _updateHeight();
}

void BaiYaoDetailView::setFallObjInfo(const std::string& text) {
    dropping_->setString(text);
    _updateHeight();
}

// The order is bottom to top, so each title follows the text it heads. The gaps add up to 0 + 2 +
// 6 + 2 + 6 + 2 + 6 = 24; six labels of 12 each would make a column of 96.
void BaiYaoDetailView::_updateHeight() {
    control_parts::BottomUpColumn column;
    column.place(dropping_, kTextX, 0);
    column.place(titles_[2], kTitleX, kTitleGap);
    column.place(info_, kTextX, kSectionGap);
    column.place(titles_[1], kTitleX, kTitleGap);
    column.place(condition_, kTextX, kSectionGap);
    column.place(titles_[0], kTitleX, kTitleGap);
    column.addSpace(kSectionGap);
    column.finish(scrollView_, kColumnWidth);
}
