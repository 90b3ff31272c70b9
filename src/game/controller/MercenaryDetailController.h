#pragma once
// The mercenary detail: one of the player's mercenaries on four tabs (equipment,
// attributes, skills, description) with the action buttons its delegate gives
// (MercenaryDetailDelegateImpl, set by init). It is the right-hand root page of the
// own-mercenary tab; My mercenaries shows a mercenary here with setFigure.
//
// A touched equipment slot opens the article detail, a touched skill the skill
// detail (read-only), both on the left; a tab change pops the left side back to
// its root page. The locked sixth slot only says why it is locked.
//
// Release and take-off-all are sent by the delegate through this controller; each
// request keeps what it was sent for (the id, the mercenary as it was), so that its
// reply acts on that whatever the page shows meanwhile. A released mercenary leaves
// the session (and stops following the player), the page empties and the list
// reloads. A take-off reply brings the mercenary without equipment: what it wore
// goes back into the pack, the record replaces the owned one and shows here; a reply
// without that mercenary's record changes nothing. Status 8016 (the pack is full)
// has its own message.
//
// Leaving the page forgets the mercenary: an opener gives it again. GL thread only.

#include "Models/model/FigureVO.h"
#include "ces/CEButton/CETabBar.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MercenaryDetailView.h"

class ActorMercenaryVO;
class MercenaryDetailDelegate;
class MountedControl;

class MercenaryDetailController : public ScreenController<MercenaryDetailController, MercenaryDetailView>,
                                  public ce::CETabBarDelegate {
public:
    // The failure message's time of a full pack.
    static constexpr float kNoSpaceSeconds = 1.0f;
    static constexpr int kPackFull = 8016;

    using ScreenController::ScreenController;
    ~MercenaryDetailController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // Kept (retained) until another is set, as a rule an ActorMercenaryVO; none
    // shows empty panels. Redraws, also for the same figure; the tab stays.
    virtual FigureVO* getFigure() const { return figure_.get(); }
    virtual void setFigure(FigureVO* record);
    // Not owned.
    virtual MercenaryDetailDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MercenaryDetailDelegate* delegate) { delegate_ = delegate; }
    // A tab: its panel, and the left side back to its root page.
    void didClickButton(int tag, ce::CETabBar* bar) override;

    // Panels and buttons for the figure, while the view has a parent.
    void refreshView();
    // The row's EVENT_IITEM_TOUCHED: the touched button is the event's data.
    void onDVButtonItemTouched(CEEvent* event);
    // The equipment panel's touch: the slot number (an engine Integer).
    void onMountedItemTouched(CEEvent* event);
    // The skill panel's touch: the skill record.
    void onSkillcontrolItemSelected(CEEvent* event);

    // Loading message, then "releaseMercenary" for the id.
    void releaseMercenary(int mercenaryId);
    // Loading message, then "unmountMercenaryEquipments" for the mercenary, which
    // its request keeps as it is now.
    void unmountMercenaryEquipments(ActorMercenaryVO* mercenary);
    // The replies, with what their requests were sent for.
    void releaseMercenaryResult(engine::Object* reply, int releasedId);
    void unmountMercenaryEquipmentsResult(engine::Object* reply, ActorMercenaryVO* unmounting);
    void invokeServerFalut(engine::Object* error);

private:
    MountedControl* slotPanel() const;

    KeptRecord<FigureVO> figure_;
    MercenaryDetailDelegate* delegate_ = nullptr;  // not owned
    KeptRequests requests_;
};
