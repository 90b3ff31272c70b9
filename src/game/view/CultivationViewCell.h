#pragma once
// One attribute row of the cultivation list (168 x 32, on "item_bg_005_normal.png",
// "item_bg_005_hl.png" while touched): the attribute's name at (40, 11) and its
// level at (136, 11), white stroked "Arial" 11. It points at its row record without
// holding it: the list's record holds it.

#include <string>

#include "ces/CEScrollView/CETableViewCell.h"

class CultivationVO;
namespace ce {
class CELabelTTFStroke;
}

class CultivationViewCell : public ce::CETableViewCell {
public:
    static constexpr float kWidth = 168;
    static constexpr float kHeight = 32;

    // None when the cell cannot be made.
    static CultivationViewCell* createWithTitles(const std::string& title, const std::string& level);
    bool initWithTitles(const std::string& title, const std::string& level);

    virtual ce::CELabelTTFStroke* getCultivationTL() const { return cultivationTL_; }
    virtual ce::CELabelTTFStroke* getLevelTL() const { return levelTL_; }
    virtual CultivationVO* getData() const { return data_; }
    virtual void setData(CultivationVO* data) { data_ = data; }

private:
    ce::CELabelTTFStroke* cultivationTL_ = nullptr;  // children
    ce::CELabelTTFStroke* levelTL_ = nullptr;
    CultivationVO* data_ = nullptr;  // not retained
};
