#pragma once
// The monthly sign-in calendar. Loading it is the sign-in: every opening asks for
// the dashboard, and a reply that carries "rewards" signed the player in for today
// with those gains, which are applied at once, and the day signed now is ticked
// with its animation. The date of the load is stored for the leading actor, so
// that GameUtil::showCheckInView offers the screen once a local day.
//
// GL thread only.

#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/CheckInView.h"

class AcquisitionVO;

class CheckInController : public ScreenController<CheckInController, CheckInView>, public CheckInViewDelegate {
public:
    using ScreenController::ScreenController;
    ~CheckInController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The rewards of the twenty days in day order (AcquisitionVO).
    virtual engine::Array* getAcquisitionVOs() const { return acquisitionVOs_.get(); }
    virtual void setAcquisitionVOs(engine::Array* rewards) { acquisitionVOs_.set(rewards); }
    // The days signed this month.
    virtual int getRewardDay() const { return rewardDay_; }
    virtual void setRewardDay(int day) { rewardDay_ = day; }
    virtual int getMonth() const { return month_; }
    virtual void setMonth(int month) { month_ = month; }
    // True when the last load brought no gains: the player had signed in today.
    virtual bool getHaveSignedReward() const { return haveSignedReward_; }
    virtual void setHaveSignedReward(bool signedBefore) { haveSignedReward_ = signedBefore; }

    void setItemInCheckInViewAtIndex(CheckInView* view, unsigned index, CheckInViewItem* item) override;
    void itemInCheckInViewTouched(CheckInView* view, unsigned index, CheckInViewItem* item) override;

    // Loads the dashboard, which signs the player in.
    void signinRewardDashboard();
    void signinRewardResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Writes the month and information lines and fills the days, while shown.
    void refreshView();

    // The picture of a day's reward: the article's tile for an article, none for an
    // article target without its article, the sign-in frame of any other target.
    static engine::Node* rewardPicture(AcquisitionVO* reward);

private:
    void _resetMember();
    AcquisitionVO* rewardAt(unsigned index) const;

    KeptRecord<engine::Array> acquisitionVOs_;
    int rewardDay_ = 0;
    int month_ = 0;
    bool haveSignedReward_ = true;
    KeptRequests requests_;
};
