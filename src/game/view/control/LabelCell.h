#pragma once
// Plain table rows of one label, sized by the caller:
// - LabelCell: an empty label, 11 white, its bottom-left corner at (0, 0);
// - MoreCell: the row after the last row of a paged list, "C_MORECELL_001" in 11
//   (200, 250, 250) at the centre.

#include "engine/scroll/TableView.h"

namespace ce {
class CELabelTTFStroke;
}

class LabelCell : public engine::TableViewCell {
public:
    static LabelCell* create(const engine::Size& size);
    virtual bool initWithSize(const engine::Size& size);
    virtual ce::CELabelTTFStroke* getLabel() const { return label_; }

private:
    ce::CELabelTTFStroke* label_ = nullptr;  // a child
};

class MoreCell : public engine::TableViewCell {
public:
    static MoreCell* create(const engine::Size& size);
    virtual bool initWithSize(const engine::Size& size);
    virtual ce::CELabelTTFStroke* getLabel() const { return label_; }

private:
    ce::CELabelTTFStroke* label_ = nullptr;  // a child
};
