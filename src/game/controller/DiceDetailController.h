#pragma once
// The dice game's detail and start panel, the right half of the dice page: the
// chosen game's reward line, its price or the free plays left, and the start
// button, which opens the dice table over the page.
//
// - A paid start needs the amount of the price's currency (token and gold together
//   for code 3) at least at the price; auto-dice needs VIP level 1. Both checks only
//   spare a refused request: the server decides.
// - Texts put into the reward line's markup are escaped.
//
// GL thread only.

#include <string>

#include "Models/model/DiceGameConfig.h"
#include "game/controller/ScreenController.h"
#include "game/view/DiceDetailView.h"

class DiceDetailController : public ScreenController<DiceDetailController, DiceDetailView> {
public:
    // The table lies above the screen stack (8 is the stack's own z).
    static constexpr int kTableZOrder = 8;

    using ScreenController::ScreenController;

    bool init() override;

    // The selected game.
    virtual DiceGameConfig* getDGameConfig() const { return dGameConfig_.get(); }
    virtual void setDGameConfig(DiceGameConfig* config) { dGameConfig_.set(config); }
    bool isAutoDiceSelected() const { return autoDiceSelected_; }

    // The selected game's price and reward line; the auto-dice selection ends.
    void doSetDiceDetail(int cost, int rewardSum, int costCurrency, const std::string& iconName,
                         DiceGameConfig* config);
    // The free plays left in place of the price while `count` is below `freeTimes`.
    void doSetFreeBoyi(int freeTimes, int count, int costCurrency);
    // The auto-dice row: its own line, no price.
    void doSetAutoDice();
    // No game: no reward line, no price, no free plays, and start opens nothing.
    void doClearDetail();
    // The start button: the checks, then the table.
    void doStartDiceGame(engine::Object* sender = nullptr);

private:
    void showPrice(bool shown);

    KeptRecord<DiceGameConfig> dGameConfig_;
    bool autoDiceSelected_ = false;
};
