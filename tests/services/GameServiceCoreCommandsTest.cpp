// The game commands of the player, maps, tasks, packs, shops, market,
// mercenaries, skills, rankings, arena, fight groups and country: every command's
// exact body and the result kind of its reply.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "platform/MyUtilities.h"
#include "services/GameCommandTable.h"

namespace {

using namespace game_command_table;

// The two items of a disassembly: the pack changes, then the count as decimal text.
::testing::AssertionResult isDisassembly(engine::Object* result, const char* count) {
    // The cast also turns a null result into a null pointer, so a reply whose result was dropped
    // ends here as "no engine array" and nothing below dereferences it.
    auto* items = dynamic_cast<engine::Array*>(result);
    if (!items) return ::testing::AssertionFailure() << "no engine array";
    // The exact count is settled before any element is fetched, so indexes 0 and 1 both exist
    // below. An array of one such as [{"id":1}] stops here, and so does one of three, whose extra
    // element would otherwise go unnoticed.
    if (items->count() != 2) return ::testing::AssertionFailure() << items->count() << " items, not 2";
    // isExactly compares the dynamic class with typeid, so a subclass of PackArticleChangesVO
    // fails as well, and so does a null element. Its AssertionResult is returned unchanged on
    // failure, which keeps the message that names the class found and the class wanted.
    const ::testing::AssertionResult changes = isExactly<PackArticleChangesVO>(items->objectAtIndex(0));
    if (!changes) return changes;
    // The count is a JSON number on the wire but must arrive as a text object: 17 in the reply
    // becomes "17". Unlike the text that basicValue() expects, "42\n" for 42, it has no closing
    // line break. The parameter count is compared and written to the message, so callers must not
    // pass null.
    auto* text = dynamic_cast<engine::String*>(items->objectAtIndex(1));
    if (!text || text->str() != count) return ::testing::AssertionFailure() << "item 1 is not the text " << count;
    return ::testing::AssertionSuccess();
}

// Both the session and the table runner come from GameCommandTable. GoogleTest builds a new
// fixture object for each test, so SetUp opens a session of its own before every body here. If
// that fails fatally in SetUp, the test body is not run at all.
class GameServiceCoreCommandsTest : public GameCommandTable {
protected:
    // The styled text of the market search for "Jade & Iron", as the server reads it.
    static std::string searchConditionText() {
        // The expected text is kept in a data file, not derived from the record, so a change in
        // how the record is written shows up as a difference. The whole file counts, spaces and
        // line breaks included: it is encoded into one row's expected body and later compared with
        // the decoded field.
        return engine::Files::getInstance()->getStringFromFile("services/TradeSearchCondition.json");
    }
};

// A fatal check inside runRow leaves only that row, so the rows after a broken one still run and
// report. Several commands have more than one row, to cover an edge of their arguments. The market
// price 4294967296123, for example, is 1000 times 2^32 plus 123, so a price cut to 32 bits would
// arrive as 123 and fail the row. The contribution -2147483648 is the lowest 32-bit value, written
// as a subtraction because its positive counterpart does not fit a 32-bit long.
TEST_F(GameServiceCoreCommandsTest, EveryCommandSendsItsExactBodyAndGetsItsResultKind) {
    // Read once and used twice: the search row encodes it into its expected body, and the loop
    // after the table compares it with the field as decoded by the server.
    const std::string condition = searchConditionText();
    // This check is fatal so that an empty text ends the test before any row is sent. Otherwise
    // the problem would first show as a body mismatch deep in the table, looking like a fault of
    // the command.
    ASSERT_FALSE(condition.empty());
    // None of the standard kinds fits an array whose two elements differ in class, so this one
    // pairs its own reply with isDisassembly. The 17 stands both in the JSON and in the check, and
    // the two must change together. The lambda captures nothing, so the copy that goes into the
    // row does not depend on this local.
    ResultKind disassembly{R"([{"id":1},17])", [](engine::Object* result) { return isDisassembly(result, "17"); }};

    // Bodies are compared as whole strings, so field order and encoding both count. A space
    // becomes + and & becomes %26: "fb 2&x" is sent as fb+2%26x. A list is styled JSON with a line
    // break: {3, 5} is "[ 3, 5 ]\n", sent as %5B+3%2C+5+%5D%0A. An empty list depends on the
    // command: awardTask, enchantEquipment and changeMemberOrder send [] without a line break,
    // while bankArticles, inject, sellArticleToShop and sellEquipment send null%0A. Rows that
    // don't use commandBody have their fields in key order, so aeid and apid come before cmd.
    runTable({
        // ---- player, maps, NPC dialogs and battles
        {"getLeadingActor", [](GameService* s) { s->getLeadingActor(); }, commandBody("getLeadingActor"),
         record<LeadingActorVO>()},
        {"getActorInfoById", [](GameService* s) { s->getActorInfoById(12); }, commandBody("actorInfo", "actorId=12"),
         record<ActorInfoVO>()},
        {"getFBMapTransmissionPoints", [](GameService* s) { s->getFBMapTransmissionPoints(); },
         commandBody("fbMapTransmissionPoints"), arrayOf<MapTransmissionPointVO>()},
        {"buyFitness", [](GameService* s) { s->buyFitness(3); }, commandBody("buyFitness", "optionId=3"),
         basicValue()},
        {"buyFbzby: the map code encoded", [](GameService* s) { s->buyFbzby("fb 2&x"); },
         commandBody("buyFbzby", "mscode=fb+2%26x"), basicValue()},
        {"getMapInfoByMapId, not fresh", [](GameService* s) { s->getMapInfoByMapId("101", false); },
         commandBody("mapInfo", "mapId=101&fresh=false"), record<MapInfoVO>()},
        {"mapPositionMoveToMapId", [](GameService* s) { s->mapPositionMoveToMapId("m=1", 4, -5, true); },
         commandBody("mapPosition", "toMapId=m%3D1&toX=4&toY=-5&taskCheck=true"), basicValue()},
        {"pickArticlesFromMap", [](GameService* s) { s->pickArticlesFromMap("101", 77); },
         commandBody("pickArticles", "mapId=101&maid=77"), record<ActorAcquisitionVO>()},
        {"getNpc", [](GameService* s) { s->getNpc(8); }, commandBody("getNPC", "npcId=8"), record<NPCVO>()},
        {"npcDialogs", [](GameService* s) { s->npcDialogs(8); }, commandBody("npcDialogs", "npcId=8"),
         arrayOf<DialogLineVO>()},
        {"readDialogByDialogId", [](GameService* s) { s->readDialogByDialogId(5, 8); },
         commandBody("readDialog", "dialogId=5&npcId=8"), record<ReadDialogVO>()},
        {"startPVCBattle", [](GameService* s) { s->startPVCBattle(31, "2 01", false); },
         commandBody("startPVCBattle", "mapMonsterId=31&mapId=2+01&force=false"), record<BattleReportVO>()},
        {"startPVCBattle without a map id", [](GameService* s) { s->startPVCBattle(31, nullptr, true); },
         commandBody("startPVCBattle", "mapMonsterId=31&mapId=&force=true"), record<BattleReportVO>()},
        {"startPVPBattle, forced", [](GameService* s) { s->startPVPBattle(1, 99, true); },
         commandBody("startPVPBattle", "type=1&actorId=99&force=true"), record<BattleReportVO>()},
        {"startPVPBattle, not forced", [](GameService* s) { s->startPVPBattle(1, 99, false); },
         commandBody("startPVPBattle", "type=1&actorId=99&force=false"), record<BattleReportVO>()},
        {"skipFightPlayback", [](GameService* s) { s->skipFightPlayback(true); },
         commandBody("skipFightPlayback", "gold=true"), basicValue()},
        {"removeActorFightStatus", [](GameService* s) { s->removeActorFightStatus(6); },
         commandBody("removeActorFightStatus", "fightId=6"), noResult()},

        // ---- tasks, daily activities, timed events and VIP levels
        {"myTasks", [](GameService* s) { s->myTasks(); }, commandBody("myTasks"), arrayOf<ActorTaskVO>()},
        {"acceptableTasks", [](GameService* s) { s->acceptableTasks(); }, commandBody("acceptableTasks"),
         arrayOf<NPCTasksVO>()},
        {"getNPCTasksByNPCId", [](GameService* s) { s->getNPCTasksByNPCId(8); },
         commandBody("getNPCTasks", "npcId=8"), record<NPCTasksVO>()},
        {"acceptTaskById", [](GameService* s) { s->acceptTaskById(40); }, commandBody("acceptTask", "taskId=40"),
         arrayOf<ActorTaskVO>()},
        {"acceptRepeatTask", [](GameService* s) { s->acceptRepeatTask(); }, commandBody("acceptRepeatTask"),
         record<ActorTaskVO>()},
        {"abandonTask", [](GameService* s) { s->abandonTask(40); }, commandBody("abandonTask", "taskId=40"),
         basicValue()},
        {"awardTask without choices: []", [](GameService* s) { s->awardTask(40, {}); },
         commandBody("awardTask", "taskId=40&choices=%5B%5D"), record<ActorAcquisitionVO>()},
        {"awardTask with two choices: one styled line", [](GameService* s) { s->awardTask(40, {3, 5}); },
         commandBody("awardTask", "taskId=40&choices=%5B+3%2C+5+%5D%0A"), record<ActorAcquisitionVO>()},
        {"getDailyActivityDashboard", [](GameService* s) { s->getDailyActivityDashboard(); },
         commandBody("dailyActivityDashboard"), record<DailyActivityDashboard>()},
        {"getActorEventDashboardByType", [](GameService* s) { s->getActorEventDashboardByType(2); },
         commandBody("actorEventDashboard", "type=2"), record<ActorEventDashboard>()},
        {"eventCommand without further fields ends with a bare &",
         [](GameService* s) { s->eventCommand("enter", "BR 1", true); },
         commandBody("eventCommand", "command=enter&eventCode=BR+1&gold=true&"), jsonValue()},
        {"eventCommand with further fields, each value encoded",
         [](GameService* s) { s->eventCommand("data", "BR", false, "page=2&q=a=b c&flag"); },
         commandBody("eventCommand", "command=data&eventCode=BR&gold=false&page=2&q=a%3Db+c&flag"), jsonValue()},
        {"getVIPInfoByLevel", [](GameService* s) { s->getVIPInfoByLevel(3); }, commandBody("vipInfo", "level=3"),
         record<VIP>()},

        // ---- packs, articles and equipment growth
        {"mountEquipment", [](GameService* s) { s->mountEquipment(11, 2); },
         commandBody("mountEquipment", "actorEquipmentId=11&position=2"), record<LeadingActorVO>()},
        {"mountMercenary", [](GameService* s) { s->mountMercenary(21, 11, 2); },
         commandBody("mountMercenaryEquipment", "actorMercenaryId=21&actorEquipmentId=11&position=2"),
         record<ActorMercenaryVO>()},
        {"unmountMercenaryEquipments", [](GameService* s) { s->unmountMercenaryEquipments(21); },
         commandBody("unmountMercenaryEquipments", "actorMercenaryId=21"), record<ActorMercenaryVO>()},
        {"bankArticle: the article id goes last", [](GameService* s) { s->bankArticle(7, 1, 2); },
         commandBody("bankArticle", "fromPackId=1&toPackId=2&articleId=7"), record<ActorPackVO>()},
        {"bankArticles without ids: null", [](GameService* s) { s->bankArticles(1, {}); },
         commandBody("bankArticles", "fromPackId=1&articleIds=null%0A"), record<PackArticleChangesVO>()},
        {"bankArticles", [](GameService* s) { s->bankArticles(1, {4, 6}); },
         commandBody("bankArticles", "fromPackId=1&articleIds=%5B+4%2C+6+%5D%0A"), record<PackArticleChangesVO>()},
        {"upgradePack", [](GameService* s) { s->upgradePack(3); }, commandBody("upgradePack", "apkid=3"),
         record<Pack>()},
        {"remoteOpenStorage", [](GameService* s) { s->remoteOpenStorage(); }, commandBody("remoteOpenStorage"),
         basicValue()},
        {"inject without ids: null", [](GameService* s) { s->inject({}, 9); },
         commandBody("injectTalisman", "injectionIds=null%0A&injecteeId=9"), record<ActorEquipmentVO>()},
        {"inject", [](GameService* s) { s->inject({1, 2, 3}, 9); },
         commandBody("injectTalisman", "injectionIds=%5B+1%2C+2%2C+3+%5D%0A&injecteeId=9"),
         record<ActorEquipmentVO>()},
        {"consumeProperty", [](GameService* s) { s->consumeProperty(13, 0); },
         commandBody("consumeProperty", "actorPropertyId=13&targetId=0"), record<LeadingActorVO>()},
        {"refill: cmd and token only, in key order", [](GameService* s) { s->refill(); },
         std::string("cmd=refill&token=") + kEncodedToken, record<HpMpRefillResultVO>()},
        {"openMysteryChest", [](GameService* s) { s->openMysteryChest(14); },
         commandBody("openMysteryChest", "apid=14"), record<ActorAcquisitionVO>()},
        {"sellArticleToShop without ids: null", [](GameService* s) { s->sellArticleToShop({}); },
         commandBody("sellArticleToShop", "actorArticleIds=null%0A"), basicValue()},
        {"sellEquipment with one id", [](GameService* s) { s->sellEquipment({42}); },
         commandBody("sellEquipmentToShop", "actorEquipmentIds=%5B+42+%5D%0A"), basicValue()},
        {"sellEquipment without ids: null", [](GameService* s) { s->sellEquipment({}); },
         commandBody("sellEquipmentToShop", "actorEquipmentIds=null%0A"), basicValue()},
        {"sellProperty", [](GameService* s) { s->sellProperty(13, 5); },
         commandBody("sellPropertyToShop", "actorPropertyId=13&quantity=5"), basicValue()},
        {"abandonEquipment", [](GameService* s) { s->abandonEquipment(11); },
         commandBody("abandonEquipment", "actorEquipmentId=11"), basicValue()},
        {"abandonProperty", [](GameService* s) { s->abandonProperty(13, 2); },
         commandBody("abandonProperty", "actorPropertyId=13&amount=2"), basicValue()},
        {"extractEquipment", [](GameService* s) { s->extractEquipment(11); },
         commandBody("extractEquipment", "aeid=11"), record<PackArticleChangesVO>()},
        {"disassembleEquipment", [](GameService* s) { s->disassembleEquipment(11); },
         commandBody("disassembleEquipment", "aeid=11"), disassembly},
        {"upgradeEquipment", [](GameService* s) { s->upgradeEquipment(11); },
         commandBody("upgradeEquipment", "aeid=11"), record<EquipmentUpgradeResultVO>()},
        {"oneClickUpgradeEquipment", [](GameService* s) { s->oneClickUpgradeEquipment(11); },
         commandBody("oneClickUpgradeEquipment", "aeid=11"), record<EquipmentUpgradeResultVO>()},
        {"enhanceEquipment", [](GameService* s) { s->enhanceEquipment(11); },
         commandBody("enhanceEquipment", "aeid=11"), record<EquipmentEnhancementResultVO>()},
        {"oneClickEnhanceEquipment", [](GameService* s) { s->oneClickEnhanceEquipment(11); },
         commandBody("oneClickEnhanceEquipment", "aeid=11"), record<EquipmentEnhancementResultVO>()},
        {"enchantEquipment without locks: []", [](GameService* s) { s->enchantEquipment(11, 15, {}); },
         commandBody("enchantEquipment", "aeid=11&spiritId=15&locks=%5B%5D"), record<EquipmentEnchantResultVO>()},
        {"enchantEquipment with a lock", [](GameService* s) { s->enchantEquipment(11, 15, {2}); },
         commandBody("enchantEquipment", "aeid=11&spiritId=15&locks=%5B+2+%5D%0A"),
         record<EquipmentEnchantResultVO>()},

        // ---- NPC shops, the mall and the player market
        {"equipmentShopAtNpc", [](GameService* s) { s->equipmentShopAtNpc(8, 1, 2, 1, 0); },
         commandBody("equipmentShop", "npcId=8&itemType=1&subType=2&pageNum=1&totalCount=0"), pageOf<ShopItemVO>()},
        {"propertyShopAtNpc", [](GameService* s) { s->propertyShopAtNpc(8, 3, 2, 40); },
         commandBody("propertyShop", "npcId=8&itemType=3&pageNum=2&totalCount=40"), pageOf<ShopItemVO>()},
        {"buyEquipmentFromShop", [](GameService* s) { s->buyEquipmentFromShop(101, 1); },
         commandBody("purchaseEquipmentFromShop", "itemId=101&quantity=1"), record<ActorPackVO>()},
        {"buyPropertyFromShop", [](GameService* s) { s->buyPropertyFromShop(102, 5); },
         commandBody("purchasePropertyFromShop", "itemId=102&quantity=5"), record<ActorPackVO>()},
        {"itemsInMallWithItemType", [](GameService* s) { s->itemsInMallWithItemType(4); },
         commandBody("itemsInMall", "itemType=4"), arrayOf<MallItemVO>()},
        {"buyEquipmentFromMall", [](GameService* s) { s->buyEquipmentFromMall(103, 1); },
         commandBody("purchaseEquipmentFromMall", "itemId=103&quantity=1"), record<ActorPackVO>()},
        {"buyPropertyFromMall", [](GameService* s) { s->buyPropertyFromMall(104, 9); },
         commandBody("purchasePropertyFromMall", "itemId=104&quantity=9"), record<ActorPackVO>()},
        {"tradeItemsBySearchCondition: the condition's styled text after the page",
         [](GameService* s) {
             // The space and the & in the name make the encoding matter, since a bare & would end
             // the cond field early and start another one. The other rows spell out their encoded
             // text, but this one builds it with MyUtilities::UrlEncode from the file's text, and
             // the loop after the table checks the same field once more in decoded form.
             s->tradeItemsBySearchCondition(SearchTradeCondVO::createWithName("Jade & Iron"), 1, 0);
         },
         commandBody("tradeItems", "pageNum=1&totalCount=0&cond=" + MyUtilities::UrlEncode(condition)),
         pageOf<TradeItemVO>()},
        {"tradeItemsBySearchCondition without a condition: null",
         [](GameService* s) { s->tradeItemsBySearchCondition(nullptr, 1, 0); },
         commandBody("tradeItems", "pageNum=1&totalCount=0&cond=null%0A"), pageOf<TradeItemVO>()},
        {"buyTradeItemById", [](GameService* s) { s->buyTradeItemById(55); },
         commandBody("buyTradeItem", "itemId=55"), record<LeadingActorVO>()},
        {"myTradeItems", [](GameService* s) { s->myTradeItems(2, 30); },
         commandBody("myTradeItems", "pageNum=2&totalCount=30"), pageOf<TradeItemVO>()},
        {"withdrawTradeItemById", [](GameService* s) { s->withdrawTradeItemById(55); },
         commandBody("withdrawTradeItem", "itemId=55"), basicValue()},
        {"reclaimExpiredTradeItemsById", [](GameService* s) { s->reclaimExpiredTradeItemsById(55); },
         commandBody("reclaimExpiredTradeItems", "itemId=55"), record<LeadingActorVO>()},
        {"sellEquipmentToMarket: key order, the 64-bit price in full",
         [](GameService* s) { s->sellEquipmentToMarket(15, 2, 4294967296123LL); },
         std::string("aeid=15&cmd=sellEquipment&currency=2&price=4294967296123&token=") + kEncodedToken,
         record<TradeItemVO>()},
        {"sellPropertyToMarket: key order", [](GameService* s) { s->sellPropertyToMarket(16, 1, 250); },
         std::string("apid=16&cmd=sellProperty&currency=1&price=250&token=") + kEncodedToken,
         record<TradeItemVO>()},

        // ---- mercenaries, skills and cultivation
        {"innMercenaryList", [](GameService* s) { s->innMercenaryList(); }, commandBody("innMercenaryList"),
         record<ActorInnMercenaryDrawDashboard>()},
        {"refreshInnMercenary", [](GameService* s) { s->refreshInnMercenary(2, 1); },
         commandBody("refreshInnMercenary", "drawId=2&type=1"), record<InnMercenaryDrawResult>()},
        {"mercenaryList", [](GameService* s) { s->mercenaryList(); }, commandBody("mercenaryList"),
         record<MercenaryListVO>()},
        {"refreshMercenaryList", [](GameService* s) { s->refreshMercenaryList(true); },
         commandBody("refreshMercenaryList", "treatDrink=true"), record<MercenaryListVO>()},
        {"hireMercenaryFromInn", [](GameService* s) { s->hireMercenaryFromInn(301); },
         commandBody("hireMercenaryFromInn", "mmid=301"), record<ActorMercenaryVO>()},
        {"releaseMercenary", [](GameService* s) { s->releaseMercenary(21); },
         commandBody("releaseMercenary", "actorMercenaryId=21"), basicValue()},
        {"changeMercenaryStatus into stock", [](GameService* s) { s->changeMercenaryStatus(21, 2); },
         commandBody("changeMercenaryStatus", "mid=21&status=2"), record<ActorMercenaryVO>()},
        {"changeMercenaryStatus back into the party", [](GameService* s) { s->changeMercenaryStatus(21, 1); },
         commandBody("changeMercenaryStatus", "mid=21&status=1"), record<ActorMercenaryVO>()},
        {"stockedMercenaries", [](GameService* s) { s->stockedMercenaries(); }, commandBody("stockedMercenaries"),
         arrayOf<ActorMercenaryVO>()},
        {"transformMercenary", [](GameService* s) { s->transformMercenary(21); },
         commandBody("transformMercenary", "amid=21"), record<ActorMercenaryVO>()},
        {"myLearnableSkills: npcId and type always 0", [](GameService* s) { s->myLearnableSkills(); },
         commandBody("myLearnableSkills", "npcId=0&type=0"), arrayOf<SkillVO>()},
        {"learnSkill", [](GameService* s) { s->learnSkill("fire ball", 2); },
         commandBody("learnSkill", "code=fire+ball&level=2"), record<ActorSkillResultVO>()},
        {"skillAccelerateCost: the cmd's leading capital", [](GameService* s) { s->skillAccelerateCost(44); },
         commandBody("SkillAccelerateCost", "actorSkillId=44"), basicValue()},
        {"accelerateSkillStudy: gold as a number", [](GameService* s) { s->accelerateSkillStudy(44, 1); },
         commandBody("accelerateSkillStudy", "actorSkillId=44&gold=1"), record<ActorSkillResultVO>()},
        {"masterSkill", [](GameService* s) { s->masterSkill(44); }, commandBody("masterSkill", "actorSkillId=44"),
         record<ActorSkillResultVO>()},
        {"onFightSkill, taken out", [](GameService* s) { s->onFightSkill(44, false); },
         commandBody("onFightSkill", "actorSkillId=44&selected=false"), record<FigureAddition>()},
        {"skillList", [](GameService* s) { s->skillList(); }, commandBody("skillList"), arrayOf<ActorSkillVO>()},
        {"upgradeCultivation", [](GameService* s) { s->upgradeCultivation("str", 21); },
         commandBody("upgradeCultivation", "type=str&amid=21"), record<ActorCultivationVO>()},
        {"finishCultivationCD", [](GameService* s) { s->finishCultivationCD(); }, commandBody("finishCultivationCD"),
         basicValue()},

        // ---- rankings, arena, fight groups, country and contribution
        {"rankListWithPageNum", [](GameService* s) { s->rankListWithPageNum(1, 0); },
         commandBody("actorRankingList", "pageNum=1&totalCount=0"), record<ActorRankingBoard>()},
        {"arenaRankingListWithPageNum", [](GameService* s) { s->arenaRankingListWithPageNum(3, 120); },
         commandBody("arenaRankingList", "pageNum=3&totalCount=120"), record<ArenaRankingBoard>()},
        {"getArenaDashboard", [](GameService* s) { s->getArenaDashboard(); }, commandBody("getArenaDashboard"),
         record<ArenaDashboardVO>()},
        {"getArenaAdversaries", [](GameService* s) { s->getArenaAdversaries(); },
         commandBody("getArenaAdversaries"), record<ArenaChallengeResult>()},
        {"receiveArenaAward", [](GameService* s) { s->receiveArenaAward(7); },
         commandBody("receiveArenaAward", "awardId=7"), basicValue()},
        {"fightGroupDashboard", [](GameService* s) { s->fightGroupDashboard(); },
         commandBody("fightGroupDashboard"), record<FightGroupDashboardVO>()},
        {"inviteFightGroup", [](GameService* s) { s->inviteFightGroup(99); },
         commandBody("inviteFightGroup", "inviteeId=99"), basicValue()},
        {"acceptInvitation", [](GameService* s) { s->acceptInvitation(99); },
         commandBody("acceptInvitation", "inviter=99"), record<FightGroupVO>()},
        {"changeMemberOrder without members: []", [](GameService* s) { s->changeMemberOrder({}); },
         commandBody("changeMemberOrder", "memberIds=%5B%5D"), record<FightGroupVO>()},
        {"changeMemberOrder", [](GameService* s) { s->changeMemberOrder({9, 8, 7}); },
         commandBody("changeMemberOrder", "memberIds=%5B+9%2C+8%2C+7+%5D%0A"), record<FightGroupVO>()},
        {"transferLeadership", [](GameService* s) { s->transferLeadership(1); },
         commandBody("transferLeadership", "index=1"), record<FightGroupVO>()},
        {"kickoutMember", [](GameService* s) { s->kickoutMember(99); }, commandBody("kickoutMember", "actorId=99"),
         record<FightGroupVO>()},
        {"quitFightGroup", [](GameService* s) { s->quitFightGroup(); }, commandBody("quitFightGroup"), noResult()},
        {"dismiss", [](GameService* s) { s->dismiss(); }, commandBody("dismiss"), noResult()},
        {"naturalize", [](GameService* s) { s->naturalize(2); }, commandBody("naturalize", "countryId=2"),
         record<Country>()},
        {"contributeRank", [](GameService* s) { s->contributeRank(-2147483647L - 1); },
         commandBody("contributeRank", "contribution=-2147483648"), record<ContributationVO>()},
    });

    // The condition arrives as the record's own styled text, byte for byte.
    bool searched = false;
    // The server has kept every request since the fixture started, including the one that opened
    // the session, so the search has to be picked out by its fields and not by its position.
    for (const testing_support::ReceivedRequest& request : server.requests()) {
        // The table sends tradeItems twice. The row without a condition arrives as null%0A, which
        // reads "null\n" once decoded, and is passed over here because its full body was already
        // checked by its row.
        if (request.field("cmd") != "tradeItems" || request.field("cond") == "null\n") continue;
        // Comparing the decoded value complements the row's own check, whose expected body went
        // through the encoder. Here the text must come out of the form body just as it stands in
        // the file.
        EXPECT_EQ(request.field("cond"), condition);
        searched = true;
    }
    // Without this flag the loop would pass while comparing nothing, for instance if the search
    // row were removed or its cmd renamed.
    EXPECT_TRUE(searched);
}

// A null condition is tolerated but not silent: the command is still sent, with null in the cond
// field, its reply still reaches the result handler as a page, and a message is logged. The big
// table has the same row but does not look at the log, so the message is checked only here.
TEST_F(GameServiceCoreCommandsTest, MarketSearchWithoutAConditionIsReported) {
    // The log is shared by the whole process, and the null row of the big table may already have
    // left the same message there. Clearing after SetUp and before the command means that a match
    // below can only come from this test's own row.
    engine::LogSink::clear();
    // A table of one row still makes all of runRow's checks, so the body, the handler and the
    // result kind are covered along with the log. Only then is the log read.
    runTable({{"no condition", [](GameService* s) { s->tradeItemsBySearchCondition(nullptr, 1, 0); },
               commandBody("tradeItems", "pageNum=1&totalCount=0&cond=null%0A"), pageOf<TradeItemVO>()}});
    EXPECT_TRUE(engine::LogSink::contains("no search condition"));
}

// Hands reply texts straight to the convertor, without a server exchange, which makes malformed
// results easy to try. A reply that is an envelope must yield an envelope in every case, even when
// its result is refused. A refused result is left null, and the log tells a result of the wrong
// shape from one that is simply absent.
TEST_F(GameServiceCoreCommandsTest, DisassemblyResultNeedsPackChangesAndACount) {
    // The two nullable texts are independent: resultData decides what is sent, and count decides
    // what is expected. A null resultData leaves the field out, whereas the text "null" sends the
    // field with a JSON null.
    struct Case {
        const char* description;
        const char* resultData;  // none: the reply has no "resultData"
        const char* count;       // none: the envelope carries no result
        // True where a value was sent but does not have the shape of a pair. A missing field and a
        // plain null carry no result either, yet they must stay silent.
        bool reported;
    };
    // The first two cases pass the count through as text. 8589934592 is 2^33, which would become 0
    // if it were cut to 32 bits, and -3 shows that the sign is kept. The last six each break one
    // part of the pair: the outer type, the length, the first element or the second. A null is
    // silent as the whole result but reported as the first element, and "2" is refused although
    // the converted count is itself text, because the reply must give a number.
    const Case cases[] = {
        {"changes and a count", R"([{"id":1},-3])", "-3", false},
        {"a 64-bit count", R"([{"id":1},8589934592])", "8589934592", false},
        {"no resultData", nullptr, nullptr, false},
        {"null", "null", nullptr, false},
        {"an object", R"({"id":1})", nullptr, true},
        {"one element", R"([{"id":1}])", nullptr, true},
        {"three elements", R"([{"id":1},2,3])", nullptr, true},
        {"null changes", R"([null,2])", nullptr, true},
        {"changes not an object", R"([[],2])", nullptr, true},
        {"a count as text", R"([{"id":1},"2"])", nullptr, true},
    };
    for (const Case& c : cases) {
        // Names the case in every failure below, since the same checks run for all of them and the
        // source line alone would not tell which one failed.
        SCOPED_TRACE(c.description);
        // Needed on each turn, not just once: the message logged for "an object" would otherwise
        // still be there for "one element" and the cases after it, and they would pass without
        // having logged anything.
        engine::LogSink::clear();
        // The closing brace is added last so that the result can be left out. The first case gives
        // {"name":"disassembleEquipment","status":0,"resultData":[{"id":1},-3]}, and the third
        // gives {"name":"disassembleEquipment","status":0}.
        std::string reply = R"({"name":"disassembleEquipment","status":0)";
        // The comma belongs to the optional part, so the reply stays well-formed JSON when there
        // is no result to add.
        if (c.resultData) reply += std::string(R"(,"resultData":)") + c.resultData;
        reply += "}";
        // The cast yields null both for a null return and for an object of another class, and the
        // fatal check after it covers the two before the envelope is used. Since that check stands
        // in the test body itself, a failure ends the whole test and the remaining cases are not
        // tried.
        auto* envelope = dynamic_cast<GameServiceVO*>(service()->disassembleEquipmentResultConvertor(reply.c_str()));
        ASSERT_NE(envelope, nullptr);
        // The name must survive even when the result is refused, which shows that only the result
        // was dropped and not the envelope around it.
        EXPECT_EQ(envelope->getName(), "disassembleEquipment");
        // A null count marks the cases without a result. isDisassembly is therefore called only
        // with a real text, as its comparison requires.
        if (c.count) {
            EXPECT_TRUE(isDisassembly(envelope->getResultData(), c.count));
        } else {
            EXPECT_EQ(envelope->getResultData(), nullptr);
        }
        // Equality checks both directions: a malformed pair must be reported, and a good, missing
        // or null result must not be.
        EXPECT_EQ(engine::LogSink::contains("is not [pack changes, count]"), c.reported);
    }
    // An array is valid JSON but not an envelope, so here the convertor itself returns null. That
    // differs from the refused results above, where the envelope exists and only its result is
    // null.
    EXPECT_EQ(service()->disassembleEquipmentResultConvertor("[1,2]"), nullptr);
}

}  // namespace
