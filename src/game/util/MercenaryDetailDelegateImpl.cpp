/*
 * Turns a mercenary's state into a list of coded buttons and turns a touched code back into a call
 * on a controller. The codes in the items are the only link between the two halves, so a new
 * button needs both an entry in a list builder and a case in the touch switch. Release spans two
 * calls: the touch stores the mercenary in `pendingMercenary_` and opens an alert, and the alert's
 * handler later reads that field.
 */
#include "game/util/MercenaryDetailDelegateImpl.h"

#include <string>
#include <utility>

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "game/controller/MercenaryDetailController.h"
#include "game/controller/MercenaryFeatureController.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/DVButtonItem.h"
#include "platform/GameLocalize.h"

namespace {

constexpr int kTaken = 1;
constexpr int kStocked = 2;

void addButton(engine::Array* items, const char* titleKey, int code) {
    items->addObject(DVButtonItem::create(LOC_TEXT(titleKey), code));
}

ActorMercenaryVO* mercenaryOf(MercenaryDetailController* controller) {
    // Gives null for a missing controller, an empty detail and a figure of another class alike, so
    // callers need one test.
    return controller ? dynamic_cast<ActorMercenaryVO*>(controller->getFigure()) : nullptr;
}

}  // namespace

engine::Array* titlesForStockedMercenary(ActorMercenaryVO* mercenary) {
    engine::Array* items = engine::Array::create();
    if (addition::role::hasMountedEquipment(mercenary)) {
        addButton(items, "BTN_110", MercenaryDetailDelegateImpl::kUnmountAll);
    }
    addButton(items, "BTN_111", MercenaryDetailDelegateImpl::kRelease);
    return items;
}

engine::Array* titlesForTookMercenary(ActorMercenaryVO* mercenary) {
    // Extends the stocked list, so a change there shows up here too. A taken, equipped mercenary
    // that follows gets the codes 1001, 1002, 1003 in that order.
    engine::Array* items = titlesForStockedMercenary(mercenary);
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    // Without a mercenary or a leading actor this is false, and the follow button is offered.
    const bool follows = mercenary && actor && mercenary->getId() == actor->getShowMercenary();
    if (follows) {
        addButton(items, "BTN_081", MercenaryDetailDelegateImpl::kStopFollowing);
    } else {
        addButton(items, "BTN_080", MercenaryDetailDelegateImpl::kFollow);
    }
    return items;
}

MercenaryDetailDelegateImpl::~MercenaryDetailDelegateImpl() { engine::safeRelease(pendingMercenary_); }

engine::Array* MercenaryDetailDelegateImpl::mercenaryDetailButtonItemsData(MercenaryDetailController* controller,
                                                                          FigureVO* figure) {
    // The shown mercenary's status chooses the list; it is built for the figure asked about.
    const ActorMercenaryVO* shown = mercenaryOf(controller);
    if (!shown) return nullptr;
    auto* mercenary = dynamic_cast<ActorMercenaryVO*>(figure);
    switch (shown->getStatus()) {
        case kStocked:
            return titlesForStockedMercenary(mercenary);
        case kTaken:
            return titlesForTookMercenary(mercenary);
        default:
            return nullptr;
    }
}

void MercenaryDetailDelegateImpl::mercenaryDetailButtonItemTouched(MercenaryDetailController* controller,
                                                                   int code) {
    // Read from the controller at touch time, so the action hits the figure shown now, not the one
    // the buttons were built for.
    ActorMercenaryVO* mercenary = mercenaryOf(controller);
    if (!mercenary) return;
    switch (code) {
        case kUnmountAll:
            controller->unmountMercenaryEquipments(mercenary);
            break;
        case kRelease: {
            const std::pair<bool, std::string> blocked = GameUtil::checkActorMercenaryEquipment(mercenary);
            // `first` true means refused, with the reason in `second`. Returning here leaves an
            // earlier `pendingMercenary_` in place.
            if (blocked.first) {
                ce::showAlert(blocked.second, LOC_TEXT("BTN_006"), nullptr, nullptr);
                return;
            }
            // Must be set before the alert opens, because the handler receives only the alert and
            // a button index.
            engine::assignRetained(pendingMercenary_, mercenary);
            ce::showAlert(LOC_TEXT("U_MERCENARYDETAILDELEGATEIML_002"), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                          ALERT_FN(MercenaryDetailDelegateImpl::releaseMercenaryConfirmHandler));
            break;
        }
        case kStopFollowing:
            if (MercenaryFeatureController* feature = ViewManager::getInstance()->getMercenaryFeatureController()) {
                feature->mercenaryCancelFollow(mercenary->getId());
            }
            break;
        case kFollow:
            if (MercenaryFeatureController* feature = ViewManager::getInstance()->getMercenaryFeatureController()) {
                feature->mercenaryFollowActor(mercenary->getId());
            }
            break;
        default:
            break;
    }
}

void MercenaryDetailDelegateImpl::releaseMercenaryConfirmHandler(ce::CEAlertPrompt*, int index) {
    // Indexes count from 0: 0 is "BTN_053", 1 is "BTN_006".
    if (index != 1 || !pendingMercenary_) return;
    // Looked up again because the answer comes later; if there is no detail controller by then,
    // nothing is released.
    if (MercenaryDetailController* detail = ViewManager::getInstance()->getMercenaryDetailController()) {
        detail->releaseMercenary(pendingMercenary_->getId());
    }
}
