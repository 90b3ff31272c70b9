#pragma once
// The mercenary feature page: the description of one mercenary and, when it is one
// of the player's own shown on the player's own character screen, one button: let
// it follow the leading actor on the map, or stop it following. At most one
// mercenary follows; the leading actor's "showMercenary" holds its id (0: none).
//
// The follow requests also serve the mercenary detail's buttons: their replies
// change the follower on a running map and the actor's record, then refresh this
// page and the detail. Openers that have no owned mercenary (rewards, battle
// participants) write the description into the text view themselves.
//
// Leaving the page forgets the mercenary and the own-actor flag, so that every
// opener sets both again. GL thread only.

#include "Models/model/ActorMercenaryVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MercenaryFeatureView.h"

class MercenaryFeatureController : public ScreenController<MercenaryFeatureController, MercenaryFeatureView> {
public:
    // Button codes of the page's row.
    static constexpr int kFollow = 1004;
    static constexpr int kCancelFollow = 1005;

    using ScreenController::ScreenController;

    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The mercenary the page shows (retained); refreshes.
    virtual ActorMercenaryVO* getActorMercenary() const { return mercenary_.get(); }
    virtual void setActorMercenary(ActorMercenaryVO* mercenary);
    // Set by the opener before the page shows: the player's own character screen.
    virtual bool getIsMyActor() const { return isMyActor_; }
    virtual void setIsMyActor(bool on) { isMyActor_ = on; }

    // The description and the button for the mercenary shown, while the page shows.
    void refreshView();
    // "showMercenary" with "true": the mercenary follows the player on the map.
    void mercenaryFollowActor(int mercenaryId);
    // "showMercenary" with "false": no mercenary follows.
    void mercenaryCancelFollow(int mercenaryId);
    // The replies: `followId` is the id its request was sent with.
    void mercenaryFollowResult(engine::Object* reply, int followId);
    void mercenaryCancelFollowResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // The row's EVENT_IITEM_TOUCHED: the touched button is the event's data.
    void onDVButtonItemTouched(CEEvent* event);

private:
    // The new follower on success: the message, the map, the record, both pages.
    void followerChanged(engine::Object* reply, int follower);

    bool isMyActor_ = false;
    KeptRecord<ActorMercenaryVO> mercenary_;
    KeptRequests requests_;
};
