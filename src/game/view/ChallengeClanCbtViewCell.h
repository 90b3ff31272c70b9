#pragma once
// A contributor of a clan event: the member's name and the points contributed.

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}

class ChallengeClanCbtViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(ChallengeClanCbtViewCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getNameTL() const { return nameTL_; }
    virtual ce::CELabelTTFStroke* getPointTL() const { return pointTL_; }

private:
    ce::CELabelTTFStroke* nameTL_ = nullptr;  // children
    ce::CELabelTTFStroke* pointTL_ = nullptr;
};
