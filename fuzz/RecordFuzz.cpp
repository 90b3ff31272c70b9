// Arbitrary text through the reply road of the records: the parse, the envelopes,
// the record readers and their arrays and maps, the article readers, the category
// walk and the send-side writer. Nothing may crash, leak or hit undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Models/JsonObject.h"
#include "Models/JsonValue.h"
#include "Models/ModelUtil.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorAttribute.h"
#include "Models/model/ActorBonusAttribute.h"
#include "Models/model/ActorMeditationRecordVO.h"
#include "Models/model/ActorOnFightSkillsVO.h"
#include "Models/model/ActorSkill.h"
#include "Models/model/ActorSkillResultVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/AdditionAttribute.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/Attribute.h"
#include "Models/model/BuddyVO.h"
#include "Models/model/ChatMessageVO.h"
#include "Models/model/CultivationVO.h"
#include "Models/model/EffectState.h"
#include "Models/model/EmailInboxVO.h"
#include "Models/model/EmailVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FigureState.h"
#include "Models/model/FigureVO.h"
#include "Models/model/FiveElementsMatrix.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/GraberMeditationPositionResult.h"
#include "Models/model/MeditationPlace.h"
#include "Models/model/Money.h"
#include "Models/model/PaginationSupport.h"
#include "Models/model/ServerStatus.h"
#include "Models/model/ServiceVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillCategory.h"
#include "Models/model/SkillInfo.h"
#include "Models/model/SkillVO.h"
#include "database/GameDB.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// A local database in which an id's remainder by 3 decides: none, equipment, property.
class ModuloGameDB : public GameDB {
public:
    ArticleVO* getArticleById(int id) override {
        switch (((id % 3) + 3) % 3) {
        case 1:
            return define(JsonObject::createEmpty<EquipmentVO>(), id, 1);
        case 2:
            return define(JsonObject::createEmpty<PropertyVO>(), id, 2);
        default:
            return nullptr;
        }
    }

private:
    static ArticleVO* define(ArticleVO* article, int id, int type) {
        article->setId(id);
        article->setArticleType(type);
        return article;
    }
};

template <class... Records>
void readAs(const Json::Value& value) {
    (Records::createWithJsonValue(value), ...);
    (JsonObject::getJsonArrayWithJsonValues<Records>(value), ...);
    (JsonObject::getJsonMapWithJsonValues<Records>(value), ...);
}

void walkCategories(const Json::Value& value) {
    engine::Array* categories = JsonObject::getJsonArrayWithJsonValues<SkillCategory>(value);
    SkillCategoryTree tree(categories);
    for (SkillCategory* start : engine::each<SkillCategory>(categories)) {
        tree.walkUp(start, [](SkillCategory*) { return true; });
    }
}

void sendBack(const Json::Value& value) {
    if (ChatMessageVO* chat = ChatMessageVO::createWithJsonValue(value)) chat->toJsonString();
    if (EmailVO* mail = EmailVO::createWithJsonValue(value)) mail->toJsonString();
}

void readEverything(const Json::Value& value) {
    readAs<GameServiceVO, ServiceVO, ServiceErrorVO, PaginationSupport, ServerStatus>(value);
    readAs<FigureVO, FigureAddition, AdditionValueBean, AdditionAttribute, FiveElementsMatrix, Money>(value);
    readAs<ActorState, MercenaryState, EffectState, Attribute, ActorAttribute, ActorBonusAttribute>(value);
    readAs<Skill, SkillVO, SkillCategory, SkillInfo, ActorSkill, ActorLearningSkill, ActorSkillVO,
           ActorLearningSkillVO, ActorSkillResultVO, ActorOnFightSkillsVO>(value);
    readAs<CultivationVO, ActorCultivationVO, ActorMercenaryCultivationVO, ActorMeditationRecordVO,
           MeditationPlace, GraberMeditationPositionResult>(value);
    readAs<ChatMessageVO, EmailReceiverBean, EmailVO, EmailLineVO, EmailInboxLineVO, EmailInboxVO, BuddyVO>(value);
    PaginationSupport::createWithTemplate<EmailInboxLineVO>(value);
    JsonObject::getBasicArrayWithJsonValues(value);
    JsonObject::getBasicMapWithJsonValues(value);
    ModelUtil::getArticleBasicVOWithJsonValue(value);
    ModelUtil::getActorArticlesWithJsonArray(value);
    for (ArticleVO* article : engine::each<ArticleVO>(ModelUtil::getArticlesWithJsonArray(value))) {
        ModelUtil::articleBasicVOToArticle(ModelUtil::articleToArticleBasicVO(article));
    }
    walkCategories(value);
    sendBack(value);
    JsonValue::create(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ModuloGameDB database;
    GameDB::setInstance(&database);

    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::PoolScope pool;
    Json::Value value;
    JsonObject::JsonToValue(text.c_str(), value);
    readEverything(value);
    readEverything(json::member(value, "resultData"));
    return 0;
}
