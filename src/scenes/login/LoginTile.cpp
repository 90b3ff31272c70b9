#include "scenes/login/LoginTile.h"

#include "Models/model/ServiceVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Values.h"
#include "engine/platform/Settings.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"
#include "services/MessageManager.h"
#include "services/UserService.h"
#include "session/ZQPublicCtrl.h"

namespace {

enum PanelMode : int {
    kLoginMode = 0,
    kRegisterMode = 1,
    kBindMode = 2,
    kGuestMode = 5,
};

constexpr float kFailureSeconds = 1.5f;

// The message of a refusal by the user server's error code.
std::string refusalKey(int errorCode, int mode) {
    switch (errorCode) {
        case 8001:
            return mode == kBindMode ? "L_LOGINTILE_018" : "L_LOGINTILE_015";
        case 8002:
            return "L_LOGINTILE_016";
        case 8003:
            return "L_LOGINTILE_017";
        default:
            return "L_LOGINTILE_015";
    }
}

}  // namespace

LoginTile::~LoginTile() {
    // A reply that comes after the panel went calls nobody.
    BaseService::removeListenerEverywhere(this);
}

void LoginTile::doLoginGame(const std::string& name, const std::string& password, const std::string&, int mode) {
    panelMode_ = mode;
    const std::string mac = PlatformUtil::getMacAddress();
    // The guest account being bound is the one the panel holds, taken before the
    // request's own account replaces it.
    std::string guestName;
    std::string guestPassword;
    if (mode == kBindMode) {
        guestName = currentUserName_;
        guestPassword = ZQPublicCtrl::getInstance()->decryptPassword(currentPassword_);
    }
    currentUserName_ = name;
    currentPassword_ = password;

    UserService* service = UserService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(LoginTile::userLoginGameResult),
                                SERVICE_FN(LoginTile::userLoginGameFault));
    ce::showLoadingMsg("");
    switch (mode) {
        case kGuestMode:
            service->loginWithGuest(name, password, mac);
            break;
        case kBindMode:
            service->bindWithEmail(name, password, guestName, guestPassword, mac);
            break;
        case kRegisterMode:
            service->registerWithEmail(name, password, mac);
            break;
        default:
            service->loginWithEmail(name, password, mac);
            break;
    }
}

void LoginTile::userLoginGameResult(engine::Object* reply) {
    ce::removeMsg();
    ServiceVO* envelope = dynamic_cast<ServiceVO*>(reply);
    if (!envelope || !envelope->getOK()) {
        ServiceErrorVO* error = envelope ? envelope->getError() : nullptr;
        loginFailed(refusalKey(error ? error->getErrorCode() : 0, panelMode_));
        return;
    }
    engine::String* token = dynamic_cast<engine::String*>(envelope->getMessage());
    if (!token || token->str().empty()) {
        // Accepted, but the session cannot start without a token.
        loginFailed(refusalKey(0, panelMode_));
        return;
    }

    MessageManager::getInstance()->removeAllTopic();
    bool guest = false;
    if (panelMode_ == kGuestMode) {
        guest = true;
    } else if (panelMode_ == kLoginMode) {
        guest = engine::Settings::getInstance()->getBoolForKey("DefaultUserType");
    }
    ZQPublicCtrl::getInstance()->doSaveLoginInfo(currentUserName_, currentPassword_, guest);
    if (delegate_) delegate_->doLoginGameResult(token);
}

void LoginTile::userLoginGameFault(engine::Object*) {
    ce::removeMsg();
    loginFailed("L_LOGINTILE_020");
}

void LoginTile::loginFailed(const std::string& messageKey) {
    if (delegate_) delegate_->doLoginGameFault();
    ce::showFailMsg(LOC_TEXT(messageKey), kFailureSeconds);
}
