/*
 * Supplies the building parts of a detail column: coloured lines, indented blocks, markup runs and
 * two-sided rows. The helpers return nodes that the caller still has to add. `initDetailNode` must
 * succeed first, because the span and description helpers size themselves by the width it stores.
 */
#include "game/util/DetailNode.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/StringFormat.h"
#include "game/view/control/RTLabel.h"

using engine::Node;
using engine::Point;
using engine::Rgb;
using engine::Size;

const Rgb DetailNode::kCaptionColour{221, 190, 6};
const Rgb DetailNode::kValueColour{255, 255, 255};
const Rgb DetailNode::kGoodColour{0, 255, 0};
const Rgb DetailNode::kBadColour{255, 0, 0};

// The width is stored only once the vertical layout is set up, so a failed init leaves it
// untouched.
bool DetailNode::initDetailNode(float width) {
    if (!initWithGap(false, kLineGap, ce::kCEAlignmentTopOrLeft)) return false;
    detailWidth_ = width;
    return true;
}

ce::CELabelTTFStroke* DetailNode::createLine(const std::string& text, const Rgb& colour) {
    return ce::CELabelTTFStroke::create(text, kFontName, kFontSize, colour);
}

ce::CENodeLayouter* DetailNode::createColumn(float gap) {
    return ce::CENodeLayouter::createWithGap(false, gap, ce::kCEAlignmentTopOrLeft);
}

Node* DetailNode::createBlock(const std::string& caption, const std::vector<Node*>& values) {
    ce::CENodeLayouter* block = createColumn();
    ce::CENodeLayouter* inner = createColumn();
    inner->setLeftPadding(kIndent);
    // Null entries are skipped, so a caller may pass an optional line without testing it.
    for (Node* value : values) {
        if (value) inner->addChild(value);
    }
    // The values sit in their own padded column, which indents them while the caption stays at the
    // left edge.
    block->addChildren(createLine(caption, kCaptionColour), inner, nullptr);
    return block;
}

// Only the text is escaped, so a name such as "A<B" cannot break the markup; the colour goes in as
// given and must already be a valid attribute value.
std::string DetailNode::fontRun(const char* colour, const std::string& text) {
    return engine::formatString("<font color='%s' size='%f'>", colour, static_cast<double>(kFontSize)) +
           RTLabel::escape(text) + "</font>";
}

Node* DetailNode::createSpanNodeWithString(const std::string& left, const Rgb& leftColour, const std::string& right,
                                           const Rgb& rightColour) {
    ce::CELabelTTFStroke* leftLabel = createLine(left, leftColour);
    ce::CELabelTTFStroke* rightLabel = createLine(right, rightColour);
    Node* span = Node::create();
    span->setContentSize(Size(detailWidth_, leftLabel->getContentSize().height));
    leftLabel->setAnchorPoint(Point(0, 0));
    leftLabel->setPosition(Point(0, 0));
    span->addChild(leftLabel);
    // Anchoring the label by its right edge makes it end at the column's edge whatever its length:
    // in a width of 300, a label 80 wide covers 220 to 300.
    rightLabel->setAnchorPoint(Point(1, 0));
    rightLabel->setPosition(Point(detailWidth_, 0));
    span->addChild(rightLabel);
    return span;
}

Node* DetailNode::createDescriptionNodeWithString(const std::string& text, const Rgb& colour) {
    ce::CENodeLayouter* paragraph = createColumn();
    paragraph->setLeftPadding(kIndent);
    // The indent is taken off the text width because the padding already uses it; together they
    // fill the column exactly.
    ce::CELabelTTFStroke* label = ce::CELabelTTFStroke::create(text, kFontName, kFontSize,
                                                               Size(detailWidth_ - kIndent, 0), engine::kAlignLeft,
                                                               engine::kAlignTop, colour);
    paragraph->addChild(label);
    return paragraph;
}

Node* DetailNode::createInnerLayouterWithString(const std::string& caption, const std::string& text,
                                                const Rgb& colour) {
    ce::CENodeLayouter* inner = createColumn();
    // The description brings its own left padding, so it is indented under the caption without a
    // further column.
    inner->addChildren(createLine(caption, kCaptionColour), createDescriptionNodeWithString(text, colour), nullptr);
    return inner;
}
