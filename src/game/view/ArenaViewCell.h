#pragma once
// A row of the arena news: one rich-text line, its left middle at (0, 8).

#include "ces/CEScrollView/CETableViewCell.h"

class RTLabel;

class ArenaViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(ArenaViewCell)
    bool init() override;

    virtual RTLabel* getInfoTL() const { return infoTL_; }

private:
    RTLabel* infoTL_ = nullptr;  // a child
};
