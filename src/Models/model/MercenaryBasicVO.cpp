/*
 * Builds the short mercenary record, and can also fill one from a full definition and its monster.
 */
#include "Models/model/MercenaryBasicVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"

JSON_RECORD_DEFINE(MercenaryBasicVO, MERCENARY_BASIC_VO_FIELDS)

MercenaryBasicVO* MercenaryBasicVO::transformFromMercenary(MercenaryVO* mercenary) {
    // Without a definition the record keeps its values and is still returned.
    if (!mercenary) return this;
    MonsterVO* monster = mercenary->getMonster();
    setId(mercenary->getId());
    if (monster) setName(monster->getName());
    setTag(mercenary->getTag());
    setDescription(mercenary->getDescription());
    if (monster) {
        setImage(monster->getImage());
        setGrade(monster->getGrade());
    }
    return this;
}
