#pragma once
// A line of the mail inbox (392 x 30 on "item_bg_006_normal.png"): the read or
// unread mark, the title (11 pt) from the left and the short date (10 pt) ending at
// the right. A read line shows the read mark and grey texts (155, 155, 155), an
// unread one the unread mark and white texts; a new cell is unread.

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Sprite;
}

class MailListViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(MailListViewCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getTitleTL() const { return titleTL_; }
    virtual ce::CELabelTTFStroke* getDateTL() const { return dateTL_; }
    virtual bool getIsReaded() const { return isReaded_; }
    // Nothing when unchanged.
    virtual void setIsReaded(bool read);

private:
    void showMark(bool read);

    bool isReaded_ = false;
    engine::Sprite* mark_ = nullptr;  // children
    ce::CELabelTTFStroke* titleTL_ = nullptr;
    ce::CELabelTTFStroke* dateTL_ = nullptr;
};
