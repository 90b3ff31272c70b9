#pragma once
// The main screen's heads-up display controller: it wires every control of the
// MainUIView, opens the other screens from its buttons and menu, feeds the task
// and team panel (the table's data source and delegate), answers the invitations
// queued behind the bell, runs the one-second tick of the count-down buttons,
// offers newly gained items as tips, drives the gathering bar and hides the whole
// display while any caller holds a bit of its hide mask. Every other subsystem
// reaches the display through ViewManager::getMainUIController. GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Models/model/ActorTaskVO.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/NPCTaskVO.h"
#include "common/ce/CEController.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/MainUIView.h"

namespace engine {
class Array;
class Object;
}  // namespace engine

namespace ce {
class CEAlertPrompt;
}
class ActorArticleVO;
class UseableArticleTips;

class MainUIController : public ScreenController<MainUIController, MainUIView, CEController>,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    // What the panel shows.
    enum PanelMode { kPanelTasks = 1, kPanelTeam = 2 };
    // Bits of the hide mask that the callers hold.
    static constexpr unsigned kHideScreenStack = 1;
    static constexpr unsigned kHideBattle = 2;
    static constexpr unsigned kHideNpcDialog = 8;

    using ScreenController::ScreenController;
    ~MainUIController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void unload() override;

    // ---- the retained lists and records
    ActorTaskVO* getMyTask() const { return myTask_.get(); }
    void setMyTask(ActorTaskVO* task) { myTask_.set(task); }
    NPCTaskVO* getTask() const { return task_.get(); }
    void setTask(NPCTaskVO* task) { task_.set(task); }
    // The invitation queue behind the bell, oldest first.
    engine::Array* getInvitationMessage() const { return invitationMessage_.get(); }
    engine::Array* getTeamItem() const { return teamItem_.get(); }
    engine::Array* getTaskItem() const { return taskItem_.get(); }
    // The item tips on the display, oldest first.
    engine::Array* getMountTips() const { return mountTips_.get(); }
    int getPanelMode() const { return panelMode_; }

    // ---- refresh and navigation
    // Rebuilds the main menu's rows and the header from the leading actor.
    void refreshView();
    unsigned getViewRefreshCount() const { return viewRefreshCount_; }
    void onHeaderButtonTouched(engine::Object* sender);
    void onMercenaryButtonTouched(engine::Object* sender);
    void onChallengeButtonTouched(engine::Object* sender);
    void onNoticeButtonTouched(engine::Object* sender);
    void onCheckInButtonTouched(engine::Object* sender);
    void onActivityButtonTouched(engine::Object* sender);
    void onShowWorldMap(engine::Object* sender);
    void onShowNearby(engine::Object* sender);
    void onPayBtnTouched(engine::Object* sender);
    void onMailSmallButtonTouched(engine::Object* sender);
    void onMallButtonTouched(engine::Object* sender);
    void onMainMenuItemTouched(engine::Object* sender);
    void onBellSmallButtonTouched(engine::Object* sender);
    void onSuggestSmallButtonTOuched(engine::Object* sender);
    void onSuggestionOptionHandler(engine::Object* sender);
    void doShowTeamManagerView(engine::Object* sender);
    void onVipBtnTouched(engine::Object* sender);
    // The auto-play step of the boss button on an instance map: the base map id
    // with its boss place, "map:<id>|fbboss"; empty when the id is not plain.
    static std::string bossStepOf(const std::string& baseMapId, int mapType);
    // Whether a map id may stand inside an auto-play step: letters, digits, "_", "-".
    static bool isPlainMapId(const std::string& id);

    // ---- the task and team panel
    void doGetTaskList();
    unsigned getTaskListReloads() const { return taskListReloads_; }
    void getTaskListResult(engine::Object* reply);
    void getTaskListFault(engine::Object* fault);
    void doGetAcceptableTasks();
    void getAcceptableTasksResult(engine::Object* reply);
    void getAcceptableTasksFault(engine::Object* fault);
    void doReLoadTaskInfo();
    // Refills the team list from the session's fight group; `sender` may be none.
    void doReLoadTeamInfo(engine::Object* sender);
    unsigned getTeamInfoReloadCount() const { return teamInfoReloadCount_; }
    void doShowTaskList(engine::Object* sender);
    void doShowTeamList(engine::Object* sender);
    void onShowTaskView(engine::Object* sender);
    // Asks for the tracked task's status while it is 2 or lower.
    void doCheckTaskSynchronous();
    unsigned getTaskCheckCount() const { return taskChecks_; }
    void doSynchronousTaskStatus();
    void onSynchronousTaskResult(engine::Object* reply);
    void onSynchronousTaskFault(engine::Object* fault);
    // The own task of that id, listed, is done: the list reloads and auto-play hears.
    void doSetTaskCompleted(int actorTaskId);
    void doSetTaskData(engine::Object* object);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The auto-walk and auto-fight indicator.
    enum AutoIndicator { kAutoNone = 0, kAutoPath = 1, kAutoFight = 2 };
    void ai_doShowAutoPath();
    void ai_doShowAutoFight();
    void ai_doCloseAtuo();
    AutoIndicator getAutoIndicator() const { return autoIndicator_; }

    // ---- invitations
    void doAddInvitationMessage(InvitationMessage* invitation);
    void doSetBellSmallBtn(bool show);
    void doInvitationMessageHandle();
    void doApprenticeHandle(ce::CEAlertPrompt* alert, int button);
    void doFightGropHandle(ce::CEAlertPrompt* alert, int button);
    void agreeApprentice();
    void agreeFightGrop();
    void acceptApprenticeResult(engine::Object* reply);
    void agreeFightGropResult(engine::Object* reply);
    void invitationMessageHandleFalut(engine::Object* fault);
    void removeMessageByType(int type);
    void removeMessageByArray(InvitationMessage* invitation);
    // The invitation the open alert answers; kept until its answer is done.
    InvitationMessage* getCurrentInvitation() const { return currentInvitation_.get(); }

    // ---- ticks and buttons
    void timerHandler();
    void refreshActivityButtonState(EventNoticeVO* notice);
    void checkEventNoticeStatus();
    unsigned getEventNoticeChecks() const { return eventNoticeChecks_; }
    // The notice the activity button's icon was last set from.
    EventNoticeVO* getActivityNotice() const { return activityNotice_.get(); }
    void checkEventNoticeStatusResult(engine::Object* reply);
    void refreshChallengeButtonState();
    void setTopMenuVisible(bool visible);
    bool isTopMenuVisible() const;
    // Suggestion codes as number texts (the rules of GameData::updateSuggestions);
    // the suggestion button then shows while any suggestion remains.
    void refreshSuggestionButtonState(engine::Array* codes);
    bool isSuggestionButtonShown() const;
    void pickOnlineReward();
    void pickOnlineRewardResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* fault);
    void creditEventContributorsResult(engine::Object* reply);

    // ---- item tips
    // Offers an item just gained, unless it is equipment the player cannot use or
    // that is no better than what is worn there.
    void addUseableTips(ActorArticleVO* article);
    // Takes the touched tip off the display and out of the list.
    void removeUseableTips(UseableArticleTips* tip);
    engine::Array* getUseableTips() const { return getMountTips(); }

    // ---- the gathering and digging bar
    void doSetPickArticlesProgress(float value, const std::string& text);
    void closePickArticlesProgress();
    bool isPickProgressShown() const;
    float getPickProgress() const;
    const std::string& getPickProgressCaption() const { return pickProgressCaption_; }

    // ---- the hide mask: hiding sets the bits, showing clears them; the display is
    // visible exactly while none is set.
    void setViewVisible(unsigned bits, bool show);
    unsigned getHideReasons() const { return hideMask_; }

private:
    void wire(MainUIView* view);
    void openActivity();
    void startBossOrAutoFight();

    KeptRecord<ActorTaskVO> myTask_;
    KeptRecord<NPCTaskVO> task_;
    KeptList invitationMessage_;
    KeptList teamItem_;
    KeptList taskItem_;
    KeptList mountTips_;
    KeptList array1_, array2_, array3_, array4_, array5_;
    int panelMode_ = kPanelTasks;
    KeptRecord<InvitationMessage> currentInvitation_;
    unsigned hideMask_ = 0;
    AutoIndicator autoIndicator_ = kAutoNone;
    std::string pickProgressCaption_;
    unsigned viewRefreshCount_ = 0;
    unsigned taskListReloads_ = 0;
    unsigned teamInfoReloadCount_ = 0;
    unsigned taskChecks_ = 0;
    unsigned eventNoticeChecks_ = 0;
    KeptRecord<EventNoticeVO> activityNotice_;
};
