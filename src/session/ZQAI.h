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

class ZQAI : public engine::Object {
public:
    static ZQAI* getAI();

    // The map shows again (the main screen's task panel was opened): re-shows the
    // guide on the map.
    void maskCall_GameMapLoad();
    // The main screen's task panel was closed: points the guide at its entry.
    void maskCall_ShowTaskList();
    // A tabbed screen opens: hides the mask's hole, arrow and tip while it shows.
    void mask_HidenMask();
    // The last page of the modal screen stack was closed with its return button:
    // the guide goes on or shows again. Until the guide joins the library the calls
    // are only counted.
    void maskCall_ViewClose() { ++viewCloseCalls_; }
    unsigned getViewCloseCalls() const { return viewCloseCalls_; }
    // The pack steps of the guide: told after the own character's equipment or
    // cultivation tab was shown (step 1), after equipment was put on or a property
    // used (step 4). Until the guide joins the library the calls are only counted,
    // with the step and flag of the latest.
    void maskCall_PackArticle(int step, bool flag) {
        ++packArticleCalls_;
        lastPackArticleCall_ = {step, flag};
    }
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
    // Ends auto-play and the guide's current step (the online check).
    void ai_Exit() { count("ai_Exit"); }
    // A building panel, the NPC dialog opened.
    void maskCall_OpenCityBLD() { count("maskCall_OpenCityBLD"); }
    void maskCall_DialogViewOpen() { count("maskCall_DialogViewOpen"); }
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
    // ---- the treasure-dig tutorial (ZQAITreasure.cpp), step type 25: the mask
    // points in turn at the dig button and at three cells of the map, and every
    // touch on the map walks to the cell pointed at.
    // One event of the tutorial (counted by hookCalls, the latest kept): 0 moves
    // it on, -1 and 9 end it (auto-play ends), 10 is a touch inside the mask's
    // hole. Nothing unless step type 25 runs.
    void maskCall_TreasureStep(int event);
    int getLastTreasureEvent() const { return lastTreasureEvent_; }
    // The cell a touch on the map is replaced with while the tutorial runs; (0, 0)
    // for none.
    engine::Point maskCall_TreasurePoint();
    static constexpr int kTreasureTutorialStep = 25;
    // The tutorial's sub-step (0 to 15, beyond that nothing moves) and the cell it
    // points at ((0, 0) for none); both return to 0 when it ends.
    int TreasureSubStep = 0;
    engine::Point TreasureCell;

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
    void maskCall_CloseCityBLD() { count("maskCall_CloseCityBLD"); }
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
    // An NPC's page opened the accept-task dialog.
    void maskCall_TaskAccept() { count("maskCall_TaskAccept"); }

    // The task the guide points at (-1 for none), as the main screen's top menu
    // leaves it.
    int MaskTaskID = -1;
    int MaskTaskType = -1;

    // The type number of the running step, -1 while none runs. Type 25 is the
    // treasure-dig tutorial, during which other players cannot be selected.
    int ai_CurrentStepType() const { return StepType; }

    // The step machine's own state, set by its steps.
    int StepType = -1;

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
};
