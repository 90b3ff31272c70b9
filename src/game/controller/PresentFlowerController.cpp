/*
 * Lets the player tick one of up to three flower offers and sends it to the target player. The
 * ticked box carries its offer as text, which the present button splits into an option id and a
 * cost before the request goes out. The reply handler takes the gold off the client's balance, and
 * only once the status check has passed. The target id must be set before the button is pressed,
 * as a successful gift resets it to 0.
 */
#include "game/controller/PresentFlowerController.h"

#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr int kStatusGoldShort = 8043;
constexpr int kStatusRefusedTarget = 8032;

}  // namespace

bool PresentFlowerController::init() {
    if (!ScreenController::init()) return false;
    PresentFlowerView* view = getView();
    if (!view) return true;
    for (ce::CECheckBox* box : {view->getOption1(), view->getOption2(), view->getOption3()}) {
        if (!box) continue;
        getOptions()->addObject(box);
        box->setTarget(this, MENU_FN(PresentFlowerController::onCheckBoxTouched));
    }
    if (view->getCancelButton()) {
        view->getCancelButton()->setTarget(this, MENU_FN(PresentFlowerController::onCancelButtonTouched));
    }
    if (view->getPresentButton()) {
        view->getPresentButton()->setTarget(this, MENU_FN(PresentFlowerController::onPresentButtonTouched));
    }
    return true;
}

void PresentFlowerController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Unticks the boxes on leaving, so the next visit starts without a choice and has to make one.
    for (ce::CECheckBox* box : engine::each<ce::CECheckBox>(getOptions())) box->setSelected(false);
}

void PresentFlowerController::onCheckBoxTouched(engine::Object* sender) {
    // Works as a radio group: the touched box ends up selected even if it already was, and the
    // others are cleared.
    for (ce::CECheckBox* box : engine::each<ce::CECheckBox>(getOptions())) box->setSelected(box == sender);
}

void PresentFlowerController::onCancelButtonTouched(engine::Object*) {
    if (PresentFlowerView* view = getView()) view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
}

void PresentFlowerController::onPresentButtonTouched(engine::Object*) {
    ce::CECheckBox* chosen = nullptr;
    for (ce::CECheckBox* box : engine::each<ce::CECheckBox>(getOptions())) {
        if (box->isSelected()) {
            chosen = box;
            break;
        }
    }
    if (!chosen) {
        ce::showInfoMsg(LOC_TEXT("VC_PRESENTFLOWER_001"), kMessageSeconds);
        return;
    }
    const auto* choice = dynamic_cast<const engine::String*>(chosen->getUserObject());
    engine::Array* parts = MyUtilities::split(choice ? choice->getCString() : "", ":");
    // An offer reads "option:cost": "3:500" gives option 3 at a cost of 500, while "3" alone has
    // one part and stops here, before anything is stored or sent.
    if (!parts || parts->count() < 2) {
        engine::warn("PresentFlowerController: the offer \"%s\" names no option and cost",
                     choice ? choice->getCString() : "");
        return;
    }
    setOptionId(MyUtilities::string2int(static_cast<engine::String*>(parts->objectAtIndex(0))->getCString()));
    setPresentCost(MyUtilities::string2int64(static_cast<engine::String*>(parts->objectAtIndex(1))->getCString()));
    presentFlowers(getOptionId(), getTargetId());
}

void PresentFlowerController::presentFlowers(int optionId, int targetId) {
    // Copied into the reply handler, so the amount charged is the one of this request even if
    // another choice changes the stored cost meanwhile.
    const int64_t cost = getPresentCost();
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this, cost](engine::Object*, engine::Object* reply) { presentFlowersResult(cost, reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->presentFlowers(optionId, targetId);
}

void PresentFlowerController::presentFlowersResult(int64_t cost, engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (!util->checkStatus(envelope)) {
        // A reply of another type leaves no envelope and counts as status -1, which ends in the
        // general failure alert. A failure returns before the gold is touched and keeps the view
        // open and the target set.
        const int status = envelope ? envelope->getStatus() : -1;
        if (status == kStatusGoldShort) {
            ce::showInfoMsg(LOC_TEXT("VC_PRESENTFLOWER_003"), kMessageSeconds);
        } else if (status == kStatusRefusedTarget) {
            ce::showInfoMsg(LOC_TEXT("VC_PRESENTFLOWER_004"), kMessageSeconds);
        } else {
            util->alertViewForOperateFail(status);
        }
        return;
    }
    LeadingActorUtil::consumeCurrency(cost, LeadingActorUtil::kCurrencyGold);
    ce::showSucMsg(LOC_TEXT("VC_PRESENTFLOWER_002"), kMessageSeconds);
    // The view may have left the screen while the request was out; it then gets no close event,
    // but the gold is still deducted.
    if (PresentFlowerView* view = getView(); view && view->getParent()) {
        view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
    }
    setTargetId(0);
}

void PresentFlowerController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }
