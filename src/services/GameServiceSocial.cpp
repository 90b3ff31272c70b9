// The game commands of the player's relations and the rest of the world: clans
// and mentors, friends, mail, flowers and chat, items, mercenaries and look-ups,
// activities, rewards and mini-games, maps, the offline group and the session.

#include <string>
#include <vector>

#include "Models/model/ChatMessageVO.h"
#include "Models/model/CreditEventVO.h"
#include "Models/model/EmailVO.h"
#include "Models/model/MercenaryEvolutionVO.h"
#include "Models/model/OnlineRewardResult.h"
#include "engine/base/Log.h"
#include "services/GameService.h"

namespace {

// A record the caller failed to give is sent as null, so that the caller still
// hears the server's refusal; the slip is logged.
void reportMissingRecord(const JsonObject* record, const char* method) {
    if (!record) engine::warn("[GameService::%s] no record: sent as null", method);
}

// A record carried as one form value of a sorted body: its own styled JSON text.
RequestParam recordParam(const char* key, JsonObject* record, const char* method) {
    reportMissingRecord(record, method);
    RequestParam params;
    params.addParam(key, CommandBody::recordText(record));
    return params;
}

}  // namespace

// ---- clans

void GameService::createClanWithClanName(const std::string& clanName, const std::string& desc) {
    sendCommand("createClan", DATA_CONVERT_FN(GameService::clanMemberVOResultConvertor),
                CommandBody().add("clanName", clanName).add("desc", desc));
}

void GameService::getClansWithPageNum(int pageNum, int totalCount) {
    sendCommand("getClans", DATA_CONVERT_FN(GameService::getClansResultConvertor), pageFields(pageNum, totalCount));
}

void GameService::getClanMembersWithPageNum(int clanId, int pageNum, int totalCount) {
    sendCommand("clanMembers", DATA_CONVERT_FN(GameService::getClanMembersResultConvertor),
                CommandBody().add("clanId", clanId).add("pageNum", pageNum).add("totalCount", totalCount));
}

void GameService::applyJoiningClan(int clanId) {
    sendCommand("applyJoiningClan", basicResult(), CommandBody().add("clanId", clanId));
}

void GameService::inviteJoiningClan(int inviteeId) {
    sendCommand("inviteJoiningClan", basicResult(), CommandBody().add("inviteeId", inviteeId));
}

void GameService::myClanInvitationWithPageNum(int pageNum, int totalCount) {
    sendCommand("myClanInvitation", DATA_CONVERT_FN(GameService::myClanInvitationResultConvertor),
                pageFields(pageNum, totalCount));
}

void GameService::pendingClanApplicationWithPageNum(int pageNum, int totalCount) {
    sendCommand("pendingClanApplication", DATA_CONVERT_FN(GameService::pendingClanApplicationResultConvertor),
                pageFields(pageNum, totalCount));
}

void GameService::acceptClanInvitation(int waitingListId) {
    sendCommand("acceptClanInvitation", DATA_CONVERT_FN(GameService::acceptClanInvitationResultConvertor),
                CommandBody().add("cwlid", waitingListId));
}

void GameService::declineClanInvitation(int waitingListId) {
    sendCommand("declineClanInvitation", basicResult(), CommandBody().add("cwlid", waitingListId));
}

void GameService::approveClanApplication(int waitingListId, int applicantId) {
    sendCommand("approveClanApplication", basicResult(),
                CommandBody().add("cwlid", waitingListId).add("applicantId", applicantId));
}

void GameService::declineClanApplication(int waitingListId) {
    sendCommand("declineClanApplication", basicResult(), CommandBody().add("cwlid", waitingListId));
}

void GameService::quitFromClan() {
    sendCommand("quitFromClan", basicResult());
}

void GameService::appointClanRole(int appointeeId, int roleId) {
    sendCommand("appointClanRole", basicResult(), CommandBody().add("appointeeId", appointeeId).add("roleId", roleId));
}

void GameService::expelClanMember(int memberId) {
    sendCommand("expelClanMember", basicResult(), CommandBody().add("memberId", memberId));
}

// ---- masters and apprentices

void GameService::myMaster() {
    sendCommand("myMaster", DATA_CONVERT_FN(GameService::actorApprenticesResultConvertor));
}

void GameService::myApprentices() {
    sendCommand("myApprentices", DATA_CONVERT_FN(GameService::actorApprenticesResultConvertor));
}

void GameService::applyApprentice(int masterId) {
    sendCommand("applyApprentice", basicResult(), CommandBody().add("masterId", masterId));
}

void GameService::acceptApprenticeApplication(int applicantId) {
    sendCommand("acceptApprenticeApplication", DATA_CONVERT_FN(GameService::actorApprenticeshipResultConvertor),
                CommandBody().add("applicantId", applicantId));
}

void GameService::graduate(int apprenticeId) {
    sendCommand("graduate", basicResult(), CommandBody().add("apprenticeId", apprenticeId));
}

void GameService::expelApprentice(int apprenticeId) {
    sendCommand("expelApprentice", basicResult(), CommandBody().add("apprenticeId", apprenticeId));
}

void GameService::desertMaster(int masterId) {
    sendCommand("desertMaster", basicResult(), CommandBody().add("masterId", masterId));
}

void GameService::receiveActorApprenticeshipAward() {
    sendCommand("receiveActorApprenticeshipAward",
                DATA_CONVERT_FN(GameService::receiveActorApprenticeshipAwardResultConvertor));
}

// ---- buddies, follows and fans, enemies, mail, admiring, flowers and chat

void GameService::getMyBuddiesWithPageNum(int pageNum, int totalCount) {
    sendCommand("myBuddies", DATA_CONVERT_FN(GameService::getMyBuddiesResultConvertor),
                pageFields(pageNum, totalCount));
}

void GameService::getMyFollows() {
    sendCommand("myFollows", DATA_CONVERT_FN(GameService::getMyFollowsResultConvertor));
}

void GameService::getMyFansesWithPageNum(int pageNum, int totalCount) {
    sendCommand("myFanses", DATA_CONVERT_FN(GameService::getMyFansesResultConvertor), pageFields(pageNum, totalCount));
}

void GameService::follow(int targetId) {
    sendCommand("follow", basicResult(), CommandBody().add("targetId", targetId));
}

void GameService::unfollow(int targetId) {
    sendCommand("unfollow", basicResult(), CommandBody().add("targetId", targetId));
}

void GameService::getMyEnemiesWithPageNum(int pageNum, int totalCount) {
    sendCommand("myEnemies", DATA_CONVERT_FN(GameService::getMyEnemiesResultConvertor),
                pageFields(pageNum, totalCount));
}

void GameService::getEnemyDetailById(int enemyId) {
    sendCommand("enemyDetail", DATA_CONVERT_FN(GameService::getEnemyDetailResultConvertor),
                CommandBody().add("enemyId", enemyId));
}

void GameService::getMyEmailListWithPageNum(int pageNum, int totalCount) {
    sendCommand("myEmailList", DATA_CONVERT_FN(GameService::getMyEmailResultConvertor),
                pageFields(pageNum, totalCount));
}

void GameService::sendEmail(EmailVO* email) {
    sendParams("sendEmail", basicResult(), recordParam("emailVO", email, "sendEmail"));
}

void GameService::readEmailById(int inboxId) {
    sendCommand("readEmail", DATA_CONVERT_FN(GameService::readEmailResultConvertor),
                CommandBody().add("inboxId", inboxId));
}

void GameService::deleteEmailInboxByIds(const std::vector<int>& inboxIds) {
    sendCommand("deleteEmailInboxes", basicResult(), CommandBody().addIds("inboxId", inboxIds));
}

void GameService::pickEmailAttachments(int inboxId) {
    sendCommand("pickAttachments", DATA_CONVERT_FN(GameService::actorAcquisitionResultConvertor),
                CommandBody().add("inboxId", inboxId));
}

void GameService::admire(int targetId) {
    sendCommand("admire", basicResult(), CommandBody().add("targetId", targetId));
}

void GameService::presentFlowers(int optionId, int targetId) {
    sendCommand("presentFlowers", basicResult(), CommandBody().add("targetId", targetId).add("optionId", optionId));
}

void GameService::sendChatMessage(ChatMessageVO* message) {
    sendParams("chatMessage", voidResult(), recordParam("cmvo", message, "sendChatMessage"));
}

JsonObject* GameService::unreadListResultConvertor(const char*) {
    engine::warn("[GameService::unreadListResultConvertor] a list that no screen reads: handled as a fault");
    return nullptr;
}

// ---- forging, merging, treasure maps, splitting, tidying and renaming

void GameService::formulaInfo(int actorArticleId) {
    sendCommand("formulaInfo", DATA_CONVERT_FN(GameService::formulaInfoResultConvertor),
                CommandBody().add("actorArticleId", actorArticleId));
}

void GameService::makeArticle(int actorArticleId, bool insurance) {
    sendCommand("makeArticle", DATA_CONVERT_FN(GameService::actorPacksResultConvertor),
                CommandBody().add("actorArticleId", actorArticleId).add("insurance", insurance));
}

void GameService::articleMerge(int articleId) {
    sendCommand("articleMerge", DATA_CONVERT_FN(GameService::actorPacksResultConvertor),
                CommandBody().add("articleId", articleId));
}

void GameService::openTreasureMap(int actorPropertyId) {
    sendCommand("openTreasureMap", DATA_CONVERT_FN(GameService::openTreasureMapResultConvertor),
                CommandBody().add("apid", actorPropertyId));
}

void GameService::digTreasuer(int x, int y, bool gold) {
    sendCommand("digTreasuer", DATA_CONVERT_FN(GameService::digTreasuerResultConvertor),
                CommandBody().add("x", x).add("y", y).add("gold", gold));
}

void GameService::splitActorArticle(int actorPropertyId, int amount) {
    sendCommand("splitProperty", DATA_CONVERT_FN(GameService::actorArticleResultConvertor),
                CommandBody().add("actorPropertyId", actorPropertyId).add("amount", amount));
}

void GameService::tidyupPack(int actorPackId) {
    sendCommand("tidyupPack", DATA_CONVERT_FN(GameService::actorPackResultConvertor),
                CommandBody().add("actorPackId", actorPackId));
}

void GameService::changeActorName(const char* name, int actorPropertyId) {
    RequestParam params;
    params.addParam("name", name);
    params.addParam("apid", actorPropertyId);
    sendParams("changeActorName", basicResult(), params);
}

// ---- look-ups of single records

void GameService::actorMercenaryInfo(int actorMercenaryId, int actorId, int fightId, int fightType) {
    sendCommand("actorMercenaryInfo", DATA_CONVERT_FN(GameService::actorMercenaryVOResultConvertor),
                CommandBody()
                    .add("actorId", actorId)
                    .add("amid", actorMercenaryId)
                    .add("fightId", fightId)
                    .add("fightType", fightType));
}

void GameService::monsterInfo(int monsterId) {
    sendCommand("monsterInfo", DATA_CONVERT_FN(GameService::monsterResultConvertor),
                CommandBody().add("monsterId", monsterId));
}

void GameService::articleInfo(int articleId) {
    sendCommand("articleInfo", DATA_CONVERT_FN(GameService::articleResultConvertor),
                CommandBody().add("articleId", articleId));
}

void GameService::mercenaryInfo(int mercenaryId) {
    sendCommand("mercenaryInfo", DATA_CONVERT_FN(GameService::mercenaryResultConvertor),
                CommandBody().add("mercenaryId", mercenaryId));
}

void GameService::actorEquipmentInfo(int actorEquipmentId, int actorId) {
    sendCommand("actorEquipmentInfo", DATA_CONVERT_FN(GameService::actorEquipmentVOResultConvertor),
                CommandBody().add("actorId", actorId).add("aeid", actorEquipmentId));
}

// ---- mercenary promotion, sacrifice, evolution and showing on the map

void GameService::mercenaryPromotionBoard(int actorMercenaryId) {
    sendCommand("mercenaryPromotionBoard", DATA_CONVERT_FN(GameService::mercenaryPromotionBoardResultConvertor),
                CommandBody().add("amid", actorMercenaryId));
}

void GameService::promoteMercenary(int actorMercenaryId, bool gold) {
    sendCommand("promoteMercenary", DATA_CONVERT_FN(GameService::mercenaryResultResultConvertor),
                CommandBody().add("amid", actorMercenaryId).add("gold", gold));
}

void GameService::sacrificeMercenaries(const std::vector<int>& victimIds, int actorMercenaryId) {
    sendCommand("sacrificeMercenary", DATA_CONVERT_FN(GameService::actorMercenaryChangesResultConvertor),
                CommandBody().add("amid", actorMercenaryId).addIds("victimIds", victimIds));
}

void GameService::evolveHighGradeMercenary(MercenaryEvolutionVO* evolution) {
    reportMissingRecord(evolution, "evolveHighGradeMercenary");
    sendCommand("evolveHighGradeMercenary", DATA_CONVERT_FN(GameService::evolveMercenaryResultConvertor),
                CommandBody().addRecord("mevo", evolution));
}

void GameService::mercenaryEvolutionConfig(const std::string& code) {
    sendCommand("mercenaryEvolutionConfig", DATA_CONVERT_FN(GameService::mercenaryEvolutionConfigResultConvertor),
                CommandBody().add("code", code));
}

void GameService::mercenaryEvolutionConfigs() {
    sendCommand("mercenaryEvolutionConfigs", DATA_CONVERT_FN(GameService::mercenaryEvolutionConfigsResultConvertor));
}

void GameService::showMercenary(int actorMercenaryId, bool show) {
    sendCommand("showMercenary", basicResult(), CommandBody().add("amid", actorMercenaryId).add("show", show));
}

// ---- the roulette and the dice game

void GameService::playRouletteWithGold(bool gold) {
    sendCommand("playRoulette", DATA_CONVERT_FN(GameService::playRouletteResultConvertor),
                CommandBody().add("gold", gold));
}

void GameService::actorDiceGameDashboard() {
    sendCommand("actorDiceGameDashboard", DATA_CONVERT_FN(GameService::actorDiceGameDashboardResultConvertor));
}

void GameService::startDiceGame(int diceGameId) {
    sendCommand("startDiceGame", DATA_CONVERT_FN(GameService::diceGameResultResultConvertor),
                CommandBody().add("diceGameId", diceGameId));
}

void GameService::endDiceGame(int diceGameId) {
    sendCommand("endDiceGame", DATA_CONVERT_FN(GameService::diceGameResultResultConvertor),
                CommandBody().add("diceGameId", diceGameId));
}

void GameService::playDiceGame(int diceGameId, int round, int choice) {
    sendCommand("playDiceGame", DATA_CONVERT_FN(GameService::diceGameResultResultConvertor),
                CommandBody().add("diceGameId", diceGameId).add("round", round).add("choice", choice));
}

// ---- soul beads, task status and meditation

void GameService::pickDailySoulBeadAward(int taskId) {
    sendCommand("pickDailySoulBeadAward", DATA_CONVERT_FN(GameService::pickDailySoulBeadAwardResultConvertor),
                CommandBody().add("taskId", taskId));
}

void GameService::getTaskStatus(int taskId) {
    sendCommand("taskStatus", basicResult(), CommandBody().add("taskId", taskId));
}

void GameService::meditationPlace() {
    sendCommand("meditationPlace", DATA_CONVERT_FN(GameService::meditationPlaceResultConvertor));
}

void GameService::startMeditation() {
    sendCommand("startMeditation", DATA_CONVERT_FN(GameService::actorMeditationRecordResultConvertor));
}

void GameService::checkoutMeditation() {
    sendCommand("checkoutMeditation", basicResult());
}

void GameService::grabberMeditationPosition(int targetId) {
    sendCommand("grabberMeditationPosition",
                DATA_CONVERT_FN(GameService::graberMeditationPositionResultResultConvertor),
                CommandBody().add("targetId", targetId));
}

// ---- rewards, sign-in, events, achievements, titles, gift codes and top-up promotions

void GameService::actorRewards() {
    sendCommand("actorRewards", DATA_CONVERT_FN(GameService::actorRewardsResultConvertor));
}

void GameService::pickReward(const char* code, const std::vector<int>& rewards) {
    sendCommand("pickReward", DATA_CONVERT_FN(GameService::actorAcquisitionResultConvertor),
                CommandBody().add("code", code).addIds("rewards", rewards));
}

void GameService::signinRewardDashboard() {
    sendCommand("signinRewardDashboard", DATA_CONVERT_FN(GameService::signinRewardDashboardResultConvertor));
}

void GameService::aperiodicityEvents() {
    sendCommand("aperiodicityEvents", DATA_CONVERT_FN(GameService::aperiodicityEventsResultConvertor));
}

void GameService::achievements(int targetId) {
    sendCommand("achievements", DATA_CONVERT_FN(GameService::achievementsResultConvertor),
                CommandBody().add("targetId", targetId));
}

void GameService::myTitles() {
    sendCommand("titles", DATA_CONVERT_FN(GameService::myTitlesResultConvertor));
}

void GameService::showTitle(int actorTitleId) {
    sendCommand("showTitle", basicResult(), CommandBody().add("atid", actorTitleId));
}

void GameService::eventNotice() {
    sendCommand("eventNotice", DATA_CONVERT_FN(GameService::eventNoticeResultConvertor));
}

void GameService::aperiodicityEventNotice() {
    sendCommand("aperiodicityEventNotice", basicResult());
}

void GameService::pickCheckCodeAward(const std::string& checkCode) {
    sendCommand("pickCheckCodeAward", DATA_CONVERT_FN(GameService::actorAwardDetailResultConvertor),
                CommandBody().add("checkCode", checkCode));
}

void GameService::topupOptionPromotion() {
    sendCommand("topupOptionPromotion", DATA_CONVERT_FN(GameService::topupOptionPromotionResultConvertor));
}

// ---- credit events and the online-time reward

void GameService::creditEvents() {
    sendCommand("creditEvents", arrayResult<CreditEventVO>());
}

void GameService::creditEventContributors(int eventId) {
    sendCommand("creditEventContributors", textMapResult(), CommandBody().add("eventId", eventId));
}

void GameService::creditEventRankingHistory(int eventId, int pageNum, int totalCount) {
    RequestParam params;
    params.addParam("eventId", eventId);
    params.addParam("pageNum", pageNum);
    params.addParam("totalCount", totalCount);
    sendParams("creditEventRankingHistory", pageResult<CreditEventWinnerListVO>(), params);
}

void GameService::pickOnlineReward() {
    sendParams("pickOnlineReward", recordResult<OnlineRewardResult>());
}

// ---- map entry and transmission

void GameService::transmission() {
    sendCommand("transmission", voidResult());
}

void GameService::transmissionRoute(const std::string& targetMapId) {
    sendCommand("transmissionRoute", DATA_CONVERT_FN(GameService::transmissionRouteResultConvertor),
                CommandBody().add("targetMapId", targetMapId));
}

void GameService::actorPosition() {
    sendCommand("actorPosition", DATA_CONVERT_FN(GameService::actorPositionResultConvertor));
}

void GameService::enterMap(const std::string& baseMapId) {
    sendCommand("enterMap", DATA_CONVERT_FN(GameService::mapPositionResultConvertor),
                CommandBody().add("baseMapId", baseMapId));
}

void GameService::refreshPrivateMap(const std::string& baseMapId) {
    sendCommand("refreshPrivateMap", basicResult(), CommandBody().add("baseMapId", baseMapId));
}

// ---- the offline group

void GameService::getOfflineGroupActorList() {
    sendCommand("offlineGroupActorList", DATA_CONVERT_FN(GameService::offlineGroupActorListResultConvertor));
}

void GameService::refreshGroupActorList(bool gold) {
    sendCommand("refreshGroupActorList", DATA_CONVERT_FN(GameService::offlineGroupActorListResultConvertor),
                CommandBody().add("gold", gold));
}

void GameService::addActorIntoOfflineGroup(int actorId) {
    sendCommand("addActorIntoOfflineGroup", DATA_CONVERT_FN(GameService::fightGroupResultConvertor),
                CommandBody().add("actorId", actorId));
}

// ---- the session

void GameService::checkOnline() {
    sendCommand("checkOnline", voidResult());
}

void GameService::syncGold() {
    sendCommand("syncGold", basicResult());
}

void GameService::signout() {
    sendCommand("signout", voidResult());
}

void GameService::saveDebugInfo(const std::string& data) {
    sendCommand("debug", voidResult(), CommandBody().add("data", data));
}
