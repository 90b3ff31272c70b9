/*
 * Fills the buy dialog for a touched shop row: builds the article's detail node, appends the
 * optional localized line and hands the node over together with the offer.
 */
#include "game/controller/ShopGoods.h"

#include "Models/model/ArticleVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/util/ArticleDetailNode.h"
#include "game/util/DetailUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"

namespace shop_goods {

namespace {
constexpr float kDetailWidth = 178;
}  // namespace

void showInBuyDialog(ArticleVO* article, const ShopDetailController::Offer& offer, const std::string& extraLineKey) {
    ShopDetailController* dialog = ViewManager::getInstance()->getShopDetailController();
    if (!dialog) return;
    ArticleDetailNode* detail = article ? DetailUtil::createArticleDetailNodeWithData(article, kDetailWidth) : nullptr;
    if (detail && !extraLineKey.empty()) {
        detail->addChildren(GameUtil::createStrokeLabel(LOC_TEXT(extraLineKey), DetailNode::kFontSize,
                                                        DetailNode::kCaptionColour, DetailNode::kFontName),
                            nullptr);
    }
    // A null article skips the detail but not this call: the offer is still passed on, with a null
    // detail.
    dialog->fill(detail, offer);
}

}  // namespace shop_goods
