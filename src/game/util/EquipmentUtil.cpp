#include "game/util/EquipmentUtil.h"

#include "Models/model/ArticleVO.h"

bool EquipmentUtil::isTrumpType(const EquipmentVO* equipment) {
    return equipment && equipment->getPosition() == kTrumpPosition;
}
