/*
 * Fills the detail screen of one credit event from the record it is handed. setEvent sorts the
 * prizes into ordered maps, refreshView turns those maps and the record into rows and bar values,
 * and timerHandler rewrites just the time label. Both drawing methods do nothing unless a record
 * is set and the view has a parent, so a record set after the view has entered is not drawn until
 * refreshView is called again. The award, rank and contributor buttons pass the record or its rank
 * prizes to another controller before that controller's view is shown.
 */
#include "game/controller/ChallengeDetailController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "game/controller/ChallengeAwardController.h"
#include "game/controller/ChallengeClanCbtController.h"
#include "game/controller/ChallengePrizes.h"
#include "game/controller/ChallengeRankController.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/ClanListController.h"
#include "game/controller/ClanPages.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/model_addition/RecordAddition.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"

namespace {

constexpr float kMessageSeconds = 1.5f;
// Matches the three threshold arguments of setProgressNum; the two have to change together.
constexpr unsigned kBarThresholds = 3;

// A negative credit is raised to 0 before the cast; -5 would otherwise become a huge unsigned
// number.
unsigned pointsOf(const CreditEventVO* event) { return static_cast<unsigned>(std::max(event->getCredit(), 0)); }

}  // namespace

bool ChallengeDetailController::init() {
    if (!ScreenController::init()) return false;
    ChallengeDetailView* view = getView();
    if (!view) return false;
    view->getViewAwardBtn()->setTarget(this, MENU_FN(ChallengeDetailController::onViewAwardButtonTouched));
    view->getViewRankBtn()->setTarget(this, MENU_FN(ChallengeDetailController::onViewRankButtonTouched));
    view->getViewClanCbtBtn()->setTarget(this, MENU_FN(ChallengeDetailController::onViewClanCbtButtonTouched));
    view->getJoinClanBtn()->setTarget(this, MENU_FN(ChallengeDetailController::onJoinClanButtonTouched));
    return true;
}

void ChallengeDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void ChallengeDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // This also empties both prize maps, so no prize pointer is left behind once the record is
    // released.
    setEvent(nullptr);
}

void ChallengeDetailController::onClose(CEEvent*) {
    if (ChallengeDetailView* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
}

// The maps hold plain pointers to objects that belong to the record, so they are cleared and
// refilled at each change of record. With null they stay empty.
void ChallengeDetailController::setEvent(CreditEventVO* event) {
    event_.set(event);
    creditPrizeMap_.clear();
    rankingPrizeMap_.clear();
    if (!event) return;
    for (const auto& [threshold, prizes] :
         challenge_prizes::byNumber(event->getCreditPrizes(), "ChallengeDetailController: point prizes")) {
        // byNumber leaves out empty lists, so index 0 exists here. The keys "100" and "50" arrive
        // as 50, then 100.
        auto* prize = dynamic_cast<CreditEventPrizeVO*>(prizes->objectAtIndex(0));
        if (!prize) {
            engine::warn("ChallengeDetailController: the prize of %d is no prize record; left out", threshold);
            continue;
        }
        creditPrizeMap_[threshold] = prize;
    }
    rankingPrizeMap_ = challenge_prizes::byNumber(event->getRankingPrizes(), "ChallengeDetailController: rank prizes");
}

// The membership is looked up for the clan event alone; another type is passed on as if the player
// were in a clan. The answer is taken at the time of the call, so a later change of membership
// needs another call.
void ChallengeDetailController::setType(int type) {
    bool inClan = true;
    if (type == ChallengeDetailView::kClanEvent) inClan = clan_pages::myMembership() != nullptr;
    if (ChallengeDetailView* view = getView()) view->setViewType(type, inClan);
}

// Guards refreshView and timerHandler: the view can exist without being on a page, and the event
// is null after leaving.
bool ChallengeDetailController::shown() const {
    const ChallengeDetailView* view = getView();
    return view && view->getParent() && getEvent();
}

void ChallengeDetailController::refreshView() {
    if (!shown()) return;
    ChallengeDetailView* view = getView();
    CreditEventVO* event = getEvent();
    view->getPointTL()->setString(std::to_string(event->getCredit()));

    std::vector<ChallengeDetailItem::Row> activities;
    for (engine::Object* object : engine::each<engine::Object>(event->getActivities())) {
        auto* activity = dynamic_cast<CreditEventActivityVO*>(object);
        if (!activity) break;
        activities.push_back({activity->getDescription(),
                              LOC_TEXT("VC_CHALLENGE_001") + "+" + std::to_string(activity->getCredit())});
    }

    std::vector<ChallengePointAwardItem::Row> pointAwards;
    // Thresholds that do not exist stay 0: with prizes at 100 and 300 the bar gets 100, 300 and 0.
    unsigned thresholds[kBarThresholds] = {};
    unsigned n = 0;
    for (const auto& [threshold, prize] : creditPrizeMap_) {
        // The count goes on past three because it also numbers the award rows, so the write into
        // the array needs its own bound. The cast loses nothing, as the keys were read from digits
        // without a sign.
        if (n < kBarThresholds) thresholds[n] = static_cast<unsigned>(threshold);
        ++n;
        pointAwards.push_back({LOC_TEXT("VC_CHALLENGE_002") + std::to_string(n),
                               addition::acquisition::getNameAndAmountDesc(prize->getPrize()),
                               LOC_TEXT("VC_CHALLENGE_003") + std::to_string(threshold),
                               LOC_TEXT(prize->getAchieved() ? "VC_CHALLENGE_004" : "VC_CHALLENGE_005")});
    }

    std::vector<ChallengeRankAwardItem::Row> firstRank;
    // The event may have no awards for rank 1; the view is then given an empty list.
    const auto first = rankingPrizeMap_.find(1);
    if (first != rankingPrizeMap_.end()) {
        for (engine::Object* object : *first->second) {
            if (auto* award = dynamic_cast<AcquisitionVO*>(object)) {
                firstRank.push_back({addition::acquisition::getNameAndAmountDesc(award)});
            }
        }
    }

    view->setProgressNum(thresholds[0], thresholds[1], thresholds[2]);
    view->setProgressPoint(pointsOf(event));
    view->setDetailItemDate(activities);
    view->setPointAwardDate(pointAwards);
    view->setRankAwardDate(firstRank);
}

void ChallengeDetailController::timerHandler() {
    if (!shown()) return;
    getView()->getTimeTL()->setString(addition::event::getCreditEventRemainTime(getEvent()->getRemainTime()));
}

void ChallengeDetailController::onViewAwardButtonTouched(engine::Object*) {
    // Without an event the controller is not even fetched, so the one null test below covers both
    // cases.
    ChallengeAwardController* awards = getEvent() ? ViewManager::getInstance()->getChallengeAwardController() : nullptr;
    if (!awards) return;
    awards->setRankingPrizes(getEvent()->getRankingPrizes());
    showDialog(awards->getView(), true);
}

void ChallengeDetailController::onViewRankButtonTouched(engine::Object*) {
    ChallengeRankController* history = getEvent() ? ViewManager::getInstance()->getChallengeRankController() : nullptr;
    if (!history) return;
    // The event has to be in place before the view is shown: the history asks for its first page
    // when its view enters, and asks nothing without an event.
    history->setEvent(getEvent());
    showDialog(history->getView(), true);
}

void ChallengeDetailController::onViewClanCbtButtonTouched(engine::Object*) {
    // Membership is read again at the touch, as it may differ from what setType saw.
    if (!clan_pages::myMembership()) {
        ce::showInfoMsg(LOC_TEXT("VC_CHALLENGE_006"), kMessageSeconds);
        return;
    }
    ChallengeClanCbtController* contributors =
        getEvent() ? ViewManager::getInstance()->getChallengeClanCbtController() : nullptr;
    if (!contributors) return;
    contributors->setEvent(getEvent());
    showDialog(contributors->getView(), true);
}

void ChallengeDetailController::onJoinClanButtonTouched(engine::Object*) {
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    const Realm* realm = actor ? actor->getRealm() : nullptr;
    // A missing actor or realm is treated like a realm that is too low. Realm 3 gets the alert,
    // realm 4 goes on to the clan list.
    if (!realm || realm->getId() < kJoiningRealm) {
        ce::showAlert(LOC_TEXT("VC_CHALLENGE_007"), LOC_TEXT("BTN_006"), nullptr, nullptr);
        return;
    }
    ViewManager* screens = ViewManager::getInstance();
    TMView::getInstance()->showView(screens->createTabbar(kTabbarSocial, kSocialClanTab),
                                    viewOf(screens->getClanListController()),
                                    viewOf(screens->getClanDetailController()));
}
