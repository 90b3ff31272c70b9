// The game commands of the player and the world: maps, dialogs, battles, tasks,
// events, packs and equipment, shops and market, mercenaries and skills,
// rankings, arena, fight groups and country.

#include <json/value.h>

#include <string>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorEventDashboard.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorSkillResultVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ArenaChallengeResult.h"
#include "Models/model/ArenaDashboardVO.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/ContributationVO.h"
#include "Models/model/Country.h"
#include "Models/model/DailyActivityVO.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/EquipmentEnchantResultVO.h"
#include "Models/model/EquipmentEnhancementResultVO.h"
#include "Models/model/EquipmentUpgradeResultVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/HpMpRefillResultVO.h"
#include "Models/model/InnMercenaryDrawResult.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MallItemVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapTransmissionPointVO.h"
#include "Models/model/MercenaryListVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/RankingBoard.h"
#include "Models/model/SearchTradeCondVO.h"
#include "Models/model/ShopItemVO.h"
#include "Models/model/SkillVO.h"
#include "Models/model/TradeItemVO.h"
#include "Models/model/VIP.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "services/GameService.h"

namespace {

// The equipment-growth commands name the piece "aeid".
CommandBody equipmentFields(int actorEquipmentId) {
    return CommandBody().add("aeid", actorEquipmentId);
}

// Shop and mall purchases share one body; only the command differs.
CommandBody purchaseFields(int itemId, int quantity) {
    return CommandBody().add("itemId", itemId).add("quantity", quantity);
}

// The market sales: the offered piece under its own key, its currency and price.
RequestParam saleParams(const char* itemKey, int itemId, int currency, long long price) {
    RequestParam params;
    params.addParam(itemKey, itemId);
    params.addParam("currency", currency);
    params.addParam("price", price);
    return params;
}

// The disassembly's [pack changes, count]: the changes record and the count as
// its decimal text, in that order.
engine::Object* readDisassembly(const Json::Value& value) {
    if (json::isNull(value)) return nullptr;
    const Json::Value& changes = json::element(value, 0);
    const Json::Value& count = json::element(value, 1);
    if (!json::isArray(value) || json::size(value) != 2 || json::isNull(changes) || !json::isObject(changes) ||
        !json::isIntegral(count)) {
        engine::warn("[GameService::disassembleEquipmentResultConvertor] resultData is not [pack changes, count]");
        return nullptr;
    }
    engine::Array* result = engine::Array::createWithCapacity(2);
    result->addObject(PackArticleChangesVO::createWithJsonValue(changes));
    result->addObject(engine::String::create(std::to_string(json::asInt64(count))));
    return result;
}

}  // namespace

// ---- player, maps, NPC dialogs and battles

void GameService::getLeadingActor() {
    sendCommand("getLeadingActor", recordResult<LeadingActorVO>());
}

void GameService::getActorInfoById(int actorId) {
    sendCommand("actorInfo", recordResult<ActorInfoVO>(), CommandBody().add("actorId", actorId));
}

void GameService::getFBMapTransmissionPoints() {
    sendCommand("fbMapTransmissionPoints", arrayResult<MapTransmissionPointVO>());
}

void GameService::buyFitness(int optionId) {
    sendCommand("buyFitness", basicResult(), CommandBody().add("optionId", optionId));
}

void GameService::buyFbzby(const std::string& mapCode) {
    sendCommand("buyFbzby", basicResult(), CommandBody().add("mscode", mapCode));
}

void GameService::getMapInfoByMapId(const std::string& mapId, bool fresh) {
    sendCommand("mapInfo", recordResult<MapInfoVO>(), CommandBody().add("mapId", mapId).add("fresh", fresh));
}

void GameService::mapPositionMoveToMapId(const std::string& toMapId, int toX, int toY, bool taskCheck) {
    sendCommand("mapPosition", basicResult(),
                CommandBody().add("toMapId", toMapId).add("toX", toX).add("toY", toY).add("taskCheck", taskCheck));
}

void GameService::pickArticlesFromMap(const std::string& mapId, int mapArticleId) {
    sendCommand("pickArticles", recordResult<ActorAcquisitionVO>(),
                CommandBody().add("mapId", mapId).add("maid", mapArticleId));
}

void GameService::getNpc(int npcId) {
    sendCommand("getNPC", recordResult<NPCVO>(), CommandBody().add("npcId", npcId));
}

void GameService::npcDialogs(int npcId) {
    sendCommand("npcDialogs", arrayResult<DialogLineVO>(), CommandBody().add("npcId", npcId));
}

void GameService::readDialogByDialogId(int dialogId, int npcId) {
    sendCommand("readDialog", recordResult<ReadDialogVO>(),
                CommandBody().add("dialogId", dialogId).add("npcId", npcId));
}

void GameService::startPVCBattle(int mapMonsterId, const char* mapId, bool force) {
    sendCommand("startPVCBattle", recordResult<BattleReportVO>(),
                CommandBody().add("mapMonsterId", mapMonsterId).add("mapId", mapId).add("force", force));
}

void GameService::startPVPBattle(int type, int actorId, bool force) {
    sendCommand("startPVPBattle", recordResult<BattleReportVO>(),
                CommandBody().add("type", type).add("actorId", actorId).add("force", force));
}

void GameService::skipFightPlayback(bool gold) {
    sendCommand("skipFightPlayback", basicResult(), CommandBody().add("gold", gold));
}

void GameService::removeActorFightStatus(int fightId) {
    sendCommand("removeActorFightStatus", voidResult(), CommandBody().add("fightId", fightId));
}

// ---- tasks, daily activities, timed events and VIP levels

void GameService::myTasks() {
    sendCommand("myTasks", arrayResult<ActorTaskVO>());
}

void GameService::acceptableTasks() {
    sendCommand("acceptableTasks", arrayResult<NPCTasksVO>());
}

void GameService::getNPCTasksByNPCId(int npcId) {
    sendCommand("getNPCTasks", recordResult<NPCTasksVO>(), CommandBody().add("npcId", npcId));
}

void GameService::acceptTaskById(int taskId) {
    sendCommand("acceptTask", arrayResult<ActorTaskVO>(), CommandBody().add("taskId", taskId));
}

void GameService::acceptRepeatTask() {
    sendCommand("acceptRepeatTask", recordResult<ActorTaskVO>());
}

void GameService::abandonTask(int taskId) {
    sendCommand("abandonTask", basicResult(), CommandBody().add("taskId", taskId));
}

void GameService::awardTask(int taskId, const std::vector<int>& choices) {
    sendCommand("awardTask", recordResult<ActorAcquisitionVO>(),
                CommandBody().add("taskId", taskId).addIds("choices", choices));
}

void GameService::getDailyActivityDashboard() {
    sendCommand("dailyActivityDashboard", recordResult<DailyActivityDashboard>());
}

void GameService::getActorEventDashboardByType(int type) {
    sendCommand("actorEventDashboard", recordResult<ActorEventDashboard>(), CommandBody().add("type", type));
}

void GameService::eventCommand(const char* command, const char* eventCode, bool gold, const char* moreFields) {
    sendCommand(
        "eventCommand", jsonValueResult(),
        CommandBody().add("command", command).add("eventCode", eventCode).add("gold", gold).addFields(moreFields));
}

void GameService::getVIPInfoByLevel(int level) {
    sendCommand("vipInfo", recordResult<VIP>(), CommandBody().add("level", level));
}

// ---- packs, articles and equipment growth

void GameService::mountEquipment(int actorEquipmentId, int position) {
    sendCommand("mountEquipment", recordResult<LeadingActorVO>(),
                CommandBody().add("actorEquipmentId", actorEquipmentId).add("position", position));
}

void GameService::mountMercenary(int actorMercenaryId, int actorEquipmentId, int position) {
    sendCommand("mountMercenaryEquipment", recordResult<ActorMercenaryVO>(),
                CommandBody()
                    .add("actorMercenaryId", actorMercenaryId)
                    .add("actorEquipmentId", actorEquipmentId)
                    .add("position", position));
}

void GameService::unmountMercenaryEquipments(int actorMercenaryId) {
    sendCommand("unmountMercenaryEquipments", recordResult<ActorMercenaryVO>(),
                CommandBody().add("actorMercenaryId", actorMercenaryId));
}

void GameService::bankArticle(int articleId, int fromPackId, int toPackId) {
    sendCommand("bankArticle", recordResult<ActorPackVO>(),
                CommandBody().add("fromPackId", fromPackId).add("toPackId", toPackId).add("articleId", articleId));
}

void GameService::bankArticles(int fromPackId, const std::vector<int>& articleIds) {
    sendCommand("bankArticles", recordResult<PackArticleChangesVO>(),
                CommandBody().add("fromPackId", fromPackId).addIdsOrNull("articleIds", articleIds));
}

void GameService::upgradePack(int actorPackId) {
    sendCommand("upgradePack", recordResult<Pack>(), CommandBody().add("apkid", actorPackId));
}

void GameService::remoteOpenStorage() {
    sendCommand("remoteOpenStorage", basicResult());
}

void GameService::inject(const std::vector<int>& injectionIds, int injecteeId) {
    sendCommand("injectTalisman", recordResult<ActorEquipmentVO>(),
                CommandBody().addIdsOrNull("injectionIds", injectionIds).add("injecteeId", injecteeId));
}

void GameService::consumeProperty(int actorPropertyId, int targetId) {
    sendCommand("consumeProperty", recordResult<LeadingActorVO>(),
                CommandBody().add("actorPropertyId", actorPropertyId).add("targetId", targetId));
}

void GameService::refill() {
    sendParams("refill", recordResult<HpMpRefillResultVO>());
}

void GameService::openMysteryChest(int actorPropertyId) {
    sendCommand("openMysteryChest", recordResult<ActorAcquisitionVO>(), CommandBody().add("apid", actorPropertyId));
}

void GameService::sellArticleToShop(const std::vector<int>& actorArticleIds) {
    sendCommand("sellArticleToShop", basicResult(), CommandBody().addIdsOrNull("actorArticleIds", actorArticleIds));
}

void GameService::sellEquipment(const std::vector<int>& actorEquipmentIds) {
    sendCommand("sellEquipmentToShop", basicResult(),
                CommandBody().addIdsOrNull("actorEquipmentIds", actorEquipmentIds));
}

void GameService::sellProperty(int actorPropertyId, int quantity) {
    sendCommand("sellPropertyToShop", basicResult(),
                CommandBody().add("actorPropertyId", actorPropertyId).add("quantity", quantity));
}

void GameService::abandonEquipment(int actorEquipmentId) {
    sendCommand("abandonEquipment", basicResult(), CommandBody().add("actorEquipmentId", actorEquipmentId));
}

void GameService::abandonProperty(int actorPropertyId, int amount) {
    sendCommand("abandonProperty", basicResult(),
                CommandBody().add("actorPropertyId", actorPropertyId).add("amount", amount));
}

void GameService::extractEquipment(int actorEquipmentId) {
    sendCommand("extractEquipment", recordResult<PackArticleChangesVO>(), equipmentFields(actorEquipmentId));
}

void GameService::disassembleEquipment(int actorEquipmentId) {
    sendCommand("disassembleEquipment", DATA_CONVERT_FN(GameService::disassembleEquipmentResultConvertor),
                equipmentFields(actorEquipmentId));
}

JsonObject* GameService::disassembleEquipmentResultConvertor(const char* text) {
    return convertReply(text, &readDisassembly);
}

void GameService::upgradeEquipment(int actorEquipmentId) {
    sendCommand("upgradeEquipment", recordResult<EquipmentUpgradeResultVO>(), equipmentFields(actorEquipmentId));
}

void GameService::oneClickUpgradeEquipment(int actorEquipmentId) {
    sendCommand("oneClickUpgradeEquipment", recordResult<EquipmentUpgradeResultVO>(),
                equipmentFields(actorEquipmentId));
}

void GameService::enhanceEquipment(int actorEquipmentId) {
    sendCommand("enhanceEquipment", recordResult<EquipmentEnhancementResultVO>(), equipmentFields(actorEquipmentId));
}

void GameService::oneClickEnhanceEquipment(int actorEquipmentId) {
    sendCommand("oneClickEnhanceEquipment", recordResult<EquipmentEnhancementResultVO>(),
                equipmentFields(actorEquipmentId));
}

void GameService::enchantEquipment(int actorEquipmentId, int spiritId, const std::vector<int>& locks) {
    sendCommand("enchantEquipment", recordResult<EquipmentEnchantResultVO>(),
                equipmentFields(actorEquipmentId).add("spiritId", spiritId).addIds("locks", locks));
}

// ---- NPC shops, the mall and the player market

void GameService::equipmentShopAtNpc(int npcId, int itemType, int subType, int pageNum, int totalCount) {
    sendCommand("equipmentShop", pageResult<ShopItemVO>(),
                CommandBody()
                    .add("npcId", npcId)
                    .add("itemType", itemType)
                    .add("subType", subType)
                    .add("pageNum", pageNum)
                    .add("totalCount", totalCount));
}

void GameService::propertyShopAtNpc(int npcId, int itemType, int pageNum, int totalCount) {
    sendCommand("propertyShop", pageResult<ShopItemVO>(),
                CommandBody()
                    .add("npcId", npcId)
                    .add("itemType", itemType)
                    .add("pageNum", pageNum)
                    .add("totalCount", totalCount));
}

void GameService::buyEquipmentFromShop(int itemId, int quantity) {
    sendCommand("purchaseEquipmentFromShop", recordResult<ActorPackVO>(), purchaseFields(itemId, quantity));
}

void GameService::buyPropertyFromShop(int itemId, int quantity) {
    sendCommand("purchasePropertyFromShop", recordResult<ActorPackVO>(), purchaseFields(itemId, quantity));
}

void GameService::itemsInMallWithItemType(int itemType) {
    sendCommand("itemsInMall", arrayResult<MallItemVO>(), CommandBody().add("itemType", itemType));
}

void GameService::buyEquipmentFromMall(int itemId, int quantity) {
    sendCommand("purchaseEquipmentFromMall", recordResult<ActorPackVO>(), purchaseFields(itemId, quantity));
}

void GameService::buyPropertyFromMall(int itemId, int quantity) {
    sendCommand("purchasePropertyFromMall", recordResult<ActorPackVO>(), purchaseFields(itemId, quantity));
}

void GameService::tradeItemsBySearchCondition(SearchTradeCondVO* condition, int pageNum, int totalCount) {
    if (!condition) engine::warn("[GameService::tradeItemsBySearchCondition] no search condition: sent as null");
    sendCommand("tradeItems", pageResult<TradeItemVO>(), pageFields(pageNum, totalCount).addRecord("cond", condition));
}

void GameService::buyTradeItemById(int itemId) {
    sendCommand("buyTradeItem", recordResult<LeadingActorVO>(), CommandBody().add("itemId", itemId));
}

void GameService::myTradeItems(int pageNum, int totalCount) {
    sendCommand("myTradeItems", pageResult<TradeItemVO>(), pageFields(pageNum, totalCount));
}

void GameService::withdrawTradeItemById(int itemId) {
    sendCommand("withdrawTradeItem", basicResult(), CommandBody().add("itemId", itemId));
}

void GameService::reclaimExpiredTradeItemsById(int itemId) {
    sendCommand("reclaimExpiredTradeItems", recordResult<LeadingActorVO>(), CommandBody().add("itemId", itemId));
}

void GameService::sellEquipmentToMarket(int actorEquipmentId, int currency, long long price) {
    sendParams("sellEquipment", recordResult<TradeItemVO>(), saleParams("aeid", actorEquipmentId, currency, price));
}

void GameService::sellPropertyToMarket(int actorPropertyId, int currency, long long price) {
    sendParams("sellProperty", recordResult<TradeItemVO>(), saleParams("apid", actorPropertyId, currency, price));
}

// ---- mercenaries, skills and cultivation

void GameService::innMercenaryList() {
    sendCommand("innMercenaryList", recordResult<ActorInnMercenaryDrawDashboard>());
}

void GameService::refreshInnMercenary(int drawId, int type) {
    sendCommand("refreshInnMercenary", recordResult<InnMercenaryDrawResult>(),
                CommandBody().add("drawId", drawId).add("type", type));
}

void GameService::mercenaryList() {
    sendCommand("mercenaryList", recordResult<MercenaryListVO>());
}

void GameService::refreshMercenaryList(bool treatDrink) {
    sendCommand("refreshMercenaryList", recordResult<MercenaryListVO>(), CommandBody().add("treatDrink", treatDrink));
}

void GameService::hireMercenaryFromInn(int mercenaryId) {
    sendCommand("hireMercenaryFromInn", recordResult<ActorMercenaryVO>(), CommandBody().add("mmid", mercenaryId));
}

void GameService::releaseMercenary(int actorMercenaryId) {
    sendCommand("releaseMercenary", basicResult(), CommandBody().add("actorMercenaryId", actorMercenaryId));
}

void GameService::changeMercenaryStatus(int actorMercenaryId, int status) {
    sendCommand("changeMercenaryStatus", recordResult<ActorMercenaryVO>(),
                CommandBody().add("mid", actorMercenaryId).add("status", status));
}

void GameService::stockedMercenaries() {
    sendCommand("stockedMercenaries", arrayResult<ActorMercenaryVO>());
}

void GameService::transformMercenary(int actorMercenaryId) {
    sendCommand("transformMercenary", recordResult<ActorMercenaryVO>(), CommandBody().add("amid", actorMercenaryId));
}

void GameService::myLearnableSkills() {
    // The server still reads an NPC and a skill type; the client never narrows them.
    sendCommand("myLearnableSkills", arrayResult<SkillVO>(), CommandBody().add("npcId", 0).add("type", 0));
}

void GameService::learnSkill(const std::string& code, int level) {
    sendCommand("learnSkill", recordResult<ActorSkillResultVO>(), CommandBody().add("code", code).add("level", level));
}

void GameService::skillAccelerateCost(int actorSkillId) {
    sendCommand("SkillAccelerateCost", basicResult(), CommandBody().add("actorSkillId", actorSkillId));
}

void GameService::accelerateSkillStudy(int actorSkillId, int gold) {
    sendCommand("accelerateSkillStudy", recordResult<ActorSkillResultVO>(),
                CommandBody().add("actorSkillId", actorSkillId).add("gold", gold));
}

void GameService::masterSkill(int actorSkillId) {
    sendCommand("masterSkill", recordResult<ActorSkillResultVO>(), CommandBody().add("actorSkillId", actorSkillId));
}

void GameService::onFightSkill(int actorSkillId, bool selected) {
    sendCommand("onFightSkill", recordResult<FigureAddition>(),
                CommandBody().add("actorSkillId", actorSkillId).add("selected", selected));
}

void GameService::skillList() {
    sendCommand("skillList", arrayResult<ActorSkillVO>());
}

void GameService::upgradeCultivation(const std::string& type, int actorMercenaryId) {
    sendCommand("upgradeCultivation", recordResult<ActorCultivationVO>(),
                CommandBody().add("type", type).add("amid", actorMercenaryId));
}

void GameService::finishCultivationCD() {
    sendCommand("finishCultivationCD", basicResult());
}

// ---- rankings, arena, fight groups, country and contribution

void GameService::rankListWithPageNum(int pageNum, int totalCount) {
    sendCommand("actorRankingList", recordResult<ActorRankingBoard>(), pageFields(pageNum, totalCount));
}

void GameService::arenaRankingListWithPageNum(int pageNum, int totalCount) {
    sendCommand("arenaRankingList", recordResult<ArenaRankingBoard>(), pageFields(pageNum, totalCount));
}

void GameService::getArenaDashboard() {
    sendCommand("getArenaDashboard", recordResult<ArenaDashboardVO>());
}

void GameService::getArenaAdversaries() {
    sendCommand("getArenaAdversaries", recordResult<ArenaChallengeResult>());
}

void GameService::receiveArenaAward(int awardId) {
    sendCommand("receiveArenaAward", basicResult(), CommandBody().add("awardId", awardId));
}

void GameService::fightGroupDashboard() {
    sendCommand("fightGroupDashboard", recordResult<FightGroupDashboardVO>());
}

void GameService::inviteFightGroup(int inviteeId) {
    sendCommand("inviteFightGroup", basicResult(), CommandBody().add("inviteeId", inviteeId));
}

void GameService::acceptInvitation(int inviterId) {
    sendCommand("acceptInvitation", recordResult<FightGroupVO>(), CommandBody().add("inviter", inviterId));
}

void GameService::changeMemberOrder(const std::vector<int>& memberIds) {
    sendCommand("changeMemberOrder", recordResult<FightGroupVO>(), CommandBody().addIds("memberIds", memberIds));
}

void GameService::transferLeadership(int index) {
    sendCommand("transferLeadership", recordResult<FightGroupVO>(), CommandBody().add("index", index));
}

void GameService::kickoutMember(int actorId) {
    sendCommand("kickoutMember", recordResult<FightGroupVO>(), CommandBody().add("actorId", actorId));
}

void GameService::quitFightGroup() {
    sendCommand("quitFightGroup", voidResult());
}

void GameService::dismiss() {
    sendCommand("dismiss", voidResult());
}

void GameService::naturalize(int countryId) {
    sendCommand("naturalize", recordResult<Country>(), CommandBody().add("countryId", countryId));
}

void GameService::contributeRank(long contribution) {
    sendCommand("contributeRank", recordResult<ContributationVO>(), CommandBody().add("contribution", contribution));
}
