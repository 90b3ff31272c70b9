#pragma once
// The attribute panel of one figure (role info): the hit-point and magic-point bars
// titled "current/maximum", and eight combat values in boxes, critical, hit, dodge
// and itd with a percent sign. All values are the figure's attribute totals.
//
// Layout: 164 x 130. Captions ("Arial" 11, (210, 180, 140)) by their bottom-left
// corner, each value 24 points right of its caption on the same base line:
//   (0, 120) hit points   bar, 132 long, red       (0, 100) magic points  bar, blue
//   (0, 76)  attack        (82, 76) hit
//   (0, 56)  defense       (82, 56) dodge
//   (0, 36)  critical      (82, 36) itd
//   (0, 16)  speed         (82, 16) move
// Value boxes are 54 x 16. The panel takes no touches unless a screen turns them
// on; then it claims every touch that begins.

#include "common/ce/CEView.h"

class FigureVO;
class ItemLabel;
namespace ce {
class CEProgress;
}

class RIControl : public CEView {
public:
    ENGINE_CREATE_FUNC(RIControl)
    ~RIControl() override;
    bool init() override;

    // Each part is a retained child, set once at init; none before.
    virtual ce::CEProgress* getHPBar() const { return hpBar_; }
    virtual void setHPBar(ce::CEProgress* bar);
    virtual ce::CEProgress* getMPBar() const { return mpBar_; }
    virtual void setMPBar(ce::CEProgress* bar);
    virtual ItemLabel* getAttackVL() const { return attackVL_; }
    virtual void setAttackVL(ItemLabel* box);
    virtual ItemLabel* getDefenseVL() const { return defenseVL_; }
    virtual void setDefenseVL(ItemLabel* box);
    virtual ItemLabel* getCriticalVL() const { return criticalVL_; }
    virtual void setCriticalVL(ItemLabel* box);
    virtual ItemLabel* getSpeedVL() const { return speedVL_; }
    virtual void setSpeedVL(ItemLabel* box);
    virtual ItemLabel* getHitVL() const { return hitVL_; }
    virtual void setHitVL(ItemLabel* box);
    virtual ItemLabel* getJoukVL() const { return joukVL_; }
    virtual void setJoukVL(ItemLabel* box);
    virtual ItemLabel* getItdVL() const { return itdVL_; }
    virtual void setItdVL(ItemLabel* box);
    virtual ItemLabel* getMoveVL() const { return moveVL_; }
    virtual void setMoveVL(ItemLabel* box);

    // Shows the figure's values; a current value above its maximum shows as the
    // maximum (a full bar).
    void refreshByFigure(FigureVO* figure);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    ce::CEProgress* hpBar_ = nullptr;  // each retained
    ce::CEProgress* mpBar_ = nullptr;
    ItemLabel* attackVL_ = nullptr;
    ItemLabel* defenseVL_ = nullptr;
    ItemLabel* criticalVL_ = nullptr;
    ItemLabel* speedVL_ = nullptr;
    ItemLabel* hitVL_ = nullptr;
    ItemLabel* joukVL_ = nullptr;
    ItemLabel* itdVL_ = nullptr;
    ItemLabel* moveVL_ = nullptr;
};
