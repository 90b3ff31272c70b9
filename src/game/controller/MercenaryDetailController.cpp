#include "game/controller/MercenaryDetailController.h"

#include "Models/model/ActorMercenaryVO.h"
#include "ces/CEButton/CEButton.h"
#include "game/controller/MercenaryDetailDelegate.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/MercenaryDetailDelegateImpl.h"
#include "game/view/control/DVButtons.h"
#include "services/GameService.h"

bool MercenaryDetailController::init() {
    if (!ScreenController::init()) return false;
    setDelegate(MercenaryDetailDelegateImpl::getInstance());
    return true;
}

void MercenaryDetailController::setFigure(FigureVO* record) {
    figure_.set(record);
    refreshView();
}

void MercenaryDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void MercenaryDetailController::refreshView() {
    MercenaryDetailView* view = getView();
    if (!view || !view->getParent()) return;
    FigureVO* figure = getFigure();
    DVButtons* row = view->setButtons(figure && delegate_ ? delegate_->mercenaryDetailButtonItemsData(this, figure)
                                                          : nullptr);
    if (row) {
        row->addEventListener(this, CEEVENT_FN(MercenaryDetailController::onDVButtonItemTouched),
                              DVButtons::EVENT_IITEM_TOUCHED);
    }
}

void MercenaryDetailController::onDVButtonItemTouched(CEEvent* event) {
    auto* button = event ? dynamic_cast<ce::CEButton*>(event->getData()) : nullptr;
    if (delegate_ && button) delegate_->mercenaryDetailButtonItemTouched(this, button->getTag());
}

void MercenaryDetailController::releaseMercenary(int mercenaryId) {
    ScreenCommand::send([mercenaryId] { GameService::getInstance()->releaseMercenary(mercenaryId); });
}

void MercenaryDetailController::unmountMercenaryEquipments(ActorMercenaryVO* mercenary) {
    if (!mercenary) return;
    const int id = mercenary->getId();
    ScreenCommand::send([id] { GameService::getInstance()->unmountMercenaryEquipments(id); });
}
