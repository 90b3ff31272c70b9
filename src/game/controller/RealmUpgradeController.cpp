/*
 * Fills the notice from the realm it was given and closes it by an event. The realm has to be set
 * before the view is shown, because refresh runs only on entering; a realm set later is not drawn.
 * Leaving releases it, so an old realm cannot appear in the next notice.
 */
#include "game/controller/RealmUpgradeController.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

// These bounds and the list below change together: seven keys for ids 2 to 8.
constexpr int kFirstRealmWithText = 2;
constexpr int kLastRealmWithText = 8;
const char* const kRealmTexts[] = {"VC_REALMUPGRADE_002", "VC_REALMUPGRADE_003", "VC_REALMUPGRADE_004",
                                   "VC_REALMUPGRADE_005", "VC_REALMUPGRADE_006", "VC_REALMUPGRADE_007",
                                   "VC_REALMUPGRADE_008"};

}  // namespace

bool RealmUpgradeController::init() {
    if (!ScreenController::init()) return false;
    RealmUpgradeView* view = getView();
    if (view && view->getSureBtn()) {
        view->getSureBtn()->setTarget(this, MENU_FN(RealmUpgradeController::onSureButtonTouched));
    }
    return true;
}

void RealmUpgradeController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refresh();
}

void RealmUpgradeController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setRealm(nullptr);
}

const char* RealmUpgradeController::textKeyOf(int realmId) {
    if (realmId < kFirstRealmWithText || realmId > kLastRealmWithText) return nullptr;
    // Id 2 takes index 0 and id 8 takes index 6.
    return kRealmTexts[realmId - kFirstRealmWithText];
}

void RealmUpgradeController::refresh() {
    RealmUpgradeView* view = getView();
    Realm* realm = getRealm();
    if (!view || !view->getParent() || !realm) return;
    view->getRealmUpgradeTL()->setString(LOC_TEXT("VC_REALMUPGRADE_001") + realm->getName());
    const char* key = textKeyOf(realm->getId());
    // A realm without a text sets an empty string, which clears what an earlier notice left.
    view->getTextScrollView()->setText(key ? EngineUtil::fixedLabelTTFString(LOC_TEXT(key)) : std::string());
}

void RealmUpgradeController::onSureButtonTouched(engine::Object*) {
    if (RealmUpgradeView* view = getView()) view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
}
