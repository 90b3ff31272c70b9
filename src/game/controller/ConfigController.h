#pragma once
// The settings dialog, opened from the main menu: help and the forum of the game,
// binding a guest account (the account tile in binding mode) or changing the
// account, changing the role, the music and sound switches, mail to the game master
// and the download of all resources through the update overlay.
//
// Leaving the game (change role, change account) sends the sign-out and leaves at
// once: leaving clears the session data with the local token, whatever the
// sign-out's reply, which only logs a failure, as the player has already gone. The reply is
// heard by a listener that lasts the whole process, since leaving drops the screen
// cache and this controller with it.

#include "game/controller/ScreenController.h"
#include "game/view/ConfigView.h"
#include "scenes/login/LoginTile.h"

namespace ce {
class CEAlertPrompt;
}

class ConfigController : public ScreenController<ConfigController, ConfigView>, public LoginTileDelegate {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The account tile's results.
    void Cancel() override;
    void doLoginGameResult(engine::String* token) override;
    void doLoginGameFault() override;

    void onHelpBtnTouched(engine::Object* sender);
    void onForumBtnTouched(engine::Object* sender);
    void onChangeIDBtnTouched(engine::Object* sender);
    void onBindAccountBtnTouched(engine::Object* sender);
    void onChangeRoleBtnTouched(engine::Object* sender);
    void onMusicToggleTouched(engine::Object* sender);
    void onSoundToggleTouched(engine::Object* sender);
    void onContactGMBtnTouched(engine::Object* sender);
    void onDownloadResBtnTouched(engine::Object* sender);

    // The toggles from the stored switches, the third entry from the account type.
    void refreshView();
    // Sends the sign-out; its reply only logs a failure.
    void logout();
    // Leaves the played role for role selection and stops auto-play.
    void changeRole();
    // The download prompt's buttons: 1 shows the update overlay for all resources
    // and closes the dialog.
    void downloadResourceConfirmHandler(ce::CEAlertPrompt* alert, int index);
    // The sign-out's reply and transport fault.
    static void logoutResult(engine::Object* reply);
    static void invokeServerFalut(engine::Object* fault);

    // The account tile opened for binding, none before; the running scene owns it.
    LoginTile* getLoginTile() const { return loginTile_; }

private:
    LoginTile* loginTile_ = nullptr;  // not retained
};
