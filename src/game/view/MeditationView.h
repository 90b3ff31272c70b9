#pragma once
// The view of the meditation ground, a whole panel (420 x 256): the bracket line at
// the top, the framed seat area (399 x 191, scrolled) and two info lines with the
// change-role and draw-experience buttons at the bottom.
//
// Seats stand five to a row, 75 x 90 each with 4 points between them and to the
// edges of the scrolled content (399 wide, 94 a row plus 4). Touching a seat
// chooses it and, for an occupied seat, shows the occupant panel over its lower
// part; the grab button in it is shown only while the player holds no record.

#include "engine/base/Geometry.h"
#include "game/view/control/DialogView.h"

namespace ce {
class CEBaseMenu;
class CEButton;
class CELabelTTFStroke;
class CENodeScrollView;
}  // namespace ce

class MeditationRoleInfo;
class MeditationView;
class MeditationViewItem;

class MeditationViewDelegate {
public:
    virtual ~MeditationViewDelegate() = default;
    virtual void setItemInMeditationViewAtIndex(MeditationView* view, int index, MeditationViewItem* item) = 0;
    virtual int numberOfItemInMeditationView(MeditationView* view) = 0;
    virtual void itemInMeditationViewTouched(MeditationView* view, int index, MeditationViewItem* item) = 0;
};

class MeditationView : public DialogViewL {
public:
    static constexpr int kSeatsPerRow = 5;
    static constexpr float kRowHeight = 94;
    static constexpr float kContentWidth = 399;

    ENGINE_CREATE_FUNC(MeditationView)
    bool init() override;

    // Not retained: the controller that owns the view.
    MeditationViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MeditationViewDelegate* delegate) { delegate_ = delegate; }

    ce::CELabelTTFStroke* getSeatInfoTL() const { return seatInfoTL_; }
    ce::CELabelTTFStroke* getLine1InfoTL() const { return line1InfoTL_; }
    ce::CELabelTTFStroke* getLine2InfoTL() const { return line2InfoTL_; }
    ce::CEButton* getEnterSeatBtn() const { return enterSeatBtn_; }
    ce::CEButton* getDrawExpBtn() const { return drawExpBtn_; }
    ce::CEButton* getChangeRoleBtn() const { return changeRoleBtn_; }
    ce::CEBaseMenu* getSeatMenu() const { return seatMenu_; }
    MeditationRoleInfo* getRoleInfo() const { return roleInfo_; }
    ce::CENodeScrollView* getScrollView() const { return scrollView_; }

    // Set by the controller: whether the player holds a meditation record.
    bool getHasRecord() const { return hasRecord_; }
    void setHasRecord(bool has) { hasRecord_ = has; }

    // The seat at `index`, none beyond the seats.
    MeditationViewItem* seatAt(int index) const;
    int seatCount() const;

    // Hides the occupant panel and rebuilds the grid from the delegate.
    void reloadData();
    // Fills seats [from, to) again from the delegate and leaves the others as they
    // are, the seat chosen among them too; a chosen seat filled again is chosen no
    // longer and the occupant panel over it goes. With another number of seats
    // than the delegate's, the whole grid is rebuilt.
    void reloadSeats(int from, int to);
    // The centre of seat `index` of `count` in the scrolled content.
    static engine::Point _countPositionWithIndex(int index, int count);
    // The scrolled content's height for `count` seats.
    static float contentHeightFor(int count);

    // A seat's target: chooses it, shows its occupant and tells the delegate.
    void onMeditationViewItemTouched(engine::Object* sender);

    // The seat menu and the grab button take touches one ahead of the panel.
    void setTouchPriority(int priority) override;

private:
    MeditationViewDelegate* delegate_ = nullptr;
    bool hasRecord_ = false;
    ce::CELabelTTFStroke* seatInfoTL_ = nullptr;  // children
    ce::CELabelTTFStroke* line1InfoTL_ = nullptr;
    ce::CELabelTTFStroke* line2InfoTL_ = nullptr;
    ce::CEButton* enterSeatBtn_ = nullptr;
    ce::CEButton* drawExpBtn_ = nullptr;
    ce::CEButton* changeRoleBtn_ = nullptr;
    ce::CENodeScrollView* scrollView_ = nullptr;
    engine::Node* content_ = nullptr;  // the scrolled node
    ce::CEBaseMenu* seatMenu_ = nullptr;
    MeditationRoleInfo* roleInfo_ = nullptr;
};
