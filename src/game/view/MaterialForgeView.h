#pragma once
// The view of the material forge: a half page (210 x 256). At the top the product
// with its name and the amount one forging makes; in a frame the eight material
// tiles, four a row, each with its owned and needed count under it; the money one
// forging costs and the forge button at the bottom.

#include "game/view/control/DialogView.h"

class GridTileItem;
class ItemLabel;
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Array;
}

class MaterialForgeView : public DialogViewM {
public:
    static constexpr unsigned kMaterialTiles = 8;

    ENGINE_CREATE_FUNC(MaterialForgeView)
    ~MaterialForgeView() override;
    bool init() override;

    GridTileItem* getForgeArticle() const { return forgeArticle_; }
    ce::CELabelTTFStroke* getForgeArticleNameTL() const { return forgeArticleNameTL_; }
    ce::CELabelTTFStroke* getForgeArticleAmountTL() const { return forgeArticleAmountTL_; }
    // The eight material tiles (GridTileItem) and their count labels (ItemLabel), in
    // reading order.
    engine::Array* getMaterialGTIs() const { return materialGTIs_; }
    engine::Array* getMaterialILs() const { return materialILs_; }
    ItemLabel* getMoneyTL() const { return moneyTL_; }
    ce::CEButton* getForgeBtn() const { return forgeBtn_; }

private:
    // Children.
    GridTileItem* forgeArticle_ = nullptr;
    ce::CELabelTTFStroke* forgeArticleNameTL_ = nullptr;
    ce::CELabelTTFStroke* forgeArticleAmountTL_ = nullptr;
    ItemLabel* moneyTL_ = nullptr;
    ce::CEButton* forgeBtn_ = nullptr;
    engine::Array* materialGTIs_ = nullptr;  // retained
    engine::Array* materialILs_ = nullptr;   // retained
};
