#pragma once
// The account panel of the login layer, which logs the player in through the user
// server and reports the outcome to its delegate.
//
// This form holds the panel's login road: `doLoginGame` sends the request of a
// panel mode (5 guest login, 2 bind, 1 register, any other a plain login), and
// the reply stores the account for the next start (ZQPublicCtrl::doSaveLoginInfo)
// and reaches the delegate. Its inputs, buttons and checks join it with the dialog
// frame; the login layer puts it up and takes it off already.
//
// GL thread only.

#include <string>

#include "common/ce/CEView.h"

namespace engine {
class String;
}

// What the account panel reports to whoever shows it. Every operation does nothing
// unless overridden.
class LoginTileDelegate {
public:
    virtual ~LoginTileDelegate() = default;
    // The login was cancelled: the panel is to go.
    virtual void Cancel() {}
    // The user server accepted the login and gave this token (never empty).
    virtual void doLoginGameResult(engine::String* token) {}
    // The login failed or was refused; the panel shows why.
    virtual void doLoginGameFault() {}
};

class LoginTile : public CEView {
public:
    ENGINE_CREATE_FUNC(LoginTile)
    ~LoginTile() override;

    // Not retained.
    LoginTileDelegate* getDelegate() const { return delegate_; }
    void setDelegate(LoginTileDelegate* delegate) { delegate_ = delegate; }

    // The mode of the last request; 0 at first.
    int getPanelMode() const { return panelMode_; }
    // The account of the last request: the stored one until a request replaces it.
    const std::string& getCurrentUserName() const { return currentUserName_; }

    // Sends the request of `mode` for `name` and `password` (as typed), with the
    // loading message up until the reply. The MAC address always comes from the
    // device; `text` is not used. Binding (mode 2) binds the account the panel
    // holds, whose stored password it reads back first.
    void doLoginGame(const std::string& name, const std::string& password, const std::string& text, int mode);

    // The user server's reply: an accepted login with its token stores the account
    // ("DefaultUserType" true for a guest login, kept for a plain login of mode 0,
    // false otherwise), drops the push topics of an earlier session and reaches the
    // delegate's doLoginGameResult. A refusal, an accepted login without a token
    // and a transport fault store nothing, call doLoginGameFault and show a failure
    // message for 1.5 s.
    void userLoginGameResult(engine::Object* reply);
    void userLoginGameFault(engine::Object* fault);

private:
    // Gives the start back: the delegate hears of the failure, then the message.
    void loginFailed(const std::string& messageKey);

    int panelMode_ = 0;
    std::string currentUserName_;
    std::string currentPassword_;
    LoginTileDelegate* delegate_ = nullptr;
};
