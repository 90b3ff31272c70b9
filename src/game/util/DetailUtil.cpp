/*
 * Picks the item column by the record's run-time type: the equipment casts are tried first, then
 * the property casts, and the record is passed on unchanged with the width.
 */
#include "game/util/DetailUtil.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"
#include "engine/base/Log.h"
#include "game/util/ArticleDetailNode.h"

ArticleDetailNode* DetailUtil::createArticleDetailNodeWithData(engine::Object* data, float width) {
    if (dynamic_cast<ActorEquipmentVO*>(data) || dynamic_cast<EquipmentVO*>(data)) {
        return ArticleDetailNode::createWithEquipmentData(data, width);
    }
    if (dynamic_cast<ActorPropertyVO*>(data) || dynamic_cast<PropertyVO*>(data)) {
        return ArticleDetailNode::createWithPropertyData(data, width);
    }
    // A null record fails every cast above and so ends here too; the message tells the two cases
    // apart.
    ENGINE_ASSERT(false, data ? "not an item record to describe" : "no item record to describe");
    return nullptr;
}
