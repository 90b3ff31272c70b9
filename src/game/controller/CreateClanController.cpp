#include "game/controller/CreateClanController.h"

#include "Models/model/ClanMemberVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/controller/ChatController.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/ClanMemberController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr int kStatusSuccess = 0;
constexpr int kStatusNameTaken = 8093;
constexpr int kStatusNameUsed = 8063;
constexpr int kStatusBadName = 1406;
constexpr int kStatusLoginLost = 8001;

std::string textOf(engine::EditBox* box) { return box ? box->getText() : std::string(); }

}  // namespace

bool CreateClanController::init() {
    if (!ScreenController::init()) return false;
    CreateClanView* view = getView();
    if (view && view->getCreateClanBtn()) {
        view->getCreateClanBtn()->setTarget(this, MENU_FN(CreateClanController::onCreateClanBtnTouched));
    }
    return true;
}

void CreateClanController::onCreateClanBtnTouched(engine::Object*) {
    CreateClanView* view = getView();
    const std::string name = MyUtilities::trimWhiteSpaces(textOf(view->getClanNameEditBox()));
    const std::string description = textOf(view->getClanDescriptionEditBox());
    if (name.empty()) {
        ce::showFailMsg(LOC_TEXT("VC_CREATECLAN_001"), kMessageSeconds);
        return;
    }
    if (description.empty()) {
        ce::showFailMsg(LOC_TEXT("VC_CREATECLAN_002"), kMessageSeconds);
        return;
    }
    createClanWithClanName(name, description);
}

void CreateClanController::createClanWithClanName(const std::string& name, const std::string& description) {
    if (name.size() > kMaxNameBytes) {
        ce::showInfoMsg(LOC_TEXT("VC_CREATECLAN_006"), kMessageSeconds);
        return;
    }
    if (description.size() > kMaxDescriptionBytes) {
        ce::showInfoMsg(LOC_TEXT("VC_CREATECLAN_007"), kMessageSeconds);
        return;
    }
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { createClanResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->createClanWithClanName(name, description);
}

void CreateClanController::createClanResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    const int status = envelope ? envelope->getStatus() : -1;
    switch (status) {
        case kStatusSuccess:
            break;
        case kStatusNameTaken:
        case kStatusNameUsed:
            ce::showInfoMsg(LOC_TEXT("VC_CREATECLAN_004"), kMessageSeconds);
            return;
        case kStatusBadName:
            ce::showInfoMsg(LOC_TEXT("VC_CREATECLAN_005"), kMessageSeconds);
            return;
        case kStatusLoginLost:
            GameUtil::getInstance()->checkStatus(envelope);
            return;
        default:
            GameUtil::getInstance()->alertViewForOperateFail(status);
            return;
    }
    auto* membership = dynamic_cast<ClanMemberVO*>(envelope->getResultData());
    if (!membership) {
        engine::warn("CreateClanController: the reply holds no membership; ignored");
        return;
    }
    ce::showSucMsg(LOC_TEXT("VC_CREATECLAN_003"), kMessageSeconds);
    closeDialog(getView(), true);
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) actor->setClanMemberShip(membership);
    ViewManager* screens = ViewManager::getInstance();
    if (ChatController* chat = screens->getChatController()) chat->updateClanMessageListen(0, membership->getClanId());
    // The detail still shows the clan last touched in the list; the member list,
    // which enters first, would take that clan for the one to list.
    ClanDetailController* detail = screens->getClanDetailController();
    if (detail) detail->setCurClanVO(nullptr);
    // The clan page turns into the member list only while it is the page shown.
    TMView* stack = TMView::getInstance();
    if (stack->showsOnTop(viewOf(detail))) {
        stack->replaceViews(viewOf(screens->getClanMemberController()), viewOf(detail));
    }
}

void CreateClanController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }
