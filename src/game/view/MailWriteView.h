#pragma once
// The view of writing a mail: a whole panel (420 x 256), in its smallest form: the
// title and receiver edit boxes (on "input_bg_001.png"), which the mail shortcuts
// fill. The content box, the buttons and the rest join it with the screen.

#include "game/view/control/DialogView.h"

namespace engine {
class EditBox;
}

class MailWriteView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(MailWriteView)
    bool init() override;

    // Children; none when the box's frame is missing.
    virtual engine::EditBox* getTitleEditBox() const { return titleEditBox_; }
    virtual engine::EditBox* getReceiverEditBox() const { return receiverEditBox_; }

private:
    engine::EditBox* titleEditBox_ = nullptr;
    engine::EditBox* receiverEditBox_ = nullptr;
};
