#pragma once
// A row of the mercenary handbook (160 x 42): the target mercenary's head, its
// name with its stars, its five elements and its feature.

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}
class GridTileItem;

class MercenaryGuideViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(MercenaryGuideViewCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getNameAndStarLevelTL() const { return nameAndStarLevelTL_; }
    virtual ce::CELabelTTFStroke* getFeTL() const { return feTL_; }
    virtual ce::CELabelTTFStroke* getFeatureTL() const { return featureTL_; }
    virtual GridTileItem* getSpiritItem() const { return spiritItem_; }

private:
    ce::CELabelTTFStroke* nameAndStarLevelTL_ = nullptr;  // children
    ce::CELabelTTFStroke* feTL_ = nullptr;
    ce::CELabelTTFStroke* featureTL_ = nullptr;
    GridTileItem* spiritItem_ = nullptr;
};
