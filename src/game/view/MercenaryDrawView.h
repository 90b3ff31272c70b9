#pragma once
// The view of the single-draw result, a whole page (420 x 256): the draw's name
// above a frame with the drawn mercenary's tile, name and five element, its
// attribute panel and its skill slots; the continue and return buttons below.

#include "game/view/control/DialogView.h"

class GridTileItem;
class OnFightSkillsControl;
class RIControl;
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce

class MercenaryDrawView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(MercenaryDrawView)
    bool init() override;

    virtual ce::CELabelTTFStroke* getDrawNameTL() const { return drawNameTL_; }
    virtual GridTileItem* getGtItem() const { return gtItem_; }
    virtual ce::CELabelTTFStroke* getNameLabel() const { return nameLabel_; }
    virtual ce::CELabelTTFStroke* getProLabel() const { return proLabel_; }
    // None when its pictures are missing.
    virtual RIControl* getRIControl() const { return riControl_; }
    virtual OnFightSkillsControl* getOnFightSkillsControl() const { return onFightSkillsControl_; }
    virtual ce::CEButton* getContinueDrawBtn() const { return continueDrawBtn_; }
    virtual ce::CEButton* getReturnBtn() const { return returnBtn_; }

private:
    ce::CELabelTTFStroke* drawNameTL_ = nullptr;  // children
    GridTileItem* gtItem_ = nullptr;
    ce::CELabelTTFStroke* nameLabel_ = nullptr;
    ce::CELabelTTFStroke* proLabel_ = nullptr;
    RIControl* riControl_ = nullptr;
    OnFightSkillsControl* onFightSkillsControl_ = nullptr;
    ce::CEButton* continueDrawBtn_ = nullptr;
    ce::CEButton* returnBtn_ = nullptr;
};
