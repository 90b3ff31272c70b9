#pragma once
// Auto-play and the novice guide: one object for the whole game, made on first
// use. Screens and widgets tell it what the player just did through its hooks, and
// it points the guide mask at the next thing to touch.
//
// The guide's steps, its mask and auto-play are not part of the library yet, so no
// step is ever running and the hooks have nothing to point at.
// GL thread only.

#include <string>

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
    // A battle view opened (the guide keeps away meanwhile) and closed again (the
    // guide shows on the map).
    void maskCall_BattleViewOpen();
    void maskCall_BattleViewClose();
    // Whether auto-play runs a battle step; no step runs until auto-play joins the
    // library.
    bool ai_isAutoBattle() const { return false; }
    // The battle result dialog opened: after a won battle, whether auto-play goes
    // on with a fighting or walking step (the dialog then closes itself); after a
    // lost one auto-play ends. No step runs until auto-play joins the library.
    bool ai_isAutoFight(bool /*won*/) { return false; }

    // The type number of the running step, -1 while none runs. Type 25 is the
    // treasure-dig tutorial, during which other players cannot be selected.
    int ai_CurrentStepType() const { return StepType; }

    // The step machine's own state, set by its steps.
    int StepType = -1;

private:
    ZQAI() = default;

    std::string startedSteps_;
    int aperiodicityEvent_ = 0;
    unsigned enterMapFaults_ = 0;
    bool isBattleViewOpen_ = false;
    unsigned viewCloseCalls_ = 0;
};
