// What the main screen's display does when the clock or other subsystems call it:
// the invitations behind the bell, the one-second tick of the count-down buttons,
// the event notice, the suggestion button, the online-time reward, the item tips,
// the gathering bar and the hide mask.

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/OnlineRewardResult.h"
#include "Models/model/Profession.h"
#include "Models/model/Realm.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Values.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/MainUIController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/model_addition/RecordAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUISmallBtn.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/UseableArticleTips.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"
#include "services/MessageUtil.h"
#include "session/ZQAI.h"

namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr float kPackFullSeconds = 1.0f;
// These values are matched against InvitationMessage::getType(). Types 2 and 3 each open their own
// alert in doInvitationMessageHandle, while type 1 is passed over without one.
constexpr int kInvitationFightGroup = 2;
constexpr int kInvitationApprentice = 3;
constexpr int kInvitationIgnored = 1;
constexpr int kFightGroupRealm = 2;
constexpr int kActivityIconLevel = 20;
// The one negative count-down that timerHandler singles out. It differs from 0: -1 shows one fixed
// caption on the activity button, while 0 and other negatives show another.
constexpr int64_t kNoEvent = -1;
constexpr float kTipsRightInset = 50;
constexpr float kTipsBottom = 50;
constexpr int kTipsTopZ = 100;
constexpr int kEquipmentType = 1;

// A null reply or an object of another class both come out as null, so the callers handle one
// failure case instead of two.
GameServiceVO* envelopeOf(engine::Object* reply) { return dynamic_cast<GameServiceVO*>(reply); }
// A missing envelope yields -1, which matches none of the status codes tested in this file and so
// ends in the default message of each handler.
int statusOf(GameServiceVO* envelope) { return envelope ? envelope->getStatus() : -1; }
LeadingActorVO* leadingActor() { return GameData::getInstance()->getLeadingActor(); }

// Accepts a null button and a button without a title, so timerHandler can pass the view's getters
// straight in without checking each one.
void setTitle(MainUIBtn* button, const std::string& text) {
    if (ce::CELabelTTFStroke* title = button ? button->getBtnTitle() : nullptr) title->setString(text);
}

}  // namespace

// ---- invitations

void MainUIController::doAddInvitationMessage(InvitationMessage* invitation) {
    // An invitation counts as a duplicate when both type and inviter match. If an inviter already
    // has a type 2 invitation queued, a second type 2 is dropped, but a type 3 from the same
    // inviter is still added. Target ids are not compared.
    if (!invitation) return;
    for (engine::Object* element : *invitationMessage_.get()) {
        auto* queued = dynamic_cast<InvitationMessage*>(element);
        if (queued && queued->getType() == invitation->getType() &&
            queued->getInviterId() == invitation->getInviterId()) {
            return;
        }
    }
    // Appending at the end keeps the queue oldest first, which doInvitationMessageHandle relies on
    // when it takes index 0. The bell comes after, because doSetBellSmallBtn reads the queue's
    // count.
    invitationMessage_.get()->addObject(invitation);
    doSetBellSmallBtn(true);
}

// The argument is a request, not the final state: true shows the bell only while the queue holds
// something. Handlers therefore call it with true after removing an invitation, and an emptied
// queue hides the bell by itself. Without a view the queue is untouched and the call does nothing.
void MainUIController::doSetBellSmallBtn(bool show) {
    MainUIView* view = getView();
    MainUISmallBtn* bell = view ? view->getBellSmallBtn() : nullptr;
    if (!bell) return;
    const bool shown = show && invitationMessage_.get()->count() > 0;
    bell->setAnimate(shown);
    // When the remind row exists, visibility goes through the row that holds the button; the
    // button's own flag is set directly only when there is no row. refreshSuggestionButtonState
    // follows the same rule.
    if (ce::CENodeLayouter* row = view->getRemindLayouter()) {
        row->setChildVisible(bell, shown);
    } else {
        bell->setVisible(shown);
    }
}

// Opens the alert for the oldest invitation but leaves it in the queue. It is removed later, by a
// declining answer or by the reply handlers, so until then the same invitation is still the head.
void MainUIController::doInvitationMessageHandle() {
    engine::Array* queue = invitationMessage_.get();
    if (queue->count() == 0) {
        doSetBellSmallBtn(false);
        return;
    }
    auto* head = dynamic_cast<InvitationMessage*>(queue->objectAtIndex(0));
    // Retained: the alert's answer and the reply after it need the invitation even
    // when the queue has changed meanwhile.
    currentInvitation_.set(head);
    if (!head || head->getType() == kInvitationIgnored) return;
    if (head->getType() == kInvitationApprentice) {
        ce::showAlert(LOC_FORMAT("VC_MAINUI_002", head->getInviterName()), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_078"),
                      this, ALERT_FN(MainUIController::doApprenticeHandle));
    } else if (head->getType() == kInvitationFightGroup) {
        LeadingActorVO* actor = leadingActor();
        Realm* realm = actor ? actor->getRealm() : nullptr;
        // A missing actor or realm counts as realm 0 and is refused like realm 1; realm 2 is the
        // first that gets the alert. A refusal removes the fight-group invitations of all
        // inviters, not just this one, and the bell then stays only if other types remain.
        if ((realm ? realm->getId() : 0) < kFightGroupRealm) {
            removeMessageByType(kInvitationFightGroup);
            doSetBellSmallBtn(true);
            ce::showInfoMsg(LOC_TEXT("VC_MAINUI_003"), kMessageSeconds);
            return;
        }
        ce::showAlert(LOC_FORMAT("VC_MAINUI_004", head->getInviterName()), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_078"),
                      this, ALERT_FN(MainUIController::doFightGropHandle));
    }
}

// Button 1 accepts and leaves the queue alone until the server replies. Any other button declines
// locally: the invitation is removed without a service call, and the bell is re-evaluated from
// what is left.
void MainUIController::doApprenticeHandle(ce::CEAlertPrompt*, int button) {
    if (button == 1) {
        agreeApprentice();
        return;
    }
    removeMessageByArray(getCurrentInvitation());
    doSetBellSmallBtn(true);
}

// Follows the same pattern as doApprenticeHandle: only button 1 contacts the server, and every
// other answer just drops the current invitation from the queue.
void MainUIController::doFightGropHandle(ce::CEAlertPrompt*, int button) {
    if (button == 1) {
        agreeFightGrop();
        return;
    }
    removeMessageByArray(getCurrentInvitation());
    doSetBellSmallBtn(true);
}

// Works on the invitation retained when the alert opened, not on the queue's head, which may have
// changed since. The loading message put up here is taken down by either callback, so both must
// call removeMsg.
void MainUIController::agreeApprentice() {
    InvitationMessage* invitation = getCurrentInvitation();
    if (!invitation) return;
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    // The result and fault callbacks are registered before the request is issued, so that they are
    // in place for its answer. The other service calls here keep this order.
    service->addCurrentListener(this, SERVICE_FN(MainUIController::acceptApprenticeResult),
                                SERVICE_FN(MainUIController::invitationMessageHandleFalut));
    service->acceptApprenticeApplication(invitation->getInviterId());
}

void MainUIController::agreeFightGrop() {
    InvitationMessage* invitation = getCurrentInvitation();
    if (!invitation) return;
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MainUIController::agreeFightGropResult),
                                SERVICE_FN(MainUIController::invitationMessageHandleFalut));
    // A fight-group invitation is accepted by its target id, whereas the apprentice request is
    // sent with the inviter's id.
    service->acceptInvitation(invitation->getTargetId());
}

// On success all apprentice invitations leave the queue, whoever sent them. On a refusal the queue
// and the current invitation stay as they are, so the bell remains and the same invitation can be
// opened again.
void MainUIController::acceptApprenticeResult(engine::Object* reply) {
    ce::removeMsg();
    GameServiceVO* envelope = envelopeOf(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        InvitationMessage* invitation = getCurrentInvitation();
        // The inviter's name has to be read before currentInvitation_ is cleared below; with no
        // current invitation the message is built with an empty name.
        ce::showInfoMsg(LOC_FORMAT("VC_MAINUI_005", invitation ? invitation->getInviterName() : std::string()),
                        kMessageSeconds);
        if (LeadingActorVO* actor = leadingActor()) actor->setApprenticeStatus(1);
        removeMessageByType(kInvitationApprentice);
        currentInvitation_.set(nullptr);
    } else {
        const int status = statusOf(envelope);
        switch (status) {
            case 8000:
            case 8034:
                ce::showInfoMsg(LOC_TEXT("VC_MAINUI_006"), kMessageSeconds);
                break;
            case 8032:
                ce::showInfoMsg(LOC_TEXT("VC_MAINUI_007"), kMessageSeconds);
                break;
            case 8020:
                ce::showInfoMsg(LOC_TEXT("VC_MAINUI_008"), kMessageSeconds);
                break;
            case 8071:
                ce::showAlert(LOC_TEXT("VC_MAINUI_009"), LOC_TEXT("BTN_006"), nullptr, nullptr);
                break;
            case 8051:
                ce::showAlert(LOC_TEXT("VC_MAINUI_010"), LOC_TEXT("BTN_006"), nullptr, nullptr);
                break;
            default:
                ce::showInfoMsg(LOC_FORMAT("VC_MAINUI_016", status), kMessageSeconds);
                break;
        }
    }
    doSetBellSmallBtn(true);
}

// Success needs both a good status and a FightGroupVO as payload; a good status with any other
// payload takes the failure branch. Unlike the apprentice reply, both outcomes remove all
// fight-group invitations and clear the current one.
void MainUIController::agreeFightGropResult(engine::Object* reply) {
    ce::removeMsg();
    GameServiceVO* envelope = envelopeOf(reply);
    GameData* data = GameData::getInstance();
    auto* group = envelope ? dynamic_cast<FightGroupVO*>(envelope->getResultData()) : nullptr;
    if (GameUtil::getInstance()->checkStatus(envelope) && group) {
        ZQAI* ai = ZQAI::getAI();
        // A running auto-fight is stopped before the new group is stored in the session.
        if (ai->ai_isAutoFight(true)) ai->ai_StopFight_Handle();
        data->setFightGroup(group);
        // The group is read back from GameData, so the listener is attached to the id the session
        // actually holds. This and doReLoadTeamInfo must follow setFightGroup, since the team list
        // is refilled from the session's group.
        if (FightGroupVO* joined = data->getFightGroup()) MessageUtil::getInstance()->listenFightGroup(joined->getId());
        ce::showInfoMsg(LOC_TEXT("VC_MAINUI_011"), kMessageSeconds);
        doReLoadTeamInfo(nullptr);
    } else {
        const int status = statusOf(envelope);
        const char* key = status == 8028   ? "VC_MAINUI_012"
                          : status == 8034 ? "VC_MAINUI_013"
                          : status == 8020 ? "VC_MAINUI_014"
                                           : "VC_MAINUI_015";
        ce::showInfoMsg(LOC_TEXT(key), kMessageSeconds);
    }
    removeMessageByType(kInvitationFightGroup);
    currentInvitation_.set(nullptr);
    doSetBellSmallBtn(true);
}

void MainUIController::invitationMessageHandleFalut(engine::Object*) {
    ce::removeMsg();
    // The order matters: the current invitation identifies what to remove, and
    // removeMessageByArray ignores null, so clearing it first would leave the entry in the queue.
    // Only this one invitation is lost on a connection fault, not its whole type.
    removeMessageByArray(getCurrentInvitation());
    currentInvitation_.set(nullptr);
    doSetBellSmallBtn(true);
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

void MainUIController::removeMessageByType(int type) {
    engine::Array* queue = invitationMessage_.get();
    // Walks backwards so that a removal shifts only elements already visited. With three entries i
    // takes 2, 1, 0; with an empty queue the test fails at once, before the unsigned index is
    // used.
    for (unsigned i = queue->count(); i-- > 0;) {
        auto* queued = dynamic_cast<InvitationMessage*>(queue->objectAtIndex(i));
        if (queued && queued->getType() == type) queue->removeObjectAtIndex(i);
    }
}

void MainUIController::removeMessageByArray(InvitationMessage* invitation) {
    if (!invitation) return;
    engine::Array* queue = invitationMessage_.get();
    // Matches by type and inviter rather than by pointer, the same key doAddInvitationMessage uses
    // to refuse duplicates. Entries queued through that method therefore match at most once, and
    // stopping at the first hit is enough. An invitation that has already left the queue is simply
    // not found.
    for (unsigned i = 0; i < queue->count(); ++i) {
        auto* queued = dynamic_cast<InvitationMessage*>(queue->objectAtIndex(i));
        if (queued && queued->getType() == invitation->getType() &&
            queued->getInviterId() == invitation->getInviterId()) {
            queue->removeObjectAtIndex(i);
            return;
        }
    }
}

// ---- the one-second tick

void MainUIController::timerHandler() {
    MainUIView* view = getView();
    if (!view) return;
    view->updateHeadMainUI();
    if (EventNoticeVO* notice = GameData::getInstance()->getEventNotice()) {
        const int64_t countDown = notice->getCountDown();
        if (countDown > 0) {
            // The count-down is divided by 1000 before formatting, so 90000 is passed on as 90.
            setTitle(view->getActivityBtn(), MyUtilities::toTime_MS_String(countDown / 1000));
        } else if (countDown == kNoEvent) {
            setTitle(view->getActivityBtn(), LOC_TEXT("V_MAINUI_BTN_012"));
        } else {
            setTitle(view->getActivityBtn(), LOC_TEXT("VC_MAINUI_017"));
        }
    }
    InitialBean* bean = GameData::getInstance()->getInitialBean();
    if (!bean) return;
    const int64_t credit = bean->getCreditEventRemainTime();
    if (credit <= 0) {
        // The tick only ever hides the challenge button. Making it visible again is left to
        // refreshChallengeButtonState, so a newly started remaining time needs that call as well.
        if (MainUIBtn* challenge = view->getChallengeBtn()) challenge->setVisible(false);
    } else {
        setTitle(view->getChallengeBtn(), addition::event::getCreditEventRemainTime(credit));
    }
    const int64_t reward = bean->getOnlineRewardRemainTime();
    MainUIBtn* checkIn = view->getCheckInBtn();
    // At zero or below the check-in button shows a fixed caption and its rotating particle,
    // otherwise the remaining time without it. Both branches set the particle, so a new remaining
    // time switches it off on the next tick.
    if (reward <= 0) {
        setTitle(checkIn, LOC_TEXT("VC_MAINUI_020"));
        if (checkIn) checkIn->setHaveRotatingParticle(true);
    } else {
        setTitle(checkIn, MyUtilities::toTime_HMS_String(reward / 1000));
        if (checkIn) checkIn->setHaveRotatingParticle(false);
    }
}

void MainUIController::refreshActivityButtonState(EventNoticeVO* notice) {
    if (!notice) return;
    // Stored before the view is looked up, so getActivityNotice returns the new notice even when
    // there is no icon to change. A null notice has already returned and leaves the earlier one in
    // place.
    activityNotice_.set(notice);
    MainUIView* view = getView();
    MainUIBtn* activity = view ? view->getActivityBtn() : nullptr;
    engine::Sprite* icon = activity ? activity->getIcon() : nullptr;
    if (!icon) return;
    LeadingActorVO* actor = leadingActor();
    ActorLevel* level = actor ? actor->getLevel() : nullptr;
    engine::SpriteFrame* frame = nullptr;
    // Both conditions must hold for the notice's own icon: a count-down of 0 at level 20 gets it,
    // while -1 at level 20 or 0 at level 19 gets the general activity icon. A missing actor or
    // level counts as too low.
    if (notice->getCountDown() >= 0 && level && level->getLevel() >= kActivityIconLevel) {
        frame = addition::event::getIcon(notice);
    } else {
        frame = EngineUtil::getSpriteFrame("icon_m_activity.png");
    }
    // If no frame was found, the icon keeps the picture it had.
    if (frame) icon->setDisplayFrame(frame);
}

void MainUIController::checkEventNoticeStatus() {
    ++eventNoticeChecks_;
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MainUIController::checkEventNoticeStatusResult),
                                SERVICE_FN(MainUIController::invokeServerFalut));
    service->eventNotice();
}

void MainUIController::checkEventNoticeStatusResult(engine::Object* reply) {
    GameServiceVO* envelope = envelopeOf(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) return;
    GameData* data = GameData::getInstance();
    // A payload of another class is passed on as null. The refresh then works from what GameData
    // returns and ignores null, so the button keeps its icon in that case.
    data->setEventNotice(dynamic_cast<EventNoticeVO*>(envelope->getResultData()));
    refreshActivityButtonState(data->getEventNotice());
}

void MainUIController::refreshChallengeButtonState() {
    MainUIView* view = getView();
    MainUIBtn* challenge = view ? view->getChallengeBtn() : nullptr;
    if (!challenge) return;
    InitialBean* bean = GameData::getInstance()->getInitialBean();
    // The same threshold as in timerHandler: visible only above zero, and hidden when there is no
    // InitialBean.
    challenge->setVisible(bean && bean->getCreditEventRemainTime() > 0);
}

void MainUIController::setTopMenuVisible(bool visible) {
    MainUIView* view = getView();
    if (ce::CENodeLayouter* row = view ? view->getTopBtnsLayouter() : nullptr) row->setVisible(visible);
    // Runs for showing and hiding alike: once neither an own task nor an acceptable one is
    // tracked, the auto-play's masked task id and type are reset to -1.
    if (!getMyTask() && !getTask()) {
        ZQAI::getAI()->setMaskTaskID(-1);
        ZQAI::getAI()->setMaskTaskType(-1);
    }
    // The challenge button is handled apart from the row. Hiding the menu hides it outright, but
    // showing the menu does not force it on: its remaining event time decides.
    if (!visible) {
        if (MainUIBtn* challenge = view ? view->getChallengeBtn() : nullptr) challenge->setVisible(false);
    } else {
        refreshChallengeButtonState();
    }
}

bool MainUIController::isTopMenuVisible() const {
    MainUIView* view = getView();
    ce::CENodeLayouter* row = view ? view->getTopBtnsLayouter() : nullptr;
    return row && row->isVisible();
}

void MainUIController::refreshSuggestionButtonState(engine::Array* codes) {
    GameData* data = GameData::getInstance();
    // The codes are merged into GameData before the view is checked, so they are kept even while
    // there is no button. Visibility then follows the whole remaining set, not just the codes
    // passed in.
    data->updateSuggestions(codes);
    MainUIView* view = getView();
    MainUISmallBtn* button = view ? view->getSuggestSmallBtn() : nullptr;
    if (!button) return;
    const bool shown = !data->getSuggestionData().empty();
    if (ce::CENodeLayouter* row = view->getRemindLayouter()) {
        row->setChildVisible(button, shown);
    } else {
        button->setVisible(shown);
    }
    button->setAnimate(shown);
}

bool MainUIController::isSuggestionButtonShown() const {
    MainUIView* view = getView();
    MainUISmallBtn* button = view ? view->getSuggestSmallBtn() : nullptr;
    return button && button->isVisible();
}

// ---- the online-time reward

void MainUIController::pickOnlineReward() {
    ce::showLoading();
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MainUIController::pickOnlineRewardResult),
                                SERVICE_FN(MainUIController::invokeServerFalut));
    service->pickOnlineReward();
}

void MainUIController::pickOnlineRewardResult(engine::Object* reply) {
    ce::removeMsg();
    GameServiceVO* envelope = envelopeOf(reply);
    auto* result = envelope ? dynamic_cast<OnlineRewardResult*>(envelope->getResultData()) : nullptr;
    // A good status without an OnlineRewardResult is treated as a failure, so nothing is credited
    // and the stored remaining time does not change.
    if (GameUtil::getInstance()->checkStatus(envelope) && result) {
        ActorAcquisitionVO* reward = result->getReward();
        LeadingActorUtil::updateByActorAcquisition(reward);
        engine::Array* gains = reward ? reward->getAcquisitions() : nullptr;
        GameUtil::showScreenAwardEffectWithAcquisitions(gains);
        if (InitialBean* bean = GameData::getInstance()->getInitialBean()) {
            // Storing the new remaining time restarts the check-in button's cycle: timerHandler
            // reads this value on its next tick. The particle is switched off below at once,
            // instead of waiting for that tick.
            bean->setOnlineRewardRemainTime(result->getRemainTime());
        }
        MainUIView* view = getView();
        if (MainUIBtn* checkIn = view ? view->getCheckInBtn() : nullptr) checkIn->setHaveRotatingParticle(false);
        std::string text = LOC_TEXT("VC_MAINUI_022");
        if (gains) {
            for (engine::Object* element : *gains) {
                auto* gain = dynamic_cast<AcquisitionVO*>(element);
                if (!gain) break;
                // Each gain adds its own line under the heading, so two gains produce a three-line
                // alert when heading and descriptions are single lines.
                text += "\n" + addition::acquisition::getNameAndAmountDesc(gain);
            }
        }
        ce::showAlert(text, LOC_TEXT("BTN_006"), nullptr, nullptr);
        return;
    }
    // Two statuses have their own messages; the rest, including -1 for a missing envelope, go to
    // the general failure alert.
    const int status = statusOf(envelope);
    if (status == 8016) {
        ce::showFailMsg(LOC_TEXT("S_NOSPACE_PACK"), kPackFullSeconds);
    } else if (status == 8080) {
        ce::showInfoMsg(LOC_TEXT("VC_MAINUI_021"), kMessageSeconds);
    } else {
        GameUtil::getInstance()->alertViewForOperateFail(status);
    }
}

void MainUIController::invokeServerFalut(engine::Object* fault) {
    ce::removeMsg();
    // The fault is expected to carry its text as a string object; for anything else null is handed
    // to the network error alert.
    auto* text = dynamic_cast<engine::String*>(fault);
    GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : nullptr);
}

void MainUIController::creditEventContributorsResult(engine::Object* reply) {
    GameServiceVO* envelope = envelopeOf(reply);
    // Only a failure is reported; a successful reply changes nothing here.
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        GameUtil::getInstance()->alertViewForOperateFail(statusOf(envelope));
    }
}

// ---- item tips

namespace {

// Whether an equipment piece is of use to the player: of the player's profession
// (or of none) and better than the first piece worn at its place.
bool isWorthATip(ActorArticleVO* article) {
    auto* piece = dynamic_cast<ActorEquipmentVO*>(article);
    EquipmentVO* equipment = piece ? piece->getEquipment() : nullptr;
    // A piece whose equipment record is missing cannot be compared, so it is offered rather than
    // suppressed.
    if (!equipment) return true;
    LeadingActorVO* actor = leadingActor();
    Profession* profession = actor ? actor->getProfession() : nullptr;
    // A requirement of 0 fits everyone. Otherwise the ids must be equal, and a player without a
    // known profession counts as 0 and fails any real requirement.
    const int required = addition::article::equipmentPro(equipment);
    if (required != 0 && required != (profession ? profession->getId() : 0)) return false;
    engine::Array* worn = GameUtil::getMountedEquipmnetsByPosition(equipment->getPosition(), actor);
    auto* first = worn && worn->count() > 0 ? dynamic_cast<ActorEquipmentVO*>(worn->objectAtIndex(0)) : nullptr;
    EquipmentVO* wornEquipment = first ? first->getEquipment() : nullptr;
    // Nothing worn at that position means any usable piece is worth a tip.
    if (!wornEquipment) return true;
    // Level decides first and singularity only breaks a tie. Against a worn piece of level 30 and
    // singularity 3, level 31 with singularity 1 passes, level 29 with singularity 5 fails, and at
    // level 30 it takes singularity 4 or more, since an equal one is no improvement.
    if (equipment->getLevel() < wornEquipment->getLevel()) return false;
    if (equipment->getLevel() == wornEquipment->getLevel() &&
        wornEquipment->getSingularity() >= equipment->getSingularity()) {
        return false;
    }
    return true;
}

}  // namespace

void MainUIController::addUseableTips(ActorArticleVO* article) {
    MainUIView* view = getView();
    if (!view || !article) return;
    ArticleVO* definition = article->getArticle();
    // Only articles of the equipment type go through the comparison. Other types, and articles
    // without a definition, always get a tip.
    if (definition && definition->getArticleType() == kEquipmentType && !isWorthATip(article)) return;
    UseableArticleTips* tip = UseableArticleTips::create();
    if (!tip) return;
    GridTileItem* tile = tip->getItem();
    tile->setContentImage(addition::article::getContentSF(article));
    tile->setBorderImage(addition::article::getBorderSF(article));
    tile->setLabel(addition::article::getLabel(article));
    // The tip carries its article along, so the item it offers can be read back from the tip.
    tip->setUserObject(article);
    engine::Array* tips = mountTips_.get();
    tips->addObject(tip);
    // The count already includes the new tip, so the first gets 99 and the second 98: tips added
    // in a row lie under the older ones, and the oldest is on top.
    tip->setZOrder(kTipsTopZ - static_cast<int>(tips->count()));
    // The x position is measured from the view's right edge: a view 960 wide places the tip at
    // 910, 50 above the bottom.
    EngineUtil::addChildToParent(tip, view, engine::Point(view->getContentSize().width - kTipsRightInset, kTipsBottom),
                                 engine::Point(1, 0));
    // The display re-bases what it holds on its own priority; a tip keeps its own.
    tip->setTouchPriority(UseableArticleTips::kTouchPriority);
}

void MainUIController::removeUseableTips(UseableArticleTips* tip) {
    engine::Array* tips = mountTips_.get();
    // A tip no longer in the list is ignored, so a second call for the same tip does nothing.
    if (!tip || !tips->containsObject(tip)) return;
    // The list and the parent node may hold the last references. The extra retain keeps the tip
    // alive through both removals, and the release at the end balances it.
    tip->retain();
    tips->removeObject(tip);
    tip->removeFromParentAndCleanup(true);
    tip->release();
}

// ---- the gathering and digging bar

void MainUIController::doSetPickArticlesProgress(float value, const std::string& text) {
    MainUIView* view = getView();
    ce::CEProgress* bar = view ? view->getPromptProgress() : nullptr;
    if (!bar) return;
    // The caption is taken only when the bar goes from hidden to shown. Later calls move the value
    // and ignore their text, so a new caption requires closePickArticlesProgress first.
    if (!bar->isVisible()) {
        bar->setVisible(true);
        bar->setTitle(text);
        pickProgressCaption_ = text;
    }
    // The value is on a scale of 100, so 25 fills a quarter of the bar.
    bar->setProgressWithValue(value, 100.0f);
}

void MainUIController::closePickArticlesProgress() {
    MainUIView* view = getView();
    // Only hides the bar; the value and the stored caption survive until the next showing.
    if (ce::CEProgress* bar = view ? view->getPromptProgress() : nullptr) bar->setVisible(false);
}

bool MainUIController::isPickProgressShown() const {
    MainUIView* view = getView();
    ce::CEProgress* bar = view ? view->getPromptProgress() : nullptr;
    return bar && bar->isVisible();
}

float MainUIController::getPickProgress() const {
    MainUIView* view = getView();
    ce::CEProgress* bar = view ? view->getPromptProgress() : nullptr;
    return bar ? bar->getCurProgressValue() : 0;
}

// ---- the hide mask

void MainUIController::setViewVisible(unsigned bits, bool show) {
    // Each bit is a flag, not a counter: hiding twice with the same bit is undone by one show. For
    // example, hiding with 2 and then 8 gives 10; showing 2 leaves 8 and the display stays hidden;
    // showing 8 gives 0 and it appears.
    if (show) {
        hideMask_ &= ~bits;
    } else {
        hideMask_ |= bits;
    }
    // The mask is updated even without a view, but it is applied only here, so a view that arrives
    // later takes on the state at the next call.
    if (MainUIView* view = getView()) view->setVisible(hideMask_ == 0);
}
