#pragma once
// Writing a mail: a title, one receiver by player name and a text, sent with
// "sendEmail". The dialog is opened empty (the inbox's write button), to the game
// master ("GM", the receiver box disabled), as an answer (the reader) or to a
// touched player; whoever opens it fills its boxes first. Before sending, the title,
// the receiver (without blanks at its ends) and the text must not be empty, checked
// in that order. The texts stay while the dialog is open and are cleared, the
// receiver box enabled again, whenever it leaves the screen.
//
// GL thread only.

#include "Models/model/EmailVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MailWriteView.h"

class MailWriteController : public ScreenController<MailWriteController, MailWriteView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewExit(CEEvent* event) override;

    void onSendMailButtonTouched(engine::Object* sender);
    void sendEmailResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    // The mail as it is sent: a player's mail from the leading actor, now, to the
    // one receiver named.
    static EmailVO* createMail(const std::string& title, const std::string& receiver, const std::string& content);

private:
    KeptRequests requests_;
};
