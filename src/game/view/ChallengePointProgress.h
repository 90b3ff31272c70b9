#pragma once
// The point bar of the challenge detail (392 x 25): the player's points against
// the first three point-award thresholds t1 < t2 < t3. Each third of the bar
// covers one threshold interval, whatever its size; a threshold reached shows its
// number in green and its mark reached. Thresholds that do not rise from above 0
// are refused (asserted) and the bar keeps what it showed. A value set again
// changes nothing.

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace ce {
class CELabelTTFStroke;
class CEProgress;
}  // namespace ce
namespace engine {
class Sprite;
}

class ChallengePointProgress : public engine::Node {
public:
    static constexpr float kWidth = 392;
    static constexpr float kHeight = 25;

    ENGINE_CREATE_FUNC(ChallengePointProgress)
    bool init() override;

    // When different from the held points: stores them and redraws.
    void setProgressPoint(unsigned point);
    // When any of the three differs: stores them and redraws.
    void setPregressNum(unsigned t1, unsigned t2, unsigned t3);

    unsigned getPoint() const { return point_; }
    // None without the bar's pictures.
    ce::CEProgress* getBar() const { return bar_; }
    ce::CELabelTTFStroke* getNumberTL(unsigned index) const { return index < 3 ? numbers_[index] : nullptr; }
    engine::Sprite* getMark(unsigned index) const { return index < 3 ? marks_[index] : nullptr; }

private:
    void _update();

    ce::CEProgress* bar_ = nullptr;  // children
    ce::CELabelTTFStroke* numbers_[3] = {};
    engine::Sprite* marks_[3] = {};
    unsigned point_ = 0;
    unsigned t1_ = 1;
    unsigned t2_ = 2;
    unsigned t3_ = 3;
};
