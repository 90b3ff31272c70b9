/*
 * Shows one mercenary's description with at most one follow or stop-following button, and turns a
 * touch on that button into a server request. The button is chosen again on each refresh from the
 * leading actor's record, so an accepted reply first changes that record and then refreshes the
 * page. Both requests end in followerChanged, which takes 0 as the follower when following is
 * cancelled.
 */
#include "game/controller/MercenaryFeatureController.h"

#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "game/controller/MercenaryDetailController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/DVButtonItem.h"
#include "game/view/control/DVButtons.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kDoneSeconds = 1.5f;

}  // namespace

void MercenaryFeatureController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void MercenaryFeatureController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // This also runs refreshView, which returns at once unless the view still counts as running.
    setActorMercenary(nullptr);
    setIsMyActor(false);
}

void MercenaryFeatureController::setActorMercenary(ActorMercenaryVO* mercenary) {
    mercenary_.set(mercenary);
    refreshView();
}

void MercenaryFeatureController::refreshView() {
    MercenaryFeatureView* view = getView();
    // An opener may set the mercenary before the page runs. It is kept without painting, and
    // onViewEnter paints it later.
    if (!view || !view->isRunning()) return;
    ActorMercenaryVO* mercenary = getActorMercenary();
    ce::CETextScrollView* text = view->getTextScrollView();
    // Stays null when there is no mercenary, when it is not the player's own, or when the
    // own-actor flag is off. setButtons is called in those cases too.
    engine::Array* items = nullptr;
    if (mercenary) {
        const MercenaryVO* definition = mercenary->getMercenary();
        // A mercenary without a definition empties the text, so the description of the previous
        // one does not remain.
        if (text) text->setText(definition ? definition->getDescription() : std::string());
        if (getIsMyActor() && GameUtil::isMyMercenary(mercenary->getId())) {
            const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
            // With a follower id of 57, mercenary 57 gets the cancel button, and another one gets
            // the follow button. Follower 0 or a missing leading actor also leads to the follow
            // button.
            const bool follows = actor && actor->getShowMercenary() == mercenary->getId();
            items = engine::Array::create();
            items->addObject(follows ? DVButtonItem::create(LOC_TEXT("BTN_081"), kCancelFollow)
                                     : DVButtonItem::create(LOC_TEXT("BTN_080"), kFollow));
        }
    } else if (text) {
        text->setText("");
    }
    // The listener goes on the row this call returns, so it has to be added at each refresh.
    if (DVButtons* row = view->setButtons(items)) {
        row->addEventListener(this, CEEVENT_FN(MercenaryFeatureController::onDVButtonItemTouched),
                              DVButtons::EVENT_IITEM_TOUCHED);
    }
    view->fitFrame();
}

void MercenaryFeatureController::onDVButtonItemTouched(CEEvent* event) {
    auto* button = event ? dynamic_cast<ce::CEButton*>(event->getData()) : nullptr;
    ActorMercenaryVO* mercenary = getActorMercenary();
    if (!button || !mercenary) return;
    // The tags are the codes given to the button items in refreshView; others are ignored.
    switch (button->getTag()) {
        case kFollow:
            mercenaryFollowActor(mercenary->getId());
            break;
        case kCancelFollow:
            mercenaryCancelFollow(mercenary->getId());
            break;
        default:
            break;
    }
}

void MercenaryFeatureController::mercenaryFollowActor(int mercenaryId) {
    ce::showLoadingMsg("");
    // Each request keeps the id it was sent for, whatever a later one asks.
    requests_.listen(
        nullptr,
        [this, mercenaryId](engine::Object*, engine::Object* reply) { mercenaryFollowResult(reply, mercenaryId); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->showMercenary(mercenaryId, true);
}

void MercenaryFeatureController::mercenaryCancelFollow(int mercenaryId) {
    ce::showLoadingMsg("");
    // The listener is in place before the request goes out, so that the reply finds it.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { mercenaryCancelFollowResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->showMercenary(mercenaryId, false);
}

void MercenaryFeatureController::mercenaryFollowResult(engine::Object* reply, int followId) {
    followerChanged(reply, followId);
}

void MercenaryFeatureController::mercenaryCancelFollowResult(engine::Object* reply) { followerChanged(reply, 0); }

void MercenaryFeatureController::followerChanged(engine::Object* reply, int follower) {
    if (!ScreenCommand::acceptedReply(reply)) return;
    ce::showSucMsg(LOC_TEXT("VC_MERCENARYOP_001"), kDoneSeconds);
    // Must precede both refreshes: refreshView compares the follower id in the actor's record with
    // the mercenary's to choose the button, and would otherwise offer the old action again.
    GameUtil::changeFollowingMercenary(follower);
    refreshView();
    // The detail refreshes only when it was made; it shows its buttons again.
    if (MercenaryDetailController* detail = ViewManager::getInstance()->cachedMercenaryDetailController()) {
        detail->refreshView();
    }
}

void MercenaryFeatureController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }
