#pragma once
// Shared by the benchmarks that fill grids of owned items: a screen that answers
// the grid as plainly as a screen can, with the record displays' picture, border
// and corner text of each tile's item.

#include <string>

#include "Models/model/ActorArticleVO.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/view/control/GridTileDelegate.h"
#include "game/view/control/GridTileItem.h"

namespace bench_support {

class ItemScreen : public GridTileDelegate {
public:
    engine::SpriteFrame* gridTileItemContnet(GridTile*, GridTileItem* item) override {
        return addition::article::getContentSF(owned(item));
    }
    engine::SpriteFrame* gridTileItemBorder(GridTile*, GridTileItem* item) override {
        return addition::article::getBorderSF(owned(item));
    }
    std::string gridTileItemLabel(GridTile*, GridTileItem* item) override {
        return addition::article::getLabel(owned(item));
    }

private:
    static ActorArticleVO* owned(GridTileItem* item) { return static_cast<ActorArticleVO*>(item->getData()); }
};

}  // namespace bench_support
