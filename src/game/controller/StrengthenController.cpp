/*
 * Drops the kept equipment and material when the page is left.
 */
#include "game/controller/StrengthenController.h"

void StrengthenController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setActorEquipment(nullptr);
    setMaterial(nullptr);
}
