/*
 * Checks a typed clan name and description, sends the creation request and, on success, moves the
 * player into the new clan. The touch handler rejects empty input and createClanWithClanName
 * checks the lengths before anything is sent. The reply goes to createClanResult, which picks out
 * refusals of the name, then updates the actor, the chat and the clan screens in that order.
 */
#include "game/controller/CreateClanController.h"

#include "Models/model/ClanMemberVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/ChatController.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/ClanMemberController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr int kStatusNameTaken = 8093;
constexpr int kStatusNameUsed = 8063;
constexpr int kStatusBadName = 1406;

// A missing box reads as empty text, which the touch handler then reports as not given.
std::string textOf(engine::EditBox* box) { return box ? box->getText() : std::string(); }

// The text of a refused clan name; none for any other status.
const char* nameRefusal(int status) {
    if (status == kStatusNameTaken || status == kStatusNameUsed) return "VC_CREATECLAN_004";
    if (status == kStatusBadName) return "VC_CREATECLAN_005";
    return nullptr;
}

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
    // Bytes are counted, and the limit itself passes: with three-byte characters a name of five
    // (15 bytes) is accepted and one of six (18 bytes) is refused.
    if (name.size() > kMaxNameBytes) {
        ce::showInfoMsg(LOC_TEXT("VC_CREATECLAN_006"), kMessageSeconds);
        return;
    }
    if (description.size() > kMaxDescriptionBytes) {
        ce::showInfoMsg(LOC_TEXT("VC_CREATECLAN_007"), kMessageSeconds);
        return;
    }
    ce::showLoadingMsg("");
    // The callbacks are set up before the request is sent, so the reply has somewhere to go.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { createClanResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->createClanWithClanName(name, description);
}

void CreateClanController::createClanResult(engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // Tested before acceptedResult so that a refused name gets its own text. A reply that is no
    // GameServiceVO counts as status -1, which matches no name refusal, and falls through to the
    // general check below.
    if (const char* nameRefused = nameRefusal(envelope ? envelope->getStatus() : -1)) {
        // Takes down the loading message put up when the request was sent, before the refusal is
        // shown.
        ce::removeMsg();
        ce::showInfoMsg(LOC_TEXT(nameRefused), kMessageSeconds);
        return;
    }
    // Without the membership nothing says the player leads a clan: a failure.
    auto* membership = ScreenCommand::acceptedResult<ClanMemberVO>(reply, "CreateClanController", "its membership");
    if (!membership) return;
    ce::showSucMsg(LOC_TEXT("VC_CREATECLAN_003"), kMessageSeconds);
    closeDialog(getView(), true);
    // The membership must be stored before the pages are swapped below: with the detail's clan
    // cleared, the member list falls back on the player's own clan, which it can only know from
    // here.
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) actor->setClanMemberShip(membership);
    ViewManager* screens = ViewManager::getInstance();
    if (ChatController* chat = screens->getChatController()) chat->updateClanMessageListen(0, membership->getClanId());
    // The detail still shows the clan last touched in the list; the member list,
    // which enters first, would take that clan for the one to list.
    ClanDetailController* detail = screens->getClanDetailController();
    if (detail) detail->setCurClanVO(nullptr);
    // The clan page turns into the member list only while it is the page shown.
    TMView* stack = TMView::getInstance();
    // If the player has moved to another page in the meantime, that page stays; the membership and
    // chat updates above hold all the same.
    if (stack->showsOnTop(viewOf(detail))) {
        stack->replaceViews(viewOf(screens->getClanMemberController()), viewOf(detail));
    }
}

void CreateClanController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }
