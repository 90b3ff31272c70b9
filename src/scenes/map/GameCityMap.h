#pragma once
// A building of a town, laid over the map as a full-screen panel (tag 888 of the
// game scene) when the player walks into one of its "bld_" exits; the map stays
// as it is beneath. The panel shows the building's picture from its sheet
// "CityItem<picture type>" and its banner, the NPCs standing in it (one shown at
// once, or a row of icons to choose from), the chosen NPC's function icons on
// the left, a text line in the lower band, a small menu of answers and a close
// button. A function opens its screen over the panel, runs a short exchange in
// the text line (joining the NPC's country, a repeated task), or opens the NPC's
// talk in the dialog window.
//
// Touches: the icons and buttons at -130 come first; the panel itself takes
// every other touch at -129 and swallows it, so nothing beneath is touched while
// it is open. In list mode a touch on empty space takes the function icons away.
//
// The chosen NPC is kept (retained) while the panel shows it, also when the
// hub's map description is replaced meanwhile. Requests the panel sent are
// forgotten when it leaves the scene, and a loading message it showed goes with
// it. Auto-play and the guide drive and point into it through the hooks below.
// GL thread only.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "game/controller/ScreenController.h"
#include "scenes/map/CityNpcItem.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class ColorLayer;
class Menu;
class MenuItem;
}  // namespace engine
class MapNPCVO;

class GameCityMap : public engine::Layer, public CityNpcItemDelegate {
public:
    // Panel modes.
    static constexpr int kNoMode = -1;
    // The building's single NPC is shown at once.
    static constexpr int kSingleNpc = 101;
    // The NPCs are listed as icons.
    static constexpr int kNpcList = 909;
    static constexpr int kTouchPriority = -129;
    static constexpr int kButtonPriority = -130;
    // A function icon's tag is this minus its type.
    static constexpr int kFunctionTagBase = -900;
    // The answer menu's items, by index.
    enum AnswerItem { kAccept, kRepairAll, kAcceptRepeatTask, kJoinCountry, kLeave, kAcceptOther, kAnswerItems };
    // Function types the panel runs itself.
    enum Function { kTalk = 0, kProfessionCheck = 5, kRepeatTask = 14, kJoinCountryFunction = 15 };

    // None when the layer cannot be made.
    static GameCityMap* ZQcreate(const std::string& buildingId);
    ~GameCityMap() override;

    virtual const std::string& getBuildingID() const { return buildingId_; }
    virtual void setBuildingID(const std::string& id) { buildingId_ = id; }
    // The function icons of the chosen NPC (buttons), lowest first.
    virtual engine::Array* getFunctionButton() const { return functionButtons_.get(); }
    virtual void setFunctionButton(engine::Array* icons);
    // An NPC icon was touched: that NPC's function icons, unless auto-play runs a
    // building step.
    void onShowFunctionIF(MapNPCVO* npc) override;
    virtual bool ZQinit(const std::string& buildingId);

    // ---- the building's kind
    // The building type of an id (any id the table lacks is type 1).
    static int doGetTypeByMapId(const std::string& id);
    // The type whose pictures a building type shows (12 for 12, 13 and 90; 20 for
    // 20 and 21; the type itself otherwise).
    static int pictureTypeOf(int type);
    // Types 22 to 25, 80 and 90 show no banner.
    static bool hasBanner(int type);
    // Types 11 and 90 list even a single NPC as an icon.
    static bool listsEveryNpc(int type);
    // The number that orders the NPCs of a building: the integer between the first
    // comma of the position text and the next comma (or its end); 0 when that part
    // is missing or no number.
    static int npcOrderOf(const std::string& position);
    // The function types of an NPC's mask, in the order their icons are made
    // (falling): every set bit from 31 down to 2, then type 0 (talk) when bit 0 or
    // bit 1 is set. Bit 1 has no icon of its own: it stands for talking too.
    static std::vector<int> functionTypesOf(int mask);

    // ---- filling and showing
    void onShowCityItem(const std::string& id);
    // The NPCs of the building: one shown at once, or a row of icons.
    void onSetNpcFunction(const std::vector<MapNPCVO*>& npcs, int type);
    // The function icons of the chosen NPC (first clearing the old ones).
    void onCreateFunctionIF();
    void onClearFunctionIF();
    // The text line white and empty, the answer menu and its items hidden.
    void setMenuItemHidden();
    void menuFunctionIFCallback(engine::Object* icon);
    void doFunctionByType(int type);
    // The close button: the panel goes, unless auto-play runs a building step.
    void menuCloseCallback(engine::Object* sender);
    // The leave item: back to the chosen NPC's greeting.
    void menuBackFunction(engine::Object* sender);

    // ---- exchanges in the panel
    // Talk: the NPC's dialogs in the dialog window, or its greeting without any.
    void doGetNpcDialogs();
    void getNpcDialogsResult(engine::Object* reply);
    void getNpcDialogsFault(engine::Object* fault);
    void onAcceptRepeatTask();
    // Join the NPC's country: the question, or why not.
    void onJoinCountry();
    // The join item: from level 10 on the request, below it the refusal.
    void onAcceptJoinCountry(engine::Object* sender);
    void joinCountryResult(engine::Object* reply);
    void joinCountryFault(engine::Object* fault);
    // The repair item (never shown: the game has no repair command): the money
    // check only.
    void onRepairAllEquipments(engine::Object* sender);
    void repairAllEquipmentsResult(engine::Object* reply);
    void repairAllEquipmentsFault(engine::Object* fault);

    // ---- touches and the scene
    // In list mode a touch that no NPC icon took clears the function icons; every
    // touch is taken.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override {}
    // Tells auto-play 0.3 s later that the building opened.
    void onEnterTransitionDidFinish() override;
    void onEnterFinish_Call(float dt);
    // Withdraws from the requests it sent.
    void onExit() override;

    // ---- auto-play's hooks: an NPC's function of that type, or the NPC's talk.
    void ai_doShowFunctionIF(MapNPCVO* npc, int type);
    void ai_getNpcDialogs(MapNPCVO* npc);
    // ---- the guide's hooks: the NPC icon of a map NPC id, the function icon of a
    // type (none when not shown), the close button's rectangle in world space.
    engine::Node* mask_getNpcSpriteById(int npcId) const;
    engine::Node* mask_getFunItemSpriteById(int type) const;
    engine::Rect mask_getCloseButtonRect() const;

    // ---- state
    int getPanelMode() const { return panelMode_; }
    MapNPCVO* getCurrentNpc() const { return currentNpc_.get(); }
    bool isIconTouched() const { return iconTouched_; }
    int getRepairCost() const { return repairCost_; }
    engine::ColorLayer* getBackgroundLayer() const { return background_; }
    ce::CELabelTTFStroke* getTextLine() const { return textLine_; }
    engine::Menu* getAnswerMenu() const { return answerMenu_; }
    engine::MenuItem* getAnswerItem(AnswerItem item) const { return answerItems_[item]; }
    ce::CEButton* getCloseButton() const { return closeButton_; }

private:
    GameCityMap() = default;

    void showText(const std::string& text, const engine::Rgb& colour);
    // Shows the leave item and the answer menu.
    void showAnswers();
    void setItemVisible(AnswerItem item, bool visible);
    void showLoading();
    void endLoading();

    std::string buildingId_;
    KeptList functionButtons_;
    KeptRecord<MapNPCVO> currentNpc_;
    int panelMode_ = kNoMode;
    bool iconTouched_ = false;
    int repairCost_ = 0;
    // A loading message of the panel's own request shows.
    bool loading_ = false;
    engine::Size visibleSize_;

    // Children, held by the panel (or its background layer) as their parent.
    engine::ColorLayer* background_ = nullptr;
    ce::CELabelTTFStroke* textLine_ = nullptr;
    engine::Menu* answerMenu_ = nullptr;
    engine::MenuItem* answerItems_[kAnswerItems] = {};
    ce::CEButton* closeButton_ = nullptr;
};
