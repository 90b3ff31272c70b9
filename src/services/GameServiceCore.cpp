// The game commands of the player and the world: maps, dialogs, battles, tasks,
// events, packs and equipment, shops and market, mercenaries and skills,
// rankings, arena, fight groups and country.

#include <json/value.h>

#include <string>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/model/HpMpRefillResultVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/SearchTradeCondVO.h"
#include "Models/model/VIP.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "services/GameService.h"

namespace {

// The equipment-growth commands name the piece "aeid".
CommandBody equipmentFields(int actorEquipmentId) {
    // Returned by value, so a caller can chain further fields onto its own body, as
    // enchantEquipment does.
    return CommandBody().add("aeid", actorEquipmentId);
}

// Shop and mall purchases share one body; only the command differs.
CommandBody purchaseFields(int itemId, int quantity) {
    return CommandBody().add("itemId", itemId).add("quantity", quantity);
}

// The market sales: the offered piece under its own key, its currency and price.
RequestParam saleParams(const char* itemKey, int itemId, int currency, long long price) {
    // The order of these calls is not the order sent. sendParams adds cmd and token and the pairs
    // go out sorted, so an equipment sale reads aeid, cmd, currency, price, token.
    RequestParam params;
    params.addParam(itemKey, itemId);
    params.addParam("currency", currency);
    params.addParam("price", price);
    return params;
}

// The disassembly's [pack changes, count]: the changes record and the count as
// its decimal text, in that order.
engine::Object* readDisassembly(const Json::Value& value) {
    // This test comes first so that a reply without a result gives no record quietly, and the
    // warning below is kept for results of the wrong shape.
    if (json::isNull(value)) return nullptr;
    const Json::Value& changes = json::element(value, 0);
    const Json::Value& count = json::element(value, 1);
    // The tests run left to right, so the two items are inspected only once the value is known to
    // be an array of two. [{...}, 3] passes, while [{...}] and [null, 3] are refused with the
    // warning.
    if (!json::isArray(value) || json::size(value) != 2 || json::isNull(changes) || !json::isObject(changes) ||
        !json::isIntegral(count)) {
        engine::warn("[GameService::disassembleEquipmentResultConvertor] resultData is not [pack changes, count]");
        return nullptr;
    }
    // Readers depend on the positions: the changes record is at index 0 and the count at index 1.
    // A count of 3 arrives as the plain text "3", without the line break that styled JSON text
    // carries.
    engine::Array* result = engine::Array::createWithCapacity(2);
    result->addObject(PackArticleChangesVO::createWithJsonValue(changes));
    result->addObject(engine::String::create(std::to_string(json::asInt64(count))));
    return result;
}

}  // namespace

// ---- player, maps, NPC dialogs and battles

void GameService::getLeadingActor() {
    sendCommand("getLeadingActor", DATA_CONVERT_FN(GameService::leadingActorVOResultConvertor));
}

void GameService::getActorInfoById(int actorId) {
    sendCommand("actorInfo", DATA_CONVERT_FN(GameService::getActorInfoResultConvertor),
                CommandBody().add("actorId", actorId));
}

void GameService::getFBMapTransmissionPoints() {
    sendCommand("fbMapTransmissionPoints", DATA_CONVERT_FN(GameService::fbMapTransmissionPointsResultConvertor));
}

// With basicResult() the envelope's result is an engine::String of JSON text, so a caller that
// needs a number has to parse it. The same holds for every command here that names basicResult().
void GameService::buyFitness(int optionId) {
    sendCommand("buyFitness", basicResult(), CommandBody().add("optionId", optionId));
}

void GameService::buyFbzby(const std::string& mapCode) {
    sendCommand("buyFbzby", basicResult(), CommandBody().add("mscode", mapCode));
}

// The flag takes the bool overload and travels as "true" or "false", not as 1 or 0.
void GameService::getMapInfoByMapId(const std::string& mapId, bool fresh) {
    sendCommand("mapInfo", DATA_CONVERT_FN(GameService::mapInfoResultConvertor),
                CommandBody().add("mapId", mapId).add("fresh", fresh));
}

// The reply is read as basic text, although a convertor named mapPositionResultConvertor exists;
// that one reads an array of MapPositionVO and would not match what callers of this command
// expect.
void GameService::mapPositionMoveToMapId(const std::string& toMapId, int toX, int toY, bool taskCheck) {
    sendCommand("mapPosition", basicResult(),
                CommandBody().add("toMapId", toMapId).add("toX", toX).add("toY", toY).add("taskCheck", taskCheck));
}

// The article's id goes under the key "maid". The reply gives an ActorAcquisitionVO, the same
// record that awardTask and openMysteryChest hand back.
void GameService::pickArticlesFromMap(const std::string& mapId, int mapArticleId) {
    sendCommand("pickArticles", DATA_CONVERT_FN(GameService::actorAcquisitionResultConvertor),
                CommandBody().add("mapId", mapId).add("maid", mapArticleId));
}

void GameService::getNpc(int npcId) {
    sendCommand("getNPC", DATA_CONVERT_FN(GameService::npcResultConvertor), CommandBody().add("npcId", npcId));
}

void GameService::npcDialogs(int npcId) {
    sendCommand("npcDialogs", DATA_CONVERT_FN(GameService::mapDialogsResultConvertor),
                CommandBody().add("npcId", npcId));
}

// One ReadDialogVO comes back here, whereas npcDialogs gives an array of DialogLineVO, so the two
// need different handlers.
void GameService::readDialogByDialogId(int dialogId, int npcId) {
    sendCommand("readDialog", DATA_CONVERT_FN(GameService::readDialogResultConvertor),
                CommandBody().add("dialogId", dialogId).add("npcId", npcId));
}

// mapId is a char pointer here, not a string as in getMapInfoByMapId. A null one is sent as empty
// text, so the key is still present: "mapMonsterId=7&mapId=&force=false".
void GameService::startPVCBattle(int mapMonsterId, const char* mapId, bool force) {
    sendCommand("startPVCBattle", DATA_CONVERT_FN(GameService::BattleReportResultConvertor),
                CommandBody().add("mapMonsterId", mapMonsterId).add("mapId", mapId).add("force", force));
}

// The result is the same BattleReportVO as for startPVCBattle, so one handler can take the reports
// of both kinds of battle.
void GameService::startPVPBattle(int type, int actorId, bool force) {
    sendCommand("startPVPBattle", DATA_CONVERT_FN(GameService::BattleReportResultConvertor),
                CommandBody().add("type", type).add("actorId", actorId).add("force", force));
}

// Here gold is a yes-or-no flag. In accelerateSkillStudy the key of the same name carries an
// integer.
void GameService::skipFightPlayback(bool gold) {
    sendCommand("skipFightPlayback", basicResult(), CommandBody().add("gold", gold));
}

// voidResult() sets no result record, so the caller can learn the outcome only from the envelope
// itself.
void GameService::removeActorFightStatus(int fightId) {
    sendCommand("removeActorFightStatus", voidResult(), CommandBody().add("fightId", fightId));
}

// ---- tasks, daily activities, timed events and VIP levels

void GameService::myTasks() {
    sendCommand("myTasks", DATA_CONVERT_FN(GameService::myTasksResultConvertor));
}

void GameService::acceptableTasks() {
    sendCommand("acceptableTasks", DATA_CONVERT_FN(GameService::acceptableTasksResultConvertor));
}

// Gives a single NPCTasksVO, while acceptableTasks gives an array of the same record.
void GameService::getNPCTasksByNPCId(int npcId) {
    sendCommand("getNPCTasks", DATA_CONVERT_FN(GameService::getNPCTasksResultConvertor),
                CommandBody().add("npcId", npcId));
}

// The reply is read as an array of ActorTaskVO even though one task is accepted. acceptRepeatTask
// gives a single ActorTaskVO, so their handlers cannot be exchanged.
void GameService::acceptTaskById(int taskId) {
    sendCommand("acceptTask", DATA_CONVERT_FN(GameService::acceptTaskResultConvertor),
                CommandBody().add("taskId", taskId));
}

void GameService::acceptRepeatTask() {
    sendCommand("acceptRepeatTask", DATA_CONVERT_FN(GameService::acceptRepeatTaskResultConvertor));
}

void GameService::abandonTask(int taskId) {
    sendCommand("abandonTask", basicResult(), CommandBody().add("taskId", taskId));
}

// No choices are sent as "[]". addIdsOrNull would send JSON null instead, so the two helpers are
// not interchangeable.
void GameService::awardTask(int taskId, const std::vector<int>& choices) {
    sendCommand("awardTask", DATA_CONVERT_FN(GameService::actorAcquisitionResultConvertor),
                CommandBody().add("taskId", taskId).addIds("choices", choices));
}

void GameService::getDailyActivityDashboard() {
    sendCommand("dailyActivityDashboard", DATA_CONVERT_FN(GameService::dailyActivityDashboardResultConvertor));
}

void GameService::getActorEventDashboardByType(int type) {
    sendCommand("actorEventDashboard", DATA_CONVERT_FN(GameService::actorEventDashboardResultConvertor),
                CommandBody().add("type", type));
}

// moreFields is split at each "&" and encoded here, so the caller must pass it unencoded and keep
// "&" out of its values: "a=1&b=2" adds two fields, while text that is already encoded would be
// encoded twice. A null pointer still adds an empty field, which leaves the body ending in
// "gold=false&". The result is a JsonValue whose members the caller has to read itself.
void GameService::eventCommand(const char* command, const char* eventCode, bool gold, const char* moreFields) {
    sendCommand(
        "eventCommand", jsonValueResult(),
        CommandBody().add("command", command).add("eventCode", eventCode).add("gold", gold).addFields(moreFields));
}

void GameService::getVIPInfoByLevel(int level) {
    sendCommand("vipInfo", DATA_CONVERT_FN(GameService::returnVIPResultConvertor), CommandBody().add("level", level));
}

// ---- packs, articles and equipment growth

void GameService::mountEquipment(int actorEquipmentId, int position) {
    sendCommand("mountEquipment", DATA_CONVERT_FN(GameService::leadingActorVOResultConvertor),
                CommandBody().add("actorEquipmentId", actorEquipmentId).add("position", position));
}

// The command is "mountMercenaryEquipment", longer than the method's name. Its reply is the
// mercenary's record, whereas mountEquipment gives a LeadingActorVO.
void GameService::mountMercenary(int actorMercenaryId, int actorEquipmentId, int position) {
    sendCommand("mountMercenaryEquipment", DATA_CONVERT_FN(GameService::actorMercenaryVOResultConvertor),
                CommandBody()
                    .add("actorMercenaryId", actorMercenaryId)
                    .add("actorEquipmentId", actorEquipmentId)
                    .add("position", position));
}

void GameService::unmountMercenaryEquipments(int actorMercenaryId) {
    sendCommand("unmountMercenaryEquipments", DATA_CONVERT_FN(GameService::actorMercenaryVOResultConvertor),
                CommandBody().add("actorMercenaryId", actorMercenaryId));
}

// The fields are written in another order than the parameters: bankArticle(9, 1, 2) sends
// fromPackId=1, toPackId=2, articleId=9. All three are ints, so the compiler does not notice
// swapped arguments.
void GameService::bankArticle(int articleId, int fromPackId, int toPackId) {
    sendCommand("bankArticle", DATA_CONVERT_FN(GameService::actorPackResultConvertor),
                CommandBody().add("fromPackId", fromPackId).add("toPackId", toPackId).add("articleId", articleId));
}

// Only the source pack is named here. The reply is a PackArticleChangesVO, not the ActorPackVO
// that bankArticle gives, so a handler has to apply changes instead of reading one pack.
void GameService::bankArticles(int fromPackId, const std::vector<int>& articleIds) {
    sendCommand("bankArticles", DATA_CONVERT_FN(GameService::packArticleChangesResultConvertor),
                CommandBody().add("fromPackId", fromPackId).addIdsOrNull("articleIds", articleIds));
}

void GameService::upgradePack(int actorPackId) {
    sendCommand("upgradePack", DATA_CONVERT_FN(GameService::packResultConvertor),
                CommandBody().add("apkid", actorPackId));
}

void GameService::remoteOpenStorage() {
    sendCommand("remoteOpenStorage", basicResult());
}

// Several injected ids go into one target. The list is not checked here, so an empty one still
// posts the command, with JSON null as injectionIds.
void GameService::inject(const std::vector<int>& injectionIds, int injecteeId) {
    sendCommand("injectTalisman", DATA_CONVERT_FN(GameService::actorEquipmentVOResultConvertor),
                CommandBody().addIdsOrNull("injectionIds", injectionIds).add("injecteeId", injecteeId));
}

void GameService::consumeProperty(int actorPropertyId, int targetId) {
    sendCommand("consumeProperty", DATA_CONVERT_FN(GameService::leadingActorVOResultConvertor),
                CommandBody().add("actorPropertyId", actorPropertyId).add("targetId", targetId));
}

// HpMpRefillResultVO has no named convertor, so the generic recordResult is instantiated right
// here, and this source file needs the record's header. With no fields of its own, the body is
// just cmd and token.
void GameService::refill() {
    sendParams("refill", recordResult<HpMpRefillResultVO>());
}

// The property id goes under "apid" here but under "actorPropertyId" in consumeProperty,
// sellProperty and abandonProperty. The key belongs to the command, so copying a body from one
// method to another can break it.
void GameService::openMysteryChest(int actorPropertyId) {
    sendCommand("openMysteryChest", DATA_CONVERT_FN(GameService::actorAcquisitionResultConvertor),
                CommandBody().add("apid", actorPropertyId));
}

void GameService::sellArticleToShop(const std::vector<int>& actorArticleIds) {
    sendCommand("sellArticleToShop", basicResult(), CommandBody().addIdsOrNull("actorArticleIds", actorArticleIds));
}

// The command must keep its "ToShop" ending. Plain "sellEquipment" is a different command, the
// market sale that sellEquipmentToMarket sends.
void GameService::sellEquipment(const std::vector<int>& actorEquipmentIds) {
    sendCommand("sellEquipmentToShop", basicResult(),
                CommandBody().addIdsOrNull("actorEquipmentIds", actorEquipmentIds));
}

// As with equipment, plain "sellProperty" is the market command, although this method bears that
// name. The number of pieces is "quantity" here and "amount" in abandonProperty.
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
    sendCommand("extractEquipment", DATA_CONVERT_FN(GameService::packArticleChangesResultConvertor),
                equipmentFields(actorEquipmentId));
}

void GameService::disassembleEquipment(int actorEquipmentId) {
    sendCommand("disassembleEquipment", DATA_CONVERT_FN(GameService::disassembleEquipmentResultConvertor),
                equipmentFields(actorEquipmentId));
}

// The reply is a pair and not one record, so none of the generic kinds fits and readDisassembly
// does the reading. A pair of the wrong shape still gives an envelope, only without a result, so
// callers must check the result for null even when the call succeeded.
JsonObject* GameService::disassembleEquipmentResultConvertor(const char* text) {
    return convertReply(text, &readDisassembly);
}

void GameService::upgradeEquipment(int actorEquipmentId) {
    sendCommand("upgradeEquipment", DATA_CONVERT_FN(GameService::upgradeEquipmentResultConvertor),
                equipmentFields(actorEquipmentId));
}

// Shares its convertor and body with upgradeEquipment; only the command name tells the two apart.
// The enhance pair below is built in the same way.
void GameService::oneClickUpgradeEquipment(int actorEquipmentId) {
    sendCommand("oneClickUpgradeEquipment", DATA_CONVERT_FN(GameService::upgradeEquipmentResultConvertor),
                equipmentFields(actorEquipmentId));
}

void GameService::enhanceEquipment(int actorEquipmentId) {
    sendCommand("enhanceEquipment", DATA_CONVERT_FN(GameService::enhanceEquipmentResultConvertor),
                equipmentFields(actorEquipmentId));
}

void GameService::oneClickEnhanceEquipment(int actorEquipmentId) {
    sendCommand("oneClickEnhanceEquipment", DATA_CONVERT_FN(GameService::enhanceEquipmentResultConvertor),
                equipmentFields(actorEquipmentId));
}

// The fields go out as aeid, spiritId, locks. With nothing locked, locks is the encoded form of
// "[]", not null.
void GameService::enchantEquipment(int actorEquipmentId, int spiritId, const std::vector<int>& locks) {
    sendCommand("enchantEquipment", DATA_CONVERT_FN(GameService::enchantEquipmentResultConvertor),
                equipmentFields(actorEquipmentId).add("spiritId", spiritId).addIds("locks", locks));
}

// ---- NPC shops, the mall and the player market

void GameService::equipmentShopAtNpc(int npcId, int itemType, int subType, int pageNum, int totalCount) {
    sendCommand("equipmentShop", DATA_CONVERT_FN(GameService::npcShopItemsShopResultConvertor),
                CommandBody()
                    .add("npcId", npcId)
                    .add("itemType", itemType)
                    .add("subType", subType)
                    .add("pageNum", pageNum)
                    .add("totalCount", totalCount));
}

void GameService::propertyShopAtNpc(int npcId, int itemType, int pageNum, int totalCount) {
    sendCommand("propertyShop", DATA_CONVERT_FN(GameService::npcShopItemsShopResultConvertor),
                CommandBody()
                    .add("npcId", npcId)
                    .add("itemType", itemType)
                    .add("pageNum", pageNum)
                    .add("totalCount", totalCount));
}

// The methods say "buy" but the commands say "purchase". All four purchases, from shop or mall,
// reply with an ActorPackVO.
void GameService::buyEquipmentFromShop(int itemId, int quantity) {
    sendCommand("purchaseEquipmentFromShop", DATA_CONVERT_FN(GameService::actorPackResultConvertor),
                purchaseFields(itemId, quantity));
}

void GameService::buyPropertyFromShop(int itemId, int quantity) {
    sendCommand("purchasePropertyFromShop", DATA_CONVERT_FN(GameService::actorPackResultConvertor),
                purchaseFields(itemId, quantity));
}

// The items of a type arrive as one plain array, without the paging that the NPC shops and the
// market use.
void GameService::itemsInMallWithItemType(int itemType) {
    sendCommand("itemsInMall", DATA_CONVERT_FN(GameService::itemsInMallResultConvertor),
                CommandBody().add("itemType", itemType));
}

void GameService::buyEquipmentFromMall(int itemId, int quantity) {
    sendCommand("purchaseEquipmentFromMall", DATA_CONVERT_FN(GameService::actorPackResultConvertor),
                purchaseFields(itemId, quantity));
}

void GameService::buyPropertyFromMall(int itemId, int quantity) {
    sendCommand("purchasePropertyFromMall", DATA_CONVERT_FN(GameService::actorPackResultConvertor),
                purchaseFields(itemId, quantity));
}

void GameService::tradeItemsBySearchCondition(SearchTradeCondVO* condition, int pageNum, int totalCount) {
    // A missing condition does not stop the request: the warning is logged, and cond goes out as
    // JSON null after the page fields.
    if (!condition) engine::warn("[GameService::tradeItemsBySearchCondition] no search condition: sent as null");
    sendCommand("tradeItems", DATA_CONVERT_FN(GameService::tradeItemsResultConvertor),
                pageFields(pageNum, totalCount).addRecord("cond", condition));
}

void GameService::buyTradeItemById(int itemId) {
    sendCommand("buyTradeItem", DATA_CONVERT_FN(GameService::leadingActorVOResultConvertor),
                CommandBody().add("itemId", itemId));
}

void GameService::myTradeItems(int pageNum, int totalCount) {
    sendCommand("myTradeItems", DATA_CONVERT_FN(GameService::myTradeItemsResultConvertor),
                pageFields(pageNum, totalCount));
}

void GameService::withdrawTradeItemById(int itemId) {
    sendCommand("withdrawTradeItem", basicResult(), CommandBody().add("itemId", itemId));
}

// Takes one item id despite the plural in its name. The reply is a LeadingActorVO, whereas
// withdrawTradeItemById gives only basic text.
void GameService::reclaimExpiredTradeItemsById(int itemId) {
    sendCommand("reclaimExpiredTradeItems", DATA_CONVERT_FN(GameService::leadingActorVOResultConvertor),
                CommandBody().add("itemId", itemId));
}

// Sends "sellEquipment", not to be confused with the method of that name, which sells to the shop.
// The reply is the TradeItemVO of the offer.
void GameService::sellEquipmentToMarket(int actorEquipmentId, int currency, long long price) {
    sendParams("sellEquipment", DATA_CONVERT_FN(GameService::tradeItemVOResultConvertor),
               saleParams("aeid", actorEquipmentId, currency, price));
}

void GameService::sellPropertyToMarket(int actorPropertyId, int currency, long long price) {
    sendParams("sellProperty", DATA_CONVERT_FN(GameService::tradeItemVOResultConvertor),
               saleParams("apid", actorPropertyId, currency, price));
}

// ---- mercenaries, skills and cultivation

void GameService::innMercenaryList() {
    sendCommand("innMercenaryList", DATA_CONVERT_FN(GameService::actorInnMercenaryRecordResultConvertor));
}

// Refreshing gives an InnMercenaryDrawResult, not the dashboard record of innMercenaryList, so a
// handler for the list cannot take this reply.
void GameService::refreshInnMercenary(int drawId, int type) {
    sendCommand("refreshInnMercenary", DATA_CONVERT_FN(GameService::refreshInnMercenaryResultConvertor),
                CommandBody().add("drawId", drawId).add("type", type));
}

void GameService::mercenaryList() {
    sendCommand("mercenaryList", DATA_CONVERT_FN(GameService::mercenaryListResultConvertor));
}

// Gives the same MercenaryListVO as mercenaryList, so a caller can replace the list it holds with
// the result.
void GameService::refreshMercenaryList(bool treatDrink) {
    sendCommand("refreshMercenaryList", DATA_CONVERT_FN(GameService::mercenaryListResultConvertor),
                CommandBody().add("treatDrink", treatDrink));
}

void GameService::hireMercenaryFromInn(int mercenaryId) {
    sendCommand("hireMercenaryFromInn", DATA_CONVERT_FN(GameService::actorMercenaryVOResultConvertor),
                CommandBody().add("mmid", mercenaryId));
}

void GameService::releaseMercenary(int actorMercenaryId) {
    sendCommand("releaseMercenary", basicResult(), CommandBody().add("actorMercenaryId", actorMercenaryId));
}

// The mercenary's id is "mid" in this command, "amid" in transformMercenary and
// upgradeCultivation, and "actorMercenaryId" in releaseMercenary. Each key has to stay with its
// command.
void GameService::changeMercenaryStatus(int actorMercenaryId, int status) {
    sendCommand("changeMercenaryStatus", DATA_CONVERT_FN(GameService::actorMercenaryVOResultConvertor),
                CommandBody().add("mid", actorMercenaryId).add("status", status));
}

void GameService::stockedMercenaries() {
    sendCommand("stockedMercenaries", DATA_CONVERT_FN(GameService::stockedMercenariesResultConvertor));
}

void GameService::transformMercenary(int actorMercenaryId) {
    sendCommand("transformMercenary", DATA_CONVERT_FN(GameService::actorMercenaryVOResultConvertor),
                CommandBody().add("amid", actorMercenaryId));
}

void GameService::myLearnableSkills() {
    // The server still reads an NPC and a skill type; the client never narrows them.
    sendCommand("myLearnableSkills", DATA_CONVERT_FN(GameService::myLearnableSkillResultConvertor),
                CommandBody().add("npcId", 0).add("type", 0));
}

void GameService::learnSkill(const std::string& code, int level) {
    sendCommand("learnSkill", DATA_CONVERT_FN(GameService::actorSkillResultVOResultConvertor),
                CommandBody().add("code", code).add("level", level));
}

// The command name begins with a capital S, unlike accelerateSkillStudy below, and is sent exactly
// as written. The cost comes back as JSON text.
void GameService::skillAccelerateCost(int actorSkillId) {
    sendCommand("SkillAccelerateCost", basicResult(), CommandBody().add("actorSkillId", actorSkillId));
}

void GameService::accelerateSkillStudy(int actorSkillId, int gold) {
    sendCommand("accelerateSkillStudy", DATA_CONVERT_FN(GameService::actorSkillResultVOResultConvertor),
                CommandBody().add("actorSkillId", actorSkillId).add("gold", gold));
}

void GameService::masterSkill(int actorSkillId) {
    sendCommand("masterSkill", DATA_CONVERT_FN(GameService::actorSkillResultVOResultConvertor),
                CommandBody().add("actorSkillId", actorSkillId));
}

// The reply is a FigureAddition, not the ActorSkillResultVO that learnSkill and masterSkill give.
void GameService::onFightSkill(int actorSkillId, bool selected) {
    sendCommand("onFightSkill", DATA_CONVERT_FN(GameService::figureAdditionResultConvertor),
                CommandBody().add("actorSkillId", actorSkillId).add("selected", selected));
}

void GameService::skillList() {
    sendCommand("skillList", DATA_CONVERT_FN(GameService::skillListResultConvertor));
}

// type is text here, while other commands use an integer under that key. The mercenary id is sent
// whatever its value, with no special case for 0.
void GameService::upgradeCultivation(const std::string& type, int actorMercenaryId) {
    sendCommand("upgradeCultivation", DATA_CONVERT_FN(GameService::upgradeCultivationResultConvertor),
                CommandBody().add("type", type).add("amid", actorMercenaryId));
}

void GameService::finishCultivationCD() {
    sendCommand("finishCultivationCD", basicResult());
}

// ---- rankings, arena, fight groups, country and contribution

void GameService::rankListWithPageNum(int pageNum, int totalCount) {
    sendCommand("actorRankingList", DATA_CONVERT_FN(GameService::rankListResultConvertor),
                pageFields(pageNum, totalCount));
}

void GameService::arenaRankingListWithPageNum(int pageNum, int totalCount) {
    sendCommand("arenaRankingList", DATA_CONVERT_FN(GameService::arenaRankListResultConvertor),
                pageFields(pageNum, totalCount));
}

void GameService::getArenaDashboard() {
    sendCommand("getArenaDashboard", DATA_CONVERT_FN(GameService::getArenaDashboardResultConvertor));
}

void GameService::getArenaAdversaries() {
    sendCommand("getArenaAdversaries", DATA_CONVERT_FN(GameService::getArenaAdversariesResultConvertor));
}

void GameService::receiveArenaAward(int awardId) {
    sendCommand("receiveArenaAward", basicResult(), CommandBody().add("awardId", awardId));
}

void GameService::fightGroupDashboard() {
    sendCommand("fightGroupDashboard", DATA_CONVERT_FN(GameService::fightGroupDashboardResultConvertor));
}

void GameService::inviteFightGroup(int inviteeId) {
    sendCommand("inviteFightGroup", basicResult(), CommandBody().add("inviteeId", inviteeId));
}

// The key is "inviter", without the "Id" that inviteFightGroup has in "inviteeId".
void GameService::acceptInvitation(int inviterId) {
    sendCommand("acceptInvitation", DATA_CONVERT_FN(GameService::fightGroupResultConvertor),
                CommandBody().add("inviter", inviterId));
}

// The ids are passed on in the order the caller gives them, since the order is what this command
// changes. An empty list goes as "[]".
void GameService::changeMemberOrder(const std::vector<int>& memberIds) {
    sendCommand("changeMemberOrder", DATA_CONVERT_FN(GameService::fightGroupResultConvertor),
                CommandBody().addIds("memberIds", memberIds));
}

// The member is named by an index here, while kickoutMember names one by actor id. Both are ints,
// so passing the wrong one compiles.
void GameService::transferLeadership(int index) {
    sendCommand("transferLeadership", DATA_CONVERT_FN(GameService::fightGroupResultConvertor),
                CommandBody().add("index", index));
}

void GameService::kickoutMember(int actorId) {
    sendCommand("kickoutMember", DATA_CONVERT_FN(GameService::fightGroupResultConvertor),
                CommandBody().add("actorId", actorId));
}

// Unlike the group commands above that reply with a FightGroupVO, quitting and dismissing return
// no record, so a caller has to drop its own copy of the group.
void GameService::quitFightGroup() {
    sendCommand("quitFightGroup", voidResult());
}

void GameService::dismiss() {
    sendCommand("dismiss", voidResult());
}

void GameService::naturalize(int countryId) {
    sendCommand("naturalize", DATA_CONVERT_FN(GameService::naturalizeResultConvertor),
                CommandBody().add("countryId", countryId));
}

// long is 32 bits wide on some platforms, and there the largest contribution that can be passed is
// 2147483647. The prices of the market use long long instead.
void GameService::contributeRank(long contribution) {
    sendCommand("contributeRank", DATA_CONVERT_FN(GameService::contributeRankResultConvertor),
                CommandBody().add("contribution", contribution));
}
