#pragma once
// The view of the monster-hunt entry detail: a half page (210 x 256) with a frame
// (190 x 208 at (105, 138)) over which the entry's texts scroll (180 x 204): from
// the top its condition, its description and its drops, each under its title; and
// the goto button "BTN_003" at (170, 18).

#include <string>

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CENodeScrollView;
}  // namespace ce

class BaiYaoDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(BaiYaoDetailView)
    bool init() override;

    virtual ce::CELabelTTFStroke* getConditionInfoLabel() const { return condition_; }
    virtual ce::CEButton* getButton() const { return button_; }

    void setBaiyaoInfo(const std::string& text);
    void setFallObjInfo(const std::string& text);
    ce::CENodeScrollView* getScrollView() const { return scrollView_; }

private:
    // Stacks the content from the bottom up and sizes the scrolled content to it.
    void _updateHeight();

    ce::CEButton* button_ = nullptr;  // children
    ce::CENodeScrollView* scrollView_ = nullptr;
    // The content's children.
    ce::CELabelTTFStroke* condition_ = nullptr;
    ce::CELabelTTFStroke* info_ = nullptr;
    ce::CELabelTTFStroke* dropping_ = nullptr;
    ce::CELabelTTFStroke* titles_[3] = {nullptr, nullptr, nullptr};
};
