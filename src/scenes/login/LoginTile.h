#pragma once
// The account panel: the modal panel through which the player logs in with an own
// account, registers one, or binds the device's guest account to an e-mail
// address, and through which the login layer starts the guest and remembered
// logins without showing it. It talks to the user server, stores the account for
// the next start (ZQPublicCtrl::doSaveLoginInfo) and reports to its delegate.
//
// Panel modes (the operation the action button starts):
//   0 plain login of the remembered account, panel not shown
//   1 register (three inputs, register button)
//   2 bind the remembered guest account (three inputs, bind button)
//   3 change account, 4 already have an account (two inputs, login button)
//   5 guest login, panel not shown
// Any other mode behaves like 3.
//
// The panel covers the screen with a dim layer and swallows every touch that its
// own controls do not take: they take touches at -135, the panel at -129. It is
// laid out around the centre of its content, which is the visible size, so its
// owner places it with anchor (0.5, 0.5) at the visible centre.
//
// GL thread only.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/control/EditBox.h"
#include "game/view/control/DialogView.h"

namespace engine {
class String;
}
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce

// What the account panel reports to whoever shows it. Every operation does nothing
// unless overridden.
class LoginTileDelegate {
public:
    virtual ~LoginTileDelegate() = default;
    // The player cancelled: the panel is to go.
    virtual void Cancel() {}
    // The user server accepted the login and gave this token (never empty).
    virtual void doLoginGameResult(engine::String* token) {}
    // The login failed or was refused; the panel shows why.
    virtual void doLoginGameFault() {}
};

class LoginTile : public DialogView, public engine::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -130;
    // Below the panel's controls, above everything the panel covers.
    static constexpr int kSwallowPriority = -129;

    ENGINE_CREATE_FUNC(LoginTile)
    ~LoginTile() override;

    // Fails (no panel) when the edit boxes' or the buttons' frame is missing.
    bool init() override;
    // Swallows every touch from here on.
    void onEnter() override;
    // Gives the action buttons back, stops swallowing and unloads the login sheet.
    void onExit() override;

    // Not retained.
    LoginTileDelegate* getDelegate() const { return delegate_; }
    void setDelegate(LoginTileDelegate* delegate) { delegate_ = delegate; }

    // ---- set-up for a mode
    // Name, password and confirmation rows, then doSetAllButtonVisible(mode).
    void doSet3InputView(int mode);
    // Name and password rows, the confirmation hidden, then doSetAllButtonVisible(mode).
    void doSet2InputView(int mode);
    // Takes the mode, loads the remembered account as the current one, and shows
    // the cancel button and the mode's action button (register for 1, bind for 2,
    // login otherwise), enabled.
    void doSetAllButtonVisible(int mode);

    // Sends the request of `mode` for `name` and `password` (as typed), with the
    // loading message up until the reply. The MAC address always comes from the
    // device; `text` is not used. Binding (mode 2) binds the account the panel
    // holds, whose stored password it reads back first.
    void doLoginGame(const std::string& name, const std::string& password, const std::string& text, int mode);

    // ---- buttons
    // Empties the boxes and tells the delegate.
    void menuCancelCallback(engine::Object* sender);
    // Modes 3 and 4: a name and a password, then the login; the button stays
    // disabled until the outcome.
    void menuLoginCallback(engine::Object* sender);
    // Modes 1 and 2 (register and bind share it): the name an e-mail address, the
    // password at least 6 bytes and confirmed, then the request; the button stays
    // disabled until the outcome.
    void menuBindCallback(engine::Object* sender);

    // The user server's reply: an accepted login with its token stores the account
    // ("DefaultUserType" true for a guest login, kept for a plain login of mode 0,
    // false otherwise), drops the push topics of an earlier session and reaches the
    // delegate's doLoginGameResult. A refusal, an accepted login without a token
    // and a transport fault store nothing, give the buttons back, call
    // doLoginGameFault and show a failure message for 1.5 s.
    void userLoginGameResult(engine::Object* reply);
    void userLoginGameFault(engine::Object* fault);

    // Whether the whole name is an e-mail address the user server takes; names of
    // more than 25 bytes are not.
    static bool isEmailAddress(const std::string& name);

    // ---- state and parts
    int getPanelMode() const { return panelMode_; }
    // The account of the last request, or the remembered one since the last set-up.
    const std::string& getCurrentUserName() const { return currentUserName_; }
    engine::EditBox* getNameBox() const { return nameBox_; }
    engine::EditBox* getPasswordBox() const { return passwordBox_; }
    engine::EditBox* getConfirmationBox() const { return confirmationBox_; }
    ce::CELabelTTFStroke* getNameLabel() const { return nameLabel_; }
    ce::CELabelTTFStroke* getPasswordLabel() const { return passwordLabel_; }
    ce::CELabelTTFStroke* getConfirmationLabel() const { return confirmationLabel_; }
    ce::CEButton* getCancelButton() const { return cancelButton_; }
    ce::CEButton* getLoginButton() const { return loginButton_; }
    ce::CEButton* getBindButton() const { return bindButton_; }
    ce::CEButton* getRegisterButton() const { return registerButton_; }

private:
    bool buildInputs();
    bool buildButtons();
    // A point of the layout, given from the panel's centre.
    engine::Point fromCentre(float x, float y) const;
    // Places the name, password and confirmation rows at these heights.
    void placeRows(float nameY, float passwordY, float confirmationY);
    void setActionButtonsEnabled(bool enabled);
    // Disables the button that was pressed, then sends the boxes' account.
    void sendTypedAccount(engine::Object* pressed);
    // Gives the buttons back, tells the delegate, then shows the message.
    void loginFailed(const std::string& messageKey);

    int panelMode_ = 0;
    engine::Size visibleSize_;
    std::string currentUserName_;
    std::string currentPassword_;
    LoginTileDelegate* delegate_ = nullptr;

    // Children of the panel.
    engine::EditBox* nameBox_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::EditBox* confirmationBox_ = nullptr;
    ce::CELabelTTFStroke* nameLabel_ = nullptr;
    ce::CELabelTTFStroke* passwordLabel_ = nullptr;
    ce::CELabelTTFStroke* confirmationLabel_ = nullptr;
    ce::CEButton* cancelButton_ = nullptr;
    ce::CEButton* loginButton_ = nullptr;
    ce::CEButton* bindButton_ = nullptr;
    ce::CEButton* registerButton_ = nullptr;
};
