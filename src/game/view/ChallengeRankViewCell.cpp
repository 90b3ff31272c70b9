/*
 * Lays out one table row around a vertical centre line: a date label on top and five lines of
 * caption and name. init fills in the captions for good, while the date and the names start empty
 * and are set later through dateTL_ and names_.
 */
#include "game/view/ChallengeRankViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/view/control/ControlParts.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

constexpr float kCentreLine = 164;
constexpr float kTextSize = 11;
constexpr float kPlaceOffset = 7;
const engine::Rgb kPlaceColour{180, 200, 230};
const char* const kPlaceKeys[ChallengeRankViewCell::kPlaces] = {"V_CHALLENGE_021", "V_CHALLENGE_022",
                                                                 "V_CHALLENGE_023", "V_CHALLENGE_024",
                                                                 "V_CHALLENGE_025"};

}  // namespace

bool ChallengeRankViewCell::init() {
    if (!initWithNode(nullptr, nullptr)) return false;
    setContentSize(engine::Size(2 * kCentreLine, 75));
    dateTL_ = addLabel(this, "", kTextSize, kWhite, Point(kCentreLine, 63), Point(0.5f, 0));
    if (!dateTL_) return false;
    for (unsigned place = 0; place < kPlaces; ++place) {
        // Place 0 sits at y 48 and place 4 at 48 - 48 = 0, the cell's bottom edge. Captions end at
        // x 157 and names start at 171.
        const float y = 48 - 12 * static_cast<float>(place);
        addLabel(this, LOC_TEXT(kPlaceKeys[place]), kTextSize, kPlaceColour, Point(kCentreLine - kPlaceOffset, y),
                 kBottomRight);
        names_[place] = addLabel(this, "", kTextSize, kPlaceColour, Point(kCentreLine + kPlaceOffset, y), kBottomLeft);
        if (!names_[place]) return false;
    }
    return true;
}

void ChallengeRankViewCell::setName(int index, const std::string& text) {
    // Casting kPlaces keeps the comparison signed; a negative index is dropped before it can reach
    // the array.
    if (index < 0 || index >= static_cast<int>(kPlaces)) return;
    names_[index]->setString(text);
}
