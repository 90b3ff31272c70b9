#pragma once
// The view of the mercenary inn, a whole page (420 x 256): above, the multi-draw
// panel with the five cards of what it may bring, its caption, price and button;
// below, the three single draws (normal, excellent, perfect), each an option with
// its name, description, count-down line, price and draw button.

#include <cstdint>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "game/view/control/DialogView.h"

class MercenaryCard;
class RTLabel;
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Array;
}

// One single draw. The refresh inn type tells how its next draw goes: 0 free,
// 1 paid; the cd remains second what is left of its free-draw count-down (0 or
// less: none runs).
class MercenaryInnViewItem : public engine::Node {
public:
    static constexpr int kFreeDraw = 0;
    static constexpr int kPaidDraw = 1;

    ENGINE_CREATE_FUNC(MercenaryInnViewItem)
    bool init() override;

    virtual int getRefreshInnType() const { return refreshInnType_; }
    virtual void setRefreshInnType(int type) { refreshInnType_ = type; }
    virtual int64_t getCdRemainsSecond() const { return cdRemainsSecond_; }
    virtual void setCdRemainsSecond(int64_t seconds) { cdRemainsSecond_ = seconds; }
    virtual ce::CELabelTTFStroke* getDrawName() const { return drawName_; }
    virtual ce::CELabelTTFStroke* getDrawInfo() const { return drawInfo_; }
    virtual ce::CELabelTTFStroke* getFreeDrawRemainTime() const { return freeDrawRemainTime_; }
    virtual RTLabel* getDrawPrice() const { return drawPrice_; }
    virtual ce::CEButton* getDrawBtn() const { return drawBtn_; }

private:
    int refreshInnType_ = kPaidDraw;
    int64_t cdRemainsSecond_ = 0;
    ce::CELabelTTFStroke* drawName_ = nullptr;  // children
    ce::CELabelTTFStroke* drawInfo_ = nullptr;
    ce::CELabelTTFStroke* freeDrawRemainTime_ = nullptr;
    RTLabel* drawPrice_ = nullptr;
    ce::CEButton* drawBtn_ = nullptr;
};

class MercenaryInnView : public DialogViewL {
public:
    static constexpr unsigned kCardCount = 5;

    ENGINE_CREATE_FUNC(MercenaryInnView)
    ~MercenaryInnView() override;
    bool init() override;

    // The five static cards, left to right (retained).
    virtual engine::Array* getMercenaryCards() const { return mercenaryCards_; }
    virtual RTLabel* getMultiDrawPrice() const { return multiDrawPrice_; }
    virtual ce::CEButton* getMultiDrawBtn() const { return multiDrawBtn_; }
    virtual MercenaryInnViewItem* getNormalDrawItem() const { return normalDrawItem_; }
    virtual MercenaryInnViewItem* getExcellentDrawItem() const { return excellentDrawItem_; }
    virtual MercenaryInnViewItem* getPerfectDrawItem() const { return perfectDrawItem_; }

private:
    engine::Array* mercenaryCards_ = nullptr;
    RTLabel* multiDrawPrice_ = nullptr;  // children
    ce::CEButton* multiDrawBtn_ = nullptr;
    MercenaryInnViewItem* normalDrawItem_ = nullptr;
    MercenaryInnViewItem* excellentDrawItem_ = nullptr;
    MercenaryInnViewItem* perfectDrawItem_ = nullptr;
};
