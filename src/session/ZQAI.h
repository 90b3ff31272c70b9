#pragma once
// Auto-play and the novice guide: one object for the whole game, made on first
// use and kept for the process (LastingSingleton: engine objects may hold it as a
// target and must not outlive it).
//
// Auto-play walks, talks, fights and opens screens on the player's behalf along a
// step string: steps separated by "|", each a keyword with its arguments after
// the first ":" ("map:xiqi|npc:12,7"). The steps run one at a time; each sets a
// step type (StepType) and starts an action on the map or on a screen, and the
// map layer, the battle end, the NPC dialog, the building panel, the world map and
// the screens report back through the aiCallBack_ hooks. Only the callback that
// the running type waits for moves on; the others do nothing. When the queue is
// empty, a step cannot be carried out, or the player interferes, auto-play ends
// (ai_Exit) with a failure message where something went wrong.
//
// Step types: -1 idle, 1 waiting for the world map, 2 walking a route, 3 the timed
// auto-fight, 4 walking into a building, 5 talking to an NPC, 6 an NPC's function,
// 7 a monster group, 8 gathering, 9 an auto-fight ended by a completed task, 10
// the task panel's guide, 13 learning a skill, 14 chat, 15 the pack, 16
// cultivation, 17 the mall, 18 the shop, 19 hiring, 20 a mercenary's level, 21
// combining, 22 compounding, 23 walking to a cell, 24 the treasure map, 25 the
// dig tutorial, 26 a mercenary's grade, 27 the grade-up close button, 28 an
// instance's boss, 30 upgrading equipment.
//
// No step can stall the machine for ever: every wait ends with its callback, a
// failure message, the player's touch or the fight time, and steps that finish at
// once (a walk to the cell the actor stands on) run the next one from a loop, not
// by recursion, so a long string cannot exhaust the stack.
//
// The hooks are also counted by name (hookCalls), and some keep what they were
// last asked, so that their callers can be followed. GL thread only.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Models/model/MapInfoVO.h"
#include "common/Singleton.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Node.h"
#include "game/controller/ScreenController.h"

namespace ce {
class CEAlertPrompt;
}
class GameLayer;

class ZQAI : public engine::Object, public LastingSingleton<ZQAI> {
public:
    static ZQAI* getAI() { return getInstance(); }
    ~ZQAI() override;

    // ---- step types with a meaning of their own to callers
    static constexpr int kIdle = -1;
    static constexpr int kWorldMapRoute = 1;
    static constexpr int kRoute = 2;
    static constexpr int kAutoFight = 3;
    static constexpr int kBuilding = 4;
    static constexpr int kNpcTalk = 5;
    static constexpr int kNpcFunction = 6;
    static constexpr int kMonster = 7;
    static constexpr int kGather = 8;
    static constexpr int kFightEndedByTask = 9;
    static constexpr int kTaskPanelGuide = 10;
    static constexpr int kLearn = 13;
    static constexpr int kChat = 14;
    static constexpr int kPack = 15;
    static constexpr int kCultivate = 16;
    static constexpr int kMall = 17;
    static constexpr int kShop = 18;
    static constexpr int kHire = 19;
    static constexpr int kMercenaryLevelUp = 20;
    static constexpr int kCombine = 21;
    static constexpr int kCompound = 22;
    static constexpr int kPosition = 23;
    static constexpr int kTreasure = 24;
    static constexpr int kTreasureTutorial = 25;
    static constexpr int kMercenaryGradeUp = 26;
    // The grade-up guide at its end, pointing at the close button.
    static constexpr int kMercenaryGradeUpDone = 27;
    static constexpr int kInstanceBoss = 28;
    static constexpr int kUpgrade = 30;
    // The seconds of a timed auto-fight.
    static constexpr int kAutoFightSeconds = 1800;

    // ---- properties
    virtual int getMaskTaskID() const { return MaskTaskID; }
    virtual void setMaskTaskID(int id) { MaskTaskID = id; }
    virtual int getAperiodicityEvent() const { return aperiodicityEvent_; }
    virtual void setAperiodicityEvent(int event) { aperiodicityEvent_ = event; }
    virtual int getMaskTaskType() const { return MaskTaskType; }
    virtual void setMaskTaskType(int type) { MaskTaskType = type; }
    virtual int getMaskNpcId() const { return maskNpcId_; }
    virtual void setMaskNpcId(int id) { maskNpcId_ = id; }
    // The function of the running NPC step; the map layer and the dialog run
    // function 18 without the dialog's lines.
    virtual int getMaskNpcAction() const { return maskNpcAction_; }
    virtual void setMaskNpcAction(int action) { maskNpcAction_ = action; }
    // The accepted task the map layer prefers among an NPC's tasks.
    virtual int getAcceptTaskId() const { return acceptTaskId_; }
    virtual void setAcceptTaskId(int id) { acceptTaskId_ = id; }
    virtual int getPackId() const { return packId_; }
    virtual void setPackId(int id) { packId_ = id; }
    virtual int getArticleId() const { return articleId_; }
    virtual void setArticleId(int id) { articleId_ = id; }
    virtual int getTypeId1() const { return typeId1_; }
    virtual void setTypeId1(int id) { typeId1_ = id; }
    virtual int getTypeId2() const { return typeId2_; }
    virtual void setTypeId2(int id) { typeId2_ = id; }
    // A battle view is open (set by the guide's battle hooks); the map keeps its
    // hidden figures hidden meanwhile.
    virtual bool getIsBattleView_Open() const { return isBattleViewOpen_; }
    virtual void setIsBattleView_Open(bool open) { isBattleViewOpen_ = open; }
    // Whether the world map is open, as the game scene tells it.
    virtual bool getIsWorldMap_Open() const { return isWorldMapOpen_; }
    virtual void setIsWorldMap_Open(bool open) { isWorldMapOpen_ = open; }
    // Auto-play is running.
    virtual bool getIsAIStart() const { return isAIStart_; }
    virtual void setIsAIStart(bool start) { isAIStart_ = start; }
    // The player is inside a building panel.
    virtual bool getIsCityNpc() const { return isCityNpc_; }
    virtual void setIsCityNpc(bool inside) { isCityNpc_ = inside; }
    virtual bool getCurrentMask() const { return currentMask_; }
    virtual void setCurrentMask(bool mask) { currentMask_ = mask; }
    virtual bool getIsNotTouch() const { return isNotTouch_; }
    virtual void setIsNotTouch(bool blocked) { isNotTouch_ = blocked; }
    virtual const std::string& getStudySkillCode() const { return studySkillCode_; }
    virtual void setStudySkillCode(const std::string& code) { studySkillCode_ = code; }
    virtual const std::string& getMask_TipInfo() const { return maskTipInfo_; }
    virtual void setMask_TipInfo(const std::string& key) { maskTipInfo_ = key; }
    // The screen that holds the guide's target and the target itself; retained.
    virtual engine::Node* getConvertView() const { return convertView_.get(); }
    virtual void setConvertView(engine::Node* view) { convertView_.set(view); }
    virtual engine::Node* getConvertCtrl() const { return convertCtrl_.get(); }
    virtual void setConvertCtrl(engine::Node* control) { convertCtrl_.set(control); }
    // The map articles still to pick in a "gather" step; retained.
    virtual engine::Array* getPickArticle() const { return pickArticle_.get(); }
    virtual void setPickArticle(engine::Array* articles) { pickArticle_.set(articles); }
    // The map link walked to next, and the links from here to the target map;
    // retained.
    virtual MapLinkVO* getAutoMapLink() const { return autoMapLink_.get(); }
    virtual void setAutoMapLink(MapLinkVO* link) { autoMapLink_.set(link); }
    virtual engine::Array* getTransmissionRoute() const { return transmissionRoute_.get(); }
    virtual void setTransmissionRoute(engine::Array* route);
    // The NPC an "npc" step walks to and the group a "monster" step fights;
    // retained, also after ai_Exit.
    virtual MapNPCVO* getAiToMapNpc() const { return aiToMapNpc_.get(); }
    virtual void setAiToMapNpc(MapNPCVO* npc) { aiToMapNpc_.set(npc); }
    virtual MapMonsterVO* getAiToMapMonster() const { return aiToMapMonster_.get(); }
    virtual void setAiToMapMonster(MapMonsterVO* monster) { aiToMapMonster_.set(monster); }

    // ---- the step machine
    // Starts auto-play from a step string; an empty string does nothing.
    void ai_doStartByCode(const std::string& code);
    // Runs the next step of the queue, or ends auto-play when none is left.
    void ai_doNextStep();
    // Ends auto-play: the queue, the route and the step's ids go; the NPC and
    // monster targets, the target cell, the step's arguments and the guide's ids
    // stay as they are.
    void ai_Exit();
    // The player interfered (a touch on the map, a nearby-NPC entry, a map loaded
    // under an open battle view): the map's steps end; the screens' steps end only
    // for a novice.
    void ai_StopAIQueue();
    // Ends a running auto-fight (type 3).
    void ai_StopFight_Handle();
    // The last step string started, as given (the log and tests read it).
    const std::string& getStartedSteps() const { return startedSteps_; }
    // The steps still queued, the running one's arguments, the cells.
    const std::deque<std::string>& getStepQueue() const { return stepQueue_; }
    const std::string& getStepArgs() const { return stepArgs_; }
    const engine::Point& getTargetCell() const { return targetCell_; }
    const engine::Point& getTreasureCell() const { return treasureCell_; }

    // ---- queries
    int ai_CurrentStepType() const { return StepType; }
    // Running into a building (type 4).
    bool ai_isAIBldMap() const;
    // A battle step's type (2, 3, 7, 8 or 9), running or not.
    bool ai_isAutoBattle() const;
    // With `query` true: running with type 2, 3 or 8, or type 7 or 9 whatever the
    // running flag. With false it ends auto-play and answers false.
    bool ai_isAutoFight(bool query);
    // False only during the dig tutorial: the map starts no random encounter then.
    bool ai_isStartFight() const;
    // The actor reached the NPC or monster group it walked to.
    void ai_ClearAutoFindNpcAndMonster();

    // ---- callbacks
    // A walk of the leading actor ended or found no path: true when auto-play took
    // the end over (the map layer then runs no arrival check of its own).
    bool aiCallBack_RoleMoveEnd();
    // The map was built 0.5 s ago (no battle view open): a route goes on.
    void aiCallBack_GameMap();
    // The world map opened, or was touched: true when a route goes on from it.
    bool aiCallBack_WorldMap();
    // A map entry failed.
    void aiCallBack_EnterMapFault();
    // A battle of a random encounter or a selected monster group ended.
    void aiCallBack_BattleEnd(bool won);
    bool getLastBattleWon() const { return lastBattleWon_; }
    // The tracked task completed.
    void aiCallBack_TaskCompleted();
    // The map layer picked an article (its id), or a battle interrupted the walk
    // (-1).
    void aiCallBack_PickArticle(int pickedArticleId);
    int getLastPickedArticle() const { return lastPickedArticle_; }
    // The NPC dialog: 0 when its function menu shows, 1 when a function was chosen.
    void aiCallBack_NpcAction(int state);
    int getLastNpcActionState() const { return lastGuideStep("aiCallBack_NpcAction"); }
    // The NPC dialog was removed.
    void aiCallBack_DialogEnd();
    // The building panel finished opening; an NPC's function in it ended.
    void aiCallBack_BldMapLink();
    void aiCallBack_NPCActionEnd();
    // An NPC's dialog could not be fetched.
    void aiCallBack_ShowCityNpcDialogFault();

    // ---- step handlers, one per keyword; each gets the whole step text
    void ai_mapCode_Handle(const std::string& step);
    void ai_Fight_Handle();
    void ai_BldCode_Handle(const std::string& step);
    void ai_NpcCode_Handle(const std::string& step);
    void ai_LearnCode_Handle(const std::string& step);
    void ai_MonsterCode_Handle(const std::string& step);
    void ai_GatherCode_Handle(const std::string& step);
    void ai_ItemCode_Handle(const std::string& step);
    void ai_JoincountryCode_Handle(const std::string& step);
    void ai_ChatCode_handle();
    void ai_PackCode_handle(const std::string& step);
    void ai_CultivateCode_handle();
    void ai_MallCode_handle(const std::string& step);
    void ai_ShopCode_handle(const std::string& step);
    void ai_HireCode_handle();
    void ai_MercLevelUpCode_handle();
    void ai_CombineCode_handle(const std::string& step);
    void ai_CompoundCode_handle();
    void ai_PositionCode_handle(const std::string& step);
    void ai_TreasureCode_handle(const std::string& step);
    void ai_Mercenarygradeup_Handle(const std::string& step);
    void ai_UpgradeCode_handle();

    // ---- the route of a "map" step
    void doTransmissionRoute();
    void doTransmissionRouteResult(engine::Object* reply);
    void doTransmissionRouteFault(engine::Object* reply);
    // The answer to the question before a route from the world map: 1 opens it.
    void onAlertWorldCallBack(ce::CEAlertPrompt* alert, int index);
    // Walks to the route's next link.
    void doFindPathByMapInfo();

    // ======== the guide mask, the novice guide and the screens' guide chains
    // (ZQAIGuide.cpp, ZQAIGuideChains.cpp). A novice (the leading actor's novice
    // value 1 or more) is shown what to touch next: the guide mask darkens the
    // screen but for a hole over one node, with a bouncing label and a tip text.
    // Screens report what the player did through the hooks below; each chain
    // operation finds its sub-step's node on the open screen and points the mask
    // at it. No guide shows on the timed event map ("DTS").
    // A tabbed screen opens: hides the mask's hole, arrow and tip while it shows.
    void mask_HidenMask();
    // Adds the mask to the game scene unless it stands there; the mask stays for the
    // scene's life, so false asks nothing of it.
    void mask_ShowMask(bool show);
    // The hole over a world rectangle (origin at its lower-left corner), the
    // label's text beside it, touches outside it swallowed with `block`, the tip
    // text above it; the mask joins the game scene.
    void mask_SetView(const engine::Rect& rect, const std::string& arrowText, bool block, const std::string& info);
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
    void convertAnchorToPointZero(engine::Node* panel, engine::Node* target, bool block, const std::string& tip,
                                  int direction, float delay);
    // The tip key and direction of the latest pointing.
    const std::pair<std::string, int>& getLastPointing() const { return lastPointing_; }
    // The deferred half: measures the target in world space and places the hole. A
    // target that has left the scene meanwhile (no parent, or not running), or one
    // that a battle view or the world map opened since covers, is not measured: the
    // hole goes and touches pass (mask_HidenMask). Either way the panel and the
    // target are released.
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
    // The building panel shows an NPC's functions; nothing for a running string.
    void maskCall_SelectNpcByBLD() { count("maskCall_SelectNpcByBLD"); }
    // The NPC dialog joined the scene (the mask's block flag is kept and the hole
    // goes) and ended (the flag comes back; a talk step goes on; a novice's
    // auto-play ends unless it guides the task panel or the shop).
    void maskCall_DialogViewOpen();
    void maskCall_DialogViewClose();
    // The last page of the modal screen stack was closed with its return button,
    // an accept-task screen closed: the chain ends (the dig tutorial starts after a
    // "treasure" step) and the map guide shows.
    void maskCall_ViewClose();
    unsigned getViewCloseCalls() const { return hookCalls("maskCall_ViewClose"); }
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
    // The flag is not read; the calls are counted with the latest step and flag.
    void maskCall_PackArticle(int sub, bool flag);
    unsigned getPackArticleCalls() const { return hookCalls("maskCall_PackArticle"); }
    const std::pair<int, bool>& getLastPackArticleCall() const { return lastPackArticleCall_; }
    // "mall" (type 17; sub-step 2 closes for "shop" too).
    void maskCall_MallArticle(int sub);
    // "shop" (type 18); a list result sends row -1, a non-negative row stops the
    // chain at its first sub-step.
    void maskCall_ShopArticle(int sub, int row);
    // Kept for the screens that call them; they do nothing.
    void maskCall_HireMerc(int) {}
    void maskCall_MercLevelUp(int) {}
    void maskCall_MercLevelUpScheduler(float);
    // The latest sub-step a hook of the guide was given (-1 for none).
    int lastGuideStep(const std::string& hook) const;
    // Whether the leading actor counts as a novice.
    static bool isNovice();
    // A battle view opened (the guide keeps away meanwhile) and closed again.
    void maskCall_BattleViewOpen();
    void maskCall_BattleViewClose();
    // ======== end of the guide
    // ---- the treasure-dig tutorial (ZQAITreasure.cpp), step type 25: the mask
    // points in turn at the dig button and at three cells of the map, and every
    // touch on the map walks to the cell pointed at (TreasureSubStep and the
    // treasure cell are its state).
    // One event of the tutorial (counted, the latest kept): 0 moves it on, -1 and
    // 9 end it (auto-play ends), 10 is a touch inside the mask's hole. Nothing
    // unless step type 25 runs.
    void maskCall_TreasureStep(int event);
    static constexpr int kTreasureTouchInHole = 10;
    int getLastTreasureEvent() const { return lastGuideStep("maskCall_TreasureStep"); }
    // The cell a touch on the map is replaced with while the tutorial runs; (0, 0)
    // for none.
    engine::Point maskCall_TreasurePoint();
    // The cell the tutorial points at, as a test or the tutorial leaves it.
    void setTreasureCell(const engine::Point& cell) { treasureCell_ = cell; }
    unsigned hookCalls(const std::string& hook) const {
        auto found = hookCalls_.find(hook);
        return found == hookCalls_.end() ? 0 : found->second;
    }

    // The task the guide points at (-1 for none), as the main screen's top menu
    // leaves it.
    int MaskTaskID = -1;
    int MaskTaskType = -1;
    // The type number of the running step, -1 while none runs.
    int StepType = kIdle;
    // The dig tutorial's sub-step.
    int TreasureSubStep = 0;

private:
    friend class LastingSingleton<ZQAI>;
    ZQAI();
    void count(const char* hook) { ++hookCalls_[hook]; }
    void guideStep(const char* hook, int step) {
        count(hook);
        guideSteps_[hook] = step;
    }
    // One step out of the queue, run by its keyword.
    void runStep(const std::string& step);
    // Ends auto-play with a failure message of that key.
    void exitWithMessage(const char* key, float seconds);
    // The step's numbers after its ":", split at ","; false unless exactly `count`.
    bool stepNumbers(const std::string& step, size_t count, int* numbers);
    // Stores StepArgs from the step text.
    void keepArgs(const std::string& step);
    // The pointing at a HUD button, with the modal screen stack closed.
    void pointAtHeader(int stepType);
    // A pack step's numbers, then the pointing at the header.
    void packStepByCode(const std::string& step, int stepType);
    void walkToAutoMapLink(GameLayer* layer);
    // A route asked for and not answered yet is forgotten, with its loading
    // message: its reply belongs to a string that has ended or been replaced.
    void forgetRoute();
    void dropWalkedLink();

    int aperiodicityEvent_ = 0;
    int maskNpcId_ = 0;
    int maskNpcAction_ = -1;
    int acceptTaskId_ = 0;
    int packId_ = 0;
    int articleId_ = 0;
    int typeId1_ = -1;
    int typeId2_ = -1;
    bool isBattleViewOpen_ = false;
    bool isWorldMapOpen_ = false;
    bool isAIStart_ = false;
    bool isCityNpc_ = false;
    bool currentMask_ = false;
    bool isNotTouch_ = false;
    std::string studySkillCode_;
    std::string maskTipInfo_;
    KeptRecord<engine::Node> convertView_;
    KeptRecord<engine::Node> convertCtrl_;
    KeptRecord<engine::Array> pickArticle_;
    KeptRecord<MapLinkVO> autoMapLink_;
    KeptRecord<engine::Array> transmissionRoute_;
    KeptRecord<MapNPCVO> aiToMapNpc_;
    KeptRecord<MapMonsterVO> aiToMapMonster_;

    std::deque<std::string> stepQueue_;
    std::string stepArgs_;
    engine::Point targetCell_;
    engine::Point treasureCell_;
    std::string startedSteps_;
    // The article ids a "gather" step has picked.
    std::vector<int> pickedArticles_;
    bool routePending_ = false;
    // The loop that runs steps: a step that finishes at once asks for the next
    // one while the loop is still in it.
    bool runningSteps_ = false;
    bool nextStepWanted_ = false;

    std::map<std::string, unsigned> hookCalls_;
    std::map<std::string, int> guideSteps_;
    // The novice guide: points at the node that the chain's sub-step found,
    // blocking touches outside the hole; none found ends auto-play.
    void guideTo(engine::Node* panel, engine::Node* target, const char* tip, int direction, float delay = 0.2f);
    // The chain cannot go on (`why` for the log): auto-play ends and the hole goes.
    void guideFault(const char* why);
    void packStep(int sub);
    // What the map layer last reported (for its callers' checks).
    bool lastBattleWon_ = false;
    int lastPickedArticle_ = 0;
    std::pair<std::string, int> lastPointing_{"", 0};
    std::pair<int, bool> lastPackArticleCall_{0, false};
};
