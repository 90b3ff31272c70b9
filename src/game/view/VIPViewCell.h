#pragma once
// A row of the VIP levels (178 x 30): the level's name, and a star on the player's
// own level.

#include "ces/CEScrollView/CETableViewCell.h"

namespace engine {
class Sprite;
class TtfLabel;
}

class VIPViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(VIPViewCell)
    bool init() override;

    virtual engine::Sprite* getSymbolImg() const { return symbol_; }
    virtual engine::TtfLabel* getVipTL() const { return vipName_; }

private:
    engine::Sprite* symbol_ = nullptr;  // children
    engine::TtfLabel* vipName_ = nullptr;
};
