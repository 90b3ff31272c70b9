#pragma once
// The view of the dragon arena page: a whole panel (420 x 256) with four places on
// the painted background and the bottom line of the challenges counted, the time
// left and the clear button. It is a layout only: the controller fills nothing.

#include "game/view/control/DialogView.h"

class DragonArenaInfo;
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce

class DragonArenaView : public DialogViewL {
public:
    static constexpr int kPlaces = 4;

    ENGINE_CREATE_FUNC(DragonArenaView)
    bool init() override;

    virtual DragonArenaInfo* getArenaInfo1() const { return places_[0]; }
    virtual DragonArenaInfo* getArenaInfo2() const { return places_[1]; }
    virtual DragonArenaInfo* getArenaInfo3() const { return places_[2]; }
    virtual DragonArenaInfo* getArenaInfo4() const { return places_[3]; }
    virtual ce::CEButton* getClearBtn() const { return clearBtn_; }
    virtual ce::CELabelTTFStroke* getInfo1Label() const { return info1Label_; }
    virtual ce::CELabelTTFStroke* getInfo2Label() const { return info2Label_; }

private:
    DragonArenaInfo* places_[kPlaces] = {nullptr, nullptr, nullptr, nullptr};  // children
    ce::CEButton* clearBtn_ = nullptr;
    ce::CELabelTTFStroke* info1Label_ = nullptr;
    ce::CELabelTTFStroke* info2Label_ = nullptr;
};
