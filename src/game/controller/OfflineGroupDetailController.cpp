/*
 * Shows one candidate and sends the invitation for him. The list controller pushes a candidate in
 * through doSetOfflineGroupActorInfo, and both buttons then work on that stored record. An
 * accepted invitation stores the new group in GameData and tells the list controller to drop the
 * candidate, which in turn selects another one here. A refusal or a failed request only shows a
 * message and leaves the candidate in place.
 */
#include "game/controller/OfflineGroupDetailController.h"

#include <string>

#include "Models/model/FightGroupVO.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/OfflineGroupController.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.0f;
constexpr float kNoReplySeconds = 1.5f;
// These two statuses of a refused invitation have messages of their own; other statuses go to
// alertViewForOperateFail with their number.
constexpr int kNotTaken = 8020;
constexpr int kGroupFull = 8056;

}  // namespace

bool OfflineGroupDetailController::init() {
    if (!ScreenController::init()) return false;
    if (OfflineGroupDetailView* view = getView()) {
        if (view->getDetailBtn()) view->getDetailBtn()->setTarget(this, MENU_FN(OfflineGroupDetailController::doShowRoleInfo));
        if (view->getInviteBtn()) {
            view->getInviteBtn()->setTarget(this, MENU_FN(OfflineGroupDetailController::inviteToOfflineGroup));
        }
    }
    return true;
}

void OfflineGroupDetailController::doSetOfflineGroupActorInfo(OfflineGroupActorBean* candidate) {
    // Stored before the view is checked, since the buttons work on this record and not on the
    // labels.
    setOfflineGroupActor(candidate);
    OfflineGroupDetailView* view = getView();
    if (!view || !candidate) return;
    view->getNameTL()->setString(candidate->getName());
    view->getProfeTL()->setString(GameUtil::getProfessionNameById(candidate->getProfession()));
    view->getLevelTL()->setString(std::to_string(candidate->getLevel()) + LOC_TEXT("S_LEVEL"));
    view->getInviteInfoTL()->setString(LOC_FORMAT("VC_OFFLINEGROUPDETAIL_002", candidate->getInvites()));
    // The fitness belongs to the whole list reply and not to the candidate, so it is read from the
    // list's bean. Without the list controller or its bean the label is emptied.
    const OfflineGroupController* list = ViewManager::getInstance()->cachedOfflineGroupController();
    const OfflineGroupRefreshBean* bean = list ? list->getOfflineGroupBean() : nullptr;
    view->getGoldIL()->setString(bean ? std::to_string(bean->getFitness()) : std::string());
}

void OfflineGroupDetailController::doShowRoleInfo(engine::Object*) {
    const OfflineGroupActorBean* candidate = getOfflineGroupActor();
    if (!candidate) {
        ce::showInfoMsg(LOC_TEXT("VC_OFFLINEGROUPDETAIL_003"), kMessageSeconds);
        return;
    }
    if (RoleInfoController* info = ViewManager::getInstance()->getRoleInfoController()) {
        info->getActorInfoById(candidate->getActorId());
    }
}

void OfflineGroupDetailController::inviteToOfflineGroup(engine::Object*) {
    OfflineGroupActorBean* candidate = getOfflineGroupActor();
    if (!candidate) {
        ce::showInfoMsg(LOC_TEXT("VC_OFFLINEGROUPDETAIL_003"), kMessageSeconds);
        return;
    }
    ce::showLoadingMsg("");
    // The candidate travels with the request. If A is invited and row B is touched before the
    // reply, getOfflineGroupActor gives B, while `sent` is still A.
    requests_.listen(
        candidate,
        [this](engine::Object* sent, engine::Object* reply) {
            // The static cast relies on the object handed to listen above being an
            // OfflineGroupActorBean; change the two together.
            inviteToOfflineGroupResult(static_cast<OfflineGroupActorBean*>(sent), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->addActorIntoOfflineGroup(candidate->getActorId());
}

void OfflineGroupDetailController::inviteToOfflineGroupResult(OfflineGroupActorBean* candidate,
                                                              engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!envelope) {
        ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kNoReplySeconds);
        return;
    }
    GameUtil* util = GameUtil::getInstance();
    if (!util->checkStatus(envelope)) {
        const int status = envelope->getStatus();
        if (status == kNotTaken) {
            ce::showInfoMsg(LOC_TEXT("VC_OFFLINEGROUPDETAIL_004"), kMessageSeconds);
        } else if (status == kGroupFull) {
            ce::showInfoMsg(LOC_TEXT("VC_OFFLINEGROUPDETAIL_005"), kMessageSeconds);
        } else {
            util->alertViewForOperateFail(status);
        }
        return;
    }
    auto* group = dynamic_cast<FightGroupVO*>(envelope->getResultData());
    if (!group) {
        // Nothing says the candidate joined: nothing changes, and the player is told.
        ScreenCommand::showMissingResult("OfflineGroupDetailController", "the group");
        return;
    }
    GameData::getInstance()->setFightGroup(group);
    if (OfflineGroupController* list = ViewManager::getInstance()->cachedOfflineGroupController()) {
        // The id is passed and not a row, since the list may have been replaced since the request.
        // The call comes back into this controller: the list selects its new row 0 and hands that
        // candidate to doSetOfflineGroupActorInfo. Code added after it must not expect
        // getOfflineGroupActor to be unchanged.
        list->doRemoveActorByID(candidate->getActorId());
    }
}

void OfflineGroupDetailController::invokeServerFalut(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}
