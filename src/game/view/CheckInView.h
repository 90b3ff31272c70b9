#pragma once
// The monthly sign-in calendar, the left page (210 x 256) of the check-in screen:
// the month line, twenty day cells (4 rows of 5, day 1 at the top left) on the
// calendar background with the selection over the day last touched, and the
// information line below. The delegate (not retained) fills the days and hears of
// a touched day.

#include "game/view/control/DialogView.h"

class CheckInView;
class CheckInViewItem;
namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Menu;
class Sprite;
}  // namespace engine

class CheckInViewDelegate {
public:
    virtual ~CheckInViewDelegate() = default;
    virtual void setItemInCheckInViewAtIndex(CheckInView* view, unsigned index, CheckInViewItem* item) = 0;
    virtual void itemInCheckInViewTouched(CheckInView* view, unsigned index, CheckInViewItem* item) = 0;
};

class CheckInView : public DialogViewM {
public:
    static constexpr unsigned kDays = 20;
    static constexpr unsigned kColumns = 5;

    ENGINE_CREATE_FUNC(CheckInView)
    bool init() override;

    virtual CheckInViewDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(CheckInViewDelegate* delegate) { delegate_ = delegate; }
    virtual ce::CELabelTTFStroke* getCheckInTL() const { return checkInTL_; }
    virtual ce::CELabelTTFStroke* getInfoTL() const { return infoTL_; }

    // The cell of day index + 1; none out of range.
    CheckInViewItem* getItem(unsigned index) const;
    engine::Sprite* getSelectedSprite() const { return selected_; }

    // With a delegate: hides the selection and has every cell filled.
    void reloadData();
    void onCheckInViewItemTouched(engine::Object* sender);

private:
    CheckInViewDelegate* delegate_ = nullptr;  // not retained
    // Children.
    ce::CELabelTTFStroke* checkInTL_ = nullptr;
    ce::CELabelTTFStroke* infoTL_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::Sprite* selected_ = nullptr;
};
