/*
 * Shows one clan and drives applying to it or quitting it. onViewEnter picks the mode: a
 * membership yields a clan record and the member's buttons; otherwise the visitor's buttons appear
 * and the clan list supplies the clan through setCurClanVO and refreshView. Both requests carry
 * the current clan along and get it back with the reply, so the result methods name the right clan
 * even after curClanVO_ has changed. Leaving clears the clan and hides the buttons, which the next
 * entry relies on.
 */
#include "game/controller/ClanDetailController.h"

#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/ChatController.h"
#include "game/controller/ClanApproveController.h"
#include "game/controller/ClanListController.h"
#include "game/controller/ClanMemberController.h"
#include "game/controller/ClanPages.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr int kApplyingRealm = 4;
constexpr int kShaikh = 1;
// The statuses that applyJoiningClanResult tells apart. Any other value goes to the general
// failure alert, as does the -1 used when the reply is not a GameServiceVO.
constexpr int kStatusSuccess = 0;
constexpr int kStatusAppliedAlready = 8018;
constexpr int kStatusClanFull = 8020;
constexpr int kStatusLoginLost = 8001;
constexpr int kConfirmQuit = 1;
constexpr int kLeftSide = 1;

void showButton(ce::CEButton* button, bool shown) {
    if (button) button->setVisible(shown);
}

// Having a parent counts as being on screen; a null controller or view counts as off screen.
bool onScreen(DialogController* screen) { return screen && screen->getView() && screen->getView()->getParent(); }

}  // namespace

ClanVO* _createClanVOWithClanMemberVO(const ClanMemberVO* member) {
    // Starts from an empty JSON object and fills in four fields. Others, such as the member count,
    // are not taken from the membership, so do not rely on them for a clan built here.
    ClanVO* clan = ClanVO::createWithJsonValue(Json::Value(Json::objectValue));
    clan->setName(member->getClanName());
    clan->setShaikhName(member->getShaikhName());
    clan->setDescription(member->getClanDesc());
    clan->setId(member->getClanId());
    return clan;
}

bool ClanDetailController::init() {
    if (!ScreenController::init()) return false;
    ClanDetailView* view = getView();
    if (!view) return true;
    if (view->getApplyJoinBtn()) {
        view->getApplyJoinBtn()->setTarget(this, MENU_FN(ClanDetailController::onApplyJoinBtnTouched));
    }
    if (view->getWatchMemberBtn()) {
        view->getWatchMemberBtn()->setTarget(this, MENU_FN(ClanDetailController::onWatchMemberBtnTouched));
    }
    if (view->getQuitClanBtn()) {
        view->getQuitClanBtn()->setTarget(this, MENU_FN(ClanDetailController::onQuitClanBtnTouched));
    }
    if (view->getPendingApplyBtn()) {
        view->getPendingApplyBtn()->setTarget(this, MENU_FN(ClanDetailController::onPendingApplyBtnTouched));
    }
    return true;
}

void ClanDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    ClanDetailView* view = getView();
    if (const ClanMemberVO* membership = clan_pages::myMembership()) {
        setCurClanVO(_createClanVOWithClanMemberVO(membership));
        refreshView();
        const ClanRole* role = membership->getRole();
        showButton(view->getQuitClanBtn(), true);
        // A membership without a role, or with a role lacking this right, leaves the button
        // hidden.
        showButton(view->getPendingApplyBtn(), role && role->hasRight(ClanRole::kSeeApplications));
    } else {
        // Both buttons do nothing while no clan is set, since their handlers return early.
        showButton(view->getApplyJoinBtn(), true);
        showButton(view->getWatchMemberBtn(), true);
    }
}

void ClanDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Cleared before refreshView, which blanks the labels when it finds no clan.
    setCurClanVO(nullptr);
    refreshView();
    ClanDetailView* view = getView();
    // All four are hidden because onViewEnter only shows the pair it needs. Otherwise a player who
    // quit his clan and came back would see the quit button next to the apply button.
    for (ce::CEButton* button : {view->getApplyJoinBtn(), view->getWatchMemberBtn(), view->getQuitClanBtn(),
                                 view->getPendingApplyBtn()}) {
        showButton(button, false);
    }
}

void ClanDetailController::refreshView() {
    ClanDetailView* view = getView();
    if (!view || !view->getParent()) return;
    const ClanVO* clan = getCurClanVO();
    view->getNameTL()->setString(clan ? clan->getName() : std::string());
    view->getShaikhNameTL()->setString(clan ? clan->getShaikhName() : std::string());
    view->getTextScrollView()->setText(clan ? clan->getDescription() : std::string());
}

// ---- applying

void ClanDetailController::onApplyJoinBtnTouched(engine::Object*) {
    const ClanVO* clan = getCurClanVO();
    if (!clan) return;
    // A true result ends the attempt before any request goes out.
    if (clan_pages::refusesEntry(kApplyingRealm, "VC_CLANDETAIL_001", "VC_CLANDETAIL_002", "VC_CLANDETAIL_003")) {
        return;
    }
    applyJoiningClan(clan->getId());
}

void ClanDetailController::applyJoiningClan(int clanId) {
    ce::showLoadingMsg("");
    // The handlers are registered before the call is sent, so the reply finds them in place. The
    // clan passed first comes back as the first argument of the reply handler.
    requests_.listen(
        getCurClanVO(),
        [this](engine::Object* clan, engine::Object* reply) { applyJoiningClanResult(static_cast<ClanVO*>(clan), reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->applyJoiningClan(clanId);
}

void ClanDetailController::applyJoiningClanResult(ClanVO* clan, engine::Object* reply) {
    // The statuses are sorted out here and not through acceptedReply, so that 8018 and 8020 get
    // their own messages. The loading message comes down first, whatever the outcome.
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    const int status = envelope ? envelope->getStatus() : -1;
    // The name comes from the clan the request was sent for: after applying to clan A and touching
    // clan B, the reply still names A.
    const std::string name = clan ? clan->getName() : std::string();
    // The messages that name the clan only while the page still shows one.
    const bool shown = getCurClanVO() != nullptr;
    switch (status) {
        case kStatusSuccess:
            if (shown) ce::showSucMsg(LOC_FORMAT("VC_CLANDETAIL_007", name), kMessageSeconds);
            return;
        case kStatusAppliedAlready:
            if (shown) ce::showInfoMsg(LOC_FORMAT("VC_CLANDETAIL_008", name), kMessageSeconds);
            return;
        case kStatusClanFull:
            ce::showInfoMsg(LOC_TEXT("VC_CLANDETAIL_009"), kMessageSeconds);
            return;
        case kStatusLoginLost:
            // The envelope cannot be null here, because a null one gives status -1 and ends in the
            // default case.
            GameUtil::getInstance()->checkStatus(envelope);
            return;
        default:
            GameUtil::getInstance()->alertViewForOperateFail(status);
    }
}

// ---- quitting

void ClanDetailController::onQuitClanBtnTouched(engine::Object*) {
    const ClanVO* clan = getCurClanVO();
    const ClanMemberVO* membership = clan_pages::myMembership();
    // Quitting is offered only for the player's own clan, so the ids must match; quitFromClan
    // itself sends no clan id.
    if (!clan || !membership || membership->getClanId() != clan->getId()) return;
    const ClanRole* role = membership->getRole();
    // A shaikh gets a notice with one button and no target, so this path never reaches
    // quitFromClan.
    if (role && role->getId() == kShaikh) {
        ce::showAlert(LOC_FORMAT("VC_CLANDETAIL_004", membership->getClanName()), LOC_TEXT("BTN_006"), nullptr,
                      nullptr);
        return;
    }
    ce::showAlert(LOC_FORMAT("VC_CLANDETAIL_005", membership->getClanName()), LOC_TEXT("BTN_053"),
                  LOC_TEXT("BTN_006"), this, ALERT_FN(ClanDetailController::onAlertPromptTouched));
}

void ClanDetailController::onAlertPromptTouched(ce::CEAlertPrompt*, int index) {
    // Index 1 is the only answer that sends the request; the others do nothing here.
    if (index == kConfirmQuit) quitFromClan();
}

void ClanDetailController::quitFromClan() {
    ce::showLoadingMsg("");
    requests_.listen(
        getCurClanVO(),
        [this](engine::Object* clan, engine::Object* reply) { quitFromClanResult(static_cast<ClanVO*>(clan), reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->quitFromClan();
}

void ClanDetailController::quitFromClanResult(ClanVO* clan, engine::Object* reply) {
    // Without an accepted reply the membership, the chat channel and the page all stay as they
    // are.
    if (!ScreenCommand::acceptedReply(reply)) return;
    ce::showSucMsg(LOC_FORMAT("VC_CLANDETAIL_006", clan ? clan->getName() : std::string()), kMessageSeconds);
    ViewManager* screens = ViewManager::getInstance();
    if (clan) {
        // Uses the clan handed back with the reply, since curClanVO_ is already null if the page
        // was left meanwhile.
        if (ChatController* chat = screens->getChatController()) chat->updateClanMessageListen(clan->getId(), 0);
    }
    // Cleared before the pages are swapped, so the list opens with the actor no longer holding a
    // membership.
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) actor->setClanMemberShip(nullptr);
    // The clan page turns into the list only while it is the page shown.
    TMView* stack = TMView::getInstance();
    if (stack->showsOnTop(viewOf(this))) stack->replaceViews(viewOf(screens->getClanListController()), viewOf(this));
}

void ClanDetailController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

// ---- the left page

void ClanDetailController::onWatchMemberBtnTouched(engine::Object*) {
    if (!getCurClanVO()) return;
    ClanMemberController* members = ViewManager::getInstance()->getClanMemberController();
    // A member page already on screen is left alone, so its view is not pushed a second time. When
    // it is pushed, it reads the clan from this controller on entering, hence the check for a
    // current clan above.
    if (!members || onScreen(members)) return;
    TMView::getInstance()->pushView(members->getView(), kLeftSide);
}

void ClanDetailController::onPendingApplyBtnTouched(engine::Object*) {
    if (!getCurClanVO()) return;
    ClanApproveController* applications = ViewManager::getInstance()->getClanApproveController();
    if (!applications) return;
    if (onScreen(applications)) {
        // An open application page starts over from page 1. A page being pushed needs no request
        // here, because its own onViewEnter sends one.
        applications->pendingClanApplication(1, 0);
        return;
    }
    TMView::getInstance()->pushView(applications->getView(), kLeftSide);
}
