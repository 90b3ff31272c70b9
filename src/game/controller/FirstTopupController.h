#pragma once
// The first top-up reward dialog: the prizes of the reward "TOPUP_FIRST" and one
// button. Once the first top-up is made (the reward has a claimable record) the
// button claims the prizes, after the reward's confirmation when it has one; before
// that it opens the top-up screen. A granted claim applies the gain, plays the award
// effect, clears the session's first top-up flag and leaves the button disabled.
//
// The reward is asked for on every entry and kept after leaving; a reply after
// leaving replaces it without touching the view. Reached through the view
// manager's getter. GL thread only.

#include "Models/model/RewardVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/FirstTopupView.h"
#include "game/view/control/AcquisitionGridDelegate.h"

namespace ce {
class CEAlertPrompt;
}

class FirstTopupController : public ScreenController<FirstTopupController, FirstTopupView>,
                             public AcquisitionGridDelegate {
public:
    using ScreenController::ScreenController;
    ~FirstTopupController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual ActorRewardVO* getActorReward() const { return actorReward_.get(); }
    virtual void setActorReward(ActorRewardVO* reward) { actorReward_.set(reward); }

    void getMyActorRewards();
    void actorRewardsResult(engine::Object* reply);
    void refreshView();
    void onButtonTouched(engine::Object* sender);
    void pickReward(ActorRewardVO* reward);
    void pickRewardConfirmHandler(ce::CEAlertPrompt* prompt, int index);
    void pickRewardResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

private:
    KeptRecord<ActorRewardVO> actorReward_;
};
