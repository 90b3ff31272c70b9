#pragma once
// The window in which NPCs, monsters and the story speak to the player: a list of
// pages played one at a time at the bottom of the map scene, the speaker's
// portrait sliding in from the left (an NPC) or the right (the player's role), the
// speaker's name above the text and the text typed out a character every 0.04 s.
// A touch types the rest of the page at once or, on a complete page, shows the
// next one. Control pages act instead of being shown: "zbyuser" asks whether to
// go into the private map, "nanjixianwen" plays the map's cut scene, "accept"
// opens the task dialog, "AutoNoviceTask" starts the novice's auto-play. When the
// pages run out the window closes, starts the line's battle or reports the line
// as read. An NPC with nothing to say shows its greeting and one button per
// function it offers (its "bitmap"), right to left in falling type order.
//
// Modes (the dialog object in brackets): 1 an NPC (MapNPCVO), 2 a monster group
// (MapMonsterVO), 3 a task an NPC offers (NPCTaskVO), 4 the novice's story (none),
// 5 one dialog line (DialogLineVO), 99 no pages; -1 once the NPC greeting shows.
// The window plays a copy of the line's pages, so the records it is given keep
// theirs and can open it again. A task without pages of its own plays its accept
// page alone, so that it can always be taken.
//
// The map scene owns the window (tag 999, z 3) and closes it; the window never
// removes itself (MultiLayerScene::doRemoveDialogsView, or ...ByFunction when it
// opened another screen). While it stands it swallows every touch at priority
// -131; its buttons take theirs first at -132. Leaving the scene it forgets its
// requests and its observers. GL thread only.

#include <cstdint>
#include <string>

#include "Models/model/DialogLineVO.h"
#include "Models/model/MapInfoVO.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "game/controller/ScreenController.h"

namespace ce {
class CEButton;
}
namespace engine {
class Array;
class Sprite;
class TtfLabel;
}  // namespace engine

class ZQDialogView : public engine::Layer {
public:
    enum Mode : int {
        kModeGreeting = -1,
        kModeNpc = 1,
        kModeMonster = 2,
        kModeTask = 3,
        kModeNovice = 4,
        kModeLine = 5,
        kModeNone = 99,
    };
    static constexpr int kTouchPriority = -131;
    static constexpr int kButtonTouchPriority = -132;
    static constexpr float kTypeInterval = 0.04f;
    // A function button of type t is the child tagged kFunctionTagBase - t.
    static constexpr int kFunctionTagBase = -900;
    // The NPC function types with their own behaviour in the window.
    enum Function : int {
        kEquipmentShop = 2,
        kPropertyShop = 3,
        kMarket = 4,
        kGiftCode = 5,
        kWarehouse = 10,
        kArena = 12,
        kJoinCountry = 15,
        kRepairAll = 16,
        kInstances = 18,
        kDice = 22,
    };

    // None when the layer cannot be made. `lines` and `object` may be none.
    static ZQDialogView* ZQcreate(engine::Array* lines, engine::Object* object, int mode);
    ~ZQDialogView() override;

    // ---- properties; object properties are retained until replaced
    virtual int getObjType() const { return objType_; }
    virtual void setObjType(int mode) { objType_ = mode; }
    // A monster whose success or failure dialog follows a battle started from the
    // window in mode 2; none unless a caller sets it.
    virtual MapMonsterVO* getCutMapMonster() const { return cutMapMonster_.get(); }
    virtual void setCutMapMonster(MapMonsterVO* monster) { cutMapMonster_.set(monster); }
    // The line whose pages play.
    virtual DialogLineVO* getDialogLine() const { return dialogLine_.get(); }
    virtual void setDialogLine(DialogLineVO* line) { dialogLine_.set(line); }
    virtual engine::Object* getDialogObject() const { return dialogObject_.get(); }
    virtual void setDialogObject(engine::Object* object) { dialogObject_.set(object); }
    // The lines given (DialogLineVO).
    virtual engine::Array* getDialogArray() const { return dialogArray_.get(); }
    virtual void setDialogArray(engine::Array* lines) { dialogArray_.set(lines); }
    // The pages still to show (DialogDetailVO), the next one first; none when the
    // mode prepared no list.
    virtual engine::Array* getDialogDetil() const { return dialogDetil_.get(); }
    virtual void setDialogDetil(engine::Array* pages) { dialogDetil_.set(pages); }
    // The function buttons of the greeting, in the order made.
    virtual engine::Array* getFunctionButton() const { return functionButton_.get(); }
    virtual void setFunctionButton(engine::Array* buttons) { functionButton_.set(buttons); }
    virtual bool ZQinit(engine::Array* lines, engine::Object* object, int mode);

    // ---- the window
    // The closed look: main screen (reason 8) and mini chat hidden, bars and
    // portraits out of sight, labels empty, arrow and indicator hidden.
    void doReSetView();
    // Prepares the pages of the mode.
    void doSetDialogData();
    // Registers the touches and the cut scene's end, then opens; at auto-play's
    // NPC step with function 18 it only reports and stays closed.
    void onEnter() override;
    void onExit() override;
    // The bars slide in (0.4 s), then the first page shows.
    void doEnterCall();
    void onOpenViewCall(engine::Node* sender);
    void doShowNextDialog();
    // `kind` 1 an NPC speaks (with `name`), else the player's role. Typed a
    // character a tick when `typed` and `limit` is at most 3; else whole at the
    // first tick.
    void doShowDialogContent(int kind, int portraitId, int limit, const std::string& content,
                             const std::string& name, bool typed);
    // The typewriter's tick.
    void logic(float dt);
    // The page up to the end of its n-th character; the whole page (and the
    // typewriter stops) from its last character on.
    std::string getContentByLength(int n);
    void doShowNpcDialogBg(int portraitId);
    void doShowRoleDialogBg();
    // Every touch is the window's while it stands.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // "NANJIXIANWEN_CALL": the cut scene ended.
    void onNanJiXianWenCall(engine::Object* sender);
    // "NFN_BATTLE_VIEW_REMOVED" after the line's battle; its object is a Boolean:
    // the battle was won.
    void onBattleEndCallBack(engine::Object* won);
    void readDialogResult(engine::Object* reply);
    void readDialogFault(engine::Object* fault);
    // The function button of that type, or none (the guide points at it).
    engine::Node* mask_getFunItemSpriteById(int type);
    // Auto-play's entry into the NPC functions: only the instances (18) do
    // anything, and the window closes either way.
    void doAction(int type);

    // ---- the NPC functions
    // One button per set bit of `mask` above bit 1, right to left from bit 31 down.
    void doCreateNpcFunction(uint32_t mask);
    void doClearNpcFunction();
    // The function's button title; empty for 8, 13 and types outside 0 to 22.
    static std::string doGetFunctionTitle(int type);
    void menuFunctionIFCallback(engine::Object* button);
    void onJoinCountry();
    void onAcceptJoinCountry();
    void joinCountryResult(engine::Object* reply);
    void joinCountryFault(engine::Object* fault);
    // OK runs the chosen function's confirmation (16 repair, 15 join); cancel
    // returns to the greeting.
    void doFunctionOkCallback(engine::Object* sender);
    void doFunctionCeCallback(engine::Object* sender);
    // The repair confirmation; no server command repairs, so nothing asks for one.
    void onGetRepairAllEquipments() {}
    void onRepairAllEquipments();
    void repairAllEquipmentsResult(engine::Object* reply);
    void repairAllEquipmentsFault(engine::Object* fault);
    // The gift-code prompt (answered by the hub), then the window closes.
    void doShowActivationView();
    // The private map's question: go asks the server to refresh it, stay closes.
    void doGoingBaiYao(engine::Object* sender);
    void doCanelBaiYao(engine::Object* sender);
    void refreshPrivateMapResult(engine::Object* reply);
    void refreshPrivateMapFault(engine::Object* fault);

    // ---- what the window shows and where it stands
    engine::Node* getLowerBox() const { return lowerBox_; }
    engine::Node* getUpperBar() const { return upperBar_; }
    engine::Sprite* getNpcPortrait() const { return npcPortrait_; }
    engine::Sprite* getRolePortrait() const { return rolePortrait_; }
    engine::TtfLabel* getContentLabel() const { return contentLabel_; }
    engine::TtfLabel* getNameLabel() const { return nameLabel_; }
    engine::Sprite* getGuideArrow() const { return guideArrow_; }
    engine::Sprite* getTouchIndicator() const { return touchIndicator_; }
    ce::CEButton* getGoButton() const { return goButton_; }
    ce::CEButton* getStayButton() const { return stayButton_; }
    ce::CEButton* getOkButton() const { return okButton_; }
    ce::CEButton* getCancelButton() const { return cancelButton_; }
    int getFunctionType() const { return functionType_; }
    long long getRepairCost() const { return repairCost_; }
    int getTypedLength() const { return typedLength_; }
    int getContentCharCount() const { return contentCharCount_; }
    const std::string& getContent() const { return content_; }
    bool getIsOpened() const { return isOpened_; }
    bool getIsTyping() const { return isTyping_; }
    bool getCanReadMore() const { return canReadMore_; }
    bool getTouchAdvances() const { return touchAdvances_; }

private:
    ZQDialogView();

    // Starts the map's scripted cut scene at `cell`, which posts
    // "NANJIXIANWEN_CALL" when it ends.
    void doStartCutScene(const engine::Point& cell);
    void endCutSceneAtOnce(float dt);

    MapNPCVO* dialogNpc() const;
    // Empties the line and the pages.
    void forgetPages();
    // Shows `text` on the content label at once, the typewriter stopped.
    void showText(const std::string& text);
    void stopTyping();
    // Closes through the map scene; `byFunction` when the window opened another
    // screen. The window lives until the end of the frame.
    void closeWindow(bool byFunction = false);
    // Empties line and pages and closes by function, as a function that opens a
    // screen does.
    void closeForFunction();
    // The NPC's greeting (its name and welcome, whole) with its function buttons;
    // the mode becomes kModeGreeting.
    void showGreeting(const NPCVO* record);
    void showFunctionButtons(bool fadeIn);
    void setConfirmButtonsVisible(bool visible);
    void setPrivateMapButtonsVisible(bool visible);
    // The page's control word acts.
    void runControlPage(const std::string& text);
    // The empty list's end: a battle, a read request or the close.
    void finishPages();

    int objType_ = 0;
    KeptRecord<MapMonsterVO> cutMapMonster_;
    KeptRecord<DialogLineVO> dialogLine_;
    KeptRecord<engine::Object> dialogObject_;
    KeptRecord<engine::Array> dialogArray_;
    KeptRecord<engine::Array> dialogDetil_;
    KeptRecord<engine::Array> functionButton_;

    int functionType_ = 0;
    long long repairCost_ = 0;
    int typedLength_ = 0;
    int contentCharCount_ = 0;
    std::string content_;
    bool isOpened_ = false;
    bool isTyping_ = false;
    bool canReadMore_ = true;
    bool touchAdvances_ = true;
    bool observesBattle_ = false;
    engine::Size visible_;

    // Children, held by the layer.
    engine::Node* lowerBox_ = nullptr;
    engine::Node* upperBar_ = nullptr;
    engine::Sprite* npcPortrait_ = nullptr;
    engine::Sprite* rolePortrait_ = nullptr;
    engine::TtfLabel* contentLabel_ = nullptr;
    engine::TtfLabel* nameLabel_ = nullptr;
    engine::Sprite* guideArrow_ = nullptr;
    engine::Sprite* touchIndicator_ = nullptr;
    ce::CEButton* goButton_ = nullptr;
    ce::CEButton* stayButton_ = nullptr;
    ce::CEButton* okButton_ = nullptr;
    ce::CEButton* cancelButton_ = nullptr;
};
