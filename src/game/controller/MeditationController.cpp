/*
 * Runs the page where players sit in numbered seats and earn experience over time. Entering it
 * picks the seat place for the player's level, subscribes to that place's pushes and asks for the
 * seat list. Replies and pushes change two shared things, the seat list and the player's own
 * record held by the leading actor. doShowMeditationInfo turns these into the info lines and into
 * infoState_, which decides what touching a blank seat does. A seat fight leaves the page for a
 * battle, and the battle's end notification brings it back.
 */
#include "game/controller/MeditationController.h"

#include <json/value.h>

#include <cstdint>
#include <limits>

#include "Models/JsonAdapter.h"
#include "Models/JsonValue.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/GraberMeditationPositionResult.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MeditationPlace.h"
#include "Models/model/VIP.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "game/controller/ConfigController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MeditationRoleInfo.h"
#include "game/view/MeditationViewItem.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "scenes/battle/BattleManager.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

namespace {

const char* const kTag = "MeditationController";
const char* const kTopicPattern = "meditation.%d";
const char* const kEndMeditation = "EndMeditation";
constexpr int kSeated = 1;
constexpr int kEnded = 0;
// Added to a place's lowest level to get its highest: 30 gives the label 30-39.
constexpr int kBracketSpan = 9;
constexpr int kDefaultMaxLevel = 60;
// doUpdateTime compares with greater-than, so a step is paid on the tenth tick; ten ticks of
// kTickMillis make one kStepMillis.
constexpr int kTicksPerStep = 9;
constexpr int64_t kTickMillis = 1000;
constexpr int64_t kStepMillis = 10000;
constexpr float kLongMessage = 1.5f;
constexpr float kShortMessage = 1.0f;
const engine::Rgb kWhite{255, 255, 255};
const engine::Rgb kGreen{0, 255, 0};
const engine::Rgb kYellow{255, 255, 0};
const engine::Rgb kTakenColour{255, 102, 102};

LeadingActorVO* leadingActor() { return GameData::getInstance()->getLeadingActor(); }

ActorMeditationRecordVO* ownRecord() {
    LeadingActorVO* actor = leadingActor();
    return actor ? actor->getMeditation() : nullptr;
}

int leadingActorId() {
    LeadingActorVO* actor = leadingActor();
    return actor ? actor->getId() : 0;
}

int leadingActorLevel() {
    LeadingActorVO* actor = leadingActor();
    ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

// The rest below a second is dropped: 61999 milliseconds are shown as 61 seconds.
std::string duration(int64_t millis) { return MyUtilities::toTimeCNString(millis / 1000); }

// The experience of `span` milliseconds at `step` a step. The times of a seat come
// from the server and may be anything: what is added to them or counted from them
// saturates, and so does the experience they earn.
int expOf(int64_t span, int step) {
    // Only whole steps earn: 25000 milliseconds at 4 a step are 2 steps, so 8.
    int64_t exp = 0;
    if (__builtin_mul_overflow(span / kStepMillis, static_cast<int64_t>(step), &exp)) {
        // The product did not fit, so the signs of its two factors tell which limit it passed.
        return (span < 0) != (step < 0) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return engine::clampToInt(exp);
}

void setLine(ce::CELabelTTFStroke* label, const std::string& text, const engine::Rgb& colour) {
    if (!label) return;
    label->setColor(colour);
    label->setString(text);
}

void showButton(ce::CEButton* button, bool shown) {
    if (button) button->setVisible(shown);
}

// The button belongs to the shared TMView and not to this page, so hiding it lasts until something
// shows it again; onViewExit does so.
void showReturnButton(bool shown) { showButton(TMView::getInstance()->getReturnButton(), shown); }

void showNetworkFault() { ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kLongMessage); }

// The accepted envelope of a reply; none after the refusal was shown, with the
// screen's own text for `ownStatus`.
GameServiceVO* accepted(engine::Object* reply, int ownStatus, const char* ownKey, float seconds) {
    // The loading message goes first, whatever the reply holds, so no path below leaves it
    // standing.
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (util->checkStatus(envelope)) return envelope;
    const int status = envelope ? envelope->getStatus() : -1;
    // A null ownKey means the caller has no text of its own, and ownStatus is then ignored.
    if (ownKey && status == ownStatus) {
        ce::showFailMsg(LOC_TEXT(ownKey), seconds);
    } else {
        util->alertViewForOperateFail(status);
    }
    return nullptr;
}

void showUnusableReply(const char* what) {
    engine::androidLog(engine::kLogError, kTag, "%s", what);
    ce::showFailMsg(LOC_TEXT("U_GAME_OPERATE_FAIL"), kShortMessage);
}

// The gained experience of a checkout reply: the JSON text of a whole number, or
// of a quoted one. False for anything else.
bool gainedExperience(engine::Object* data, long long& gained) {
    const auto* text = dynamic_cast<const engine::String*>(data);
    // The texts 120 and "120" both give 120, while 12.5 and an empty quoted string are refused.
    Json::Value value;
    if (!text || !json::parse(text->str(), value)) return false;
    if (value.isString()) {
        // The digits are copied out first because the second parse writes its result into the same
        // value.
        const std::string digits = value.asString();
        if (digits.empty() || !json::parse(digits, value)) return false;
    }
    if (!value.isInt64()) return false;
    gained = value.asInt64();
    return true;
}

// Gives the first match, or -1 for a null list or an actor who is not listed. Objects of another
// class are skipped.
int indexOfActor(engine::Array* items, int actorId) {
    if (!items) return -1;
    for (unsigned i = 0; i < items->count(); ++i) {
        auto* record = dynamic_cast<ActorMeditationRecordVO*>(items->objectAtIndex(i));
        if (record && record->getActorId() == actorId) return static_cast<int>(i);
    }
    return -1;
}

// A list index is not a seat position: the player's record is moved to the front and freed records
// are removed, so a position has to be searched for.
int indexOfPosition(engine::Array* items, int position) {
    if (!items) return -1;
    for (unsigned i = 0; i < items->count(); ++i) {
        auto* record = dynamic_cast<ActorMeditationRecordVO*>(items->objectAtIndex(i));
        if (record && record->getPosition() == position) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

MeditationController::~MeditationController() {
    // The battle observer outlasts the page's exit, so it may still be registered here. The view's
    // delegate is cleared as well, because a view that lives on would otherwise call a destroyed
    // object.
    stopObservingBattle();
    MessageManager::removeSubscriber(this);
    if (MeditationView* view = getView()) view->setDelegate(nullptr);
}

bool MeditationController::init() {
    if (!ScreenController::init()) return false;
    MeditationView* view = getView();
    if (!view) return true;
    view->setDelegate(this);
    view->getDrawExpBtn()->setTarget(this, MENU_FN(MeditationController::onDrawExpButton));
    view->getChangeRoleBtn()->setTarget(this, MENU_FN(MeditationController::onChangeRoleButton));
    if (MeditationRoleInfo* panel = view->getRoleInfo()) {
        panel->getGrabSeatBtn()->setTarget(this, MENU_FN(MeditationController::grabberButtonCall));
    }
    return true;
}

// The listener is registered before the service is returned, and the callers make their request on
// that returned service, so the handlers are in place when the request goes out.
GameService* MeditationController::send(ServiceFn result, ServiceFn fault) {
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, result, fault);
    return service;
}

// Built from minLevel_, so 30 gives meditation.30. Subscribing and unsubscribing must see the same
// minLevel_, which is why it changes in onViewEnter before the subscription and nowhere else here.
std::string MeditationController::topic() const { return engine::formatString(kTopicPattern, minLevel_); }

void MeditationController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // A player who holds a record, seated or ended, enters without the return button.
    showReturnButton(ownRecord() == nullptr);
    // The same controller can be shown again, for instance after a battle, so the state of the
    // last visit is reset.
    infoState_ = kInfoNotShown;
    seatCount_ = 0;
    minLevel_ = 0;
    maxLevel_ = kDefaultMaxLevel;
    tickCount_ = 0;
    MeditationView* view = getView();
    // These stay hidden until a reply tells whether the player has a record and in what state it
    // is.
    showButton(view->getEnterSeatBtn(), false);
    showButton(view->getDrawExpBtn(), false);
    showButton(view->getChangeRoleBtn(), false);
    // doChangeGameRole disables the button and leaves it so; a new visit makes it usable again.
    view->getChangeRoleBtn()->setEnabled(true);

    InitialBean* bean = GameData::getInstance()->getInitialBean();
    engine::Dictionary* places = bean ? bean->getMeditationPlaces() : nullptr;
    MeditationPlace* best = nullptr;
    const int level = leadingActorLevel();
    if (places) {
        for (const auto& entry : *places) {
            auto* place = dynamic_cast<MeditationPlace*>(entry.object);
            // Keeps the highest place that is not above the player's level: with places at 30, 40
            // and 50, a player of level 44 gets 40. Of two places with the same level the later
            // one wins.
            if (!place || place->getActorLevel() > level) continue;
            if (!best || place->getActorLevel() >= best->getActorLevel()) best = place;
        }
    }
    // With no fitting place the seat count stays 0, so the grid is empty and the range check in
    // onMeditationMessageCall drops the pushes.
    if (best) {
        minLevel_ = best->getActorLevel();
        maxLevel_ = minLevel_ + kBracketSpan;
        seatCount_ = best->getAmount();
    }
    MessageManager::getInstance()->subscribe(topic(), this, MESSAGE_FN(MeditationController::onMeditationMessageCall));
    view->getSeatInfoTL()->setString(
        engine::formatString("%d-%d %s", minLevel_, maxLevel_, LOC_TEXT("VC_MEDITATION_001").c_str()));
    // An empty list stands in until the reply comes, so the grid and the pushes have a list to
    // work on.
    setMeditationItems(engine::Array::create());
    doMeditationPlace();
}

void MeditationController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // The battle observer is deliberately not removed here, since a seat fight dismisses the page
    // and still needs the end notification.
    showReturnButton(true);
    MessageManager::getInstance()->unSubscribe(topic());
}

// ---- the seat grid

int MeditationController::numberOfItemInMeditationView(MeditationView*) { return seatCount_; }

void MeditationController::setItemInMeditationViewAtIndex(MeditationView*, int index, MeditationViewItem* item) {
    engine::Array* items = getMeditationItems();
    // The grid has more seats than records: with 5 seats and 3 records, indexes 3 and 4 are blank.
    // The test for a negative index must precede the cast, which would turn it into a huge number.
    auto* record = items && index >= 0 && static_cast<unsigned>(index) < items->count()
                       ? dynamic_cast<ActorMeditationRecordVO*>(items->objectAtIndex(index))
                       : nullptr;
    if (!record) {
        // Items are filled again on reload, so the old record has to be taken off along with the
        // picture.
        item->setDataObj(nullptr);
        item->setBlankSeat();
        return;
    }
    item->setSeatWithSpriteFrame(ZQUtils::getDisplayFrameByString(
        engine::formatString("meditation_role_%s.png", record->getActorImage().c_str()), "meditation_role_1.png"));
    item->setName(record->getActorName());
    item->setProfession(record->getActorProfession());
    item->setLevel(LOC_FORMAT("VC_MEDITATION_015", record->getActorLevel()));
    item->setDataObj(record);
}

void MeditationController::itemInMeditationViewTouched(MeditationView*, int, MeditationViewItem* item) {
    // Taken seats are ignored here, and a seated player cannot take a second seat. A player whose
    // record has ended gets a message instead, as that record is held until checkout.
    if (!item || !item->isBlank() || infoState_ == kInfoSeated) return;
    if (infoState_ == kInfoEnded) {
        ce::showFailMsg(LOC_TEXT("VC_MEDITATION_016"), kLongMessage);
        return;
    }
    doStartMeditation();
}

// ---- the seat list

void MeditationController::doMeditationPlace() {
    send(SERVICE_FN(MeditationController::doMeditationPlaceResult),
         SERVICE_FN(MeditationController::doMeditationPlaceFault))
        ->meditationPlace();
}

void MeditationController::doMeditationPlaceResult(engine::Object* reply) {
    GameServiceVO* envelope = accepted(reply, kStatusNoPlace, "VC_MEDITATION_009", kLongMessage);
    if (!envelope) return;
    auto* seats = dynamic_cast<engine::Array*>(envelope->getResultData());
    if (!seats) {
        showUnusableReply("the place reply lists no seats");
        return;
    }
    // The reordering below is done on a new array and leaves the reply's own array as it came.
    engine::Array* items = engine::Array::createWithArray(seats);
    const int own = indexOfActor(items, leadingActorId());
    // The player's record moves to the front. Index 0 is already there and -1 means not listed, so
    // both are left alone.
    if (own > 0) {
        engine::Object* record = items->objectAtIndex(own);
        // Removing the record drops the array's reference, which could be the last one; the extra
        // retain keeps it alive until it is inserted again.
        record->retain();
        items->removeObjectAtIndex(own);
        items->insertObject(record, 0);
        record->release();
    }
    // The list is passed in because the member still holds the old one. It must be stored before
    // reloadData, as the grid reads its records from the member.
    doShowMeditationInfo(items);
    setMeditationItems(items);
    getView()->reloadData();
}

void MeditationController::doMeditationPlaceFault(engine::Object*) {
    ce::removeMsg();
    showNetworkFault();
    // onViewEnter may have hidden the button, and without a list no later step would bring it
    // back.
    showReturnButton(true);
}

// ---- taking a seat

void MeditationController::doStartMeditation() {
    send(SERVICE_FN(MeditationController::doStartMeditationResult),
         SERVICE_FN(MeditationController::doStartMeditationFault))
        ->startMeditation();
}

void MeditationController::doStartMeditationResult(engine::Object* reply) {
    GameServiceVO* envelope = accepted(reply, kStatusNoSeat, "VC_MEDITATION_012", kShortMessage);
    if (!envelope) return;
    auto* record = dynamic_cast<ActorMeditationRecordVO*>(envelope->getResultData());
    LeadingActorVO* actor = leadingActor();
    // Checked before anything is shown or stored, so an unusable reply leaves the page as it was.
    if (!record) {
        showUnusableReply("the seat reply holds no meditation record");
        return;
    }
    if (!actor) return;
    MeditationView* view = getView();
    showButton(view->getDrawExpBtn(), true);
    showButton(view->getChangeRoleBtn(), true);
    ActorVIPRecordVO* vipRecord = actor->getVipRecord();
    VIP* vip = vipRecord ? vipRecord->getVip() : nullptr;
    // A missing record or VIP counts as level 0 with no time, which selects the text that names no
    // level.
    const int vipLevel = vip ? vip->getLevel() : 0;
    const std::string time = duration(vip ? vip->getMeditationTime() : 0);
    ce::showAlert(
        vipLevel < 1 ? LOC_FORMAT("VC_MEDITATION_011", time) : LOC_FORMAT("VC_MEDITATION_010", vipLevel, time),
        LOC_TEXT("BTN_006"), nullptr, nullptr);
    // The new record goes to the front, where the list reply puts the player's seat too. It must
    // also be set on the actor before doShowMeditationInfo, which reads the player's record from
    // there.
    getMeditationItems()->insertObject(record, 0);
    actor->setMeditation(record);
    doShowMeditationInfo(getMeditationItems());
    view->reloadData();
}

void MeditationController::doStartMeditationFault(engine::Object*) {
    ce::removeMsg();
    showNetworkFault();
}

// ---- fighting for a seat

void MeditationController::grabberButtonCall(engine::Object* sender) {
    // The seat's record is expected as the button's user object; without one the touch does
    // nothing.
    auto* button = dynamic_cast<engine::Node*>(sender);
    auto* record = button ? dynamic_cast<ActorMeditationRecordVO*>(button->getUserObject()) : nullptr;
    if (record) doGrabberMeditationPosition(record->getActorId());
}

void MeditationController::doGrabberMeditationPosition(int targetId) {
    send(SERVICE_FN(MeditationController::doGrabberMeditationResult),
         SERVICE_FN(MeditationController::doGrabberMeditationFault))
        ->grabberMeditationPosition(targetId);
}

void MeditationController::doGrabberMeditationResult(engine::Object* reply) {
    GameServiceVO* envelope = accepted(reply, kStatusNoSeat, "VC_MEDITATION_012", kShortMessage);
    if (!envelope) return;
    auto* result = dynamic_cast<GraberMeditationPositionResult*>(envelope->getResultData());
    if (!result) {
        showUnusableReply("the seat fight reply holds no result");
        return;
    }
    BattleReportVO* report = result->getFightReport();
    if (!report) {
        // Nothing to play back: the seat stays as it was.
        showUnusableReply("the seat fight reply holds no battle report");
        return;
    }
    // A result without a record leaves the list and the player's record untouched, and the battle
    // is still played.
    if (ActorMeditationRecordVO* record = result->getRecord()) {
        engine::Array* items = getMeditationItems();
        const int listed = indexOfPosition(items, record->getPosition());
        if (listed >= 0) {
            // The new record replaces the one listed for the same position and moves to the front,
            // as the player's seat.
            items->removeObjectAtIndex(listed);
            items->insertObject(record, 0);
        }
        if (LeadingActorVO* actor = leadingActor()) actor->setMeditation(record);
    }
    // The flag keeps one registration at a time, so one battle's end is answered once.
    if (!observingBattle_) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, OBSERVER_FN(MeditationController::onBattleEndCallBack), BattleManager::kViewRemovedNotification);
        observingBattle_ = true;
    }
    TMView::getInstance()->dismiss();
    ZQPublicCtrl::getInstance()->doStartBattleLayer(0, 0, 0, report);
}

void MeditationController::doGrabberMeditationFault(engine::Object*) {
    ce::removeMsg();
    showNetworkFault();
}

// Called both when the battle ends and on destruction; the flag turns a second call into a no-op.
void MeditationController::stopObservingBattle() {
    if (!observingBattle_) return;
    engine::NotificationCenter::getInstance()->removeObserver(this, BattleManager::kViewRemovedNotification);
    observingBattle_ = false;
}

void MeditationController::onBattleEndCallBack(engine::Object*) {
    // Unregistered first, so that the end of a later, unrelated battle does not open this page.
    stopObservingBattle();
    ViewManager* screens = ViewManager::getInstance();
    MeditationController* cached = screens->cachedMeditationController();
    // The page comes back only when a cached controller exists; a new one is not made for it.
    if (!cached) return;
    TMView::getInstance()->showView(screens->createTabbar(kTabbarMeditation), cached->getView());
}

// ---- leaving the seat

void MeditationController::onDrawExpButton(engine::Object*) { doCheckoutMeditation(); }

void MeditationController::doCheckoutMeditation() {
    send(SERVICE_FN(MeditationController::doCheckoutMeditationResult),
         SERVICE_FN(MeditationController::doCheckoutMeditationFault))
        ->checkoutMeditation();
}

void MeditationController::doCheckoutMeditationResult(engine::Object* reply) {
    // No status has a text of its own here, so a refusal gets the general one.
    GameServiceVO* envelope = accepted(reply, 0, nullptr, 0);
    if (!envelope) return;
    long long gained = 0;
    // The amount is read before any state changes, so an unreadable reply leaves the seat and the
    // experience alone.
    if (!gainedExperience(envelope->getResultData(), gained)) {
        showUnusableReply("the checkout reply is no amount of experience");
        return;
    }
    if (LeadingActorVO* actor = leadingActor()) {
        // The reply holds the gain and not the new total, so it is added to the present
        // experience.
        LeadingActorUtil::updateExp(actor->getExp() + gained);
        actor->setMeditation(nullptr);
    }
    engine::Array* items = getMeditationItems();
    // Searched by actor id, since the actor's record has just been cleared and could not be used
    // to find the seat.
    const int own = indexOfActor(items, leadingActorId());
    if (own >= 0) items->removeObjectAtIndex(own);
    ce::showInfoMsg(LOC_TEXT("VC_MEDITATION_013"), kShortMessage);
    TMView::getInstance()->dismiss();
    // Posted last, so observers find the record cleared and the page dismissed.
    engine::NotificationCenter::getInstance()->postNotification(kEndMeditation);
}

void MeditationController::doCheckoutMeditationFault(engine::Object*) {
    ce::removeMsg();
    showNetworkFault();
}

// ---- changing role

void MeditationController::onChangeRoleButton(engine::Object*) { doChangeGameRole(); }

void MeditationController::doChangeGameRole() {
    // Disabled at once so that a second touch cannot start the change again; the next onViewEnter
    // enables it.
    getView()->getChangeRoleBtn()->setEnabled(false);
    TMView::getInstance()->dismiss();
    if (ConfigController* config = ViewManager::getInstance()->getConfigController()) config->changeRole();
}

// ---- the info lines

void MeditationController::doShowMeditationInfo(engine::Array* items) {
    MeditationView* view = getView();
    ActorMeditationRecordVO* own = ownRecord();
    const int listed = items ? static_cast<int>(items->count()) : 0;
    if (!own) {
        std::string text;
        // Seats without a listed record are free: 12 seats and 9 records give 3. With none free, a
        // text without a number is shown.
        if (seatCount_ > listed) {
            showButton(view->getEnterSeatBtn(), false);
            text = LOC_FORMAT("VC_MEDITATION_007", seatCount_ - listed);
        } else {
            text = LOC_TEXT("VC_MEDITATION_006");
        }
        infoState_ = kInfoNoRecord;
        setLine(view->getLine1InfoTL(), text, kWhite);
        setLine(view->getLine2InfoTL(), LOC_TEXT("VC_MEDITATION_008"), kYellow);
        showReturnButton(true);
    } else {
        if (own->getStatus() == kEnded) {
            // The difference saturates because the server's times may be far apart: a start of
            // 1000000 and an end of 4600000 give 3600 seconds.
            const std::string time = duration(engine::saturatingSub(own->getEndTime(), own->getStartTime()));
            // A grabber counts only with both a positive id and a name. Otherwise the green line
            // without a name is used.
            if (own->getGrabberId() < 1 || own->getGrabberName().empty()) {
                setLine(view->getLine1InfoTL(), LOC_FORMAT("VC_MEDITATION_003", time), kGreen);
            } else {
                setLine(view->getLine1InfoTL(), LOC_FORMAT("VC_MEDITATION_002", time, own->getGrabberName()),
                        kTakenColour);
            }
            infoState_ = kInfoEnded;
            showButton(view->getDrawExpBtn(), true);
        } else {
            // While seated there is no end time to count from, so the line shows the span, which
            // doUpdateTime moves on.
            setLine(view->getLine1InfoTL(), LOC_FORMAT("VC_MEDITATION_004", duration(own->getSpanTime())), kWhite);
            infoState_ = kInfoSeated;
            showButton(view->getDrawExpBtn(), true);
            showButton(view->getChangeRoleBtn(), true);
        }
        setLine(view->getLine2InfoTL(), LOC_FORMAT("VC_MEDITATION_005", own->getExp()), kGreen);
        // The button stays hidden for an ended record as well, until checkout clears it.
        showReturnButton(false);
    }
    view->setHasRecord(own != nullptr);
}

// ---- the tick

void MeditationController::doUpdateTime() {
    MeditationView* view = getView();
    ActorMeditationRecordVO* own = ownRecord();
    // Only a seated record on an attached page ticks. An ended one keeps the final figures set by
    // endOwnRecord.
    if (!view || !view->getParent() || !own || own->getStatus() != kSeated) return;
    ++tickCount_;
    const int64_t span = engine::saturatingAdd(own->getSpanTime(), kTickMillis);
    // The count goes from 0 to 10 before this holds: at 120 experience and 4 a step, the tenth
    // tick shows 124 and the count starts over.
    if (tickCount_ > kTicksPerStep) {
        tickCount_ = 0;
        // Added in 64 bits and then clamped, so a total near the limit stops there instead of
        // wrapping round.
        own->setExp(engine::clampToInt(static_cast<int64_t>(own->getExp()) + own->getExpStep()));
        view->getLine2InfoTL()->setString(LOC_FORMAT("VC_MEDITATION_014", own->getExp()));
    }
    own->setSpanTime(span);
    view->getLine1InfoTL()->setString(LOC_FORMAT("VC_MEDITATION_004", duration(span)));
}

// ---- pushes

void MeditationController::endOwnRecord(ActorMeditationRecordVO* own, int64_t endTime, int grabberId,
                                        const std::string& grabberName, int grabberLevel) {
    // The span is taken from the start time and not from the ticks, so time that was not counted
    // on screen is included.
    const int64_t span = engine::saturatingSub(endTime, own->getStartTime());
    own->setStatus(kEnded);
    own->setGrabberId(grabberId);
    own->setGrabberName(grabberName);
    own->setGrabberLevel(grabberLevel);
    own->setEndTime(endTime);
    own->setSpanTime(span);
    // Replaces the total built up by the ticks: 95000 milliseconds at 4 a step are 9 whole steps,
    // so 36.
    own->setExp(expOf(span, own->getExpStep()));
    // Comes after all the setters, since the lines and infoState_ are chosen by the status and the
    // grabber just stored.
    doShowMeditationInfo(getMeditationItems());
}

void MeditationController::onMeditationMessageCall(engine::Object* body) {
    const auto* value = dynamic_cast<const JsonValue*>(body);
    if (!value || !value->value.isObject()) return;
    ActorMeditationRecordVO* pushed = ActorMeditationRecordVO::createWithJsonValue(value->value);
    if (!pushed) return;
    const int position = pushed->getPosition();
    // Positions count from 0, so 5 seats accept 0 to 4. This also keeps the list from growing past
    // the grid through unknown seats.
    if (position < 0 || position >= seatCount_) {
        engine::androidLog(engine::kLogWarn, kTag, "a pushed seat %d lies outside the %d seats; ignored", position,
                           seatCount_);
        return;
    }
    engine::Array* items = getMeditationItems();
    if (!items) return;
    ActorMeditationRecordVO* own = ownRecord();
    // The record must still be seated, so a later push for the same seat does not end an already
    // ended record again and overwrite its figures.
    const bool ownSeat = own && own->getStatus() == kSeated && own->getPosition() == position;
    // The seats whose record changes: [changedFrom, changedTo).
    int changedFrom = 0, changedTo = 0;
    bool matched = false;
    for (unsigned i = 0; i < items->count(); ++i) {
        auto* listed = dynamic_cast<ActorMeditationRecordVO*>(items->objectAtIndex(i));
        if (!listed || listed->getPosition() != position) continue;
        if (pushed->getStatus() == kEnded) {
            // The seat was freed; when it was the player's, the record ends as a
            // taken one does, by whoever the push names.
            if (ownSeat) {
                // An end time that is not after the start is unusable and would give no positive
                // span. The end is then the start plus the span counted so far: 1000000 and 50000
                // give 1050000.
                const int64_t end = pushed->getEndTime() > own->getStartTime()
                                        ? pushed->getEndTime()
                                        : engine::saturatingAdd(own->getStartTime(), own->getSpanTime());
                endOwnRecord(own, end, pushed->getGrabberId(), pushed->getGrabberName(), pushed->getGrabberLevel());
            }
            // The seats after it move up one.
            changedFrom = static_cast<int>(i);
            // The count is taken before the removal so that the old last seat is included. With 4
            // records and index 1 freed, seats 1 to 3 are filled again and seat 3 turns blank.
            changedTo = static_cast<int>(items->count());
            items->removeObjectAtIndex(i);
            matched = true;
            break;
        }
        if (pushed->getStatus() == kSeated) {
            // Another actor in the player's seat ends the player's record at the moment the
            // newcomer sat down, with the newcomer as grabber. A push about the player alone just
            // replaces the listed record.
            if (ownSeat && pushed->getActorId() != own->getActorId()) {
                endOwnRecord(own, pushed->getStartTime(), pushed->getActorId(), pushed->getActorName(),
                             pushed->getActorLevel());
            }
            items->replaceObjectAtIndex(i, pushed);
            changedFrom = static_cast<int>(i);
            changedTo = changedFrom + 1;
            matched = true;
            break;
        }
        // A push with some other status changes nothing, but counts as matched so that the seat is
        // not added a second time below.
        matched = true;
    }
    // A freed seat that was not listed stays blank.
    if (!matched && pushed->getStatus() != kEnded) {
        items->addObject(pushed);
        // Counted after the addition, so the range covers just the new record: a fourth record
        // gives 3 to 4, the end excluded.
        changedFrom = static_cast<int>(items->count()) - 1;
        changedTo = changedFrom + 1;
    }
    // Only the seats whose record changed are filled again.
    if (MeditationView* view = getView()) view->reloadSeats(changedFrom, changedTo);
}
