#pragma once
// The view of the NPC's accept and hand-in task dialog: a whole panel (420 x 256), in
// its smallest form. Its children join it with the screen; until then the controls that
// the novice guide points at are places of their size.

#include "game/view/control/DialogView.h"

class AcceptTaskView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(AcceptTaskView)
    bool init() override;

    // The place of the accept button.
    engine::Node* getAcceptTaskBtn() const { return acceptTaskBtn_; }
    // The place of the award button.
    engine::Node* getReceiveAwardBtn() const { return receiveAwardBtn_; }

private:
    engine::Node* acceptTaskBtn_ = nullptr;  // a child
    engine::Node* receiveAwardBtn_ = nullptr;  // a child
};
