// Arbitrary text through the reply road of the records: the parse, the envelopes,
// the record readers (a share of them an input) and their arrays and maps, the article readers, the category
// and exit walks, the copies, the rules over the records and the send-side writers.
// Nothing may crash, leak or hit undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "Models/JsonObject.h"
#include "Models/JsonValue.h"
#include "Models/ModelUtil.h"
#include "Models/model/AchievementVO.h"
#include "Models/model/ActivityRecordCount.h"
#include "Models/model/ActorActivityRecordCounts.h"
#include "Models/model/ActorApprenticesVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorAttribute.h"
#include "Models/model/ActorBean.h"
#include "Models/model/ActorBonusAttribute.h"
#include "Models/model/ActorEventDashboard.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMeditationRecordVO.h"
#include "Models/model/ActorMercenaryChangesVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorOnFightSkillsVO.h"
#include "Models/model/ActorPosition.h"
#include "Models/model/ActorSignInRewardDashboard.h"
#include "Models/model/ActorSkill.h"
#include "Models/model/ActorSkillResultVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/ActorVO.h"
#include "Models/model/AdditionAttribute.h"
#include "Models/model/AperiodicityEventVO.h"
#include "Models/model/ArenaChallengeResult.h"
#include "Models/model/ArenaDashboardVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/Attribute.h"
#include "Models/model/BaseInfo.h"
#include "Models/model/BuddyVO.h"
#include "Models/model/BulletinVO.h"
#include "Models/model/ChatMessageVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/ClanWaitingListVO.h"
#include "Models/model/ContributationVO.h"
#include "Models/model/Country.h"
#include "Models/model/CreditEventVO.h"
#include "Models/model/CultivationVO.h"
#include "Models/model/DailyActivityVO.h"
#include "Models/model/DailyCheckinAwardConfig.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/EffectState.h"
#include "Models/model/EmailInboxVO.h"
#include "Models/model/EmailVO.h"
#include "Models/model/EnemyDetailVO.h"
#include "Models/model/EventJoinResult.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FightGroupMessage.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/FightMessageVO.h"
#include "Models/model/FightNoticeVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FigureState.h"
#include "Models/model/FigureVO.h"
#include "Models/model/FiveElementsMatrix.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/GraberMeditationPositionResult.h"
#include "Models/model/InitialBean.h"
#include "Models/model/InnMercenaryDrawResult.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSGameUserVO.h"
#include "Models/model/MSPendingEventVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/MSServerListVO.h"
#include "Models/model/MSServerVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/MapTransmissionPointVO.h"
#include "Models/model/MeditationPlace.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/MercenaryEvolutionVO.h"
#include "Models/model/MercenaryListVO.h"
#include "Models/model/MercenaryResult.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/Money.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/NoticeVO.h"
#include "Models/model/OfflineGroupRefreshBean.h"
#include "Models/model/OnlinePrompt.h"
#include "Models/model/OnlineRewardResult.h"
#include "Models/model/PaginationSupport.h"
#include "Models/model/Profession.h"
#include "Models/model/RankingBoard.h"
#include "Models/model/RobotConfig.h"
#include "Models/model/ServerStatus.h"
#include "Models/model/ServiceVO.h"
#include "Models/model/ShowMercenaryVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillCategory.h"
#include "Models/model/SkillInfo.h"
#include "Models/model/SkillVO.h"
#include "Models/model/SummonVO.h"
#include "Models/model/TaskVO.h"
#include "Models/model/Title.h"
#include "Models/model/VIP.h"
#include "Models/model/Version.h"
#include "Models/model/VictimVO.h"
#include "database/GameDB.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// A local database in which an id's remainder by 3 decides: none, equipment, property.
class ModuloGameDB : public GameDB {
public:
    // The answer hangs on the id alone, so an input reaches a missing article, an equipment or a
    // property just by the number it carries. Callers must cope with null, which a third of the
    // ids give.
    ArticleVO* getArticleById(int id) override {
        // In C++ the remainder of a negative number is zero or negative, so the sum and second
        // remainder bring it into 0 to 2. For id -1 the steps give -1, 2 and 2, a property; for id
        // -3 they give 0, 3 and 0, no article. No id overflows here, since the addition works on a
        // small remainder.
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
    // Stamps the fresh record with the id that was asked for and with the type number that goes
    // with its class: 1 for equipment, 2 for property. The two must stay in step with the switch
    // above.
    static ArticleVO* define(ArticleVO* article, int id, int type) {
        article->setId(id);
        article->setArticleType(type);
        return article;
    }
};

// Folds over the comma operator, which runs left to right: readAs<A, B> creates A, then B, then
// their arrays, then their maps, from the same value. The value is not matched to a kind first, so
// a reader also meets input of the wrong shape. The results are dropped, since the reading itself
// is what is exercised.
template <class... Records>
void readAs(const Json::Value& value) {
    (Records::createWithJsonValue(value), ...);
    (JsonObject::getJsonArrayWithJsonValues<Records>(value), ...);
    (JsonObject::getJsonMapWithJsonValues<Records>(value), ...);
}

// Builds the tree from whatever categories the input yields, so the links between them are as
// arbitrary as the input.
void walkCategories(const Json::Value& value) {
    engine::Array* categories = JsonObject::getJsonArrayWithJsonValues<SkillCategory>(value);
    SkillCategoryTree tree(categories);
    // Taking each category as a start also covers chains that no other category leads into. The
    // visitor gives the same answer throughout, so the course of a walk rests on the tree and not
    // on the visitor.
    for (SkillCategory* start : engine::each<SkillCategory>(categories)) {
        tree.walkUp(start, [](SkillCategory*) { return true; });
    }
}

// The exit walk over every map read, and the copies that screens take.
void walkMaps(const Json::Value& value) {
    if (MapInfoVO* map = MapInfoVO::createWithJsonValue(value)) {
        map->forEachReachableMap([](MapInfoVO*) { return true; });
        // The id searched for comes from the same input as the map, so an input can name a map
        // that is reachable, one that is not, or none.
        map->findReachableMap(json::asString(json::member(value, "mapId")));
    }
    engine::Array* positions = JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(value);
    // A copy belongs to whoever asked for it, unlike the records read above, which nobody here
    // releases. Without the release each position would leak.
    for (MapPositionVO* position : engine::each<MapPositionVO>(positions)) position->copy()->release();
    if (DialogDetailVO* line = DialogDetailVO::createWithJsonValue(value)) line->copy()->release();
}

// Records that no reply builds are still read by their initWithJsonValue.
template <class... Records>
void initAs(const Json::Value& value) {
    (JsonObject::createEmpty<Records>()->initWithJsonValue(value), ...);
}

// Reads each record and writes it straight back as text, so the writers meet fields just as the
// reply left them, including absent ones. A record that could not be created is skipped.
void sendBack(const Json::Value& value) {
    if (ChatMessageVO* chat = ChatMessageVO::createWithJsonValue(value)) chat->toJsonString();
    if (EmailVO* mail = EmailVO::createWithJsonValue(value)) mail->toJsonString();
    if (VictimVO* victim = VictimVO::createWithJsonValue(value)) victim->toJsonString();
    if (Country* country = Country::createWithJsonValue(value)) country->toJsonString();
    // This record is made empty first and read afterwards, with the outcome of the reading
    // ignored. The writer therefore runs even on an input that the other four kinds would turn
    // down.
    MercenaryEvolutionVO* evolution = MercenaryEvolutionVO::create();
    evolution->initWithJsonValue(value);
    evolution->toJsonString();
}

// The rules that read the arena, event, clan, push, player and initial records.
void applyRules(const Json::Value& value) {
    // Each block runs its rules just when the record could be created. All blocks get the same
    // value, so one input may pass through several of them.
    if (NoticeVO* notice = NoticeVO::createWithJsonValue(value)) {
        notice->changes();
        notice->completedTaskId();
        notice->restores(NoticeVO::Recovery::MercenariesMp);
    }
    if (InitialBean* bean = InitialBean::createWithJsonValue(value)) {
        // The number of purchases is taken from the input and not from a real count, so the price
        // rule must hold for negative and huge numbers too. The chest id below is handled in the
        // same way.
        bean->fitnessPrice(json::asInt(json::member(value, "purchases")));
        bean->vipLevels();
        bean->chestOpenCostOf(json::asInt(json::member(value, "chestId")));
        bean->tickSecond();
        // The initial record can exist without an actor, hence the second check.
        if (LeadingActorVO* actor = bean->getActor()) {
            // Asks for types 0 to 6 whatever packs the reply brought, so the lookup also meets
            // types that have no pack.
            for (int type = 0; type <= 6; ++type) actor->getPackOfType(type);
            actor->remainingAllowance(ActorVIPRecordVO::Allowance::FitnessPurchase);
            actor->followLimit();
            // Hands the setter the very packs the actor already holds. A setter that let go of the
            // old value before keeping the new one would end up with freed memory here.
            actor->setPacks(actor->getPacks());
        }
    }
    if (FightGroupVO* group = FightGroupVO::createWithJsonValue(value)) {
        // The actor id is read from the same value as the group, so an input decides whether it
        // matches one of the group's members.
        group->keepsActor(json::asInt(json::member(value, "actorId")));
    }
    if (ArenaChallengeResult* matching = ArenaChallengeResult::createWithJsonValue(value)) matching->matchedAdversary();
    if (BulletinVO* bulletin = BulletinVO::createWithJsonValue(value)) bulletin->flowerEffect();
    if (ClanRole* role = ClanRole::createWithJsonValue(value)) role->hasRight(ClanRole::kAppoint);
}

// The readers, in groups. Reading every record kind from every input costs tens of
// milliseconds an input, nearly all of it in kinds the input means nothing to; an
// input is read by one of kReaderShares shares of the groups instead (see below).
using Readers = void (*)(const Json::Value&);
// The position of a group matters: share s reads the groups at s, s + 4, s + 8 and so on. A group
// put in the middle moves those after it to other shares, and inputs already collected for them
// would be read by different groups; one added at the end leaves the rest in place.
const Readers kReaders[] = {
    readAs<GameServiceVO, ServiceVO, ServiceErrorVO, PaginationSupport, ServerStatus>,
    readAs<FigureVO, FigureAddition, AdditionValueBean, AdditionAttribute, FiveElementsMatrix, Money>,
    readAs<ActorState, MercenaryState, EffectState, Attribute, ActorAttribute, ActorBonusAttribute>,
    readAs<Skill, SkillVO, SkillCategory, SkillInfo, ActorSkill, ActorLearningSkill, ActorSkillVO,
           ActorLearningSkillVO, ActorSkillResultVO, ActorOnFightSkillsVO>,
    readAs<CultivationVO, ActorCultivationVO, ActorMercenaryCultivationVO, ActorMeditationRecordVO,
           MeditationPlace, GraberMeditationPositionResult>,
    readAs<ChatMessageVO, EmailReceiverBean, EmailVO, EmailLineVO, EmailInboxLineVO, EmailInboxVO, BuddyVO>,
    readAs<MapInfoVO, MapPositionBean, MapLinkVO, MapNPCVO, MapMonsterVO, MapArticleVO, MapPositionVO,
           ZBYMinActorRecord, MapTransmissionPointVO, ActorTreasureMapVO, TreasureHuntResultVO>,
    readAs<NPCVO, MonsterVO, MonsterInfoVO, MonsterAttributeVO, MonsterDropping, DialogLineVO, DialogDetailVO,
           ReadDialogVO>,
    readAs<MercenaryVO, ActorMercenaryVO, MercenaryBasicVO, ShowMercenaryVO, MercenaryListVO, MercenaryMatrix,
           InnMercenaryDrawConfigVO, ActorInnMercenaryDrawRecordVO, ActorInnMercenaryDrawDashboard,
           InnMercenaryDrawResult, MercenaryResult, ActorMercenaryChangesVO, MercenaryEvolutionConfig,
           EvolveMercenaryResult>,
    initAs<SummonVO, MercenaryEvolutionResultVO, MercenaryGradeUpConsumption, TaskAwardsVO>,
    readAs<TaskVO, TaskMonsterVO, TaskArticleVO, TaskAwardVO, RandomTaskAwardRule, ActorTaskVO, ActorTaskMonsterVO,
           ActorTaskArticleVO, ActorTaskActivityVO, ActorTaskNPCVO, NPCTaskVO, NPCTasksVO>,
    readAs<AchievementCategoryVO, AchievementVO, ActorAchievementVO, DailyActivityVO, DailyActivityDashboard,
           ActivityRecordCount, ActorActivityRecordCounts>,
    readAs<ArenaDashboardVO, ArenaActorAward, ArenaRollingMessageVO, ArenaChallengeResult, ArenaActorRankingVO,
           ArenaRankingBoard, ArenaCreditRanking, ActorRankingBoard, FightGroupVO, FightGroupDashboardVO,
           OfflineGroupRefreshBean, OfflineGroupActorBean, EnemyDetailVO, EnemyVO, Victim, VictimVO, RobotConfig>,
    readAs<EventVO, ActorEventVO, ActorEventDashboard, AperiodicityEventVO, CreditEventVO, CreditEventActivityVO,
           CreditEventPrizeVO, CreditEventWinnerListVO, BREventResult, TransitEventResult, OnlineRewardResult,
           DailyCheckinAwardItem, ActorSignInRewardDashboard>,
    initAs<DailyCheckinAwardConfig>,
    readAs<ClanConfig, ClanVO, ClanRole, ClanMemberVO, ClanWaitingListVO, ContributationVO, ActorApprenticeship,
           ActorApprenticeshipVO, ActorApprenticeshipAward, ActorApprenticesVO>,
    readAs<NoticeVO, FightNoticeVO, BulletinVO, EventNoticeVO, InvitationMessage, FightGroupMessage, OnlinePrompt,
           FightMessageVO>,
    readAs<LeadingActorVO, GameUserVO, ActorInfoVO, ActorVO, ActorBean, ActorPosition, BaseInfo>,
    readAs<InitialBean, Profession, Title, ActorTitle, VIP, ActorVIPRecordVO, Country, ActorLevel, ActorLevelVO>,
    readAs<MSGameUserInitDataVO, MSRequestDataBean, MSGameUserVO, MSPlayerVO, MSServerVO, MSSourceVO, MSGameVO,
           MSServerListVO, MSPendingEventVO, Version>,
};
// Must not be zero, as it is a divisor, and should not exceed the number of groups, or some shares
// would have no group to read. The 20 groups above give each of the 4 shares five.
constexpr unsigned kReaderShares = 4;

// The share that reads an input: picked by the member names of the reply's body
// (its "resultData" when it has one, else the whole value; of an array, its first
// element), so that a mutation of values keeps the readers that found an input
// and a mutation of names moves it to others.
unsigned readerShare(const Json::Value& value) {
    const Json::Value& result = json::member(value, "resultData");
    // A "resultData" that is present but null counts as absent, and the names of the envelope
    // itself then decide. A pointer is used because the next line may move it on to an array
    // element.
    const Json::Value* body = json::isNull(result) ? &value : &result;
    if (json::isArray(*body)) body = &json::element(*body, 0);
    // Unsigned, so that long names wrap round with a defined result; a signed sum could overflow,
    // which is undefined.
    unsigned hash = 0;
    json::forEachMember(*body, [&hash](const std::string& name, const Json::Value&) {
        // The cast makes bytes above 127 count the same whether plain char is signed or not, so an
        // input keeps its share across platforms.
        for (const char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
        // Closes each name, so that "ab" and "c" do not hash like "a" and "bc". For the single
        // name "id": 105 * 31 + 100 is 3355, then 3355 * 31 + 1 is 104006, whose remainder by 4 is
        // 2. The member's value plays no part.
        hash = hash * 31 + 1;
    });
    // With no member visited, as for an empty object, the hash stays 0 and share 0 does the
    // reading.
    return hash % kReaderShares;
}

// Only the table of groups is split by share; everything after the loop runs for each input. The
// share must be below kReaderShares, or groups at the start of its stride are passed over.
void readEverything(const Json::Value& value, unsigned share) {
    // Share 2, for example, runs the groups at 2, 6, 10, 14 and 18.
    for (size_t group = share; group < std::size(kReaders); group += kReaderShares) kReaders[group](value);
    PaginationSupport::createWithTemplate<ClanMemberVO>(value);
    applyRules(value);
    PaginationSupport::createWithTemplate<EmailInboxLineVO>(value);
    JsonObject::getBasicArrayWithJsonValues(value);
    JsonObject::getBasicMapWithJsonValues(value);
    ModelUtil::getArticleBasicVOWithJsonValue(value);
    ModelUtil::getActorArticlesWithJsonArray(value);
    // Takes each article to its basic form and back, feeding the result of one conversion directly
    // to the other.
    for (ArticleVO* article : engine::each<ArticleVO>(ModelUtil::getArticlesWithJsonArray(value))) {
        ModelUtil::articleBasicVOToArticle(ModelUtil::articleToArticleBasicVO(article));
    }
    walkCategories(value);
    walkMaps(value);
    sendBack(value);
    JsonValue::create(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // First, so that what the database makes for itself on the first run is let go
    // of by a pool and not left to one that never drains.
    engine::PoolScope pool;
    // Static, so the pointer handed on below stays good from one input to the next.
    static ModuloGameDB database;
    GameDB::setInstance(&database);

    // The fuzzer's bytes carry no closing NUL, so they are copied into a string that does. Passing
    // it on as a C string means that a NUL inside the input ends the text there.
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value value;
    // The outcome of the parse is not looked at: text that is no JSON still goes through the
    // readers, with whatever the value then holds.
    JsonObject::JsonToValue(text.c_str(), value);
    // Chosen once from the whole reply, so the envelope and its body are read by the same groups.
    const unsigned share = readerShare(value);
    readEverything(value, share);
    // The second pass hands the readers the body directly, as they would get it once the envelope
    // is taken off. It also runs when there is no "resultData", which tries them on a value
    // without content.
    readEverything(json::member(value, "resultData"), share);
    return 0;
}
