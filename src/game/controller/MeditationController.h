#pragma once
// The meditation ground: the seats of the player's level bracket, shared by every
// player of the bracket. A seated player gains experience for as long as the seat
// is held and collects it on leaving; another player may fight for an occupied
// seat. Changes other players make arrive on the push topic "meditation.<lowest
// level of the bracket>", followed while the page is shown.
//
// The info lines follow the player's own record (the leading actor's meditation
// record); `infoState` tells which form they show: 3 no record, 2 seated, 1 the
// record ended (the seat was taken or freed), -1 not shown yet. A blank seat
// starts meditation only in states -1 and 3. While the player holds a record the
// screen stack's return button is hidden: the player leaves by collecting the
// experience, which closes the stack and posts "EndMeditation" (a pending game
// entry waits for it), or by changing role.
//
// The one-second tick of the game timer moves a seated player's time on and adds
// the seat's step of experience every 10 seconds, while the page is shown.

#include "Models/model/ActorMeditationRecordVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/MeditationView.h"
#include "services/RequestInfo.h"

class GameService;
namespace engine {
class Object;
}

class MeditationController : public ScreenController<MeditationController, MeditationView>,
                             public MeditationViewDelegate {
public:
    // The seat list refused: the player's level has no place.
    static constexpr int kStatusNoPlace = 8023;
    // Taking or fighting for a seat refused: the seat cannot be had.
    static constexpr int kStatusNoSeat = 8037;
    // infoState values.
    enum InfoState { kInfoNotShown = -1, kInfoEnded = 1, kInfoSeated = 2, kInfoNoRecord = 3 };

    using ScreenController::ScreenController;
    ~MeditationController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    int getSeatCount() const { return seatCount_; }
    int getMinLevel() const { return minLevel_; }
    int getMaxLevel() const { return maxLevel_; }
    int getInfoState() const { return infoState_; }
    int getTickCount() const { return tickCount_; }
    // The occupied seats as last known, the player's own first.
    virtual engine::Array* getMeditationItems() const { return meditationItems_.get(); }
    virtual void setMeditationItems(engine::Array* items) { meditationItems_.set(items); }

    // ---- MeditationViewDelegate
    void setItemInMeditationViewAtIndex(MeditationView* view, int index, MeditationViewItem* item) override;
    int numberOfItemInMeditationView(MeditationView* view) override;
    void itemInMeditationViewTouched(MeditationView* view, int index, MeditationViewItem* item) override;

    // ---- requests and their replies
    void doMeditationPlace();
    void doMeditationPlaceResult(engine::Object* reply);
    void doMeditationPlaceFault(engine::Object* fault);
    void doStartMeditation();
    void doStartMeditationResult(engine::Object* reply);
    void doStartMeditationFault(engine::Object* fault);
    void doGrabberMeditationPosition(int targetId);
    void doGrabberMeditationResult(engine::Object* reply);
    void doGrabberMeditationFault(engine::Object* fault);
    void doCheckoutMeditation();
    // Accepted with the gained experience as a number: it joins the leading
    // actor's, the record goes, the stack closes and "EndMeditation" is posted.
    // Refused, without an envelope or with a text that is no number: the player
    // stays on the ground.
    void doCheckoutMeditationResult(engine::Object* reply);
    void doCheckoutMeditationFault(engine::Object* fault);

    // ---- buttons
    void onDrawExpButton(engine::Object* sender);
    void onChangeRoleButton(engine::Object* sender);
    // The grab button, its user object the touched seat's record.
    void grabberButtonCall(engine::Object* sender);
    void doChangeGameRole();

    // The end of a seat fight's playback: the ground opens again.
    void onBattleEndCallBack(engine::Object* object);
    // A pushed seat record of the bracket (a JsonValue body).
    void onMeditationMessageCall(engine::Object* body);
    // The info lines from the player's record; `items` the seats listed.
    void doShowMeditationInfo(engine::Array* items);
    // The one-second tick of the game timer.
    void doUpdateTime();

private:
    // The loading message and this controller as the listener of the next command;
    // the service to send it with.
    GameService* send(ServiceFn result, ServiceFn fault);
    std::string topic() const;
    void stopObservingBattle();
    // The player's seat is gone: the record ends at `endTime`, taken by the pushed
    // record's grabber fields or its occupant.
    void endOwnRecord(ActorMeditationRecordVO* own, int64_t endTime, int grabberId, const std::string& grabberName,
                      int grabberLevel);

    int seatCount_ = 0;
    int minLevel_ = 0;
    int maxLevel_ = 60;
    int infoState_ = kInfoNotShown;
    int tickCount_ = 0;
    KeptRecord<engine::Array> meditationItems_;
    bool observingBattle_ = false;
};
