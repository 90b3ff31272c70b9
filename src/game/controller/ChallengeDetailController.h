#pragma once
// The detail of one credit event, pushed over the challenge screen: its time and
// points, the point bar with the first three thresholds, the activities, the point
// awards in threshold order and the first rank's awards, with the buttons to the
// award table, the ranking history and (clan event) the contributors; a player
// without a clan is offered the clan list instead. It sends nothing itself.
//
// - The event is the challenge screen's own record, counted down there; the tick
//   only writes its time. Leaving releases it.
// - Prize keys are read as decimal numbers; a key that is none, and a prize list
//   that is empty or holds no prize first, are left out with a log line.
// - Joining a clan takes realm 4; the clan list then opens on a page of its own.
//
// GL thread only.

#include <map>

#include "Models/model/CreditEventVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/ChallengeDetailView.h"

namespace engine {
class Array;
}

class ChallengeDetailController : public ScreenController<ChallengeDetailController, ChallengeDetailView> {
public:
    static constexpr int kJoiningRealm = 4;
    static constexpr int kSocialClanTab = 1002;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;
    // Pops the detail from its side of the page; the challenge screen shows again.
    void onClose(CEEvent* event) override;

    virtual CreditEventVO* getEvent() const { return event_.get(); }
    // Takes the record (none: none) and reads its prizes into the maps again.
    virtual void setEvent(CreditEventVO* event);
    // 1 the clan event, 2 the single-player event.
    void setType(int type);
    void refreshView();
    // The one-second tick of the game timer, after the challenge screen's.
    void timerHandler();

    void onViewAwardButtonTouched(engine::Object* sender);
    void onViewRankButtonTouched(engine::Object* sender);
    void onViewClanCbtButtonTouched(engine::Object* sender);
    void onJoinClanButtonTouched(engine::Object* sender);

    // Threshold -> its first prize, and rank -> its awards, both ascending; the
    // records are the event's.
    const std::map<int, CreditEventPrizeVO*>& getCreditPrizeMap() const { return creditPrizeMap_; }
    const std::map<int, engine::Array*>& getRankingPrizeMap() const { return rankingPrizeMap_; }

private:
    bool shown() const;

    KeptRecord<CreditEventVO> event_;
    std::map<int, CreditEventPrizeVO*> creditPrizeMap_;
    std::map<int, engine::Array*> rankingPrizeMap_;
};
