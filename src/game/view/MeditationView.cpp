/*
 * Lays out the seat grid and keeps it in step with a delegate that gives the number of seats and
 * fills each one. reloadData matches the seat nodes to that number, tags and places them;
 * reloadSeats refills a range in place; a touch arrives in onMeditationViewItemTouched, which
 * moves the choice, updates the occupant panel and then tells the delegate. Seats are the children
 * of seatMenu_, so a seat's index is its place among them as well as its tag. Without a delegate
 * both reloads do nothing.
 */
#include "game/view/MeditationView.h"

#include <algorithm>

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenu.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/MeditationRoleInfo.h"
#include "game/view/MeditationViewItem.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const Point kAreaCentre(210, 130);
const engine::Size kFrameSize(402, 195);
const engine::Size kScrollSize(MeditationView::kContentWidth, 191);
// The 4 point margin plus half a seat, 4 + 37.5. The fifth column's centre is then 41.5 + 4 * 79 =
// 357.5 and its seat ends at 395, 4 points short of the content's 399.
constexpr float kFirstColumnX = 41.5f;
constexpr float kColumnStep = 79;
// The 4 point margin plus half a seat's height, 4 + 45.
constexpr float kBottomRowY = 49;
// The height of a single row with both margins, 4 + 90 + 4.
constexpr float kLastRowExtra = 98;
constexpr float kMenuMoveDistance = 10;
// The occupant panel's bottom edge at the seat's bottom edge.
constexpr float kPanelBelowCentre = MeditationViewItem::kHeight / 2;
const engine::Rgb kGreen{0, 255, 0};

ce::CEButton* addButton(MeditationView* view, const char* key, const Point& centre) {
    ce::CEButton* button = ce::createOptimizeBtnWithString(LOC_TEXT(key));
    if (button) EngineUtil::addChildToParent(button, view, centre, kCentre);
    return button;
}

}  // namespace

bool MeditationView::init() {
    if (!DialogViewL::init()) return false;
    seatInfoTL_ = addLabel(this, "", 11, kCaption, Point(13, 228), kBottomLeft);
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setPreferredSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kAreaCentre, kCentre);
    } else {
        engine::warn("MeditationView: no frame %s", kFrame);
    }
    content_ = engine::Node::create();
    seatMenu_ = ce::CEBaseMenu::create();
    roleInfo_ = MeditationRoleInfo::create();
    if (!content_ || !seatMenu_ || !roleInfo_) return false;
    seatMenu_->setEnableMoveDistance(kMenuMoveDistance);
    seatMenu_->setEnableJudgeTouchInScrollView(true);
    seatMenu_->setAnchorPoint(kBottomLeft);
    seatMenu_->setPosition(Point(0, 0));
    content_->addChild(seatMenu_);
    // Order 1 keeps the panel above the menu, and so above seats added to the menu later.
    content_->addChild(roleInfo_, 1);
    content_->setContentSize(engine::Size(kContentWidth, 0));
    scrollView_ = ce::CENodeScrollView::createWithNode(content_, kScrollSize);
    if (!scrollView_) return false;
    // Makes the anchor count, so that the view is centred on the same point as the frame, which
    // shows 1.5 points at the sides and 2 above and below.
    scrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(scrollView_, this, kAreaCentre, kCentre);
    roleInfo_->getGrabSeatBtn()->setUserObject(nullptr);

    line1InfoTL_ = addLabel(this, "", 9, kWhite, Point(11, 18), kBottomLeft);
    line2InfoTL_ = addLabel(this, "", 9, kGreen, Point(11, 7), kBottomLeft);
    changeRoleBtn_ = addButton(this, "BTN_038", Point(296, 19));
    enterSeatBtn_ = addButton(this, "BTN_036", Point(375, 19));
    drawExpBtn_ = addButton(this, "BTN_037", Point(375, 19));
    if (!seatInfoTL_ || !line1InfoTL_ || !line2InfoTL_ || !changeRoleBtn_ || !enterSeatBtn_ || !drawExpBtn_) {
        return false;
    }
    // The enter and draw buttons share the spot at (375, 19), so showing both would stack them;
    // the draw button is the one visible at first.
    enterSeatBtn_->setVisible(false);
    // Hands the current priority to the seat menu and the grab button, which did not exist before
    // this init.
    setTouchPriority(getTouchPriority());
    return true;
}

void MeditationView::setTouchPriority(int priority) {
    DialogViewL::setTouchPriority(priority);
    // The null checks allow a call before init has made these children.
    if (seatMenu_) seatMenu_->setTouchPriority(priority - 1);
    if (roleInfo_) roleInfo_->getGrabSeatBtn()->setTouchPriority(priority - 1);
}

MeditationViewItem* MeditationView::seatAt(int index) const {
    engine::Array* seats = seatMenu_->getChildren();
    if (index < 0 || static_cast<unsigned>(index) >= seats->count()) return nullptr;
    return dynamic_cast<MeditationViewItem*>(seats->objectAtIndex(index));
}

int MeditationView::seatCount() const { return static_cast<int>(seatMenu_->getChildrenCount()); }

// Rows fill from the top while y grows upwards, so the last row sits at kBottomRowY. Seat 7 of 12
// has lastRow 2, column 2 and row 1, which gives x = 41.5 + 2 * 79 = 199.5 and y = 49 + 94 = 143.
Point MeditationView::_countPositionWithIndex(int index, int count) {
    const int lastRow = count > 0 ? (count - 1) / kSeatsPerRow : 0;
    const int column = index % kSeatsPerRow;
    const int row = index / kSeatsPerRow;
    return Point(kFirstColumnX + kColumnStep * column, kBottomRowY + kRowHeight * (lastRow - row));
}

// Twelve seats make three rows: 94 * 2 + 98 = 286. The top row's centre is then at 237 and its
// seats end at 282, which leaves the 4 point margin. No seats give height 0.
float MeditationView::contentHeightFor(int count) {
    if (count <= 0) return 0;
    return kRowHeight * ((count - 1) / kSeatsPerRow) + kLastRowExtra;
}

void MeditationView::reloadData() {
    if (!delegate_) return;
    roleInfo_->setVisible(false);
    // A negative count is taken as zero. Surplus seats go from the end, so the remaining ones keep
    // their indices and are reused.
    const int count = std::max(0, delegate_->numberOfItemInMeditationView(this));
    while (seatCount() > count) seatMenu_->removeChild(seatAt(seatCount() - 1), true);
    while (seatCount() < count) {
        MeditationViewItem* seat = MeditationViewItem::create();
        if (!seat) return;
        seat->setTarget(this, MENU_FN(MeditationView::onMeditationViewItemTouched));
        seatMenu_->addChild(seat);
    }
    const float height = contentHeightFor(count);
    content_->setContentSize(engine::Size(kContentWidth, height));
    seatMenu_->setContentSize(engine::Size(kContentWidth, height));
    for (int i = 0; i < count; ++i) {
        MeditationViewItem* seat = seatAt(i);
        // The tag is what a later touch reports to the delegate as the index, so it must match the
        // seat's place.
        seat->setTag(i);
        delegate_->setItemInMeditationViewAtIndex(this, i, seat);
        seat->setSelected(false);
        seat->setPosition(_countPositionWithIndex(i, count));
    }
    scrollView_->setNode(content_, false);
}

void MeditationView::reloadSeats(int from, int to) {
    if (!delegate_) return;
    // Rows are counted up from the bottom, so another number of seats can move every one of them;
    // refilling a range would not be enough.
    if (std::max(0, delegate_->numberOfItemInMeditationView(this)) != seatCount()) {
        reloadData();
        return;
    }
    // The range is clipped to the existing seats; an empty or reversed one changes nothing.
    from = std::max(from, 0);
    to = std::min(to, seatCount());
    for (int i = from; i < to; ++i) {
        MeditationViewItem* seat = seatAt(i);
        // The panel shows the chosen seat's occupant as he was: it goes with him.
        if (seat->isSelected()) {
            seat->setSelected(false);
            roleInfo_->setVisible(false);
        }
        delegate_->setItemInMeditationViewAtIndex(this, i, seat);
    }
}

void MeditationView::onMeditationViewItemTouched(engine::Object* sender) {
    auto* touched = dynamic_cast<MeditationViewItem*>(sender);
    if (!touched) return;
    // Clearing every seat first leaves the touched one as the single choice; touching it again
    // keeps it chosen.
    for (int i = 0; i < seatCount(); ++i) seatAt(i)->setSelected(false);
    touched->setSelected(true);
    if (touched->isBlank()) {
        roleInfo_->setVisible(false);
    } else {
        roleInfo_->setMeditationRoleInfo(touched->getName(), touched->getLevel(), touched->getProfession(),
                                         !hasRecord_);
        // A seat's position is its centre and the panel's anchor its bottom middle, so 45 points
        // down lines up the bottom edges: a seat centred at y 143 puts the panel at 98. Both use
        // the same coordinates because the menu lies at the content's origin.
        roleInfo_->setPosition(touched->getPosition() - Point(0, kPanelBelowCentre));
        // The button carries the occupant's record, so a handler of its press can read it from
        // there.
        roleInfo_->getGrabSeatBtn()->setUserObject(touched->getDataObj());
        roleInfo_->setVisible(true);
    }
    // Told last, for blank seats too, when the choice and the panel are already up to date.
    if (delegate_) delegate_->itemInMeditationViewTouched(this, touched->getTag(), touched);
}
