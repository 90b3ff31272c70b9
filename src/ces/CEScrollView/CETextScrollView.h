#pragma once
// A scroll view over one stroked text label as wide as the view: lines wrap at
// the view's width and the text grows downwards.

#include <string>

#include "ces/CEScrollView/CENodeScrollView.h"

namespace ce {

class CELabelTTFStroke;

class CETextScrollView : public CENodeScrollView {
public:
    static CETextScrollView* createWithText(const std::string& text, const engine::Size& viewSize, float fontSize,
                                            const engine::Rgb& color);
    virtual bool initWithText(const std::string& text, const engine::Size& viewSize, float fontSize,
                              const engine::Rgb& color);

    // A new label at the current view width, shown from the top; nothing for the
    // same text.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }

private:
    CELabelTTFStroke* makeLabel() const;

    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 0;
    engine::Rgb color_;
};

}  // namespace ce
