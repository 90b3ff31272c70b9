/*
 * Builds an offer row with fixed positions and blank texts, to be filled for each offer. Plain
 * texts are set through the label getters, whereas the prices go through setPrice, which turns
 * numbers, colours and an icon name into markup. The init method must have succeeded first,
 * because setPrice uses both price labels unchecked.
 */
#include "game/view/MallViewSpecialInfoCell.h"

#include <cstdio>
#include <string>

#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kNormalFrame = "item_bg_005_normal.png";
const char* const kTouchedFrame = "item_bg_005_hl.png";
constexpr float kPriceSize = 8;
constexpr unsigned kListPriceColour = 0x9b9b9b;  // 155, 155, 155
constexpr unsigned kOnsalePriceColour = 0x00ff00;

// Six digits with leading zeros keep the colour's full width: 0x00ff00 becomes "0x00ff00", not
// "0xff00". Even an eight-digit value fits the buffer.
std::string colourText(unsigned rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%06x", "0x", rgb);
    return text;
}

RTLabel* addPriceLabel(engine::Node* parent, const Point& position, const Point& anchor) {
    RTLabel* label = RTLabel::create("");
    EngineUtil::addChildToParent(label, parent, position, anchor);
    return label;
}

}  // namespace

bool MallViewSpecialInfoCell::init() {
    if (!initWithFrameName(kNormalFrame, kTouchedFrame, engine::Size(160, 44))) return false;
    name_ = addLabel(this, "", 10, kWhite, Point(44, 34), kLeftMiddle);
    addLabel(this, LOC_TEXT("V_MALL_001"), 8, kWhite, Point(44, 20), kLeftMiddle);
    number_ = addLabel(this, "", 8, kWhite, Point(63, 20), kLeftMiddle);
    time_ = addLabel(this, "", 8, kWhite, Point(155, 20), kRightMiddle);
    // The list price is anchored at its left edge and the offer price at its right, so longer
    // prices grow towards the middle of the row.
    listPrice_ = addPriceLabel(this, Point(44, 9), kLeftMiddle);
    onsalePrice_ = addPriceLabel(this, Point(155, 9), kRightMiddle);
    tile_ = addTile(this, Point(4, 22), kLeftMiddle);
    return true;
}

void MallViewSpecialInfoCell::setPrice(unsigned listPrice, unsigned onsalePrice, int currency) {
    // Each text is markup with six places: colour, size, icon, colour, size, price.
    const std::string icon = GameUtil::getCurrencyImageName(currency);
    const double size = kPriceSize;
    const std::string grey = colourText(kListPriceColour);
    const std::string green = colourText(kOnsalePriceColour);
    // Colour and size are passed twice, once for the icon and once for the number; the argument
    // order must match the places in the localized text.
    listPrice_->setString(LOC_FORMAT("V_MALL_002", grey, size, icon, grey, size, listPrice));
    onsalePrice_->setString(LOC_FORMAT("V_MALL_003", green, size, icon, green, size, onsalePrice));
}
