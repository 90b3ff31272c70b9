#pragma once
// The settings dialog, 360 x 210, centred and modal: the title "V_CONFIG_001", a
// framed background and eight entries in two columns of four, buttons on the left
// (help, forum, change ID or bind account, change role) and toggles and buttons on
// the right (music, sound, contact the game master, download all resources).
// Touch priority -210, the close button -211.

#include <string>

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CEToggleBtn;
}  // namespace ce

// An entry button: nine-slice "item_bg_002_normal.png" / "item_bg_002_hl.png" of
// 160 x 36 with the title in size 11, no press effect.
ce::CEButton* createConfigBtnWithTitle(const std::string& title);
// An entry toggle of 160 x 36: a check box at (43, 18) and the title at (82, 18),
// grey while off, white while on.
ce::CEToggleBtn* createConfigToggleWithTitle(const std::string& title);

class ConfigView : public DialogViewL {
public:
    static constexpr int kTouchPriority = -210;

    ENGINE_CREATE_FUNC(ConfigView)
    bool init() override;

    virtual ce::CEButton* getHelpBtn() const { return helpBtn_; }
    virtual ce::CEButton* getForumBtn() const { return forumBtn_; }
    virtual ce::CEButton* getChangeIDBtn() const { return changeIDBtn_; }
    virtual ce::CEButton* getChangeRoleBtn() const { return changeRoleBtn_; }
    virtual ce::CEToggleBtn* getMusicToggle() const { return musicToggle_; }
    virtual ce::CEToggleBtn* getSoundToggle() const { return soundToggle_; }
    virtual ce::CEButton* getContactGMBtn() const { return contactGMBtn_; }
    virtual ce::CEButton* getDownloadResBtn() const { return downloadResBtn_; }

private:
    ce::CEButton* helpBtn_ = nullptr;  // children
    ce::CEButton* forumBtn_ = nullptr;
    ce::CEButton* changeIDBtn_ = nullptr;
    ce::CEButton* changeRoleBtn_ = nullptr;
    ce::CEToggleBtn* musicToggle_ = nullptr;
    ce::CEToggleBtn* soundToggle_ = nullptr;
    ce::CEButton* contactGMBtn_ = nullptr;
    ce::CEButton* downloadResBtn_ = nullptr;
};
