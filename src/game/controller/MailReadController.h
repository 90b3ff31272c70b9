#pragma once
// Reading one opened mail: its title, sender and text, and the buttons to delete
// it, to answer it (player mails only) and to take its attachments (mails with
// attachments only, enabled until taken). The mail list hands the record over with
// setEmailInboxVO and shows the dialog; the record is kept until the dialog leaves
// the screen. Each request keeps the mail it was sent for, so a reply (and the
// answer to the delete question) acts on that mail, whatever is shown meanwhile.
//
// GL thread only.

#include "Models/model/EmailInboxVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MailReadView.h"

namespace ce {
class CEAlertPrompt;
}

class MailReadController : public ScreenController<MailReadController, MailReadView> {
public:
    // The type of a mail written by a player: only these can be answered.
    static constexpr int kPlayerMail = 2;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual EmailInboxVO* getEmailInboxVO() const { return emailInboxVO_.get(); }
    // Keeps the record and fills the view when the record changes.
    virtual void setEmailInboxVO(EmailInboxVO* mail);

    // Fills the view from the record, when one is set and the view is on screen.
    void refreshView();
    void onDeleteMailButtonTouched(engine::Object* sender);
    void onReplyMailButtonTouched(engine::Object* sender);
    void onExtractAttachmentButtonTouched(engine::Object* sender);
    // The answer to "delete a mail whose attachments were not taken": 1 deletes.
    void onAlertPromptTouched(ce::CEAlertPrompt* alert, int buttonIndex);
    void deleteResult(engine::Object* reply);
    void extractResult(EmailInboxVO* mail, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

private:
    void _clearView();
    void _deleteMail(EmailInboxVO* mail);
    bool attachmentsWaiting() const;

    KeptRecord<EmailInboxVO> emailInboxVO_;
    KeptRecord<EmailInboxVO> confirming_;  // the mail the delete question is about
    KeptRequests requests_;
};
