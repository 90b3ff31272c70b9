#pragma once
// The view of the arena information detail: a half page (210 x 256). A framed
// scrolling column (180 x 204) holds, from the top, the conditions' caption and
// text and the description's caption and text; below it the go button and the two
// yellow notices of finished and paid challenges (hidden while unused).

#include <string>

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CENodeScrollView;
}  // namespace ce

class ArenaInfoDetailView : public DialogViewM {
public:
    static constexpr float kColumnWidth = 180;

    ENGINE_CREATE_FUNC(ArenaInfoDetailView)
    bool init() override;

    virtual ce::CELabelTTFStroke* getConditionInfoLabel() const { return conditionInfoLabel_; }
    virtual ce::CELabelTTFStroke* getChallengeFinishedInfoTL() const { return challengeFinishedInfoTL_; }
    virtual ce::CELabelTTFStroke* getChallengePayInfoTL() const { return challengePayInfoTL_; }
    virtual ce::CEButton* getButton() const { return button_; }
    ce::CELabelTTFStroke* getDescription() const { return description_; }
    engine::Node* getColumn() const { return column_; }
    ce::CENodeScrollView* getScrollView() const { return scrollView_; }

    // The description, and the column grown or shrunk to hold it.
    void setArenaInfo(const std::string& text);

private:
    // Stacks the column's texts from the bottom up; the column's height.
    float _updateHeight();

    ce::CELabelTTFStroke* conditionInfoLabel_ = nullptr;  // children, or children of theirs
    ce::CELabelTTFStroke* challengeFinishedInfoTL_ = nullptr;
    ce::CELabelTTFStroke* challengePayInfoTL_ = nullptr;
    ce::CEButton* button_ = nullptr;
    ce::CELabelTTFStroke* caption1_ = nullptr;
    ce::CELabelTTFStroke* caption2_ = nullptr;
    ce::CELabelTTFStroke* description_ = nullptr;
    ce::CENodeScrollView* scrollView_ = nullptr;
    engine::Node* column_ = nullptr;
};
