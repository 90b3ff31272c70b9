#pragma once
// The mercenary detail, in its smallest form: one of the player's mercenaries with
// the action buttons its delegate gives (MercenaryDetailDelegateImpl, set when the
// controller is made). A touched button's code goes to the delegate and the dialog
// stays open. The two requests send their commands; what their replies change joins
// with the screen (until then a reply only ends the loading message and shows a
// refusal). The tabs and panels join it with the screen as well.

#include "Models/model/FigureVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/MercenaryDetailView.h"

class ActorMercenaryVO;
class MercenaryDetailDelegate;

class MercenaryDetailController : public ScreenController<MercenaryDetailController, MercenaryDetailView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    // Kept (retained) until another is set, as a rule an ActorMercenaryVO; redraws.
    virtual void setFigure(FigureVO* record);
    FigureVO* getFigure() const { return figure_.get(); }
    // Not owned.
    virtual MercenaryDetailDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MercenaryDetailDelegate* delegate) { delegate_ = delegate; }

    // The buttons again, while the view is on the stage.
    void refreshView();
    void onViewEnter(CEEvent* event) override;
    // The row's EVENT_IITEM_TOUCHED: the touched button is the event's data.
    void onDVButtonItemTouched(CEEvent* event);

    // Loading message, then "releaseMercenary" for the id.
    void releaseMercenary(int mercenaryId);
    // Loading message, then "unmountMercenaryEquipments" for the mercenary.
    void unmountMercenaryEquipments(ActorMercenaryVO* mercenary);

private:
    KeptRecord<FigureVO> figure_;
    MercenaryDetailDelegate* delegate_ = nullptr;  // not owned
};
