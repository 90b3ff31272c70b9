#pragma once
// The column of text lines that describes an item or a skill when the player
// inspects it: a node of a chosen width (165 points in the detail dialogs, the
// market and the skill screens, 178 in the shop tooltips), ready to be added to a
// dialog or a tooltip. Lines stand top to bottom, 6 points apart, left aligned.
//
// The lines are stroked labels ("Arial" 11), rich-text lines (runs of size 11),
// spans (a left and a right-aligned text on one line) and inner columns. The
// building blocks below are shared by the item and the skill nodes
// (ArticleDetailNode, SkillDetailNode); DetailUtil picks the item node for a record.
// Texts from records go into rich-text markup escaped only.

#include <string>
#include <vector>

#include "ces/CELayouter/CELayouter.h"
#include "engine/base/Geometry.h"

namespace ce {
class CELabelTTFStroke;
}

class DetailNode : public ce::CENodeLayouter {
public:
    // The colours of the lines, and the same colours as markup text.
    static const engine::Rgb kCaptionColour;   // captions of blocks and value lines
    static const engine::Rgb kValueColour;     // plain values, base names, descriptions
    static const engine::Rgb kGoodColour;      // bonuses, met requirements
    static const engine::Rgb kBadColour;       // unmet requirements, the untradable note
    static constexpr const char* kCaptionMarkup = "0xddbe06";
    static constexpr const char* kValueMarkup = "0xffffff";
    static constexpr const char* kGoodMarkup = "0x00ff00";
    static constexpr const char* kBadMarkup = "0xff0000";
    static constexpr const char* kMoneyIconMarkup = "<img src='icon_money.png' type='2' />";
    static constexpr float kFontSize = 11;
    static constexpr const char* kFontName = "Arial";
    // Gaps: between the lines of the node, inside a block or inner column; the
    // indent of wrapped paragraphs and of a block's values.
    static constexpr float kLineGap = 6;
    static constexpr float kBlockGap = 1;
    static constexpr float kIndent = 12;

    float getDetailWidth() const { return detailWidth_; }
    void setDetailWidth(float width) { detailWidth_ = width; }

    // A plain node as wide as the detail and as high as the left text: the left
    // text by its bottom-left corner at (0, 0), the right one by its bottom-right
    // corner at (width, 0).
    engine::Node* createSpanNodeWithString(const std::string& left, const engine::Rgb& leftColour,
                                           const std::string& right, const engine::Rgb& rightColour);
    // A wrapped paragraph indented by 12: a column holding one label whose box is
    // (width - 12) wide and as high as the text needs.
    engine::Node* createDescriptionNodeWithString(const std::string& text, const engine::Rgb& colour);
    // A column of the caption in the caption colour over the text as a paragraph.
    engine::Node* createInnerLayouterWithString(const std::string& caption, const std::string& text,
                                                const engine::Rgb& colour);

    // A stroked line in the detail font.
    static ce::CELabelTTFStroke* createLine(const std::string& text, const engine::Rgb& colour);
    // A column of `gap` between its children, left aligned.
    static ce::CENodeLayouter* createColumn(float gap = kBlockGap);
    // A block: the caption over an indented column of the value lines.
    static engine::Node* createBlock(const std::string& caption, const std::vector<engine::Node*>& values);
    // One font run of a rich-text line in the detail size, its text escaped.
    static std::string fontRun(const char* colour, const std::string& text);

protected:
    DetailNode() = default;
    // Sets the node up as the column of lines and keeps the width.
    bool initDetailNode(float width);

private:
    float detailWidth_ = 0;
};
