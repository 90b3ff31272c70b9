/*
 * Paints a figure's equipment into a slot control and opens the article detail for the slot
 * touched. The figure has to be set before the view enters, because entering paints from it and
 * leaving clears it; the touch listener is registered for the same span. A touch goes from the
 * selected tile's tag to the figure's mounted equipment under that key, and ends without effect
 * where one of these steps finds nothing.
 */
#include "game/controller/TrumpController.h"

#include <string>

#include "Models/model/ActorArticleVO.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Dictionary.h"
#include "game/controller/ArticleDetailController.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/TMView.h"

void TrumpController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    _changeEventListener(true);
    refreshView();
}

void TrumpController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    _changeEventListener(false);
    setActor(nullptr);
}

// Enter and exit call this as a pair, so that registrations do not pile up when the page is opened
// repeatedly.
void TrumpController::_changeEventListener(bool listen) {
    TrumpControl* slots = getView() ? getView()->getTrumpControl() : nullptr;
    if (!slots) return;
    if (listen) {
        slots->addEventListener(this, CEEVENT_FN(TrumpController::onTrumpItemTouched),
                                MountedControlBase::Event_Item_Touched);
    } else {
        slots->removeEventListener(this, MountedControlBase::Event_Item_Touched);
    }
}

void TrumpController::refreshView() {
    TrumpView* view = getView();
    if (!view || !view->isRunning()) return;
    view->getTrumpControl()->refreshByFigure(getActor());
}

void TrumpController::onTrumpItemTouched(CEEvent* event) {
    TrumpControl* slots = getView() ? getView()->getTrumpControl() : nullptr;
    if (!slots || !event || event->getEventTarget() != slots) return;
    GridTileItem* selected = slots->getSelectItem();
    FigureVO* figure = getActor();
    engine::Dictionary* worn = figure ? figure->getMountedEquipments() : nullptr;
    if (!selected || !worn) return;
    // The mounted equipment is keyed by slot number as text: a tile tagged 12 looks up "12". An
    // empty slot yields null and the touch ends below.
    auto* trump = dynamic_cast<ActorEquipmentVO*>(worn->objectForKey(std::to_string(selected->getTag())));
    if (!trump) return;
    ArticleDetailController* detail = ViewManager::getInstance()->getArticleDetailController();
    if (!detail) return;
    detail->setActorArticle(trump);
    detail->setArticleMaster(figure);
    if (GameUtil::isMyself(figure)) detail->setDelegate(ActorArticleDetailDelegateImpl::getInstance());
    // A detail that is already open has just been given the new talisman above, so its view is not
    // pushed a second time.
    if (!isOpen(detail)) TMView::getInstance()->pushView(detail->getView(), DialogView::kAlignRight);
}
