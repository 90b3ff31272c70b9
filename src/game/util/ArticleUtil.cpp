/*
 * Decides from an owned item's definition, and for equipment also from its own state, whether a
 * sale needs confirming.
 */
#include "game/util/ArticleUtil.h"

#include <algorithm>
#include <iterator>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"
#include "game/util/EquipmentUtil.h"

namespace {

// Property types whose sale is confirmed: talisman food and the rarer materials.
const int kConfirmedPropertyTypes[] = {13, 12, 16, 6, 7, 15};

}  // namespace

bool ArticleUtil::checkSellConfirm(ActorArticleVO* item) {
    const ArticleVO* definition = item ? item->getArticle() : nullptr;
    if (!definition) return false;
    switch (definition->getArticleType()) {
        case kEquipmentType:
            // Either test is enough: the talisman kind is read from the definition, the
            // strengthening from the owned record.
            return EquipmentUtil::isTrumpType(dynamic_cast<const EquipmentVO*>(definition)) ||
                   EquipmentUtil::isStrengthened(dynamic_cast<const ActorEquipmentVO*>(item));
        case kPropertyType: {
            const auto* property = dynamic_cast<const PropertyVO*>(definition);
            // The order of the list has no effect. Type 15 is found and asks first; type 8 is not
            // and sells without asking.
            return property && std::find(std::begin(kConfirmedPropertyTypes), std::end(kConfirmedPropertyTypes),
                                         property->getType()) != std::end(kConfirmedPropertyTypes);
        }
        default:
            return false;
    }
}
