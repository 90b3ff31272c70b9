/*
 * Requests the sign-in dashboard on entering the view and keeps the reply's reward list,
 * signed-day count and month as the state that drawing and touches read. An accepted reply
 * replaces that state, applies any gains to the leading actor, and only then redraws and stores
 * the date. As the view's delegate, the controller turns a zero-based item index into a day's
 * tick, picture or detail text. Leaving the view puts the state back to its empty values.
 */
#include "game/controller/CheckInController.h"

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorSignInRewardDashboard.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/CheckInDetailController.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/CheckInViewItem.h"
#include "game/view/control/GridTileItem.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

CheckInController::~CheckInController() {
    // Stops a view that outlives this controller from calling back into it.
    if (CheckInView* view = getView()) view->setDelegate(nullptr);
}

bool CheckInController::init() {
    if (!ScreenController::init()) return false;
    if (CheckInView* view = getView()) view->setDelegate(this);
    return true;
}

void CheckInController::unload() {
    // The delegate goes first, so the base unload runs with the view no longer pointing here.
    if (CheckInView* view = getView()) view->setDelegate(nullptr);
    ScreenController::unload();
}

void CheckInController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    signinRewardDashboard();
}

void CheckInController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    _resetMember();
    refreshView();
}

// The month label is cleared here directly because refreshView() returns early once the view has
// no parent. With a null list rewardAt() yields null for each index, and a day count of 0 leaves
// no day ticked.
void CheckInController::_resetMember() {
    if (CheckInView* view = getView()) {
        if (view->getCheckInTL()) view->getCheckInTL()->setString("");
    }
    setAcquisitionVOs(nullptr);
    haveSignedReward_ = true;
    rewardDay_ = 0;
    month_ = 0;
}

// ---- the sign-in

void CheckInController::signinRewardDashboard() {
    ce::showLoadingMsg("");
    // Both handlers are in place before the request is started.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { signinRewardResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->signinRewardDashboard();
}

void CheckInController::signinRewardResult(engine::Object* reply) {
    // Without its calendar the load cannot say whether it signed the player in.
    auto* dashboard =
        ScreenCommand::acceptedResult<ActorSignInRewardDashboard>(reply, "CheckInController", "its calendar");
    // A rejected reply leaves the members as they were and stores no date.
    if (!dashboard) return;
    setAcquisitionVOs(dashboard->getRewardMatrix());
    rewardDay_ = dashboard->getRewardDay();
    month_ = dashboard->getMonth();
    // Assume no gains until the reply proves otherwise; this flag decides whether a tick is
    // animated, so it must be settled before refreshView().
    haveSignedReward_ = true;
    if (ActorAcquisitionVO* gains = dashboard->getRewards()) {
        haveSignedReward_ = false;
        LeadingActorUtil::updateByActorAcquisition(gains);
    }
    refreshView();
    if (const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) {
        GameUtil::saveCheckInDateByActorId(actor->getId());
    }
}

void CheckInController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

// ---- the calendar

AcquisitionVO* CheckInController::rewardAt(unsigned index) const {
    engine::Array* rewards = getAcquisitionVOs();
    // Null covers a missing list, an index past its end and an entry of another type, so callers
    // need one check.
    return rewards && index < rewards->count() ? dynamic_cast<AcquisitionVO*>(rewards->objectAtIndex(index))
                                               : nullptr;
}

void CheckInController::refreshView() {
    CheckInView* view = getView();
    // Only drawing is skipped while the view is off the scene; a reply handled then has already
    // updated the members and the actor.
    if (!view || !view->getParent()) return;
    engine::Array* rewards = getAcquisitionVOs();
    std::string info;
    // The prize line is written only for a full calendar; any other count leaves it blank.
    if (rewards && rewards->count() == CheckInView::kDays) {
        // The last day's reward is the month's prize; without its article there is
        // nothing to name.
        AcquisitionVO* last = rewardAt(CheckInView::kDays - 1);
        ArticleBasicVO* article = last ? last->getArticle() : nullptr;
        if (article) info = LOC_FORMAT("VC_CHECKIN_001", article->getName());
    }
    view->getInfoTL()->setString(info);
    view->getCheckInTL()->setString(month_ == 0 ? std::string() : LOC_FORMAT("VC_CHECKIN_002", month_));
    view->reloadData();
}

engine::Node* CheckInController::rewardPicture(AcquisitionVO* reward) {
    if (!reward) return nullptr;
    if (AcquisitionVO::isArticleTarget(reward->getTargetType())) {
        ArticleBasicVO* article = reward->getArticle();
        if (!article) return nullptr;
        GridTileItem* tile = GridTileItem::create();
        if (!tile) return nullptr;
        tile->setContentImage(addition::article::getContentSF(article));
        tile->setBorderImage(addition::article::getBorderSF(article));
        return tile;
    }
    return engine::Sprite::createWithSpriteFrame(GameUtil::getSignInSF(reward->getTargetType(), reward->getTargetId()));
}

void CheckInController::setItemInCheckInViewAtIndex(CheckInView*, unsigned index, CheckInViewItem* item) {
    if (!item) return;
    // Widening the index keeps the comparison signed: compared as unsigned, a count of -1 would
    // tick every day. With rewardDay_ 5, indices 0 to 4 are ticked, and index 4 alone animates if
    // this load brought gains.
    const bool signedDay = static_cast<long long>(index) < rewardDay_;
    item->setChecked(signedDay, !haveSignedReward_ && rewardDay_ == static_cast<int>(index) + 1);
    // Clearing first keeps an earlier picture from staying on a day that has no reward.
    item->setChildNode(nullptr);
    if (AcquisitionVO* reward = rewardAt(index)) item->setChildNode(rewardPicture(reward));
}

void CheckInController::itemInCheckInViewTouched(CheckInView*, unsigned index, CheckInViewItem*) {
    // A missing list counts as 0, so every touch is ignored until a calendar is loaded.
    if (index >= (getAcquisitionVOs() ? getAcquisitionVOs()->count() : 0)) return;
    AcquisitionVO* reward = rewardAt(index);
    CheckInDetailController* detail = ViewManager::getInstance()->getCheckInDetailController();
    CheckInDetailView* page = detail ? detail->getView() : nullptr;
    if (!page || !page->getParent()) return;
    // An entry that is no reward blanks the text, so the page does not go on showing the day
    // touched before.
    if (!reward) {
        detail->setText("");
        return;
    }
    std::string name;
    if (AcquisitionVO::isArticleTarget(reward->getTargetType())) {
        ArticleBasicVO* article = reward->getArticle();
        name = article ? article->getName() : std::string();
    } else {
        name = GameUtil::getTargetNameByTargetId(reward->getTargetId());
    }
    AcquisitionValueBean* amount = reward->getAmount();
    const long long base = amount ? amount->getBaseValue() : 0;
    // Days are shown from 1, so index 0 reads as day 1; a reward without an amount shows 0.
    detail->setText(LOC_FORMAT("VC_CHECKIN_003", static_cast<int>(index) + 1, name, base));
}
