/*
 * Builds item rows of two widths from one shared layout and fills them with goods. Both init()
 * methods pass their size and the level's right edge to initWithLayout(), which creates the
 * children; showGoods() later overwrites their contents.
 */
#include "game/view/control/ArticleInfoCell.h"

#include <string>

#include "Models/model/ArticleVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/sprite/Sprite.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/view/control/GridTileItem.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using namespace control_parts;
using engine::Point;

namespace {
const char* const kNormalFrame = "item_bg_005_normal.png";
const char* const kTouchedFrame = "item_bg_005_hl.png";
}  // namespace

// The level's right edge lies 6 inside the 178-wide row; the short row passes 151 of 160, leaving
// 9.
bool ArticleInfoCell::init() { return initWithLayout(engine::Size(178, 42), 172); }

bool ArticleInfoCell::initWithLayout(const engine::Size& size, float levelRight) {
    if (!initWithFrameName(kNormalFrame, kTouchedFrame, size)) return false;
    tile_ = addTile(this, Point(4, 21), kLeftMiddle);
    name_ = addLabel(this, "", 11, kWhite, Point(44, 28), kLeftMiddle);
    level_ = addLabel(this, "", 11, kSecondary, Point(levelRight, 28), kRightMiddle);
    // The sprite is created without a picture so that setCurrencyImg() has a node to put a frame
    // on.
    currency_ = engine::Sprite::create();
    EngineUtil::addChildToParent(currency_, this, Point(44, 12), kLeftMiddle);
    price_ = addLabel(this, "", 9, kWhite, Point(65, 11), kLeftMiddle);
    return true;
}

void ArticleInfoCell::setCurrencyImg(int currency) {
    // When no frame is found, the icon from the previous call stays, which matters for a row that
    // is filled again.
    if (engine::SpriteFrame* frame = GameUtil::getCurrencySF(currency)) currency_->setDisplayFrame(frame);
}

void ArticleInfoCell::showGoods(ArticleVO* article, int currency, long long price) {
    // Currency and price are written even without an article; a null article clears the name,
    // picture and border, so nothing of an earlier article remains there. The level label is not
    // touched.
    setCurrencyImg(currency);
    price_->setString(std::to_string(price));
    name_->setString(article ? article->getName() : std::string());
    tile_->setContentImage(article ? addition::article::getContentSF(article) : nullptr);
    tile_->setBorderImage(article ? addition::article::getBorderSF(article) : nullptr);
}

// Goes straight to initWithLayout() instead of the base init(), which would build the children a
// first time at the wide size.
bool ShortArticleInfoCell::init() { return initWithLayout(engine::Size(160, 42), 151); }
