#pragma once
// The view of the dice game table: the whole visible screen (W x H), laid straight
// on the running scene above the screen stack. The player on the left and the
// banker on the right, the cup in the middle with the three dice lying on it, the
// three round markers with their titles and rewards along the top, the bet line
// below them on the left, the big and small buttons with their prompt and the
// message line at the bottom, the brew and nectar amounts in the bottom-left corner
// and the return button in the bottom-right one. Positions are the nodes'
// positions, centred unless an anchor is given:
//
//   background "diceGameBG.jpg" (0, 0) by its bottom left; return button
//   "tm_return_btn.png" at the bottom-right corner + (-2, 2) by its bottom right
//   player "diceGame.bundle/role<image>.png" mirrored (60, 62), banker
//   "diceGame.bundle/zq_byjs_boos.png" (W - 60, 62), both by their bottom middle
//   brew and nectar icons (30, 40), (30, 20); amounts 66 x 16 at (40, 32), (40, 12) by
//   their bottom left
//   bet backdrop "diceGame.bundle/zq_byjs_xz.png" (130, H - 100), bet (130, H - 96)
//   round markers 100 x 40 at (W/2 - 150, H - 40), (W/2, H - 40), (W/2 + 150, H - 40),
//   titles 10 pt at y H - 30, rewards at y H - 48
//   big "BTN_022" (W/2 + 40, 23), small "BTN_023" (W/2 - 40, 23), prompt (W/2, 46),
//   message line (W/2, 30)
//   cup "diceGame.bundle/close_shaizhong.png" (W/2, H/2); dice
//   "diceGame.bundle/shaizi_1.png" at (W/2 - 43, H/2 - 7), (W/2 - 53, H/2 - 26),
//   (W/2 - 32, H/2 - 36)
//
// The big and small buttons, the prompt and the dice start hidden. A marker in
// display state 2 marks the current round.

#include <string>

#include "game/view/control/DialogView.h"

class ItemLabel;
class RTLabel;
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Sprite;
}

class DiceGameView : public DialogView {
public:
    ENGINE_CREATE_FUNC(DiceGameView)
    bool init() override;

    // The table lies above the screen stack and takes the touches below it.
    static constexpr int kTouchPriority = -210;
    static constexpr int kReturnTouchPriority = -203;

    virtual ce::CEButton* getReturnButton() const { return returnButton_; }
    virtual engine::Sprite* getRoleImgSprite() const { return roleImgSprite_; }
    virtual engine::Sprite* getNpcImgSprite() const { return npcImgSprite_; }
    virtual engine::Sprite* getBrewSprite() const { return brewSprite_; }
    virtual engine::Sprite* getNectarSprite() const { return nectarSprite_; }
    virtual engine::Sprite* getSelectSprite() const { return selectSprite_; }
    virtual engine::Sprite* getSe1Sprite() const { return se1Sprite_; }
    virtual engine::Sprite* getSe2Sprite() const { return se2Sprite_; }
    virtual engine::Sprite* getSe3Sprite() const { return se3Sprite_; }
    virtual ItemLabel* getBrewIL() const { return brewIL_; }
    virtual ItemLabel* getNectarIL() const { return nectarIL_; }
    virtual ce::CEButton* getLargeBtn() const { return largeBtn_; }
    virtual ce::CEButton* getSmallBtn() const { return smallBtn_; }
    virtual ce::CEButton* getOneBtn() const { return oneBtn_; }
    virtual ce::CEButton* getTwoBtn() const { return twoBtn_; }
    virtual ce::CEButton* getThrBtn() const { return thrBtn_; }
    virtual ce::CELabelTTFStroke* getTipTL() const { return tipTL_; }
    virtual ce::CELabelTTFStroke* getSelectTL() const { return selectTL_; }
    virtual ce::CELabelTTFStroke* getOneTL() const { return oneTL_; }
    virtual ce::CELabelTTFStroke* getTwoTL() const { return twoTL_; }
    virtual ce::CELabelTTFStroke* getThrTL() const { return thrTL_; }
    virtual RTLabel* getResultTL() const { return resultTL_; }
    virtual RTLabel* getOneRTL() const { return oneRTL_; }
    virtual RTLabel* getTwoRTL() const { return twoRTL_; }
    virtual RTLabel* getThrRTL() const { return thrRTL_; }
    virtual engine::Sprite* getDiceSprite() const { return diceSprite_; }

    // Shows that picture of the dice pictures on `sprite`; a missing picture keeps
    // the one shown (logged).
    static void showPicture(engine::Sprite* sprite, const std::string& name);
    // The player's figure of that image name; a name that would leave the pictures'
    // folder, or has no picture, keeps the one shown (logged).
    void showRole(const std::string& image);

private:
    bool addRoundMarkers(float width, float height);

    ce::CEButton* returnButton_ = nullptr;  // children
    engine::Sprite* roleImgSprite_ = nullptr;
    engine::Sprite* npcImgSprite_ = nullptr;
    engine::Sprite* brewSprite_ = nullptr;
    engine::Sprite* nectarSprite_ = nullptr;
    engine::Sprite* selectSprite_ = nullptr;
    engine::Sprite* se1Sprite_ = nullptr;
    engine::Sprite* se2Sprite_ = nullptr;
    engine::Sprite* se3Sprite_ = nullptr;
    ItemLabel* brewIL_ = nullptr;
    ItemLabel* nectarIL_ = nullptr;
    ce::CEButton* largeBtn_ = nullptr;
    ce::CEButton* smallBtn_ = nullptr;
    ce::CEButton* oneBtn_ = nullptr;
    ce::CEButton* twoBtn_ = nullptr;
    ce::CEButton* thrBtn_ = nullptr;
    ce::CELabelTTFStroke* tipTL_ = nullptr;
    ce::CELabelTTFStroke* selectTL_ = nullptr;
    ce::CELabelTTFStroke* oneTL_ = nullptr;
    ce::CELabelTTFStroke* twoTL_ = nullptr;
    ce::CELabelTTFStroke* thrTL_ = nullptr;
    RTLabel* resultTL_ = nullptr;
    RTLabel* oneRTL_ = nullptr;
    RTLabel* twoRTL_ = nullptr;
    RTLabel* thrRTL_ = nullptr;
    engine::Sprite* diceSprite_ = nullptr;
};
