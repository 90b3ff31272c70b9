#pragma once
// The top-up bonus list (tab 1003 of the top-up tab bar): every top-up reward of
// the player but the first top-up's, by reward id, a row each with its description,
// prizes and a draw button that claims it (enabled with a claimable record, badged
// with their number from 2 up). A granted claim applies the gain, plays the award
// effect and asks for the list again.
//
// - The rewards are asked for on every entry; leaving forgets the reply, while a
//   reply that comes after leaving is kept and not shown.
// - A reward that asks for confirmation is held until the alert is answered, so a
//   list reply meanwhile cannot take it away; the claim goes to the row touched.
// - Descriptions are escaped before they go into the row's markup.
//
// GL thread only.

#include "Models/model/RewardVO.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/TopupBonusView.h"
#include "game/view/control/AcquisitionGridDelegate.h"

namespace ce {
class CEAlertPrompt;
class CETableView;
}
namespace engine {
class Dictionary;
}

class TopupBonusController : public ScreenController<TopupBonusController, TopupBonusView>,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate,
                             public AcquisitionGridDelegate {
public:
    using ScreenController::ScreenController;
    ~TopupBonusController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getRewardData() const { return rewardData_.get(); }
    virtual void setRewardData(engine::Array* rewards) { rewardData_.set(rewards); }
    virtual engine::Dictionary* getActorRewards() const { return actorRewards_.get(); }
    virtual void setActorRewards(engine::Dictionary* rewards) { actorRewards_.set(rewards); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void getMyActorRewards();
    void actorRewardsResult(engine::Object* reply);
    void refreshView();
    void onCellItemButtonTouched(engine::Object* sender);
    void pickReward(ActorRewardVO* reward);
    void pickRewardConfirmHandler(ce::CEAlertPrompt* prompt, int index);
    void pickRewardResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    // The reward whose alert is open; none otherwise.
    ActorRewardVO* getPendingReward() const { return pendingReward_.get(); }

private:
    ce::CETableView* table() const;
    void detachTable();
    ActorRewardVO* rewardAt(unsigned idx) const;

    KeptRecord<ActorRewardVO> pendingReward_;
    KeptRecord<engine::Array> rewardData_;
    KeptRecord<engine::Dictionary> actorRewards_;
};
