/*
 * Shows points against three thresholds as a bar, three marks and three numbers. Both setters
 * store their values and go through _update, which recomputes the whole display from the four held
 * numbers. init only places the parts, and the bar is the one part that may be missing afterwards.
 */
#include "game/view/ChallengePointProgress.h"

#include <string>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using engine::Point;

namespace {

const char* const kBarFrame = "progress_fg_005.png";
const char* const kTroughFrame = "progress_bg_002.png";
const char* const kOpenMark = "progress_unsec_001.png";
const char* const kReachedMark = "progress_sec_001.png";
constexpr float kBarMiddle = 7;
constexpr float kNumberTop = 25;
constexpr float kNumberSize = 11;
// A third of the bar in percent, as the bar has always been filled.
constexpr float kThird = 33.333332f;
constexpr float kTwoThirds = 66.666664f;
const engine::Rgb kReached = engine::colors::green;
const engine::Rgb kOpen = engine::colors::white;

}  // namespace

bool ChallengePointProgress::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(control_parts::kCentre);

    // Without its pictures the bar is left out; the numbers and marks still show.
    bar_ = ce::CEProgress::createWithFrameNames(kBarFrame, kTroughFrame, "", false, Point(2, 2));
    if (bar_) {
        bar_->setTotalLength(kWidth);
        bar_->ignoreAnchorPointForPosition(false);
        EngineUtil::addChildToParent(bar_, this, Point(0, kBarMiddle), control_parts::kLeftMiddle);
    } else {
        engine::warn("ChallengePointProgress: no bar (%s, %s)", kBarFrame, kTroughFrame);
    }

    const float xs[3] = {kWidth / 3, kWidth * 2 / 3, kWidth};
    // The first two marks are centred on their thirds (about 130.7 and 261.3). The last has an
    // anchor x above 1, which keeps it wholly left of the bar's end at 392.
    const Point markAnchors[3] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {1.2f, 0.5f}};
    const Point numberAnchors[3] = {{0.8f, 1}, {1, 1}, {1.25f, 1}};
    for (unsigned i = 0; i < 3; ++i) {
        marks_[i] = EngineUtil::spriteOrEmpty(kOpenMark);
        EngineUtil::addChildToParent(marks_[i], this, Point(xs[i], kBarMiddle), markAnchors[i]);
        numbers_[i] = control_parts::addLabel(this, "", kNumberSize, kOpen, Point(xs[i], kNumberTop),
                                              numberAnchors[i]);
        if (!numbers_[i]) return false;
    }
    return true;
}

void ChallengePointProgress::setProgressPoint(unsigned point) {
    if (point == point_) return;
    point_ = point;
    _update();
}

// The values are stored before _update checks them, so after a refused set later point changes are
// refused too, until rising thresholds arrive.
void ChallengePointProgress::setPregressNum(unsigned t1, unsigned t2, unsigned t3) {
    if (t1 == t1_ && t2 == t2_ && t3 == t3_) return;
    t1_ = t1;
    t2_ = t2;
    t3_ = t3;
    _update();
}

void ChallengePointProgress::_update() {
    // The strict rise keeps the divisors below above zero and the unsigned differences from
    // wrapping. The return also covers builds in which the assertion does nothing.
    if (!(0 < t1_ && t1_ < t2_ && t2_ < t3_)) {
        ENGINE_ASSERT(false, "ChallengePointProgress: the thresholds must rise from above 0");
        return;
    }
    const unsigned thresholds[3] = {t1_, t2_, t3_};
    unsigned reached = 0;
    for (unsigned i = 0; i < 3; ++i) {
        numbers_[i]->setString(std::to_string(thresholds[i]));
        if (point_ >= thresholds[i]) ++reached;
    }
    for (unsigned i = 0; i < 3; ++i) {
        // As the thresholds rise, the reached ones are always the first ones, so a count is
        // enough.
        const bool done = i < reached;
        numbers_[i]->setColor(done ? kReached : kOpen);
        if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrame(done ? kReachedMark : kOpenMark)) {
            marks_[i]->setDisplayFrame(frame);
        }
    }
    const float p = static_cast<float>(point_);
    float percent = 100;
    if (reached == 0) {
        percent = p / static_cast<float>(t1_) * kThird;
    } else if (reached == 1) {
        // With thresholds 100, 300 and 1000, 200 points reach one threshold: 33.3 + 100 / 200 *
        // 33.3 gives 50 percent. 650 points reach two: 66.7 + 350 / 700 * 33.3 gives about 83.3.
        // From 1000 on it stays at 100.
        percent = kThird + (p - static_cast<float>(t1_)) / static_cast<float>(t2_ - t1_) * kThird;
    } else if (reached == 2) {
        percent = kTwoThirds + (p - static_cast<float>(t2_)) / static_cast<float>(t3_ - t2_) * kThird;
    }
    if (bar_) bar_->setProgressWithPercent(percent);
}
