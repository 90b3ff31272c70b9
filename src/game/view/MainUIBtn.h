#pragma once
// The main screen's buttons: an icon on a round base with a title under it, which
// pulses a highlight while it animates and may carry a particle circling it (the
// online reward when it can be picked, the notice button during an event); the
// top-up button, whose picture plays its six frames while it animates; and the
// factory of the main menu's buttons by type.

#include <string>

#include "ces/CEButton/CEButton.h"

namespace ce {
class CELabelTTFStroke;
class CERotatingParticle;
}  // namespace ce
namespace engine {
class Sprite;
}

class MainUIBtn : public ce::CEAnimateBtn {
public:
    // None when the item cannot be made. An empty frame name gives an empty icon.
    static MainUIBtn* createWithTitle(const std::string& title, const std::string& iconFrame);

    void updateItem() override;
    // The particle shows only while it is wanted and the button is visible.
    void setVisible(bool visible) override;
    void setHaveRotatingParticle(bool have);
    bool getHaveRotatingParticle() const { return haveRotatingParticle_; }

    virtual ce::CELabelTTFStroke* getBtnTitle() const { return btnTitle_; }
    virtual engine::Sprite* getIcon() const { return icon_; }
    virtual bool initWithTitle(const std::string& title, const std::string& iconFrame);

    ce::CERotatingParticle* getRotatingParticle() const { return particle_; }

    ~MainUIBtn() override;

private:
    void rebuildRotatingParticle();

    ce::CELabelTTFStroke* btnTitle_ = nullptr;  // retained: moves between base images
    engine::Sprite* icon_ = nullptr;            // retained likewise
    bool haveRotatingParticle_ = false;
    engine::Node* particleHolder_ = nullptr;    // a child
    ce::CERotatingParticle* particle_ = nullptr;  // a child of the holder
};

class MainUIPurchaseBtn : public ce::CEAnimateBtn {
public:
    ENGINE_CREATE_FUNC(MainUIPurchaseBtn)
    bool init() override;
    void updateItem() override;
    engine::Sprite* getPicture() const { return picture_; }

private:
    engine::Sprite* picture_ = nullptr;  // the item's image
};

// The main menu's button types; the value is also the button's tag.
enum MainMenuBtnType : int {
    kMainMenuSocial = 0,
    kMainMenuMail = 1,
    kMainMenuSettings = 2,
    kMainMenuMeditation = 3,
    kMainMenuAutoFight = 4,
    kMainMenuRefill = 5,
    kMainMenuAchievements = 6,
    kMainMenuStrengthen = 7,
    // The menu's centre button.
    kMainMenuCentre = 8,
};

// The button of a menu type with its title and icon; none for 8 and above (and
// below 0).
MainUIBtn* _createMenuBtnWithType(int type);
