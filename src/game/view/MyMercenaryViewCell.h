#pragma once
// A row of the own-mercenary list (185 x 62 on "bg_rect_010.png", touched
// "bg_rect_010_hl.png"): the mercenary's picture with its cultivated and mounted
// marks under it and the took mark over its corner; beside it the name with the
// stars, the growth bar, the five element and the feature; at the foot the
// evolution button and the take-or-stock button.
//
// The growth bar shows while the growth is above 0 and short of its maximum,
// filled by their ratio. A mark's picture changes only when what it says changes.

#include "ces/CEScrollView/CETableViewCell.h"

class GridTileItem;
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Sprite;
}

class MyMercenaryViewCell : public ce::CETableViewCell {
public:
    static constexpr float kWidth = 185;
    static constexpr float kHeight = 62;

    ENGINE_CREATE_FUNC(MyMercenaryViewCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getNameAndStarLevelTL() const { return nameAndStarLevelTL_; }
    virtual ce::CELabelTTFStroke* getFeTL() const { return feTL_; }
    virtual ce::CELabelTTFStroke* getFeatureTL() const { return featureTL_; }
    virtual GridTileItem* getSpiritItem() const { return spiritItem_; }
    virtual ce::CEButton* getEvolutionBtn() const { return evolutionBtn_; }
    virtual ce::CEButton* getMercenaryStateBtn() const { return mercenaryStateBtn_; }
    virtual float getCurrentEnergy() const { return currentEnergy_; }
    virtual void setCurrentEnergy(float value) { currentEnergy_ = value; }
    virtual float getMaxEnergy() const { return maxEnergy_; }
    virtual void setMaxEnergy(float value) { maxEnergy_ = value; }

    // The growth and what the next grade needs; the same two again change nothing.
    void setEnergyValue(int current, int max);
    void setMyMercenaryViewCellState(bool took, bool cultivated, bool mounted);

    engine::Sprite* getTookMark() const { return tookMark_; }
    engine::Sprite* getCultivatedMark() const { return cultivatedMark_; }
    engine::Sprite* getMountedMark() const { return mountedMark_; }
    engine::Sprite* getProgressBg() const { return progressBg_; }
    engine::Sprite* getProgressFg() const { return progressFg_; }

private:
    void _updateProgress();

    ce::CELabelTTFStroke* nameAndStarLevelTL_ = nullptr;  // children
    ce::CELabelTTFStroke* feTL_ = nullptr;
    ce::CELabelTTFStroke* featureTL_ = nullptr;
    GridTileItem* spiritItem_ = nullptr;
    ce::CEButton* evolutionBtn_ = nullptr;
    ce::CEButton* mercenaryStateBtn_ = nullptr;
    float currentEnergy_ = 1.0f;
    float maxEnergy_ = 1.0f;
    engine::Sprite* tookMark_ = nullptr;
    engine::Sprite* cultivatedMark_ = nullptr;
    engine::Sprite* mountedMark_ = nullptr;
    engine::Sprite* progressBg_ = nullptr;
    engine::Sprite* progressFg_ = nullptr;  // a child of the background
    bool cultivated_ = false;
    bool mounted_ = false;
};
