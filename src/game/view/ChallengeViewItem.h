#pragma once
// An entry of the challenge screen (392 x 60): the event's icon, its name, the
// caption and text of its remaining time, and the button to its detail.

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Sprite;
}

class ChallengeViewItem : public engine::Node {
public:
    static constexpr float kHeight = 60;

    ENGINE_CREATE_FUNC(ChallengeViewItem)
    bool init() override;

    virtual ce::CEButton* getViewDetailBtn() const { return viewDetailBtn_; }
    virtual engine::Sprite* getIconImage() const { return iconImage_; }
    virtual ce::CELabelTTFStroke* getNameTL() const { return nameTL_; }
    // Empty until the first tick after the events came.
    virtual ce::CELabelTTFStroke* getTimeTL() const { return timeTL_; }

private:
    ce::CEButton* viewDetailBtn_ = nullptr;  // children
    engine::Sprite* iconImage_ = nullptr;
    ce::CELabelTTFStroke* nameTL_ = nullptr;
    ce::CELabelTTFStroke* timeTL_ = nullptr;
};
