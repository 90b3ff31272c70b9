#pragma once
// The battle-result dialog after a lost battle, made once by the screen cache and
// shown again for every lost battle. Entering, it offers the suggestions that
// fit the player (none while the player's fight group is online; the offline
// group only on a map of type 5) and names its replay button after the battle:
// "BTN_072" for a group battle, which ends the battle like a close, "BTN_073"
// otherwise, which takes the dialog away and plays the report again.
//
// Every close (the frame's button, a suggestion, the group battle's replay, the
// auto-play timer) ends the battle through the playback manager, which takes the
// dialog off and tells the map. A suggestion closes first and opens its screen
// 0.2 s later; the refill leaves the dialog open. Leaving the stage withdraws the
// auto-play timer's close, so a later showing is not closed by an earlier one.

#include "game/controller/ScreenController.h"
#include "game/view/BattleReportView.h"

class BattleReportController : public ScreenController<BattleReportController, BattleReportView> {
public:
    // The delay of a suggestion's screen, and of auto-play's close (seconds).
    static constexpr float kOpenDelay = 0.2f;
    static constexpr float kAutoCloseDelay = 1.0f;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;
    // Ends the battle (BattleManager::removeBattleView).
    void onClose(CEEvent* event) override;

    // The suggestions and the replay button's title.
    void refreshView();
    void viewItemButtonTouchedEvent(CEEvent* event);
    void onRefillButtonTouched(engine::Object* sender);
    void onReplayButtonTouched(engine::Object* sender);

    // ---- one-shot delayed calls
    void delayClose(float dt);
    void delayOpenOfflineGroupView(float dt);
    void delayOpenStrengthView(float dt);
    void delayOpenMercenaryRecruitView(float dt);
    void delayOpenEvolveMercenaryView(float dt);

private:
    // Dispatches the close event on the view.
    void closeView();
};
