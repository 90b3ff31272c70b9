/*
 * Builds a clan row whose labels start empty, to be filled through the getters and
 * setMemberRTLWithNum().
 */
#include "game/view/ClanListViewCell.h"

#include <algorithm>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/view/ClanListView.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kNormal = "item_bg_005_normal.png";
const char* const kTouched = "item_bg_005_hl.png";
constexpr float kHeight = 36;
constexpr float kNameSize = 11;
constexpr float kShaikhSize = 9;
constexpr float kCountSize = 11;

}  // namespace

ClanListViewCell* ClanListViewCell::create() {
    auto* cell = new ClanListViewCell();
    // Only a cell whose init() succeeded goes to the autorelease pool. A failed one was never
    // pooled, so it is deleted directly.
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool ClanListViewCell::init() {
    if (!initWithFrameName(kNormal, kTouched, engine::Size(ClanListView::kRowWidth, kHeight))) return false;
    clanNameTL_ = addLabel(this, "", kNameSize, kWhite, Point(4, 17), kBottomLeft);
    addLabel(this, LOC_TEXT("V_CLANLIST_001"), kShaikhSize, kSecondary, Point(4, 3), kBottomLeft);
    // The caption starts at x 4 and the name at x 28, which leaves the translated caption 24
    // units.
    shaikhNameTL_ = addLabel(this, "", kShaikhSize, kSecondary, Point(28, 3), kBottomLeft);
    memberRTL_ = addRichLabel(this, Point(172, 17), kBottomRight);
    return clanNameTL_ && shaikhNameTL_ && memberRTL_;
}

void ClanListViewCell::setMemberRTLWithNum(int count) {
    if (!memberRTL_) return;
    // The arguments are two pairs of colour and size and then the count, in the order the
    // localised format has to expect. A count of -3 is shown as 0.
    memberRTL_->setString(LOC_FORMAT("V_CLANLIST_002", "0xd2b48c", static_cast<double>(kCountSize), "0xffffff",
                                     static_cast<double>(kCountSize), std::max(count, 0)));
}
