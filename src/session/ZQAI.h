#pragma once
// Auto-play and the novice guide: one object for the whole game, made on first
// use. Screens and widgets tell it what the player just did through its hooks, and
// it points the guide mask at the next thing to touch.
//
// The guide's steps and auto-play are not part of the library yet, so no step is
// ever running; what stands is the guide's hand on the mask (below).
// GL thread only.

#include <map>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {
class Node;
}

class ZQAI : public engine::Object {
public:
    static ZQAI* getAI();

    // A tabbed screen opens: hides the mask's hole, arrow and tip while it shows.
    void mask_HidenMask();
    // How often the modal screen stack's last page was closed (maskCall_ViewClose).
    unsigned getViewCloseCalls() const { return viewCloseCalls_; }
    // How often the pack steps were told (maskCall_PackArticle), and the latest.
    unsigned getPackArticleCalls() const { return packArticleCalls_; }
    const std::pair<int, bool>& getLastPackArticleCall() const { return lastPackArticleCall_; }

    // Starts auto-play from a step text, steps separated by "|" (such as
    // "map:xiqi|npc:12,7"); an empty text ends auto-play. Until auto-play joins the
    // library the text is only kept, as the steps it would run.
    void ai_doStartByCode(const std::string& steps) { startedSteps_ = steps; }
    const std::string& getStartedSteps() const { return startedSteps_; }

    // The game's initial data names an aperiodic event (0 for none); auto-play
    // offers it on the main screen once that screen joins. Until then it is kept.
    void setAperiodicityEvent(int event) { aperiodicityEvent_ = event; }
    int getAperiodicityEvent() const { return aperiodicityEvent_; }

    // A map entry failed (the hub returns to role selection, or a change was
    // refused): auto-play stops waiting for the map. Until auto-play joins the
    // library the calls are only counted.
    void aiCallBack_EnterMapFault() { ++enterMapFaults_; }
    unsigned getEnterMapFaults() const { return enterMapFaults_; }

    // A battle view is open (set by the guide's battle hooks); the map keeps its
    // hidden figures hidden meanwhile.
    virtual bool getIsBattleView_Open() const { return isBattleViewOpen_; }
    virtual void setIsBattleView_Open(bool open) { isBattleViewOpen_ = open; }

    // ---- the battle view
    // A battle view opened (the guide keeps away meanwhile) and closed again: the
    // map is ready after a battle view or a map entry, the guide shows on it.
    void maskCall_BattleViewOpen();
    void maskCall_BattleViewClose();
    // Whether auto-play runs a battle step; no step runs until auto-play joins the
    // library.
    bool ai_isAutoBattle() const { return false; }
    // Whether auto-play is in a fighting step, or with `orWalking` also a walking
    // one: a battle pushed by the server stops it first, and no attack on another
    // player is offered meanwhile. Until auto-play joins the library the two states
    // are only set from outside (IsAutoFighting, IsAutoWalking).
    bool ai_isAutoFight(bool orWalking) const { return IsAutoFighting || (orWalking && IsAutoWalking); }
    bool IsAutoFighting = false;
    bool IsAutoWalking = false;

    // ---- hooks of the map scene. Until auto-play and the guide join the library
    // each call is only counted, by the hook's name (hookCalls).
    // The map was built 0.5 s ago (no battle view open): auto-play may go on.
    void aiCallBack_GameMap() { count("aiCallBack_GameMap"); }
    // Ends the queue of auto-play's moves (a touch on the map, a battle view open).
    void ai_StopAIQueue() { count("ai_StopAIQueue"); }
    // A walk of the leading actor ended, or found no path: true when auto-play took
    // the end over (the map layer then runs no arrival check of its own). No step
    // runs yet, so it never does.
    bool aiCallBack_RoleMoveEnd() {
        count("aiCallBack_RoleMoveEnd");
        return false;
    }
    // The cell that the treasure-dig tutorial sends a touch on the map to; (-1, -1)
    // while the tutorial does not run, which is always until it joins.
    engine::Point maskCall_TreasurePoint() const { return engine::Point(-1, -1); }
    // Ends auto-play and the guide's current step (the online check).
    void ai_Exit() { count("ai_Exit"); }
    // The NPC dialog ended.
    void aiCallBack_DialogEnd() { count("aiCallBack_DialogEnd"); }
    // Auto-play asked for an NPC of a building panel while none is open.
    void aiCallBack_ShowCityNpcDialogFault() { count("aiCallBack_ShowCityNpcDialogFault"); }
    // No timed auto-fight runs (any more): an auto-play fight step ends, and the
    // walk stops.
    void ai_StopFight_Handle() {
        count("ai_StopFight_Handle");
        IsAutoFighting = false;
        IsAutoWalking = false;
    }
    // Whether the world map is open, as the game scene tells it.
    void setIsWorldMap_Open(bool open) { isWorldMapOpen_ = open; }
    bool getIsWorldMap_Open() const { return isWorldMapOpen_; }
    // ---- the guide mask (ZQMaskView, on the game scene)
    // The hole over a world rectangle (origin at its lower-left corner), the
    // label's text beside it, touches outside it swallowed with `block`, the tip
    // text above it; the mask joins the game scene.
    void mask_SetView(const engine::Rect& rect, const std::string& arrowText, bool block, const std::string& info);
    // Adds the mask to the game scene unless it stands there; the mask stays for the
    // scene's life, so false asks nothing.
    void mask_ShowMask(bool show);
    // (mask_HidenMask, above: while the mask stands on the scene its hole, arrow
    // and tips go and every touch passes; the view stays.)
    // A touch began inside the mask's hole (event 10) and other events of the
    // treasure-dig tutorial. Until the tutorial joins the library the calls are
    // only counted (hookCalls), with the latest event.
    void maskCall_TreasureStep(int event) {
        count("maskCall_TreasureStep");
        lastTreasureEvent_ = event;
    }
    int getLastTreasureEvent() const { return lastTreasureEvent_; }

    unsigned hookCalls(const std::string& hook) const {
        auto found = hookCalls_.find(hook);
        return found == hookCalls_.end() ? 0 : found->second;
    }

    // ---- hooks of the building panel and the world map. Until auto-play and the
    // guide join the library each call is only counted (hookCalls); the answers
    // follow the state the step machine keeps (IsAIStart and StepType), which
    // nothing but the step machine and tests sets.
    // Auto-play is running.
    virtual bool getIsAIStart() const { return isAIStart_; }
    virtual void setIsAIStart(bool running) { isAIStart_ = running; }
    // The player is inside a building panel (set by the panel).
    virtual bool getIsCityNpc() const { return isCityNpc_; }
    virtual void setIsCityNpc(bool inside) { isCityNpc_ = inside; }
    // Auto-play runs a building step (type 4): the panel's close button and NPC
    // icons do nothing meanwhile.
    bool ai_isAIBldMap() const { return isAIStart_ && StepType == kBuildingStep; }
    // The building panel finished opening; an NPC function of it ended; the player
    // closed it; it built an NPC's function icons.
    void aiCallBack_BldMapLink() { count("aiCallBack_BldMapLink"); }
    void aiCallBack_NPCActionEnd() { count("aiCallBack_NPCActionEnd"); }
    void maskCall_SelectNpcByBLD() { count("maskCall_SelectNpcByBLD"); }
    // The world map opened, or a town of it was tapped: whether auto-play has taken
    // the world map over (running with step type 1 or 2), so that the player's taps
    // do nothing. The travel that type 1 starts (WorldMap::ai_doOpengMapByLink)
    // joins with the step machine.
    bool aiCallBack_WorldMap() {
        count("aiCallBack_WorldMap");
        return isAIStart_ && (StepType == kWorldMapStep || StepType == kMapStep);
    }
    static constexpr int kWorldMapStep = 1;
    static constexpr int kMapStep = 2;
    static constexpr int kBuildingStep = 4;

    // ---- the NPC dialog's part of auto-play. Until auto-play and the guide join the
    // library the calls are only counted (hookCalls), the latest report's state kept.
    // The NPC function of the running NPC step, -1 for none. At step type 6 with
    // function 18 the dialog runs the function without showing its lines.
    virtual int getMaskNpcAction() const { return maskNpcAction_; }
    virtual void setMaskNpcAction(int action) { maskNpcAction_ = action; }
    // The dialog shows an NPC's function buttons (0) or one was chosen (1).
    void aiCallBack_NpcAction(int state) {
        count("aiCallBack_NpcAction");
        lastNpcActionState_ = state;
    }
    int getLastNpcActionState() const { return lastNpcActionState_; }

    // The task the guide points at (-1 for none), as the main screen's top menu
    // leaves it.
    int MaskTaskID = -1;
    int MaskTaskType = -1;

    // The type number of the running step, -1 while none runs. Type 25 is the
    // treasure-dig tutorial, during which other players cannot be selected.
    int ai_CurrentStepType() const { return StepType; }

    // The step machine's own state, set by its steps.
    int StepType = -1;

    // ======== the novice guide and the screens' guide chains
    // A novice (the leading actor's novice value 1 or more) is shown what to touch
    // next: the guide mask darkens the screen but for a hole over one node, with a
    // bouncing label and a tip text. Screens report what the player did through the
    // hooks below; each chain operation finds its sub-step's node on the open screen
    // and points the mask at it. No guide shows on the timed event map ("DTS").

    // Points the mask at `target`, a node of `panel` (both held until the hole is
    // placed): at once the screen goes dark with no hole, swallowing touches,
    // the label's side is set (ZQMaskView::setDirection) and the mask joins the
    // game scene; `delay` seconds later, once the screen has laid itself out and
    // slid in, updateRect cuts the hole 2 points inside the target. `tip` is the
    // key of the label's text; `block` whether touches outside the hole are
    // swallowed. A later pointing replaces one still waiting, with its own delay.
    // Nothing happens while a battle view or the world map is open (the request is
    // dropped with a log line), nor, once, while an aperiodic event is set for a
    // player who is no novice (the event is cleared).
    void convertAnchorToPointZero(engine::Node* panel, engine::Node* target, bool block, const char* tip,
                                  int direction, float delay);
    // The deferred half: measures the target in world space and places the hole. A
    // target that has left the scene meanwhile (no parent, or not running), or one
    // that a battle view or the world map opened since covers, is not measured: the
    // hole goes and touches pass (mask_HidenMask). Either way the
    // panel and the target are released.
    void updateRect(float dt);
    // For a novice: the hole over the open building panel's close button; without
    // an open panel the hole goes.
    void mask_MaskCloseCityBLD();

    // The map guide, shown again after every interruption: for an idle novice the
    // HUD's task list opens and the guide points at its task button; while
    // auto-play runs, or for a player who is no novice, the hole goes.
    void maskCall_GameMapLoad();
    // The HUD's group view was toggled, the chat shown: the guide points at the
    // toggle that opens the task list.
    void maskCall_ShowTaskList();
    // The accept-task dialog shows a task to accept, or its award.
    void maskCall_TaskAccept();
    void maskCall_TaskAward();
    // A task was awarded: the first usable-item tip of the HUD, else the map guide.
    void maskCall_EquipmentTips();
    // A building panel opened (the hole goes), the player closed it (auto-play
    // ends, the map guide shows).
    void maskCall_OpenCityBLD();
    void maskCall_CloseCityBLD();
    // The NPC dialog joined the scene (the mask's block flag is kept and the hole
    // goes) and ended (the flag comes back; the guide goes on by the step type).
    void maskCall_DialogViewOpen();
    void maskCall_DialogViewClose();
    // The last page of the modal screen stack was closed with its return button,
    // an accept-task screen closed: the chain ends (the dig tutorial starts after a
    // "treasure" step) and the map guide shows.
    void maskCall_ViewClose();
    // The chain's screen is done: the stack's return button is pointed at, or,
    // without a stack open, auto-play goes to its next step.
    void maskCall_CloseButton();
    // Steps of the chains. A sub-step whose node is missing ends auto-play.
    // "learn" (step type 13).
    void maskCall_LearnStep(int sub);
    void maskCall_StudySkill(int row, int sub);
    // "hire" (type 19, sub-step 1 going on for type 26).
    void maskCall_Hire(int sub);
    // "mercenarygradeup" (type 26); a sub-step outside 0 to 7 ends auto-play.
    void maskCall_MercUp(int sub);
    // "upgrade" (type 30).
    void maskCall_UpgradeEquipment(int sub);
    // The pack guides: "learn" 13, "pack" 15, "cultivate" 16, "combine" 21,
    // "compound" 22, "treasure" 24; -1 (the item is not in the pack) ends auto-play.
    // The flag is not read.
    void maskCall_PackArticle(int sub, bool flag);
    // "mall" (type 17; sub-step 2 closes for "shop" too).
    void maskCall_MallArticle(int sub);
    // "shop" (type 18); a list result sends row -1, a non-negative row stops the
    // chain at its first sub-step.
    void maskCall_ShopArticle(int sub, int row);
    // Kept for the screens that call them; they do nothing.
    void maskCall_HireMerc(int) {}
    void maskCall_MercLevelUp(int) {}
    void maskCall_MercLevelUpScheduler(float);

    // The screen and the node pointed at, retained from the pointing until the
    // hole is placed (or the target is found gone).
    virtual engine::Node* getConvertView() const { return convertView_; }
    virtual void setConvertView(engine::Node* view);
    virtual engine::Node* getConvertCtrl() const { return convertCtrl_; }
    virtual void setConvertCtrl(engine::Node* ctrl);
    // The tip key of the current target and its block flag.
    virtual const std::string& getMask_TipInfo() const { return maskTipInfo_; }
    virtual void setMask_TipInfo(const std::string& tip) { maskTipInfo_ = tip; }
    virtual bool getIsNotTouch() const { return isNotTouch_; }
    virtual void setIsNotTouch(bool block) { isNotTouch_ = block; }
    // The mask's block flag while the NPC dialog hides it.
    virtual bool getCurrentMask() const { return currentMask_; }
    virtual void setCurrentMask(bool block) { currentMask_ = block; }
    // The skill a "learn" step studies, the pack and item a pack, mall or shop step
    // is about (0 for none).
    std::string StudySkillCode;
    int PackId = 0;
    int ArticleId = 0;
    // Whether the leading actor counts as a novice.
    static bool isNovice();

    // Goes to the step machine's next step. Until the step machine joins the
    // library the calls are only counted (hookCalls).
    void ai_doNextStep() { count("ai_doNextStep"); }
    // ======== end of the novice guide and the screens' guide chains

private:
    ZQAI() = default;
    void count(const char* hook) { ++hookCalls_[hook]; }

    std::map<std::string, unsigned> hookCalls_;
    bool isAIStart_ = false;
    bool isCityNpc_ = false;
    bool isWorldMapOpen_ = false;
    std::string startedSteps_;
    int aperiodicityEvent_ = 0;
    unsigned enterMapFaults_ = 0;
    bool isBattleViewOpen_ = false;
    unsigned viewCloseCalls_ = 0;
    unsigned packArticleCalls_ = 0;
    std::pair<int, bool> lastPackArticleCall_{0, false};

    int lastTreasureEvent_ = 0;

    int maskNpcAction_ = -1;
    int lastNpcActionState_ = -1;

    // The novice guide.
    // Points at the node that the chain's sub-step found, blocking touches outside
    // the hole; none found ends auto-play.
    void guideTo(engine::Node* panel, engine::Node* target, const char* tip, int direction, float delay = 0.2f);
    // The chain cannot go on (`why` for the log): auto-play ends and the hole goes.
    void guideFault(const char* why);
    void packStep(int sub);
    engine::Node* convertView_ = nullptr;  // retained
    engine::Node* convertCtrl_ = nullptr;  // retained
    std::string maskTipInfo_;
    bool isNotTouch_ = false;
    bool currentMask_ = false;
};
