#pragma once
// One seat of the meditation ground: a menu item of 75 x 90 points, anchored at
// its centre, on the seat picture "meditation_seat.png". An occupied seat adds the
// halo "meditation_aureole.png" and the occupant's picture over it, all centred. A
// new seat is blank.
//
// The seat keeps the occupant's name, profession and level texts and its record
// (retained, released with the seat). Its selected flag is the screen's choice of
// seat, apart from the menu's pressed tracking: a selected occupied seat draws the
// halo and the occupant at opacity 80.

#include <string>

#include "engine/menu/MenuItem.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

class MeditationViewItem : public engine::MenuItem {
public:
    static constexpr float kWidth = 75;
    static constexpr float kHeight = 90;
    static constexpr uint8_t kSelectedOpacity = 80;

    ENGINE_CREATE_FUNC(MeditationViewItem)
    ~MeditationViewItem() override;
    bool init() override;

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getProfession() const { return profession_; }
    void setProfession(const std::string& profession) { profession_ = profession; }
    const std::string& getLevel() const { return level_; }
    void setLevel(const std::string& level) { level_ = level; }
    engine::Object* getDataObj() const { return dataObj_; }
    void setDataObj(engine::Object* data);

    bool isSelected() const { return seatSelected_; }
    void setSelected(bool selected);
    bool isBlank() const { return blank_; }

    // Occupied: the halo (made when missing) and the occupant in `frame`.
    void setSeatWithSpriteFrame(engine::SpriteFrame* frame);
    // Blank again: the halo and the occupant hidden.
    void setBlankSeat();

    engine::Sprite* getSeatSprite() const { return seat_; }
    engine::Sprite* getAureoleSprite() const { return aureole_; }
    engine::Sprite* getRoleSprite() const { return role_; }

    void describe(engine::DumpFields& fields) const override;

private:
    void paintSelection();

    std::string name_;
    std::string profession_;
    std::string level_;
    engine::Object* dataObj_ = nullptr;  // retained
    bool seatSelected_ = false;
    bool blank_ = true;
    engine::Sprite* seat_ = nullptr;  // children
    engine::Sprite* aureole_ = nullptr;
    engine::Sprite* role_ = nullptr;
};
