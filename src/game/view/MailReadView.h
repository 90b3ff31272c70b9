#pragma once
// The view of one opened mail: a centred, modal 360 x 210 panel taking touches at
// -210 (every touch on it is its own), with the title and sender boxes, the mail's
// text scrolling in its frame (326 x 98 in 336 x 102), the delete button on the
// right and, on the left, a row with the reply and take-attachments buttons, both
// hidden at first. The take button shows "BTN_029" while disabled.

#include "game/view/control/DialogView.h"

class ItemLabel;
namespace ce {
class CEButton;
class CENodeLayouter;
class CETextScrollView;
}  // namespace ce

class MailReadView : public DialogViewL {
public:
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;
    static constexpr int kTouchPriority = -210;

    ENGINE_CREATE_FUNC(MailReadView)
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual ItemLabel* getTitleIL() const { return titleIL_; }
    virtual ItemLabel* getSenderIL() const { return senderIL_; }
    virtual ce::CEButton* getDeleteBtn() const { return deleteBtn_; }
    virtual ce::CENodeLayouter* getLayouter() const { return layouter_; }
    virtual ce::CEButton* getReplyBtn() const { return replyBtn_; }
    virtual ce::CEButton* getExtractAttachmentBtn() const { return extractAttachmentBtn_; }
    virtual ce::CETextScrollView* getTextScrollView() const { return textScrollView_; }

private:
    ItemLabel* titleIL_ = nullptr;  // children
    ItemLabel* senderIL_ = nullptr;
    ce::CEButton* deleteBtn_ = nullptr;
    ce::CENodeLayouter* layouter_ = nullptr;
    ce::CEButton* replyBtn_ = nullptr;  // in the layouter
    ce::CEButton* extractAttachmentBtn_ = nullptr;
    ce::CETextScrollView* textScrollView_ = nullptr;
};
