#pragma once
// The dice game table: a big-or-small game against the banker, laid over the dice
// page by its start button and started when it enters the scene. A game has up to
// three rounds; each round pays for the start (the first), shakes the cup for 3.0 s,
// takes the bet, plays the round on the server, shows the dice, and 0.8 s later the
// outcome. A win goes on to the next round 2.0 s later (the third ends the game), a
// loss ends it 2.0 s later. In auto-dice mode the table bets by itself and plays up
// to five games in a row, stopping at the first it cannot pay for.
//
// - The server throws the dice and decides every amount; the table applies them to
//   the leading actor (64-bit, never below 0).
// - Every wait ends closable with a message: refusals, transport faults and replies
//   without a result. The return button closes the table only then.
// - The auto bet is drawn from the one random source of the program.
// - Every step that waits is a one-shot scheduler callback that unschedules itself
//   first, so that each runs once.
//
// GL thread only.

#include "Models/model/DiceGameConfig.h"
#include "Models/model/DiceGameResult.h"
#include "engine/actions/CompositeActions.h"
#include "game/controller/ScreenController.h"
#include "game/view/DiceGameView.h"

class DiceGameController : public ScreenController<DiceGameController, DiceGameView> {
public:
    static constexpr float kShakeSeconds = 3.0f;
    static constexpr float kRevealSeconds = 0.8f;
    static constexpr float kOutcomeSeconds = 2.0f;
    static constexpr int kRounds = 3;
    static constexpr int kAutoGames = 5;
    // The start refusals the table names: too little money, too little gold.
    static constexpr int kMoneyShort = 8022;
    static constexpr int kGoldShort = 8043;

    using ScreenController::ScreenController;
    ~DiceGameController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual bool getAutoDice() const { return autoDice_; }
    virtual void setAutoDice(bool autoDice) { autoDice_ = autoDice; }
    // The cup's shaking, built once.
    virtual engine::RepeatForever* getRepet() const { return repet_.get(); }
    virtual void setRepet(engine::RepeatForever* action) { repet_.set(action); }
    virtual DiceGameConfig* getDiceGameConfig() const { return diceGameConfig_.get(); }
    virtual void setDiceGameConfig(DiceGameConfig* config) { diceGameConfig_.set(config); }
    // The last round's result.
    virtual DiceGameResult* getPlayGameResult() const { return playGameResult_.get(); }
    virtual void setPlayGameResult(DiceGameResult* result) { playGameResult_.set(result); }

    bool canClose() const { return canClose_; }
    int getRound() const { return round_; }
    int getChoice() const { return choice_; }
    int getAutoGameNumber() const { return autoGameNumber_; }

    // The return button: closes the table when a game is over or has failed.
    void onCloseView(engine::Object* sender = nullptr);
    void doStartGameByConfig();
    // True when the next play must be paid and the player cannot pay it (the
    // shortage shown, the table closable).
    bool doCheckCost();
    void doPlayGameAnimation();
    void onStopGameAnimation(float dt);
    // Bets big, or small.
    void doBoyiYZ1Click(engine::Object* sender = nullptr);
    void doBoyiYZ2Click(engine::Object* sender = nullptr);
    void doDoneGameRound();
    void doShowBoyiResultView(float dt);
    void doNextDiceGame(float dt);
    void doCloseDiceGame(float dt = 0);

    void onStartDiceGameResult(engine::Object* reply);
    void onStartDiceGameFault(engine::Object* fault);
    void onPlayDiceGameResult(engine::Object* reply);
    void onPlayDiceGameFault(engine::Object* fault);

private:
    void buildCupAnimation();
    void showPurse();
    // Hides the bet line, the result line, the bet buttons and the prompt.
    void hideRoundParts();
    void showClosedCup();
    void markRound(int round);
    // The wait ends with that failure message, the table closable.
    void failWith(const char* key);
    void scheduleOnce(engine::ScheduleFn step, float seconds);
    void unscheduleStep(engine::ScheduleFn step);

    bool canClose_ = false;
    int autoGameNumber_ = 1;
    int choice_ = 0;
    int round_ = 1;
    bool autoDice_ = false;
    KeptRecord<engine::RepeatForever> repet_;
    KeptRecord<DiceGameConfig> diceGameConfig_;
    KeptRecord<DiceGameResult> playGameResult_;
};
