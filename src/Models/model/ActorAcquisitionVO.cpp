#include "Models/model/ActorAcquisitionVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorMercenaryChangesVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"

JSON_RECORD_DEFINE_MEMBERS(ActorAcquisitionVO, ACTOR_ACQUISITION_VO_FIELDS)

namespace {

// The attribute codes whose values are records rather than numbers.
constexpr const char* kRankCode = "7";
constexpr const char* kRealmCode = "8";

// Puts `record` under `code` in place of the text stored there; a null member
// gives no record, and then no entry.
void replaceByRecord(engine::Dictionary* attributes, const char* code, engine::Object* record) {
    if (record) {
        attributes->setObject(record, code);
    } else {
        attributes->removeObjectForKey(code);
    }
}

}  // namespace

void ActorAcquisitionVO::initWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return;
    RecordBase::initWithJsonValue(value);
    JSON_RECORD_READ_FIELDS(ACTOR_ACQUISITION_VO_FIELDS)

    const Json::Value& attributes = json::member(value, "attributes");
    engine::Dictionary* values = getBasicMapWithJsonValues(attributes);
    setAttributes(values);
    if (!values) return;
    json::forEachMember(attributes, [values](const std::string& code, const Json::Value& member) {
        if (code == kRankCode) replaceByRecord(values, kRankCode, Rank::createWithJsonValue(member));
        if (code == kRealmCode) replaceByRecord(values, kRealmCode, Realm::createWithJsonValue(member));
    });
}
