/*
 * Builds a scrolling column whose height follows its texts. setArenaInfo sets the description, has
 * _updateHeight stack and measure the column again, and gives the new size to both the column and
 * its scroll view. A conditions text set through its getter is measured at the next setArenaInfo,
 * so it should be set before that call.
 */
#include "game/view/ArenaInfoDetailView.h"

#include <cassert>

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {
constexpr float kCaptionSize = 11;
constexpr float kTextSize = 10;
const engine::Rgb kNoticeColour{255, 215, 0};
const Point kColumnCentre(105, 138);
const engine::Size kViewSize(180, 204);
// With the indent of 5 this leaves 5 points free at the right of the 180 wide column.
constexpr float kDescriptionWidth = 170;
constexpr float kTextIndent = 5;
constexpr float kCaptionGap = 2;
constexpr float kTopMargin = 6;
}  // namespace

bool ArenaInfoDetailView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setPreferredSize(engine::Size(190, 208));
        EngineUtil::addChildToParent(frame, this, kColumnCentre, kCentre);
    }
    column_ = engine::Node::create();
    if (!column_) return false;
    caption1_ = addLabel(column_, LOC_TEXT("V_ARENAINFODETAIL_001"), kCaptionSize, kCaption, Point(), kBottomLeft);
    conditionInfoLabel_ = addLabel(column_, "", kTextSize, kWhite, Point(kTextIndent, 0), kBottomLeft);
    caption2_ = addLabel(column_, LOC_TEXT("V_ARENAINFODETAIL_002"), kCaptionSize, kCaption, Point(), kBottomLeft);
    // The width is fixed and the height left at 0, so the text wraps at 170 and the label grows as
    // tall as its lines need.
    description_ = ce::CELabelTTFStroke::create("", kFont, kTextSize, engine::Size(kDescriptionWidth, 0),
                                                engine::kAlignLeft, engine::kAlignTop);
    if (!caption1_ || !conditionInfoLabel_ || !caption2_ || !description_) return false;
    EngineUtil::addChildToParent(description_, column_, Point(kTextIndent, 0), kBottomLeft);
    scrollView_ = ce::CENodeScrollView::createWithNode(column_, kViewSize);
    if (!scrollView_) return false;
    scrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(scrollView_, this, kColumnCentre, kCentre);

    button_ = ce::createOptimizeDisableBtnWithString(LOC_TEXT("BTN_003"));
    if (!button_) return false;
    EngineUtil::addChildToParent(button_, this, Point(170, 18), kCentre);
    challengeFinishedInfoTL_ =
        addLabel(this, LOC_TEXT("V_ARENAINFODETAIL_003"), kTextSize, kNoticeColour, Point(15, 25), kLeftMiddle);
    challengePayInfoTL_ =
        addLabel(this, LOC_TEXT("V_ARENAINFODETAIL_004"), kTextSize, kNoticeColour, Point(15, 12), kLeftMiddle);
    // Gives the column its first positions and size; it uses the labels, the column and the scroll
    // view, so it comes after them.
    setArenaInfo("");
    return challengeFinishedInfoTL_ && challengePayInfoTL_;
}

// With heights of 36, 13, 12 and 13 from the description up, the nodes stand at 0, 36, 49 and 63,
// the stack ends at 76 and the result is 82.
float ArenaInfoDetailView::_updateHeight() {
    float top = 0;
    // The nodes are anchored at the bottom left, so the position is their lower edge, and the gap
    // lies beneath the node.
    const auto stack = [&top](engine::Node* node, float x, float gap) {
        node->setPosition(Point(x, top + gap));
        top += gap + node->getContentSize().height;
    };
    stack(description_, kTextIndent, 0);
    stack(caption2_, 0, 0);
    stack(conditionInfoLabel_, kTextIndent, 0);
    stack(caption1_, 0, kCaptionGap);
    return top + kTopMargin;
}

void ArenaInfoDetailView::setArenaInfo(const std::string& text) {
    assert(description_);
    description_->setString(text);
    // Has to follow setString, because the height is read from the label's new content size.
    const engine::Size size(kColumnWidth, _updateHeight());
    column_->setContentSize(size);
    scrollView_->setContentSize(size);
}
