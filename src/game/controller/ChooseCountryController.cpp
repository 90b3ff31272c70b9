/*
 * Ties the two country buttons to fixed auto-play routes; both handlers meet in goBy, which starts
 * the route and then closes the dialog.
 */
#include "game/controller/ChooseCountryController.h"

#include "ces/CEButton/CEButton.h"
#include "session/ZQAI.h"

bool ChooseCountryController::init() {
    if (!ScreenController::init()) return false;
    ChooseCountryView* view = getView();
    // A missing view does not fail init; there are just no buttons to wire.
    if (!view) return true;
    if (ce::CEButton* chaoge = view->getGotoChaoGeBtn()) {
        chaoge->setTarget(this, MENU_FN(ChooseCountryController::doGoChaoge));
    }
    if (ce::CEButton* xiqi = view->getGotoXiQiBtn()) xiqi->setTarget(this, MENU_FN(ChooseCountryController::doGoXiqi));
    return true;
}

void ChooseCountryController::doGoChaoge(engine::Object*) { goBy(kChaoGeRoute); }

void ChooseCountryController::doGoXiqi(engine::Object*) { goBy(kXiQiRoute); }

void ChooseCountryController::goBy(const char* route) {
    ZQAI::getAI()->ai_doStartByCode(route);
    if (ChooseCountryView* view = getView()) closeDialog(view, true);
}
