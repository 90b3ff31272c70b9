#pragma once
// The top block of the challenge detail (392 x 50): the event's icon, its
// remaining time under the time caption, and the points under their caption. The
// join-clan button shares the place of the points: the detail shows one of them.

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Sprite;
}

class ChallengeTimeItem : public engine::Node {
public:
    static constexpr float kHeight = 50;

    ENGINE_CREATE_FUNC(ChallengeTimeItem)
    bool init() override;

    virtual engine::Sprite* getIconImage() const { return iconImage_; }
    virtual ce::CELabelTTFStroke* getPointNameTL() const { return pointNameTL_; }
    virtual ce::CELabelTTFStroke* getPointTL() const { return pointTL_; }
    virtual ce::CEButton* getJoinClanBtn() const { return joinClanBtn_; }
    virtual ce::CELabelTTFStroke* getTimeTL() const { return timeTL_; }

private:
    engine::Sprite* iconImage_ = nullptr;  // children
    ce::CELabelTTFStroke* pointNameTL_ = nullptr;
    ce::CELabelTTFStroke* pointTL_ = nullptr;
    ce::CEButton* joinClanBtn_ = nullptr;
    ce::CELabelTTFStroke* timeTL_ = nullptr;
};
