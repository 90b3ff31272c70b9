#pragma once
// A row of the clan list (178 x 36 on "item_bg_005_normal.png", touched
// "item_bg_005_hl.png"): the clan's name over the shaikh caption and name, and the
// member count at the right.

#include "ces/CEScrollView/CETableViewCell.h"

class RTLabel;
namespace ce {
class CELabelTTFStroke;
}

class ClanListViewCell : public ce::CETableViewCell {
public:
    static ClanListViewCell* create();
    bool init() override;

    virtual ce::CELabelTTFStroke* getClanNameTL() const { return clanNameTL_; }
    virtual ce::CELabelTTFStroke* getShaikhNameTL() const { return shaikhNameTL_; }
    virtual RTLabel* getMemberRTL() const { return memberRTL_; }
    // The member count, below 0 shown as 0.
    virtual void setMemberRTLWithNum(int count);

private:
    ce::CELabelTTFStroke* clanNameTL_ = nullptr;  // children
    ce::CELabelTTFStroke* shaikhNameTL_ = nullptr;
    RTLabel* memberRTL_ = nullptr;
};
