#pragma once
// A row of the list of ranking boards: the board's title (11 white) centred at
// (89, 17) on the row picture (178 x 36), lit while it is the touched row.

#include <string>

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}

class RankOptionViewCell : public ce::CETableViewCell {
public:
    // None when the row pictures are missing.
    static RankOptionViewCell* createWithTitle(const std::string& title = std::string());
    bool initWithTitle(const std::string& title);

    virtual ce::CELabelTTFStroke* getInfoTL() const { return infoTL_; }

private:
    ce::CELabelTTFStroke* infoTL_ = nullptr;  // a child
};
