#pragma once
// A row of the timed-event list (178 x 42 on "item_bg_005_normal.png", lit
// "item_bg_005_hl.png"): the event's tile, its name (11 pt) and under it the entry
// window (9 pt, in the secondary colour).

#include "ces/CEScrollView/CETableViewCell.h"

class GridTileItem;
namespace ce {
class CELabelTTFStroke;
}

class TimeTaskViewCell : public ce::CETableViewCell {
public:
    static constexpr float kHeight = 42;

    ENGINE_CREATE_FUNC(TimeTaskViewCell)
    bool init() override;

    virtual GridTileItem* getSpiritItem() const { return spiritItem_; }
    virtual ce::CELabelTTFStroke* getNameTL() const { return nameTL_; }
    virtual ce::CELabelTTFStroke* getInfoTL() const { return infoTL_; }

private:
    GridTileItem* spiritItem_ = nullptr;  // children
    ce::CELabelTTFStroke* nameTL_ = nullptr;
    ce::CELabelTTFStroke* infoTL_ = nullptr;
};
