#pragma once
// The main screen's heads-up display controller, in its smallest form: the
// operations that the game state calls when the player's values, suggestions or
// team change. The display itself (menus, header, team panel, suggestion button)
// and its view join it with the main screen; until then each operation keeps what
// it was asked, so that its callers can be followed. GL thread only.

#include <string>
#include <vector>

#include "Models/model/ActorTaskVO.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/NPCTaskVO.h"
#include "common/ce/CEController.h"
#include "game/controller/ScreenController.h"
#include "game/view/MainUIView.h"

namespace engine {
class Array;
class Object;
}  // namespace engine

class ActorArticleVO;
class InvitationMessage;
class UseableArticleTips;

class MainUIController : public ScreenController<MainUIController, MainUIView, CEController>, public ScreenTicks {
public:
    using ScreenController::ScreenController;

    // Hide reasons: hiding sets the bits of `reasons`, showing clears them (never
    // toggles them, so showing twice leaves them clear); the display is visible
    // exactly while no reason is set.
    void setViewVisible(unsigned reasons, bool visible);
    unsigned getHideReasons() const { return hideReasons_; }

    // Shows or hides the top button row. Without a tracked task of either kind the
    // guide is told that it points at no task.
    void setTopMenuVisible(bool visible);
    bool isTopMenuVisible() const { return topMenuVisible_; }

    // The auto-walk and auto-fight indicator: shown while auto-play walks a route
    // or a cell, or fights; hidden again. Its picture joins the display; until
    // then the display keeps which one shows.
    enum AutoIndicator { kAutoNone = 0, kAutoPath = 1, kAutoFight = 2 };
    void ai_doCloseAtuo() { autoIndicator_ = kAutoNone; }
    void ai_doShowAutoPath() { autoIndicator_ = kAutoPath; }
    void ai_doShowAutoFight() { autoIndicator_ = kAutoFight; }
    AutoIndicator getAutoIndicator() const { return autoIndicator_; }
    // Reloads the task panel's tasks; the panel joins the display, until then the
    // reloads are counted.
    void doGetTaskList() { ++taskListReloads_; }
    unsigned getTaskListReloads() const { return taskListReloads_; }

    // Rebuilds the menus and the header from the current leading actor.
    void refreshView();
    // Suggestion codes as number texts: a positive code joins the session's
    // suggestion set, a negative one takes its absolute value out (the rules of
    // GameData::updateSuggestions); the suggestion button then shows while any code
    // remains.
    void refreshSuggestionButtonState(engine::Array* codes);
    // Refills the team panel from the session's fight group; `sender` is not read
    // and may be none.
    void doReLoadTeamInfo(engine::Object* sender);
    // The one-second tick of the display's count-downs.
    void timerHandler() { countTick(); }
    // Asks for the event notice and sets the activity button from it; both join
    // with the main screen. Until then the checks are counted and the notice the
    // button was last set from is kept.
    void checkEventNoticeStatus() { ++eventNoticeChecks_; }
    unsigned getEventNoticeChecks() const { return eventNoticeChecks_; }
    void refreshActivityButtonState(EventNoticeVO* notice) { activityNotice_.set(notice); }
    EventNoticeVO* getActivityNotice() const { return activityNotice_.get(); }

    // The task panel marks that task completed; until the panel joins the display
    // the ids are kept in order. The tracked task completed, the novice guide shows
    // the map guide again (its tip now says the task is done).
    void doSetTaskCompleted(int taskId);
    const std::vector<int>& getCompletedTasks() const { return completedTasks_; }
    // Queues an invitation unless one of the same type from the same inviter is
    // queued; the bell that shows the queue joins with the display.
    void doAddInvitationMessage(InvitationMessage* invitation);
    engine::Array* getInvitations() const { return invitations_.get(); }

    // The task panel's two tracked tasks: the player's own (none when none is
    // tracked) and the one an NPC offers. Retained until replaced.
    ActorTaskVO* getMyTask() const { return myTask_.get(); }
    void setMyTask(ActorTaskVO* task) { myTask_.set(task); }
    NPCTaskVO* getTask() const { return task_.get(); }
    void setTask(NPCTaskVO* task) { task_.set(task); }
    // Asks the server for the tracked task's status while it is 2 or lower, to mark
    // it completed; it joins the display with the task panel, until then the calls
    // are only counted.
    void doCheckTaskSynchronous() { ++taskChecks_; }
    unsigned getTaskCheckCount() const { return taskChecks_; }

    // Offers an item the player has just obtained: a new use pop-up with the item as
    // its user object and in its tile (picture, border, label), queued at the bottom
    // right of the display, (width - 50, 50) by its bottom-right corner, each newer
    // one under the older ones. Nothing without a view or an item.
    void addUseableTips(ActorArticleVO* item);
    // Takes that pop-up (the one the player touched) off the display and out of the
    // queue; nothing for a pop-up that is not queued.
    void removeUseableTips(UseableArticleTips* tip);
    // The queued pop-ups, the oldest first.
    engine::Array* getUseableTips() const { return useableTips_.get(); }

    // How often the display was asked to rebuild and the team panel to reload.
    unsigned getViewRefreshCount() const { return viewRefreshCount_; }
    unsigned getTeamInfoReloadCount() const { return teamInfoReloadCount_; }
    // Whether the suggestion button shows, as of the last suggestion refresh.
    bool isSuggestionButtonShown() const { return suggestionButtonShown_; }

    // ---- the pick and dig progress bar: a meter at the bottom centre of the
    // display at `percent` of 100 under its caption (the first one given while it
    // shows), made on the first call; closing hides it. Without a view only the
    // values are kept.
    void doSetPickArticlesProgress(float percent, const std::string& caption);
    void closePickArticlesProgress();
    bool isPickProgressShown() const { return pickProgressShown_; }
    float getPickProgress() const { return pickProgress_; }
    const std::string& getPickProgressCaption() const { return pickProgressCaption_; }
    // The meter's tag on the view.
    static constexpr int kPickProgressTag = 4105;

private:
    KeptRecord<ActorTaskVO> myTask_;
    KeptRecord<NPCTaskVO> task_;
    KeptList useableTips_;
    KeptList invitations_;
    std::vector<int> completedTasks_;
    KeptRecord<EventNoticeVO> activityNotice_;
    unsigned eventNoticeChecks_ = 0;
    unsigned hideReasons_ = 0;
    unsigned viewRefreshCount_ = 0;
    unsigned teamInfoReloadCount_ = 0;
    unsigned taskChecks_ = 0;
    bool suggestionButtonShown_ = false;
    bool topMenuVisible_ = true;
    // The pick and dig progress bar.
    bool pickProgressShown_ = false;
    float pickProgress_ = 0;
    std::string pickProgressCaption_;
    AutoIndicator autoIndicator_ = kAutoNone;
    unsigned taskListReloads_ = 0;
};
