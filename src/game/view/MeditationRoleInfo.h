#pragma once
// The occupant panel of a touched meditation seat: a node anchored at its bottom
// middle, hidden at first, on the scale-9 frame "bg_rect_002.png" that takes its
// size. It reads the occupant's name, below it the level and profession, and at
// the bottom the grab button ("BTN_035"), shown only to a player without a seat:
// 75 x 52 points with the button, 75 x 33 without.

#include <string>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class NineSlice;
}

class MeditationRoleInfo : public engine::Node {
public:
    static constexpr float kWidth = 75;
    static constexpr float kHeightWithButton = 52;
    static constexpr float kHeightWithoutButton = 33;

    ENGINE_CREATE_FUNC(MeditationRoleInfo)
    bool init() override;

    ce::CEButton* getGrabSeatBtn() const { return grabSeatBtn_; }
    ce::CELabelTTFStroke* getNameTL() const { return nameTL_; }
    ce::CELabelTTFStroke* getInfoTL() const { return infoTL_; }

    // The name, "<line2a> <line2b>" below it, and the button shown or not; the panel
    // is laid out anew only when the button's visibility changes.
    void setMeditationRoleInfo(const std::string& name, const std::string& line2a, const std::string& line2b,
                               bool showButton);

private:
    void layOut(bool withButton);

    ce::CELabelTTFStroke* nameTL_ = nullptr;  // children
    ce::CELabelTTFStroke* infoTL_ = nullptr;
    ce::CEButton* grabSeatBtn_ = nullptr;
    engine::NineSlice* background_ = nullptr;
};
