/*
 * Builds a row from its background pair and two labels; the data pointer plays no part in that and
 * stays null until setData.
 */
#include "game/view/CultivationViewCell.h"

#include "engine/base/Create.h"
#include "game/view/control/ControlParts.h"

using control_parts::kBottomLeft;
using control_parts::kWhite;

CultivationViewCell* CultivationViewCell::createWithTitles(const std::string& title, const std::string& level) {
    auto* cell = new CultivationViewCell();
    return engine::autoreleased(cell, cell->initWithTitles(title, level));
}

bool CultivationViewCell::initWithTitles(const std::string& title, const std::string& level) {
    // The background has to succeed before the labels are added. At 32 high it leaves 4 points
    // free in the list's 36 point row.
    if (!initWithFrameName("item_bg_005_normal.png", "item_bg_005_hl.png", engine::Size(kWidth, kHeight))) {
        return false;
    }
    cultivationTL_ = control_parts::addLabel(this, title, 11, kWhite, engine::Point(40, 11), kBottomLeft);
    levelTL_ = control_parts::addLabel(this, level, 11, kWhite, engine::Point(136, 11), kBottomLeft);
    return cultivationTL_ && levelTL_;
}
