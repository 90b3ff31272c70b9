#pragma once
// The delegate of the mercenary detail: which action buttons a mercenary of the
// player gets, and what each does. A taken mercenary (status 1) and a stocked one
// (status 2) get the take-off-all button when they wear equipment, then release;
// a taken one then follow or stop following. Any other status, or a figure that is
// no mercenary, gets no buttons.
//
// Release first asks the mercenary equipment check (its refusal is shown in a
// one-button alert) and then for a confirmation; the mercenary waiting for that
// answer is held (retained) until the next confirmation, so that the answer still
// names it when the lists changed meanwhile. Only the confirmation's second button
// ("BTN_006") releases. The delegate sends no command itself: the detail and the
// feature controllers do. One instance for the game. GL thread only.

#include "common/Singleton.h"
#include "engine/base/Object.h"
#include "game/controller/MercenaryDetailDelegate.h"

namespace ce {
class CEAlertPrompt;
}
class ActorMercenaryVO;

class MercenaryDetailDelegateImpl : public engine::Object,
                                    public Singleton<MercenaryDetailDelegateImpl>,
                                    public MercenaryDetailDelegate {
public:
    // The action codes of the buttons.
    enum Action : int { kUnmountAll = 1001, kRelease = 1002, kStopFollowing = 1003, kFollow = 1004 };

    engine::Array* mercenaryDetailButtonItemsData(MercenaryDetailController* controller, FigureVO* figure) override;
    void mercenaryDetailButtonItemTouched(MercenaryDetailController* controller, int code) override;
    void releaseMercenaryConfirmHandler(ce::CEAlertPrompt* alert, int index);

    // The mercenary whose release waits for its confirmation; none before the first.
    ActorMercenaryVO* getPendingMercenary() const { return pendingMercenary_; }

private:
    friend class Singleton<MercenaryDetailDelegateImpl>;
    MercenaryDetailDelegateImpl() = default;
    ~MercenaryDetailDelegateImpl() override;

    ActorMercenaryVO* pendingMercenary_ = nullptr;  // retained
};

// The button lists (DVButtonItem), new and autoreleased.
engine::Array* titlesForTookMercenary(ActorMercenaryVO* mercenary);
engine::Array* titlesForStockedMercenary(ActorMercenaryVO* mercenary);
