#pragma once
// The view of the cultivation of one attribute: a half page (210 x 256). Under the
// title a frame with what the row gives now (up describe) and the realm the next
// step asks for (down describe); then the three costs of the next step (money,
// honour, nectar) and the player's three balances, and the cultivate button. For
// another player's figures only the title, the frame and the up describe show.

#include "game/view/control/DialogView.h"

class ItemLabel;
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Sprite;
class TtfLabel;
}  // namespace engine

class CultivationDetailView : public DialogViewM {
public:
    static constexpr int kCosts = 3;

    ENGINE_CREATE_FUNC(CultivationDetailView)
    bool init() override;

    engine::TtfLabel* getUpDescribeTL() const { return upDescribeTL_; }
    engine::TtfLabel* getDownDescribeTL() const { return downDescribeTL_; }
    ce::CELabelTTFStroke* getCostTL() const { return costTL_; }
    ce::CELabelTTFStroke* getOwnedTL() const { return ownedTL_; }
    ItemLabel* getCost1IL() const { return costIL_[0]; }
    ItemLabel* getCost2IL() const { return costIL_[1]; }
    ItemLabel* getCost3IL() const { return costIL_[2]; }
    ItemLabel* getCurrency1IL() const { return currencyIL_[0]; }
    ItemLabel* getCurrency2IL() const { return currencyIL_[1]; }
    ItemLabel* getCurrency3IL() const { return currencyIL_[2]; }
    engine::Sprite* getCost1Sp() const { return costSp_[0]; }
    engine::Sprite* getCost2Sp() const { return costSp_[1]; }
    engine::Sprite* getCost3Sp() const { return costSp_[2]; }
    engine::Sprite* getCurrency1Sp() const { return currencySp_[0]; }
    engine::Sprite* getCurrency2Sp() const { return currencySp_[1]; }
    engine::Sprite* getCurrency3Sp() const { return currencySp_[2]; }
    ce::CEButton* getCultivationBtn() const { return cultivationBtn_; }

    // Shows or hides what only the player's own party sees: the down describe, both
    // captions, the costs, the balances and the cultivate button.
    void setOwnPartsVisible(bool visible);

private:
    // Children.
    engine::TtfLabel* upDescribeTL_ = nullptr;
    engine::TtfLabel* downDescribeTL_ = nullptr;
    ce::CELabelTTFStroke* costTL_ = nullptr;
    ce::CELabelTTFStroke* ownedTL_ = nullptr;
    ItemLabel* costIL_[kCosts] = {};
    ItemLabel* currencyIL_[kCosts] = {};
    engine::Sprite* costSp_[kCosts] = {};
    engine::Sprite* currencySp_[kCosts] = {};
    ce::CEButton* cultivationBtn_ = nullptr;
};
