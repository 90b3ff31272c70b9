#pragma once
// The arena screen: the player's arena card, today's count, credit and rank, the
// award rows that collect honour and the arena news, from the dashboard that every
// entry requests; the challenge, which matches an adversary, cycles the opponent
// card through the candidates and then starts the arena battle on the map.
//
// - Challenges: free below the daily maximum; beyond it the price alert, and the
//   price it showed is kept with the request and taken only when the matching
//   succeeds. The challenge button stays disabled from the request until its
//   outcome (refusal, fault, a reply without candidates, a matched adversary or a
//   report) or the battle's start.
// - The animation shows ten random candidates, one per 0.2 s, the real one at the
//   eleventh tick and starts the battle 0.3 s later; it goes on when the page is
//   left. Its tick count is the program's, not the controller's.
// - News lines: the player's own area (2) only; a line whose message does not hold
//   four numbers is skipped and logged. Names are escaped into the markup.
//
// GL thread only.

#include <cstdint>

#include "Models/model/ArenaChallengeResult.h"
#include "Models/model/ArenaDashboardVO.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/ArenaView.h"

namespace ce {
class CEAlertPrompt;
}

class ArenaController : public ScreenController<ArenaController, ArenaView>, public engine::TableViewDataSource {
public:
    // Ticks of the matching animation before the real adversary shows.
    static constexpr int kMatchTicks = 10;
    static constexpr float kMatchInterval = 0.2f;
    static constexpr float kBattleDelay = 0.3f;
    // The refusal of a challenge the player cannot pay for.
    static constexpr int kGoldNotEnough = 8043;

    using ScreenController::ScreenController;
    ~ArenaController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // ---- kept data
    virtual engine::Array* getArenaHistories() const { return arenaHistories_.get(); }
    virtual void setArenaHistories(engine::Array* lines) { arenaHistories_.set(lines); }
    virtual ArenaDashboardVO* getDashboardData() const { return dashboardData_.get(); }
    virtual void setDashboardData(ArenaDashboardVO* dashboard) { dashboardData_.set(dashboard); }
    virtual ArenaChallengeResult* getChallengeResult() const { return challengeResult_.get(); }
    virtual void setChallengeResult(ArenaChallengeResult* result) { challengeResult_.set(result); }

    // ---- the news table
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // The rule button has no page to open.
    void onRuleButtonTouched(engine::Object*) {}

    // ---- the dashboard
    void getArenaDashboard();
    void arenaDashboardResult(engine::Object* reply);
    void refreshView();
    void parseArenaHistoryMsgs(engine::Array* msgs);
    // The shared fault handler of the screen's requests.
    void invokeServerFalut(engine::Object* fault);

    // ---- the challenge
    void onChallengeButtonTouched(engine::Object* sender);
    void challengeConfirmHandler(ce::CEAlertPrompt* prompt, int index);
    void matchArenaAdversaries();
    void matchArenaAdversaries(engine::Object* reply);
    void matchArenaAdversariesFault(engine::Object* fault);
    void matchTimeHander(float dt);
    void matchAdversaryEnd(float dt);
    bool isMatching() const { return matching_; }
    // The tick count of the matching animation (0 when none runs).
    static int getMatchTick();

    // ---- the awards
    void onYesterdayCreditAwardButton(engine::Object* sender);
    void onYesterdayFinalCreditAwardButton(engine::Object* sender);
    void onWeekRankAwardButton(engine::Object* sender);
    void receiveArenaAwardByAward(ArenaActorAward* award);
    void receiveArenaAwardResult(engine::Object* reply);

private:
    ArenaActorAward* awardOf(const char* type) const;
    // The opponent card shows `adversary`; nothing changes without one.
    void showAdversary(ArenaActorRankingVO* adversary);
    void clearOpponentCard();
    // The matching has an outcome: the button goes back to use.
    void endMatching();
    void setChallengeEnabled(bool enabled);

    KeptRecord<engine::Array> arenaHistories_;
    KeptRecord<ArenaDashboardVO> dashboardData_;
    KeptRecord<ArenaChallengeResult> challengeResult_;
    bool matching_ = false;
    // What the matching out costs, taken when it succeeds.
    int64_t matchingCost_ = 0;
};
