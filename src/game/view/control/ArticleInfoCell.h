#pragma once
// Table rows of item lists (shops, market offers, the goods of a clan): an item tile
// on the left, the name and the level on the first line, a currency icon and the
// price below.
//
//   ArticleInfoCell 178 x 42        ShortArticleInfoCell 160 x 42
//   tile (4, 21) left middle        the same, but the level's right edge at 151
//   name 11 white (44, 28) left middle
//   level 11 (200, 250, 250) (172, 28) right middle
//   currency icon (44, 12) left middle, price 9 white (65, 11) left middle
//
// Backgrounds "item_bg_005_normal.png" and "item_bg_005_hl.png" (touched). The
// labels start empty and the icon shows nothing until a currency is set.

#include "ces/CEScrollView/CETableViewCell.h"

class ArticleVO;
class GridTileItem;
namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Sprite;
}

class ArticleInfoCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(ArticleInfoCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getNameTL() const { return name_; }
    virtual ce::CELabelTTFStroke* getLevelTL() const { return level_; }
    virtual ce::CELabelTTFStroke* getPriceTL() const { return price_; }
    virtual GridTileItem* getSpiritItem() const { return tile_; }
    engine::Sprite* getCurrencyIcon() const { return currency_; }
    // The icon of a currency code (1 money, 2 gold, ...); a code without an icon
    // keeps the icon shown.
    void setCurrencyImg(int currency);
    // A row of goods: the article's name and picture with its border, the price
    // with the currency's icon; the level stays empty.
    void showGoods(ArticleVO* article, int currency, long long price);

protected:
    bool initWithLayout(const engine::Size& size, float levelRight);

private:
    // Children.
    GridTileItem* tile_ = nullptr;
    ce::CELabelTTFStroke* name_ = nullptr;
    ce::CELabelTTFStroke* level_ = nullptr;
    engine::Sprite* currency_ = nullptr;
    ce::CELabelTTFStroke* price_ = nullptr;
};

class ShortArticleInfoCell : public ArticleInfoCell {
public:
    ENGINE_CREATE_FUNC(ShortArticleInfoCell)
    bool init() override;
};
