#pragma once
// The view of the dice game's detail and start panel: a half page (210 x 256). The
// reward line of the chosen game at the top, a framed text area, the price of a
// paid play (caption, currency icon, amount) or the free plays left on one line,
// and the start button.
//
//   reward line (16, 226) by its left middle
//   frame "bg_rect_001_9scale.png" 188 x 186 and text area 172 x 170, centred at (105, 145)
//   caption "V_DICEDETAIL_001" (16, 42), icon (45, 42), amount 128 x 16 (65, 42), all by
//   their left middle; the free plays' line centred at (105, 42)
//   start button "BTN_021" centred at (105, 20)

#include "game/view/control/DialogView.h"

class ItemLabel;
class RTLabel;
namespace ce {
class CEButton;
class CELabelTTFStroke;
class CETextScrollView;
}  // namespace ce
namespace engine {
class Sprite;
}

class DiceDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(DiceDetailView)
    bool init() override;

    virtual ce::CETextScrollView* getTextScrollView() const { return textScrollView_; }
    virtual ce::CELabelTTFStroke* getRemainInfoTL() const { return remainInfoTL_; }
    virtual ce::CELabelTTFStroke* getCostTL() const { return costTL_; }
    virtual engine::Sprite* getCostSp() const { return costSp_; }
    virtual ItemLabel* getCostIL() const { return costIL_; }
    virtual ce::CEButton* getStartBtn() const { return startBtn_; }
    virtual RTLabel* getRtLabel() const { return rtLabel_; }

private:
    ce::CETextScrollView* textScrollView_ = nullptr;  // children
    ce::CELabelTTFStroke* remainInfoTL_ = nullptr;
    ce::CELabelTTFStroke* costTL_ = nullptr;
    engine::Sprite* costSp_ = nullptr;
    ItemLabel* costIL_ = nullptr;
    ce::CEButton* startBtn_ = nullptr;
    RTLabel* rtLabel_ = nullptr;
};
