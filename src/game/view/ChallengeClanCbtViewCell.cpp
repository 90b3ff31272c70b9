/*
 * Makes a row of two empty labels side by side, at x 14 and 178, to be filled later; init fails if
 * either is missing.
 */
#include "game/view/ChallengeClanCbtViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/view/control/ControlParts.h"

using namespace control_parts;
using engine::Point;

namespace {

const engine::Rgb kTextColour{180, 200, 230};

}  // namespace

bool ChallengeClanCbtViewCell::init() {
    if (!initWithNode(nullptr, nullptr)) return false;
    nameTL_ = addLabel(this, "", 11, kTextColour, Point(14, 0), kBottomLeft);
    pointTL_ = addLabel(this, "", 11, kTextColour, Point(178, 0), kBottomLeft);
    return nameTL_ && pointTL_;
}
