/*
 * Checks the three text boxes, builds the mail record, sends it and closes the dialog once the
 * server accepts. onSendMailButtonTouched reads the boxes, createMail turns their texts into a
 * record, and sendEmailResult handles the reply. A refusal, from the local checks or from the
 * server, leaves the dialog open with its texts, so they can be corrected and sent again.
 */
#include "game/controller/MailWriteController.h"

#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/extensions/CalendarDate.h"
#include "engine/base/Array.h"
#include "game/controller/MailReadController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

constexpr float kCheckSeconds = 1.5f;
constexpr float kSentSeconds = 1.0f;
constexpr int kStatusNoReceiver = 8003;

// A missing box reads as empty, so the checks before sending refuse it like a box left blank.
std::string textOf(engine::EditBox* box) { return box ? box->getText() : std::string(); }

}  // namespace

bool MailWriteController::init() {
    if (!ScreenController::init()) return false;
    MailWriteView* view = getView();
    if (view && view->getSendBtn()) {
        view->getSendBtn()->setTarget(this, MENU_FN(MailWriteController::onSendMailButtonTouched));
    }
    return true;
}

void MailWriteController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    MailWriteView* view = getView();
    if (!view) return;
    for (engine::EditBox* box : {view->getReceiverEditBox(), view->getTitleEditBox(), view->getMailDetailEditBox()}) {
        if (box) box->setText("");
    }
    // The view is used again for the next mail, so a box disabled for one fixed receiver would
    // otherwise stay locked.
    if (view->getReceiverEditBox()) view->getReceiverEditBox()->setEnabled(true);
}

EmailVO* MailWriteController::createMail(const std::string& title, const std::string& receiver,
                                         const std::string& content) {
    EmailVO* mail = EmailVO::create();
    mail->setId(0);
    mail->setType(MailReadController::kPlayerMail);
    mail->setTitle(title);
    mail->setContent(content);
    // Without a leading actor the sender fields stay as EmailVO::create left them.
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) {
        mail->setSenderId(actor->getId());
        mail->setSenderName(actor->getName());
    }
    // Seconds become milliseconds, the unit MailListController::shortDate divides by 1000 again.
    // Multiplying before the cast keeps the fraction: 1700000000.5 gives 1700000000500.
    mail->setCreateTime(static_cast<int64_t>(CalendarDate::createWithCurrentTime()->getTime() * 1000));
    engine::Array* receivers = engine::Array::create();
    receivers->addObject(EmailReceiverBean::createWithPlayerName(receiver.c_str()));
    mail->setReceivers(receivers);
    return mail;
}

void MailWriteController::onSendMailButtonTouched(engine::Object*) {
    MailWriteView* view = getView();
    if (!view) return;
    const std::string title = textOf(view->getTitleEditBox());
    // " Ann " is sent as "Ann", and blanks alone become empty and are refused. The title and the
    // text are taken as typed, so blanks alone pass there.
    const std::string receiver = MyUtilities::trimWhiteSpaces(textOf(view->getReceiverEditBox()));
    const std::string content = textOf(view->getMailDetailEditBox());
    // Only the first empty box is reported: with all three empty, the player reads about the
    // title.
    const char* refusal = title.empty() ? "VC_MAILWRITE_001"
                          : receiver.empty() ? "VC_MAILWRITE_002"
                          : content.empty()  ? "VC_MAILWRITE_003"
                                             : nullptr;
    if (refusal) {
        ce::showFailMsg(LOC_TEXT(refusal), kCheckSeconds);
        return;
    }
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { sendEmailResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->sendEmail(createMail(title, receiver, content));
}

void MailWriteController::sendEmailResult(engine::Object* reply) {
    // Taken down before the branches, so no result is shown with the loading message still up.
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (!util->checkStatus(envelope)) {
        // -1 stands for a reply that is no GameServiceVO at all; it takes the general failure
        // path.
        const int status = envelope ? envelope->getStatus() : -1;
        if (status == kStatusNoReceiver) {
            ce::showFailMsg(LOC_TEXT("VC_MAILWRITE_005"), kCheckSeconds);
        } else {
            util->alertViewForOperateFail(status);
        }
        return;
    }
    // When the dialog has already left the screen there is nothing to close, and the success
    // message alone is shown.
    if (MailWriteView* view = getView(); view && view->getParent()) {
        view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
    }
    ce::showSucMsg(LOC_TEXT("VC_MAILWRITE_004"), kSentSeconds);
}

void MailWriteController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }
