/*
 * Shows fixed arena texts with a go button that is usable once the player's realm is high enough.
 * Each entry redraws the page and checks the realm again, so a realm gained since the last visit
 * counts. A touch looks up the nearest main city in a small table of NPC positions, starts the
 * walk there and dismisses the screens.
 */
#include "game/controller/ArenaInfoDetailController.h"

#include <string>

#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"

namespace {

// Where the arena NPC stands in each main city.
struct ArenaNpc {
    const char* city;
    int x;
    int y;
};
const ArenaNpc kArenaNpcs[] = {{"chaoge", 18, 12}, {"xiqi", 29, 12}};

// Gives 0 when there is no leading actor or no realm; that is below kArenaRealm, so the go button
// stays disabled.
int realmId() {
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    const Realm* realm = actor ? actor->getRealm() : nullptr;
    return realm ? realm->getId() : 0;
}

}  // namespace

bool ArenaInfoDetailController::init() {
    if (!ScreenController::init()) return false;
    if (ArenaInfoDetailView* view = getView()) {
        view->getButton()->setTarget(this, MENU_FN(ArenaInfoDetailController::onGotoButtonTouched));
    }
    return true;
}

void ArenaInfoDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void ArenaInfoDetailController::refreshView() {
    ArenaInfoDetailView* view = getView();
    if (!view || !view->getParent()) return;
    view->getConditionInfoLabel()->setString(LOC_TEXT("VC_ARENAINFODETAIL_001"));
    view->setArenaInfo(LOC_TEXT("VC_ARENAINFODETAIL_002"));
    view->getChallengeFinishedInfoTL()->setVisible(false);
    view->getChallengePayInfoTL()->setVisible(false);
    view->getButton()->setEnabled(realmId() >= kArenaRealm);
}

void ArenaInfoDetailController::onGotoButtonTouched(engine::Object*) {
    const std::string city = LeadingActorUtil::getNearestMainCityMapId1();
    bool walking = false;
    for (const ArenaNpc& npc : kArenaNpcs) {
        // Compares the text, since city is a std::string. For "xiqi" the first entry is skipped
        // and the second starts the walk to (29, 12).
        if (city != npc.city) continue;
        LeadingActorUtil::gotoNearestCityNpc(npc.city, npc.x, npc.y);
        walking = true;
    }
    if (!walking) engine::log("ArenaInfoDetailController: no arena NPC in \"%s\"", city.c_str());
    // Runs whether or not a city matched: for an unlisted city the screens close and only the log
    // line tells why nobody walks.
    TMView::getInstance()->dismiss();
}
