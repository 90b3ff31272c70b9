/*
 * Lays out four empty labels in columns on one line, for the table's data source to fill through
 * the getters. After a true init() none of them is null.
 */
#include "game/view/RankViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/view/RankView.h"
#include "game/view/control/ControlParts.h"

using namespace control_parts;

namespace {
constexpr float kSize = 9;
const engine::Rgb kColour{180, 200, 230};
// Half of RankView::kRowHeight, 22; the two have to change together.
constexpr float kMiddle = 11;
}  // namespace

bool RankViewCell::init() {
    if (!initWithNode(nullptr, nullptr)) return false;
    setContentSize(engine::Size(RankView::kRowWidth, RankView::kRowHeight));
    rankTL_ = addLabel(this, "", kSize, kColour, engine::Point(7, kMiddle), kLeftMiddle);
    nameTL_ = addLabel(this, "", kSize, kColour, engine::Point(40, kMiddle), kLeftMiddle);
    numberTL_ = addLabel(this, "", kSize, kColour, engine::Point(132, kMiddle), kLeftMiddle);
    profeTL_ = addLabel(this, "", kSize, kColour, engine::Point(156, kMiddle), kLeftMiddle);
    if (!rankTL_ || !nameTL_ || !numberTL_ || !profeTL_) return false;
    // Starts hidden, so a board that uses the column must show it itself.
    profeTL_->setVisible(false);
    return true;
}
