#pragma once
// The mercenary inn, the first page of the mercenary screen: the three single
// draws and the multi-draw as the player's draw records give them (loaded each
// time the page enters), the free-draw count-downs on the game timer, and the
// draws themselves. A single draw is free while no count-down runs and free draws
// are left; otherwise it is paid, as the multi-draw always is, in gold and token.
// A draw reply puts the mercenaries that join the party into the leading actor's
// list, repaints the drawn option and opens its result page; the result pages'
// continue buttons come back to the two draw handlers here.
//
// Each draw record travels as the user object of the button that starts it; a
// button without one (before the dashboard came, after the page left) does
// nothing.

#include <cstdint>

#include "Models/model/InnMercenaryDrawResult.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MercenaryInnView.h"

namespace engine {
class Array;
}

class MercenaryInnController : public ScreenController<MercenaryInnController, MercenaryInnView> {
public:
    // Draw ids: the three single draws and the multi-draw.
    static constexpr int kNormalDraw = 1;
    static constexpr int kExcellentDraw = 2;
    static constexpr int kPerfectDraw = 3;
    static constexpr int kMultiDraw = 4;
    // Refusals of a draw that have texts of their own.
    static constexpr int kStatusDrawInfo = 8020;
    static constexpr int kStatusDrawAlert = 8016;

    // What a draw was sent with, kept with its request: two draws in flight are
    // each paid at their own price.
    struct SentDraw {
        int type = MercenaryInnViewItem::kPaidDraw;
        int64_t cost = 0;
    };

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    void doGetActorInnMercenaryDrawDashboard();
    void getInnMercenaryResult(engine::Object* reply);
    // The transport fault of the dashboard and of a draw.
    void getInnMercenaryFault(engine::Object* fault);

    // A single draw, from an option's button or the single-draw result's continue.
    void onDrawButtonTouched(engine::Object* sender);
    // The multi-draw, from the inn's button or the multi-draw result's continue.
    void onMutilDrawButtonTouched(engine::Object* sender);
    // Sends a draw; its reply is handled with `sent`, whatever draws follow it.
    void doRefreshInnMercenary(int drawId, const SentDraw& sent);
    void getRefreshInnMercenaryResult(const SentDraw& sent, engine::Object* reply);

    // The one-second tick of the game timer: the options' count-downs while the
    // page is shown.
    void updateInnViewItemsPerSecond();

    // Fills the cards with the mercenaries (MercenaryVO, index by index) and shows
    // their faces, card i after i × 0.65 s; nothing when the two counts differ.
    void updateMercenaryCardsWithMercenaries(engine::Array* cards, engine::Array* mercenaries);

    // The draw id a record is of (its configuration's); 0 without one.
    static int drawIdOf(const ActorInnMercenaryDrawRecordVO* record);

private:
    void _refreshInnViewWithData(ActorInnMercenaryDrawRecordVO* record);
    void _setDraw(ActorInnMercenaryDrawRecordVO* record, MercenaryInnViewItem* item);
    void _setMutilDraw(ActorInnMercenaryDrawRecordVO* record, MercenaryInnView* view);
    void _updateInnViewItem(MercenaryInnViewItem* item);
    void _afterDraw(InnMercenaryDrawResult* result, MercenaryInnViewItem* item, const SentDraw& sent);
    void _afterMultiDraw(InnMercenaryDrawResult* result);
    // The single-draw option of a draw id; none for another id or without a view.
    MercenaryInnViewItem* optionOfDraw(int drawId) const;

    KeptRequests draws_;
};
