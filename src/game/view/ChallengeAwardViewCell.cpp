/*
 * Builds a rank row once in init and refills its awards through setAwardTL, which may run again
 * whenever the row shows another rank. The caption is kept apart, so the caller sets both.
 */
#include "game/view/ChallengeAwardViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kBackground = "item_bg_006_normal.png";
const engine::Size kSize(328, 42);
constexpr float kTextSize = 11;

}  // namespace

bool ChallengeAwardViewCell::init() {
    if (!initWithFrameName(kBackground, "", kSize)) return false;
    // Only logged: the cell works without its background, but not without the caption or the award
    // row.
    if (!getNormalBg()) engine::warn("ChallengeAwardViewCell: no background %s", kBackground);
    rankNumTL_ = addLabel(this, "", kTextSize, kCaption, Point(6, 22), kBottomLeft);
    awardRow_ = ce::CENodeLayouter::createWithGap(true, kAwardGap, ce::kCEAlignmentCenter);
    if (!rankNumTL_ || !awardRow_) return false;
    EngineUtil::addChildToParent(awardRow_, this, Point(6, 4), kBottomLeft);
    return true;
}

// Needs a successful init, since awardRow_ is used unchecked.
void ChallengeAwardViewCell::setAwardTL(const std::vector<std::string>& texts) {
    awardRow_->removeAllChildren();
    engine::Array* labels = engine::Array::create();
    for (const std::string& text : texts) {
        // A label that cannot be made is left out and the others close up.
        if (ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(text, kTextSize, kWhite, kFont)) {
            labels->addObject(label);
        }
    }
    awardRow_->addChildren(labels);
    // Removing lays out nothing: an emptied row must not keep the old size.
    if (labels->count() == 0) awardRow_->reLayout();
}
