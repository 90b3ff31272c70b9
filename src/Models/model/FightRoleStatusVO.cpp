/*
 * Defines the fighter state record. Its reader fills the plain fields by macro, then turns the
 * list of buff names into a dictionary of BDBuff records, looking up each name in BattleLookups.
 */
#include "Models/model/FightRoleStatusVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/BattleLookups.h"
#include "database/BDBuff.h"

JSON_RECORD_DEFINE_MEMBERS(FightRoleStatusVO, FIGHT_ROLE_STATUS_VO_FIELDS)

void FightRoleStatusVO::initWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return;
    RecordBase::initWithJsonValue(value);
    JSON_RECORD_READ_FIELDS(FIGHT_ROLE_STATUS_VO_FIELDS)

    const Json::Value& names = json::member(value, "buffs");
    // Without an array the dictionary is not set, while an empty array stores an empty dictionary.
    if (json::isNull(names) || !json::isArray(names)) return;
    engine::Dictionary* buffs = engine::Dictionary::create();
    const unsigned count = json::size(names);
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = json::asString(json::element(names, i));
        if (BDBuff* buff = BattleLookups::buff(name)) buffs->setObject(buff, name);
    }
    setBuffs(buffs);
}
