/*
 * Shows one inbox record and runs the delete, reply and attachment buttons on it. The record may
 * arrive before or after the view is on screen, so both setEmailInboxVO and onViewEnter call
 * refreshView, which does nothing until both are there. Deleting goes through an optional question
 * to _deleteMail and deleteResult, and taking attachments leads to extractResult, which applies
 * the gain and shows the award dialog. The state of the attachment button also tells whether
 * something is still to be taken.
 */
#include "game/controller/MailReadController.h"

#include <vector>

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/EmailVO.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/controller/AwardController.h"
#include "game/controller/MailListController.h"
#include "game/controller/MailWriteController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.0f;
// The index of the deleting button; another answer drops the question and keeps the mail.
constexpr int kConfirm = 1;
// Two refusals of the attachment request that extractResult answers with a text of their own.
constexpr int kStatusPicked = 8018;
constexpr int kStatusPackFull = 8016;

}  // namespace

bool MailReadController::init() {
    if (!ScreenController::init()) return false;
    MailReadView* view = getView();
    if (!view) return true;
    view->getDeleteBtn()->setTarget(this, MENU_FN(MailReadController::onDeleteMailButtonTouched));
    view->getReplyBtn()->setTarget(this, MENU_FN(MailReadController::onReplyMailButtonTouched));
    view->getExtractAttachmentBtn()->setTarget(this, MENU_FN(MailReadController::onExtractAttachmentButtonTouched));
    return true;
}

void MailReadController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void MailReadController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Emptied by hand, because refreshView returns at once on a null record and would leave the
    // old mail's text standing.
    _clearView();
    setEmailInboxVO(nullptr);
}

void MailReadController::setEmailInboxVO(EmailInboxVO* mail) {
    // Handing over the same record again must not refill the view: that would set the attachment
    // button from the record again, over the state extractResult gave it.
    if (mail == getEmailInboxVO()) return;
    emailInboxVO_.set(mail);
    refreshView();
}

void MailReadController::refreshView() {
    MailReadView* view = getView();
    EmailInboxVO* mail = getEmailInboxVO();
    if (!view || !mail || !view->getParent()) return;
    EmailVO* email = mail->getEmail();
    view->getTextScrollView()->setText(email ? email->getContent() : std::string());
    view->getTitleIL()->setString(email ? email->getTitle() : std::string());
    view->getSenderIL()->setString(email ? email->getSenderName() : std::string());
    ce::CENodeLayouter* row = view->getLayouter();
    row->setChildVisible(view->getReplyBtn(), email && email->getType() == kPlayerMail);
    row->setChildVisible(view->getExtractAttachmentBtn(), mail->getAttachment());
    // Set only for mails with attachments. For the others the button is hidden, and
    // attachmentsWaiting asks for visible as well as enabled, so a state left by an earlier mail
    // does not count.
    if (mail->getAttachment()) view->getExtractAttachmentBtn()->setEnabled(!mail->getPicked());
}

void MailReadController::_clearView() {
    MailReadView* view = getView();
    if (!view) return;
    view->getTextScrollView()->setText("");
    view->getTitleIL()->setString("");
    view->getSenderIL()->setString("");
    view->getLayouter()->setChildVisible(view->getReplyBtn(), false);
    view->getLayouter()->setChildVisible(view->getExtractAttachmentBtn(), false);
}

// Answers from the button instead of the record: attachments not yet taken leave it visible and
// enabled (true), taken ones leave it disabled (false), and a mail without any hides it (false).
bool MailReadController::attachmentsWaiting() const {
    MailReadView* view = getView();
    ce::CEButton* take = view ? view->getExtractAttachmentBtn() : nullptr;
    return take && take->isVisible() && take->isEnabled();
}

void MailReadController::onDeleteMailButtonTouched(engine::Object*) {
    MailReadView* view = getView();
    EmailInboxVO* mail = getEmailInboxVO();
    if (view && view->getParent() && attachmentsWaiting()) {
        // Kept apart from the shown record, which may change or be dropped while the question is
        // open.
        confirming_.set(mail);
        ce::showAlert(LOC_TEXT("VC_MAILREAD_001"), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                      ALERT_FN(MailReadController::onAlertPromptTouched));
        return;
    }
    _deleteMail(mail);
}

void MailReadController::onAlertPromptTouched(ce::CEAlertPrompt*, int buttonIndex) {
    EmailInboxVO* mail = confirming_.get();
    // Clearing confirming_ may let go of the last reference, so the mail is held by hand until
    // _deleteMail has passed it on to its request. Clearing first also means that a second answer
    // finds null and deletes nothing.
    if (mail) mail->retain();
    confirming_.set(nullptr);
    if (buttonIndex == kConfirm) _deleteMail(mail);
    engine::safeRelease(mail);
}

void MailReadController::_deleteMail(EmailInboxVO* mail) {
    if (!mail) return;
    ce::showLoadingMsg("");
    requests_.listen(
        mail, [this](engine::Object*, engine::Object* reply) { deleteResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->deleteEmailInboxByIds(std::vector<int>{mail->getId()});
}

void MailReadController::deleteResult(engine::Object* reply) {
    if (!ScreenCommand::acceptedReply(reply)) return;
    if (MailReadView* view = getView(); view && view->getParent()) {
        view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
    }
    ce::showSucMsg(LOC_TEXT("VC_MAILREAD_003"), kMessageSeconds);
    // A deletion moves the later mails up across the page borders, so the list is asked for again
    // from page 1; taking out one row would make the next "more" page skip a mail.
    if (MailListController* list = ViewManager::getInstance()->cachedMailListController()) list->getMailList(1, 0);
}

void MailReadController::onReplyMailButtonTouched(engine::Object*) {
    EmailInboxVO* mail = getEmailInboxVO();
    EmailVO* email = mail ? mail->getEmail() : nullptr;
    MailWriteController* writer = ViewManager::getInstance()->getMailWriteController();
    MailWriteView* compose = writer ? writer->getView() : nullptr;
    // Tested before anything is changed, so the reader stays open when there is no mail to answer
    // or no dialog to write in.
    if (!email || !compose) return;
    if (engine::EditBox* title = compose->getTitleEditBox()) {
        title->setText(LOC_TEXT("VC_MAILREAD_002") + email->getTitle());
    }
    if (engine::EditBox* receiver = compose->getReceiverEditBox()) receiver->setText(email->getSenderName());
    // Closed only after the boxes are filled: leaving the screen drops the record that `email`
    // belongs to, so `email` must not be used below this line.
    if (MailReadView* view = getView()) view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
    showDialog(compose, true);
}

void MailReadController::onExtractAttachmentButtonTouched(engine::Object*) {
    EmailInboxVO* mail = getEmailInboxVO();
    if (!mail) return;
    ce::showLoadingMsg("");
    requests_.listen(
        mail,
        [this](engine::Object* sent, engine::Object* reply) {
            extractResult(static_cast<EmailInboxVO*>(sent), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->pickEmailAttachments(mail->getId());
}

void MailReadController::extractResult(EmailInboxVO* mail, engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // A reply of another type gives -1, which matches neither status below and goes on to the
    // general check.
    const int status = envelope ? envelope->getStatus() : -1;
    if (status == kStatusPicked || status == kStatusPackFull) {
        ce::removeMsg();
        ce::showFailMsg(LOC_TEXT(status == kStatusPicked ? "VC_MAILREAD_006" : "S_NOSPACE_PACK"), kMessageSeconds);
        return;
    }
    // Without what was taken nothing can be added or shown: the mail keeps its button.
    auto* gain = ScreenCommand::acceptedResult<ActorAcquisitionVO>(reply, "MailReadController", "the attachments taken");
    if (!gain) return;
    ce::showSucMsg(LOC_TEXT("VC_MAILREAD_004"), kMessageSeconds);
    // Applied before the award dialog is looked for, so the goods count even when there is no
    // award view to show them.
    LeadingActorUtil::updateByActorAcquisition(gain);
    // The button stands for the mail it was pressed for: another mail shown
    // meanwhile keeps its own.
    MailReadView* view = getView();
    // Comparing pointers is enough: the request kept `mail` alive while it waited, so another
    // record cannot have taken its address.
    if (view && getEmailInboxVO() == mail) view->getExtractAttachmentBtn()->setEnabled(false);
    AwardController* award = ViewManager::getInstance()->getAwardController();
    AwardView* awardView = award ? award->getView() : nullptr;
    if (!awardView) return;
    if (awardView->getAwardTL()) awardView->getAwardTL()->setString(LOC_TEXT("VC_MAILREAD_005"));
    award->addAcquisitions(gain->getAcquisitions());
    showDialog(awardView, true);
}

void MailReadController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }
