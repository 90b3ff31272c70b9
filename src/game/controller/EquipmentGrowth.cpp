/*
 * Reads the current figure and slot off the worn-equipment page and writes a growth reply into the
 * player's data. Both getters go through wornPage and give null as soon as the page, its control
 * or the selection is absent, so callers must check.
 */
#include "game/controller/EquipmentGrowth.h"

#include "Models/model/FigureVO.h"
#include "game/controller/EquipmentController.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/RoleBar.h"

namespace equipment_growth {

namespace {

EquipmentView* wornPage() {
    EquipmentController* worn = ViewManager::getInstance()->cachedEquipmentController();
    return worn ? worn->getView() : nullptr;
}

}  // namespace

FigureVO* selectedFigure() {
    EquipmentView* page = wornPage();
    RoleBar* bar = page ? page->getRoleBar() : nullptr;
    return bar ? bar->selectedRole() : nullptr;
}

GridTileItem* runningSelectedSlot() {
    EquipmentView* page = wornPage();
    MountedControl* slots = page ? page->getMountedControl() : nullptr;
    GridTileItem* tile = slots ? slots->getSelectItem() : nullptr;
    return tile && tile->isRunning() ? tile : nullptr;
}

// The figure and the pack are updated before refreshView, so the redraw shows the new values. A
// null addition or item skips its own step, while the pack changes are passed on regardless.
void applyReply(FigureVO* figure, FigureAddition* addition, ActorEquipmentVO* item, PackArticleChangesVO* changes) {
    if (figure && addition) figure->setAddition(addition);
    if (item) LeadingActorUtil::replaceMountedEquipment(item, figure);
    LeadingActorUtil::updatePackByChanges(changes);
    if (EquipmentController* worn = ViewManager::getInstance()->cachedEquipmentController()) worn->refreshView();
}

}  // namespace equipment_growth
