/*
 * Turns a text into a label and hands it to the node scroll view as its content; a changed text
 * replaces the whole label rather than editing it.
 */
#include "ces/CEScrollView/CETextScrollView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"

namespace ce {

CETextScrollView* CETextScrollView::createWithText(const std::string& text, const engine::Size& viewSize,
                                                   float fontSize, const engine::Rgb& color) {
    CETextScrollView* view = new CETextScrollView();
    return engine::autoreleased(view, view->initWithText(text, viewSize, fontSize, color));
}

bool CETextScrollView::initWithText(const std::string& text, const engine::Size& viewSize, float fontSize,
                                    const engine::Rgb& color) {
    // The label is as wide as the view, which must be set first.
    if (!initWithNode(nullptr, viewSize)) return false;
    // makeLabel reads these members, so they are stored before it is called.
    text_ = text;
    fontSize_ = fontSize;
    color_ = color;
    setNode(makeLabel(), false);
    return true;
}

CELabelTTFStroke* CETextScrollView::makeLabel() const {
    return CELabelTTFStroke::create(text_, fontName_, fontSize_, engine::Size(getViewSize().width, 0),
                                    engine::kAlignLeft, engine::kAlignTop, color_);
}

void CETextScrollView::setText(const std::string& text) {
    // The same text keeps the present label and scroll position, even if the view width has
    // changed since the label was made.
    if (text == text_) return;
    text_ = text;
    setNode(makeLabel(), false);
}

}  // namespace ce
