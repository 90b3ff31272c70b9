/*
 * Shows one hunting entry and sends the player to its cell. The entry and the view's entry on
 * stage can come in either order: setBY and onViewEnter both call refreshView, which draws only
 * once both are there. The goto button then uses the stored entry, not what the labels show.
 */
#include "game/controller/BaiYaoDetailController.h"

#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/util/GameData.h"
#include "game/view/control/TMView.h"
#include "session/ZQPublicCtrl.h"

namespace {

// Gives 0 when there is no actor or no realm, which keeps the goto button disabled.
int leadingRealm() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    Realm* realm = actor ? actor->getRealm() : nullptr;
    return realm ? realm->getId() : 0;
}

}  // namespace

bool BaiYaoDetailController::init() {
    if (!ScreenController::init()) return false;
    if (BaiYaoDetailView* view = getView()) {
        view->getButton()->setTarget(this, MENU_FN(BaiYaoDetailController::onGotoButtonTouched));
    }
    return true;
}

void BaiYaoDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void BaiYaoDetailController::setBY(BY* entry) {
    by_.set(entry);
    refreshView();
}

void BaiYaoDetailController::refreshView() {
    BaiYaoDetailView* view = getView();
    BY* entry = getBY();
    if (!view || !view->getParent() || !entry) return;
    view->getConditionInfoLabel()->setString(entry->getCondition());
    view->setBaiyaoInfo(entry->getInfo());
    view->setFallObjInfo(entry->getDropping());
    // The comparison is strict: realm 3 gives 3 > 3 and leaves the button off, realm 4 turns it
    // on.
    view->getButton()->setEnabled(leadingRealm() > kLastClosedRealm);
}

void BaiYaoDetailController::onGotoButtonTouched(engine::Object*) {
    BY* entry = getBY();
    // Without an entry there is no cell to go to, so the dialog stays open too.
    if (!entry) return;
    ZQPublicCtrl::getInstance()->doChangeMapByMapID(kEntryMap, entry->getX(), entry->getY(), false);
    TMView::getInstance()->dismiss();
}
