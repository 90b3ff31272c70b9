#pragma once
// The character screen's view, the left half page (210 x 256) of the character tab
// bar: the figure's name, its profession line, the experience and fitness bars, the
// attribute panel and the role bar. The experience bar and the profession label
// share a line; the controller shows one of them by its state, and fills and shows
// or hides every child.
//
// The view claims every touch that starts at its priority (-200, one by one) and
// posts each as a CETouchEvent in world coordinates on its own dispatcher, so the
// controller can show the attribute tooltips.

#include "game/view/control/DialogView.h"

namespace ce {
class CELabelTTFStroke;
class CEProgress;
}  // namespace ce
class RIControl;
class RoleBar;

class RoleInfoView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(RoleInfoView)
    ~RoleInfoView() override;
    bool init() override;

    virtual ce::CELabelTTFStroke* getNameLabel() const { return nameLabel_; }
    virtual void setNameLabel(ce::CELabelTTFStroke* label);
    virtual ce::CELabelTTFStroke* getProLabel() const { return proLabel_; }
    virtual void setProLabel(ce::CELabelTTFStroke* label);
    virtual ce::CEProgress* getExpBar() const { return expBar_; }
    virtual void setExpBar(ce::CEProgress* bar);
    virtual ce::CELabelTTFStroke* getFitnessTL() const { return fitnessTL_; }
    virtual void setFitnessTL(ce::CELabelTTFStroke* label);
    virtual ce::CEProgress* getFitnessBar() const { return fitnessBar_; }
    virtual void setFitnessBar(ce::CEProgress* bar);
    virtual RIControl* getRIControl() const { return riControl_; }
    virtual void setRIControl(RIControl* control);
    virtual RoleBar* getRoleBar() const { return roleBar_; }
    virtual void setRoleBar(RoleBar* bar);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void postTouch(const char* name, engine::Touch* touch);

    // Retained, and children of the view once laid out.
    ce::CELabelTTFStroke* nameLabel_ = nullptr;
    ce::CELabelTTFStroke* proLabel_ = nullptr;
    ce::CEProgress* expBar_ = nullptr;
    ce::CELabelTTFStroke* fitnessTL_ = nullptr;
    ce::CEProgress* fitnessBar_ = nullptr;
    RIControl* riControl_ = nullptr;
    RoleBar* roleBar_ = nullptr;
};
