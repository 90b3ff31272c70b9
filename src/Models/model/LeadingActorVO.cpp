/*
 * Defines the account and leading-actor records from their field tables and adds what the tables
 * cannot express: copying between two actors, bag keys per type and the allowance lookups.
 * setPacks writes the keys and getPackOfType reads them through the same type-to-member mapping,
 * so both agree on which types have one. The allowance methods hold no rules of their own; they
 * pass the VIP record and rank on to ActorVIPRecordVO.
 */
#include "Models/model/LeadingActorVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorActivityRecordCounts.h"
#include "Models/model/ActorAttribute.h"
#include "Models/model/ActorBonusAttribute.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMeditationRecordVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorOnFightSkillsVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorPosition.h"
#include "Models/model/ActorSkill.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/Country.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FigureState.h"
#include "Models/model/OnlinePrompt.h"
#include "Models/model/Profession.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"
#include "Models/model/Title.h"

JSON_RECORD_DEFINE(GameUserVO, GAME_USER_VO_FIELDS)
JSON_RECORD_DEFINE(LeadingActorFields, LEADING_ACTOR_VO_FIELDS)

engine::Object* asEngineObject(LeadingActorVO* record) { return record; }

void LeadingActorVO::copyPropertiesTo(LeadingActorVO* target) {
    if (!target || target == this) return;
    // The pack keys are in neither table; the target refreshes its own when its setPacks receives
    // the shared dictionary.
    JSON_RECORD_COPY_FIELDS(FIGURE_VO_FIELDS, target);
    JSON_RECORD_COPY_FIELDS(LEADING_ACTOR_VO_FIELDS, target);
}

namespace {

// The pack key of a bag type 1 to 5; none for any other type.
std::string LeadingActorVO::*packKeyOfType(int packType) {
    static std::string LeadingActorVO::*const keys[] = {&LeadingActorVO::packKey1, &LeadingActorVO::packKey2,
                                                        &LeadingActorVO::packKey3, &LeadingActorVO::packKey4,
                                                        &LeadingActorVO::packKey5};
    // The range test guards the index: type 1 gives keys[0] and type 5 keys[4], while 0 or 6 gives
    // a null member pointer that callers must test before applying.
    return packType >= 1 && packType <= 5 ? keys[packType - 1] : nullptr;
}

}  // namespace

void LeadingActorVO::setPacks(engine::Dictionary* packs) {
    LeadingActorFields::setPacks(packs);
    if (!packs) return;
    for (const auto& entry : *packs) {
        auto* pack = dynamic_cast<ActorPackVO*>(entry.object);
        if (!pack) continue;
        if (auto key = packKeyOfType(pack->getType())) this->*key = entry.key;
    }
}

ActorPackVO* LeadingActorVO::getPackOfType(int packType) const {
    const auto key = packKeyOfType(packType);
    engine::Dictionary* packs = getPacks();
    if (!key || !packs) return nullptr;
    return dynamic_cast<ActorPackVO*>(packs->objectForKey(this->*key));
}

int LeadingActorVO::remainingAllowance(ActorVIPRecordVO::Allowance allowance) const {
    return ActorVIPRecordVO::remainingAllowance(getVipRecord(), getRank(), allowance);
}

int LeadingActorVO::followLimit() const {
    return ActorVIPRecordVO::followLimit(getVipRecord(), getRank());
}
