#pragma once
// The dice game's option list, the left half of the dice page (tab bar state 19):
// five rows, the games "1" to "4" and game "4" played by itself (auto-dice), above
// the player's purse. Every entry asks for the dashboard of the games and the
// plays used; its reply selects game "1" and fills the detail panel beside it.
//
// - A row selects the game of its key from the dashboard. A key the dashboard does
//   not hold, or a game without its first round, is no game to play: the detail
//   panel empties (so start plays nothing the row does not show) and the dashboard's
//   failure message shows. The used count comes from the dashboard's counts and is
//   0 without an entry; the reward sum is the three rounds' rewards, 0 when one of
//   them is missing.
// - The purse labels follow the leading actor whenever the page enters and when the
//   dice table ends a game.
//
// GL thread only.

#include <string>

#include "Models/model/DiceGameConfig.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/DiceOptionView.h"

class DiceOptionController : public ScreenController<DiceOptionController, DiceOptionView>,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr int kRows = 5;
    // The last row plays the game of that key by itself.
    static constexpr const char* kAutoDiceGame = "4";

    using ScreenController::ScreenController;
    ~DiceOptionController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;

    // Kept beside the page's own selection; the page itself does not read it.
    virtual DiceGameConfig* getDGameConfig() const { return dGameConfig_.get(); }
    virtual void setDGameConfig(DiceGameConfig* config) { dGameConfig_.set(config); }
    // The last dashboard reply.
    virtual ActorDiceGameDashboard* getDiceGameDashboard() const { return diceGameDashboard_.get(); }
    virtual void setDiceGameDashboard(ActorDiceGameDashboard* dashboard) { diceGameDashboard_.set(dashboard); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // The purse labels from the leading actor.
    void onSetGold();
    void getActorDiceGameDashboard();
    void getActorDiceGameDashboardResult(engine::Object* reply);
    void getActorDiceGameDashboardFault(engine::Object* fault);
    // Fills the detail panel with the game of that key ("1" to "4"); false, with a
    // log line, the failure message and the panel emptied, when the dashboard lacks
    // the game or its first round.
    bool getSelectDiceGame(const std::string& key);

private:
    void detachTable();

    KeptRecord<DiceGameConfig> dGameConfig_;
    KeptRecord<ActorDiceGameDashboard> diceGameDashboard_;
};
