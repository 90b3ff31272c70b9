/*
 * Answers a grid's questions about award tiles by reading the AcquisitionVO each tile carries. The
 * picture, border and touch handlers go through the award to its article, while the label reads
 * the award's amount. A tile without an award or article shows nothing and ignores touches.
 */
#include "game/view/control/AcquisitionGridDelegate.h"

#include <cstdint>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "database/GameDB.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"

namespace {

// The dynamic_cast gives null both for a tile without data and for data of another type, so the
// callers have one null case to handle.
AcquisitionVO* awardOf(GridTileItem* item) { return item ? dynamic_cast<AcquisitionVO*>(item->getData()) : nullptr; }

ArticleBasicVO* articleOf(GridTileItem* item) {
    AcquisitionVO* award = awardOf(item);
    return award ? award->getArticle() : nullptr;
}

}  // namespace

void AcquisitionGridDelegate::gridTileItemTouched(GridTile*, GridTileItem* item) {
    ArticleBasicVO* article = articleOf(item);
    if (!article) return;
    // The award holds the article's basic data, while the detail needs the full definition, looked
    // up by id. An unknown id makes the touch do nothing.
    if (ArticleVO* definition = GameDB::getInstance()->getArticleById(article->getId())) {
        GameUtil::showSimpleArticleInfo(definition);
    }
}

engine::SpriteFrame* AcquisitionGridDelegate::gridTileItemContnet(GridTile*, GridTileItem* item) {
    ArticleBasicVO* article = articleOf(item);
    return article ? addition::article::getContentSF(article) : nullptr;
}

engine::SpriteFrame* AcquisitionGridDelegate::gridTileItemBorder(GridTile*, GridTileItem* item) {
    ArticleBasicVO* article = articleOf(item);
    return article ? addition::article::getBorderSF(article) : nullptr;
}

std::string AcquisitionGridDelegate::gridTileItemLabel(GridTile*, GridTileItem* item) {
    AcquisitionVO* award = awardOf(item);
    const AcquisitionValueBean* amount = award ? award->getAmount() : nullptr;
    const int64_t value = amount ? amount->getBaseValue() : 0;
    // A single item shows no number: an amount of 1 gives an empty string and 2 gives "2". Zero,
    // negative and missing amounts are empty too.
    return value >= 2 ? std::to_string(value) : std::string();
}
