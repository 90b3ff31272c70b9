#pragma once
// The view of the multi-draw result, a whole page (420 x 256): ten flip cards in
// two rows of five inside a frame, the draw's name above, the continue and return
// buttons below.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Array;
}

class MercenaryMultiDrawView : public DialogViewL {
public:
    static constexpr unsigned kCardCount = 10;
    // Card i of the array starts its flip i times this many seconds after a refresh.
    static constexpr float kFlipInterval = 0.65f;

    ENGINE_CREATE_FUNC(MercenaryMultiDrawView)
    ~MercenaryMultiDrawView() override;
    bool init() override;

    // The ten cards, the first row's five left to right, then the second row's
    // (retained).
    virtual engine::Array* getMercenaryCards() const { return mercenaryCards_; }
    virtual ce::CELabelTTFStroke* getDrawNameTL() const { return drawNameTL_; }
    virtual ce::CEButton* getContinueDrawBtn() const { return continueDrawBtn_; }
    virtual ce::CEButton* getReturnBtn() const { return returnBtn_; }

private:
    engine::Array* mercenaryCards_ = nullptr;
    ce::CELabelTTFStroke* drawNameTL_ = nullptr;  // children
    ce::CEButton* continueDrawBtn_ = nullptr;
    ce::CEButton* returnBtn_ = nullptr;
};
