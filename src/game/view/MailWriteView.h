#pragma once
// The view of writing a mail: a centred, modal 360 x 210 panel taking touches at
// -210, with the title and receiver boxes (235 x 18), the text box (336 x 102), the
// friend button (hidden) and the send button. The view is the delegate of its
// boxes.

#include "engine/control/EditBox.h"
#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
}

class MailWriteView : public DialogViewL, public engine::EditBoxDelegate {
public:
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;
    static constexpr int kTouchPriority = -210;

    ENGINE_CREATE_FUNC(MailWriteView)
    bool init() override;

    // The boxes; none when the box's frame is missing.
    virtual engine::EditBox* getTitleEditBox() const { return titleEditBox_; }
    virtual engine::EditBox* getReceiverEditBox() const { return receiverEditBox_; }
    virtual engine::EditBox* getMailDetailEditBox() const { return mailDetailEditBox_; }
    virtual ce::CEButton* getFriendBtn() const { return friendBtn_; }
    virtual ce::CEButton* getSendBtn() const { return sendBtn_; }

    // Placing the box again makes it lay itself out afresh.
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox*) override {}

private:
    engine::EditBox* titleEditBox_ = nullptr;  // children
    engine::EditBox* receiverEditBox_ = nullptr;
    engine::EditBox* mailDetailEditBox_ = nullptr;
    ce::CEButton* friendBtn_ = nullptr;
    ce::CEButton* sendBtn_ = nullptr;
};
