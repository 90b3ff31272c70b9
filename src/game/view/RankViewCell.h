#pragma once
// A row of a ranking board (178 x 22): rank, name, the number (level or credit) and,
// on the player board, the profession, each 9 pt (180, 200, 230) from its left
// middle; the profession hidden at first.

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}

class RankViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(RankViewCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getRankTL() const { return rankTL_; }
    virtual ce::CELabelTTFStroke* getNameTL() const { return nameTL_; }
    virtual ce::CELabelTTFStroke* getNumberTL() const { return numberTL_; }
    virtual ce::CELabelTTFStroke* getProfeTL() const { return profeTL_; }

private:
    ce::CELabelTTFStroke* rankTL_ = nullptr;  // children
    ce::CELabelTTFStroke* nameTL_ = nullptr;
    ce::CELabelTTFStroke* numberTL_ = nullptr;
    ce::CELabelTTFStroke* profeTL_ = nullptr;
};
